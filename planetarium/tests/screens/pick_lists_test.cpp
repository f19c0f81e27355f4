// The pick lists with scripted steps: the items of every page and where they
// stand on the screen, the moves and the empty places they pass over, page
// changes by name and by PgUp and PgDn, what each choice returns, the
// clicks, and the pointer's motion as cursor keys in both lists.
#include "planetarium/screens/pick_lists.h"

#include "planetarium/base/key_codes.h"
#include "planetarium/data/alphabetical_stars.h"
#include "planetarium/data/messier.h"
#include "planetarium/data/ngc.h"
#include "planetarium/data/star_names.h"
#include "planetarium/devices/pointer.h"
#include "planetarium/tests/support/bitmap_text.h"
#include "planetarium/tests/support/machine_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// One scripted step: a key, a click kind, or a motion in mickeys.
struct fake_step {
    // A non-zero key makes this a key step and a non-zero click a click step; with both zero it is
    // a motion, possibly an empty one.
    int key = 0;
    std::int16_t click = 0;
    mouse_motion motion{};
};
// The functions handed to the lists take no context, so the script and the records live at
// namespace scope, where SetUp has to reset them before each test.
std::deque<fake_step> steps;
int cross_shown = 0, cross_hidden = 0;
screen_point pointer_set{};

// The script must not be empty here: front() of an empty deque is undefined, so the readers below
// test for that first.
fake_step& front() { return steps.front(); }

// With the script used up every list ends as Esc would end it.
int fake_key(std::uint8_t wait)
{
    if (steps.empty())
        return key::ESC;
    // Without wait, a click or motion at the front is left for its own reader and 0 means no key.
    // With wait, such a step is used up and read as Esc, so a waiting list can't hang on a script
    // that has no key next.
    if (front().key || wait) {
        const int k = front().key ? front().key : key::ESC;
        steps.pop_front();
        return k;
    }
    return 0;
}
std::int16_t fake_click()
{
    // A step of another kind stays at the front, so the script is played in its written order
    // whichever reader the list asks first.
    if (steps.empty() || !front().click)
        return 0;
    const std::int16_t c = front().click;
    steps.pop_front();
    return c;
}
mouse_motion fake_motion()
{
    // An empty motion returns the same zeros as no motion, but its step is removed. That lets a
    // script supply a read that is meant to be dropped.
    if (steps.empty() || front().key || front().click)
        return {};
    const mouse_motion m = front().motion;
    steps.pop_front();
    return m;
}

// The members are filled by position: hiding the cross comes before showing it. Both have the same
// signature, so swapping them would still compile.
const list_input fake_input = {
    fake_key,
    fake_click,
    fake_motion,
    [] { ++cross_hidden; },
    [] { ++cross_shown; },
    [](std::uint16_t x, std::uint16_t y) {
        // Kept so that a test can check where the list puts the pointer back.
        pointer_set = {x, y};
    },
};

std::deque<fake_step> keys(std::initializer_list<int> ks)
{
    std::deque<fake_step> out;
    for (int k : ks)
        out.push_back({k, 0, {}});
    return out;
}

// Motion steps read by the pointer; the first read of a step is dropped, so
// every step begins with an empty one.
fake_step moved(int dx, int dy)
{
    // The casts are needed because braces don't let an int narrow to 16 bits.
    return {0, 0, {static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)}};
}
// In the finder kind 1 chooses, 2 locks, and 3 and 4 ask for pictures; in the chooser 1 chooses
// and 2 is Esc.
fake_step clicked(std::int16_t kind) { return {0, kind, {}}; }

// The text of the screen cell (column, row), n characters, and whether it
// is drawn inverted (the highlight).
std::string screen_text(int column, int row, int n, bool inverted = false)
{
    // Read from the screen, not the bitmap planes, and from the screen's own corner with no window
    // offset. Any colour but 0 counts as lit.
    return bitmaptext::read_big_from([](int x, int y) { return read_screen_pixel(x, y) != 0; },
                                     8 * column, 8 * row, n, inverted);
}

class pick_lists : public machine_test {
protected:
    void SetUp() override
    {
        // The screen is started before the state is touched. The pointer is off by default here;
        // the test that needs it sets cursor_mode itself.
        start_screen(screen_kind_cases[0]);
        steps.clear();
        cross_shown = cross_hidden = 0;
        pointer_set = {};
        vs.cursor_mode = 0;
    }

    // The list opens at the page and item held in vs, so a test sets those before calling this.
    // Steps left from an earlier script are replaced.
    std::int16_t find(std::deque<fake_step> script)
    {
        steps = std::move(script);
        return choose_object(fake_input);
    }
    std::int16_t choose(std::deque<fake_step> script)
    {
        steps = std::move(script);
        return choose_location(fake_input);
    }
};

}  // namespace

TEST_F(pick_lists, ItemTextsOfEveryPage)
{
    // An empty text marks an empty place. Page 1 holds the bodies in items 0 to 9 and the
    // constellations from 25, the top of the second column. Items 116 to 124 name finder pages 1
    // to 9, whichever of them is open.
    EXPECT_EQ(list_item_text(1, 0), "Sun");
    EXPECT_EQ(list_item_text(1, 3), "Moon");
    EXPECT_EQ(list_item_text(1, 4), "Mars");
    EXPECT_EQ(list_item_text(1, 9), "Pluto");
    EXPECT_EQ(list_item_text(1, 10), "");
    EXPECT_EQ(list_item_text(1, 25), "Andromeda");
    EXPECT_EQ(list_item_text(1, 114), "");
    EXPECT_EQ(list_item_text(1, 116), "Planets-Consts");
    EXPECT_EQ(list_item_text(5, 124), "Stars-Alpha3");
    EXPECT_EQ(list_item_text(2, 30), "M31-Andromeda");
    EXPECT_EQ(list_item_text(2, 108), messier_names[108]);
    EXPECT_EQ(list_item_text(2, 109), "");
    // ngc_order turns a place in the list into an entry of the NGC tables, so the expected text
    // has to go through it. The 112 items end at 111.
    const int j = ngc_order[0];
    EXPECT_EQ(list_item_text(3, 0),
              "NGC " + std::to_string(ngc_numbers[j]) + " " + static_cast<char>(ngc_glyphs[j]));
    EXPECT_EQ(list_item_text(3, 112), "");
    EXPECT_EQ(list_item_text(4, 0), "Sirius");
    // Pages 4 to 6 hold 100 stars each and the names are numbered from 1: page 6, item 99 is 2 *
    // 100 + 99 + 1 = 300.
    EXPECT_EQ(list_item_text(6, 99), star_name_pointers[300]);
    EXPECT_EQ(list_item_text(6, 100), "");
    // Pages 7 to 9 go through alphabetical_stars, whose index starts at 0 while the star numbers
    // it holds start at 1.
    EXPECT_EQ(list_item_text(7, 0), star_name_pointers[alphabetical_stars[0]]);
    EXPECT_EQ(list_item_text(9, 99), star_name_pointers[alphabetical_stars[299]]);
    // Item 119 of a places page names the other page, the one it switches to.
    EXPECT_EQ(list_item_text(10, 119), "More Locations");
    EXPECT_EQ(list_item_text(11, 119), "US and Canada");
    EXPECT_EQ(list_item_text(11, 25), "Berlin");
    EXPECT_EQ(list_item_text(11, 120), "");

    // The alphabetical pages are in the order of the names, whatever their case.
    for (int i = 1; i < alphabetical_star_count; ++i)
        EXPECT_LE(strcasecmp(star_name_pointers[alphabetical_stars[i - 1]],
                             star_name_pointers[alphabetical_stars[i]]),
                  0)
            << i;
}

TEST_F(pick_lists, APageStandsInFiveColumnsOverTheTopOfTheScreen)
{
    vs.panel_text_colour = 14;
    draw_list_page(1);
    EXPECT_EQ(screen_text(0, 0, 3), "Sun");
    EXPECT_EQ(screen_text(0, 9, 5), "Pluto");
    EXPECT_EQ(screen_text(16, 0, 9), "Andromeda");  // item 25: column 1, row 0
    // An item stands at column 16 * (item / 25), row item % 25: 116 gives column 64, row 16, and
    // 124 gives row 24.
    EXPECT_EQ(screen_text(64, 16, 14), "Planets-Consts");
    EXPECT_EQ(screen_text(64, 24, 12), "Stars-Alpha3");
    EXPECT_EQ(screen_text(0, 27, 25), "Use the cursor keys or th");
    EXPECT_EQ(screen_text(0, 28, 32), "Press I for images or L to Lock.");
    // The two separator lines in the panel colour just below row 24.
    for (int x : {0, 620, 639}) {
        // Row 24 covers pixel rows 192 to 199, so lines at 200 and 201 touch no item. The three x
        // values reach both edges of the screen.
        EXPECT_EQ(read_screen_pixel(x, 200), 14) << x;
        EXPECT_EQ(read_screen_pixel(x, 201), 14) << x;
        EXPECT_EQ(read_screen_pixel(x, 199), 0) << x;
    }
    // The bitmap's drawing rows are left clear for the next page.
    for (int i = disp.plane_clear_start; i < disp.plane_clear_start + 2 * disp.plane_clear_words;
         ++i)
        ASSERT_EQ(disp.plane_a[i] | disp.plane_b[i] | disp.plane_c[i] | disp.plane_d[i], 0) << i;

    // Drawn straight over page 1, so the blank row below also shows that the earlier images line
    // was wiped.
    draw_list_page(10);
    EXPECT_EQ(screen_text(0, 28, 5), "     ");  // no images line for places
    EXPECT_EQ(screen_text(64, 19, 14), "More Locations");
}

TEST_F(pick_lists, MovesPassOverTheEmptyPlaces)
{
    // Down and Up step by 1 and Right and Left by 25, then go on past empty places: Down from 9
    // skips 10 to 24 and lands on 25. Right from 90 would reach 115, which is empty, and falls
    // back to 113.
    struct move_case {
        const char* what;
        int page, item;
        std::vector<int> moves;
        int last_item;  // where the highlight ends
    } cases[] = {
        {"Down from Pluto to Andromeda", 1, 9, {key::DOWN}, 25},
        {"Up from Andromeda to Pluto", 1, 25, {key::UP}, 9},
        {"Right from Mars to the constellations", 1, 4, {key::RIGHT}, 29},
        {"Left from item 30 to Jupiter", 1, 30, {key::LEFT}, 5},
        {"Down past the last constellation", 1, 113, {key::DOWN}, 116},
        {"Up below the first page name", 1, 113, {key::DOWN, key::UP}, 113},
        {"Right into the gap goes back", 1, 90, {key::RIGHT}, 113},
        {"End", 2, 5, {key::END}, 124},
        {"Home", 3, 50, {key::HOME}, 0},
        {"Up at the top", 4, 0, {key::UP}, 0},
        {"Down at the bottom", 4, 0, {key::END, key::DOWN}, 124},
        {"Right at the last column", 4, 99, {key::RIGHT}, 124},
        {"NGC: Down from the last", 3, 111, {key::DOWN}, 116},
        {"Stars: Up from a page name", 7, 99, {key::DOWN, key::UP}, 99},
        {"A key of no use", 2, 7, {'x'}, 7},
    };
    for (const move_case& c : cases) {
        vs.object_page = static_cast<std::uint8_t>(c.page);
        vs.object_item = static_cast<std::uint8_t>(c.item);
        std::deque<fake_step> script;
        for (int k : c.moves)
            script.push_back({k, 0, {}});
        find(script);  // ends with Esc when the moves are done
        // Esc doesn't store the highlight's item, so its place is read from the screen: the text
        // matches as inverted only where the highlight stands.
        EXPECT_EQ(screen_text(16 * (c.last_item / 25), c.last_item % 25, 3,
                              /*inverted*/ true),
                  list_item_text(c.page, c.last_item).substr(0, 3))
            << c.what;
    }
}

TEST_F(pick_lists, ChoicesReturnTheirObjectCodes)
{
    // Codes on page 1 are the item, except the Moon, item 3, which gives 10. Messier objects give
    // 125 + item, NGC objects 1000 + table entry. Stars give 249 + star number from either list,
    // so the bright star at page 5, item 0, number 101, gives 350. Turning a page starts at item
    // 0, and so does PgUp on page 1 or PgDn on page 9. A page name's page is item - 115: End, Up,
    // Up reaches 122, page 7.
    struct choice_case {
        const char* what;
        int page, item;
        std::deque<fake_step> script;
        int code, page_after, item_after;
        int image, lock;
    } cases[] = {
        {"the Moon of item 3", 1, 3, keys({key::ENTER}), 10, 1, 3, 0, 0},
        {"Mars", 1, 4, keys({key::ENTER}), 4, 1, 4, 0, 0},
        {"Andromeda after Down", 1, 9, keys({key::DOWN, key::ENTER}), 25, 1, 25, 0, 0},
        {"pictures of Mars", 1, 4, keys({'i'}), 4, 1, 4, 1, 0},
        {"lock on Mars", 1, 4, keys({'l'}), 4, 1, 4, 0, 1},
        {"i on a constellation is Enter", 1, 30, keys({'i'}), 30, 1, 30, 0, 0},
        {"i on a star is Enter", 4, 0, keys({'i'}), 250, 4, 0, 0, 0},
        {"i on a Messier object", 2, 30, keys({'i'}), 155, 2, 30, 1, 0},
        {"M103, the 102nd entry", 2, 101, keys({key::ENTER}), 226, 2, 101, 0, 0},
        {"the first NGC item follows ngc_order", 3, 0, keys({key::ENTER}), 1000 + ngc_order[0], 3,
         0, 0, 0},
        {"the last bright star", 6, 99, keys({key::ENTER}), 250 + 299, 6, 99, 0, 0},
        {"an alphabetical star", 8, 7, keys({key::ENTER}), 249 + alphabetical_stars[107], 8, 7, 0,
         0},
        {"a page name by Enter", 2, 108, keys({key::DOWN, key::ENTER, key::ENTER}), 0, 1, 0, 0, 0},
        {"another page by name, then Down", 1, 0,
         keys({key::END, key::UP, key::UP, key::ENTER, key::DOWN, key::ENTER}),
         249 + alphabetical_stars[1], 7, 1, 0, 0},
        {"PgDn to the next page", 4, 50, keys({key::PGDN, key::ENTER}), 350, 5, 0, 0, 0},
        {"PgUp to the last page", 4, 50, keys({key::PGUP, key::ENTER}), 1000 + ngc_order[0], 3, 0,
         0, 0},
        {"PgDn on page 9 stays", 9, 50, keys({key::PGDN, key::ENTER}),
         249 + alphabetical_stars[200], 9, 0, 0, 0},
        {"PgUp on page 1 stays", 1, 50, keys({key::PGUP, key::ENTER}), 0, 1, 0, 0, 0},
        {"a lock after turning a page", 1, 0, keys({key::PGDN, 'l'}), 125, 2, 0, 0, 1},
    };
    for (const choice_case& c : cases) {
        vs.object_page = static_cast<std::uint8_t>(c.page);
        vs.object_item = static_cast<std::uint8_t>(c.item);
        // Reset for each case, so that the check for 1 below means shown exactly once per choice.
        cross_shown = 0;
        EXPECT_EQ(find(c.script), c.code) << c.what;
        EXPECT_EQ(vs.object_page, c.page_after) << c.what;
        EXPECT_EQ(vs.object_item, c.item_after) << c.what;
        // Cases that expect 0 follow ones that set the picture or lock flag, so a flag left over
        // from the choice before would fail here.
        EXPECT_EQ(dispatch.image_wanted, c.image) << c.what;
        EXPECT_EQ(vs.lock_wanted, c.lock) << c.what;
        EXPECT_EQ(cross_shown, 1) << c.what;
        // The highlight is drawn inverted; a mask left set would invert text drawn later.
        EXPECT_EQ(glyphs.xor_mask, 0) << c.what;
    }
}

TEST_F(pick_lists, EscapeKeepsNothing)
{
    vs.object_page = 2;
    vs.object_item = 5;
    // Set beforehand to show that Esc clears a lock request.
    vs.lock_wanted = 1;
    // -1 stands for no choice, as 0 is already the Sun's code.
    EXPECT_EQ(find(keys({key::PGDN, key::DOWN, key::ESC})), -1);
    // PgDn had turned to page 3, but the page is stored only with a choice.
    EXPECT_EQ(vs.object_page, 2);
    EXPECT_EQ(vs.object_item, 0);  // turning a page already started it at the top
    EXPECT_EQ(vs.lock_wanted, 0);
    EXPECT_EQ(cross_hidden, 1);
    // The cross is hidden while the list is up and, unlike after a choice, the list doesn't show
    // it again after Esc.
    EXPECT_EQ(cross_shown, 0);

    vs.location_page = 11;
    vs.location_item = 4;
    EXPECT_EQ(choose(keys({key::DOWN, key::ESC})), -1);
    EXPECT_EQ(vs.location_page, 11);
    EXPECT_EQ(vs.location_item, 4);
}

TEST_F(pick_lists, TheChooserSwitchesPagesAtItsLastItem)
{
    // A place's number is 120 * (page - 10) + item, so Berlin at page 11, item 25 is 145. After a
    // switch the highlight stands on the item the list was opened at: from item 7, End goes to 119
    // and Enter switches, yet the next Enter chooses 120 + 7 = 127. Unlike in the finder, Left
    // from the first column goes to item 0.
    struct place_case {
        const char* what;
        int page, item;
        std::deque<fake_step> script;
        int place, page_after, item_after;
    } cases[] = {
        {"Enter", 10, 7, keys({key::ENTER}), 7, 10, 7},
        {"End then Enter switches", 10, 7, keys({key::END, key::ENTER, key::ENTER}), 127, 11, 7},
        {"PgDn switches at once", 10, 7, keys({key::PGDN, key::ENTER}), 127, 11, 7},
        {"PgUp back", 11, 1, keys({key::PGUP, key::ENTER}), 1, 10, 1},
        {"Berlin", 10, 0, keys({key::PGDN, key::HOME, key::RIGHT, key::ENTER}), 145, 11, 25},
        {"Down stops at the switch", 11, 100, keys({key::RIGHT, key::DOWN, key::UP, key::ENTER}),
         238, 11, 118},
        {"i and l do nothing", 10, 2, keys({'i', 'l', key::UP, key::ENTER}), 1, 10, 1},
        {"Left at the first column", 10, 3, keys({key::LEFT, key::ENTER}), 0, 10, 0},
    };
    for (const place_case& c : cases) {
        vs.location_page = static_cast<std::uint8_t>(c.page);
        vs.location_item = static_cast<std::uint8_t>(c.item);
        EXPECT_EQ(choose(c.script), c.place) << c.what;
        EXPECT_EQ(vs.location_page, c.page_after) << c.what;
        EXPECT_EQ(vs.location_item, c.item_after) << c.what;
    }
}

TEST(pick_list_motion, TwentyAcrossOrTenDownMakeAKey)
{
    // Sideways a key needs 20 mickeys; up or down it needs 10 in the finder but more than 10 in
    // the chooser. The key takes its 20 or 10 off its own sum and cuts the other to a quarter,
    // which keeps slight drift from building up: (-25, 9) makes Left and leaves -5 and 2. One call
    // makes at most one key, so 45 across gives Right twice, over two calls, and leaves 5.
    struct motion_case {
        bool finder;
        std::vector<std::pair<int, int>> motions;
        std::vector<int> keys_made;
        int h, v;  // the sums left
    } cases[] = {
        {true, {{20, 0}}, {key::RIGHT}, 0, 0},
        {true, {{19, 0}, {1, 0}}, {0, key::RIGHT}, 0, 0},
        {true, {{-25, 9}}, {key::LEFT}, -5, 2},
        {true, {{0, 10}}, {key::DOWN}, 0, 0},
        {false, {{0, 10}}, {0}, 0, 10},
        {false, {{0, 10}, {0, 1}}, {0, key::DOWN}, 0, 1},
        {true, {{7, -10}}, {key::UP}, 1, 0},
        {false, {{3, -11}}, {key::UP}, 0, -1},
        {true, {{45, 3}, {0, 0}}, {key::RIGHT, key::RIGHT}, 5, 0},
        {true, {{-9, -7}}, {0}, -9, -7},
    };
    for (const motion_case& c : cases) {
        // Fresh sums for each case, then carried from motion to motion within it, as 19 and 1 must
        // add up to a key.
        list_motion sums;
        std::vector<int> made;
        for (auto [dx, dy] : c.motions)
            made.push_back(motion_key(sums, dx, dy, c.finder));
        EXPECT_EQ(made, c.keys_made);
        EXPECT_EQ(sums.h, c.h);
        EXPECT_EQ(sums.v, c.v);
    }
}

TEST_F(pick_lists, ThePointerAndTheButtonsWorkTheLists)
{
    // The pointer must be on for the list to read motions and clicks.
    vs.cursor_mode = 1;
    vs.object_page = 1;
    vs.object_item = 0;
    // Each step drops the motion before it: 50 mickeys right before the
    // first step count for nothing.
    std::deque<fake_step> script = {moved(50, 0), moved(20, 0),               // Right
                                    moved(0, 0),  moved(0, 6),  moved(0, 4),  // Down
                                    moved(0, 0),  clicked(1)};
    // The 20 across moves from 0 to 25; the 6 and 4 down add up to 10, enough in the finder, and
    // give 26.
    EXPECT_EQ(find(script), 26);  // one column right, one row down
    EXPECT_EQ(vs.lock_wanted, 0);

    vs.object_item = 4;
    EXPECT_EQ(find({moved(0, 0), clicked(2)}), 4);
    EXPECT_EQ(vs.lock_wanted, 1);
    for (std::int16_t kind : {3, 4}) {
        EXPECT_EQ(find({moved(0, 0), clicked(kind)}), 4);
        EXPECT_EQ(dispatch.image_wanted, 1);
    }

    // The chooser needs more than 10 down; a right click is Esc.
    vs.location_page = 10;
    vs.location_item = 0;
    // A known pointer position before the list opens, to be compared with the one it sets on the
    // way out.
    pointer.x = 300;
    pointer.y = 200;
    // 10 down makes no key here and the 1 more does, so the click chooses item 1. With the
    // finder's limit the highlight would already have moved at 10.
    EXPECT_EQ(choose({moved(0, 0), moved(0, 10), moved(0, 1), clicked(1)}), 1);
    EXPECT_EQ(pointer_set.x, 300);
    EXPECT_EQ(pointer_set.y, 200);
    EXPECT_EQ(choose({moved(0, 0), clicked(2)}), -1);
}
