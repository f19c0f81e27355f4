// The command table's modes, undo, slots, printing, quitting, the finder,
// the clicks and the pseudo-keys, row by row through the dispatcher (see
// command_rows.h); then every key code: those of the tables are bound, in
// the table they belong to, and every other one changes nothing.
#include "planetarium/tests/support/command_rows.h"

namespace {

using namespace command_rows;

// Ten form answers, all empty: the form asks nothing more.
const std::string empty_form = [] {
    // The script reads "0 key enter", "10 key enter" and so on to "90 key enter", one key each 10
    // ms. This string has to stay defined above mode_rows: objects at namespace scope in one file
    // are initialised in the order they are defined, and two rows take its value while the table
    // is built.
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += std::to_string(10 * i) + " key enter\n";
    return s;
}();

// In each row the first function edits e, the state expected after the key, and may copy from a,
// the state really reached, where a value is computed and not known beforehand. The function after
// it prepares the state before the key, and the last one checks what lies outside vstate. Fields
// left off the end of a row take their defaults. The keys listed here also feed the count of 150
// in the last test, so a key that is new to all the tables changes that number too.
const row mode_rows[] = {
    {"Space ends TURBO", {key::SPACE}, turbo_ends},
    {"Space reads the key to repeat",
     {key::SPACE},
     [](vstate& e, const vstate&) { e.turbo_on = 1, e.turbo_key = 'z'; },
     [] { vs.turbo_on = 0; },
     NONE,
     false,
     false,
     2,
     {},
     "0 key z\n"},
    {"Space to repeat Space is no TURBO",
     {key::SPACE},
     [](vstate& e, const vstate&) { e.turbo_key = key::SPACE; },
     [] { vs.turbo_on = 0; },
     NONE,
     false,
     false,
     2,
     {},
     "0 key space\n"},
    {"Home",
     {key::HOME},
     turbo_ends,
     {},
     NONE,
     false,
     false,
     2,
     [] { EXPECT_EQ(dispatch.value_modifier, 1); }},
    {"End",
     {key::END},
     turbo_ends,
     {},
     NONE,
     false,
     false,
     2,
     [] { EXPECT_EQ(dispatch.value_modifier, 2); }},
    {"Home then a key of the second table drops the modifier",
     {'x'},
     [](vstate& e, const vstate&) { e.mirror_on = 1; },
     {},
     HOME,
     true,
     false,
     2,
     [] { EXPECT_EQ(dispatch.value_modifier, 0); }},
    {"Backspace",
     {key::BACKSPACE},
     zoomed,
     [] { snapshot_slots[0] = zoomed_record(); },
     NONE,
     true,
     true,
     2,
     [] { EXPECT_EQ(snapshot_slots[0], zoomed_record()); }},
    {"i: the state at start",
     {'i'},
     zoomed,
     [] { snapshot_slots[1] = zoomed_record(); },
     NONE,
     true,
     true},
    {"I: the defaults at the clock's time",
     {'I'},
     [](vstate& e, const vstate& a) {
         // from_clock comes second, so where both functions set a field the clock's value stands.
         zoomed(e, a);
         from_clock(e, a);
     },
     [] { snapshot_slots[2] = zoomed_record(); },
     NONE,
     true,
     true},
    {"Enter: the value form, answered with nothing; TURBO of another key goes on",
     {key::ENTER},
     no_change,
     {},
     NONE,
     true,
     true,
     2,
     {},
     empty_form},
    {"Enter repeated by TURBO: the form once, then TURBO ends",
     {key::ENTER},
     turbo_ends,
     [] { vs.turbo_key = key::ENTER; },
     NONE,
     true,
     true,
     2,
     {},
     empty_form},
    {"the shifted digits load slots 1-9 and 0",
     {'!', '@', '#', '$', '%', '^', '&', '*', '('},
     zoomed,
     [] {
         // The function is not told which of the nine keys is being walked, so it writes all nine
         // slots.
         for (int slot = 1; slot <= 9; ++slot)
             write_slot(slot);
     },
     NONE,
     true,
     true},
    {"slot 0 loads at the clock's time",
     {')'},
     [](vstate& e, const vstate& a) {
         zoomed(e, a);
         from_clock(e, a);
     },
     [] { write_slot(0); },
     NONE,
     true,
     true},
    {"Alt-U, Alt-I load slot U",
     {alt('u'), alt('i')},
     zoomed,
     [] { write_slot(SLOT_U); },
     NONE,
     true,
     true},
    {"a slot that is not there changes nothing", {'!', alt('u')}, no_change},
    {"the digits save slots 0-9",
     {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'},
     no_change,
     {},
     NONE,
     true,
     false,
     2,
     [] {
         // One check serves ten keys: the slot is worked out from the key last recorded, so '7'
         // gives '7' - '0' = 7 and the file of slot 7 is opened.
         const int slot = vs.last_key - '0';
         std::ifstream in(settings_file_name(slot), std::ios::binary);
         // The whole file is read, in binary mode so that no byte is translated. A file that is
         // too short or too long then fails the comparison as surely as a wrong byte.
         const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
         const std::vector<char> record(settings_record.begin(), settings_record.end());
         EXPECT_EQ(bytes, record) << slot;
     }},
    {"p: the printer menu, left at once",
     {'p'},
     turbo_ends,
     {},
     NONE,
     true,
     true,
     2,
     {},
     "0 key esc\n"},
    {"P, Ctrl-P, Alt-P",
     {'P', ctrl('p'), alt('p')},
     [](vstate& e, const vstate&) { e.line_feeds = 0; }},
    {"q, Q, Ctrl-Q, Alt-X",
     {'q', 'Q', ctrl('q'), alt('x')},
     no_change,
     {},
     NONE,
     false,
     false,
     2,
     [] { EXPECT_EQ(pass.quit_flag, 1); }},
    {"Esc quits",
     {key::ESC},
     no_change,
     {},
     NONE,
     false,
     false,
     2,
     [] { EXPECT_EQ(pass.quit_flag, 1); }},
    {"Esc unlocks first",
     {key::ESC},
     [](vstate& e, const vstate&) { e.locked_body = 20; },
     [] {
         // The lock is set up in two places, the vector in run and the body number in vs. After
         // the key lock_set() has to be false and locked_body has to be 20, not 0.
         run.lock_vector = {0, 0, 32760};
         vs.locked_body = 4;
     },
     NONE,
     true,
     false,
     2,
     [] {
         EXPECT_FALSE(lock_set());
         // The same key sets quit_flag in the row above. With a lock on, the first Esc is used up
         // by the unlocking.
         EXPECT_EQ(pass.quit_flag, 0);
     }},
    {"f then Esc: automatic time stops; TURBO of another key goes on",
     {'f'},
     [](vstate& e, const vstate&) { e.auto_on = e.real_time_on = e.sidereal_step_on = 0; },
     [] { vs.auto_on = vs.real_time_on = 1; },
     NONE,
     true,
     false,
     2,
     [] { EXPECT_EQ(pass.aim_result, 0); },
     "0 key esc\n"},
    {"f repeated by TURBO: the finder once, then TURBO ends",
     {'f'},
     [](vstate& e, const vstate&) {
         // TURBO ends here because its key is f itself; in the row before, with TURBO on another
         // key, turbo_on is left as it was.
         e.auto_on = e.real_time_on = e.sidereal_step_on = 0, e.turbo_on = 0;
     },
     [] { vs.turbo_key = 'f'; },
     NONE,
     true,
     false,
     2,
     {},
     "0 key esc\n"},
    {"Ditto repeated by TURBO after f: the finder once, then TURBO ends",
     {'"'},
     [](vstate& e, const vstate&) {
         // The last key stays 'f' and does not become the Ditto character, so a further Ditto
         // would still repeat the finder.
         e.auto_on = e.real_time_on = e.sidereal_step_on = 0, e.turbo_on = 0, e.last_key = 'f';
     },
     [] {
         vs.turbo_key = '"';
         vs.last_key = 'f';
     },
     NONE,
     true,
     false,
     2,
     {},
     "0 key esc\n"},
    {"f, Sirius: the clock moves on until it is up, the view turns to it, its name is shown",
     {'f'},
     [](vstate& e, const vstate& a) {
         // The script presses PgDn twice, which takes the page from the 2 set below to 4.
         e.object_page = 4;
         // The direction and the time are results of the search, so they are taken over from the
         // state reached. The check at the end of the row tests the aim itself, by angle.
         e.direction = a.direction, e.elevation = a.elevation;
         e.year = a.year, e.month = a.month, e.day = a.day, e.hour = a.hour, e.minute = a.minute;
     },
     [] { vs.object_page = 2; },
     NONE,
     true,
     true,
     2,
     [] {
         // The result is 2 when an object was chosen; the row that leaves the finder with Esc
         // expects 0.
         EXPECT_EQ(pass.aim_result, 2);
         EXPECT_EQ(pass.found_star, 1);
         // The view centre is read straight after this, so the frames are first worked out again
         // for the new direction and time.
         pass.recompute_frames = 1;
         update_frames();
         // The view centre stands within a fifth of a degree of Sirius.
         const vec3 c = frames.view_centre;
         const star_point s = builtin_stars[0];
         // This is the dot product divided by both lengths, with 32760 taken as the length of the
         // star's vector. A smaller angle has a larger cosine, so the test asks for more than
         // cos(0.2 degrees), about 0.999994.
         const double cosine = (c.x * s.x + c.y * s.y + c.z * s.z) /
                               (32760.0 * std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z));
         EXPECT_GT(cosine, std::cos(0.2 * 3.14159265 / 180.0));
     },
     "0 key pgdn\n10 key pgdn\n20 key enter\n"},
    {"f, L on Mars: the view is locked on it",
     {'f'},
     [](vstate& e, const vstate&) { e.object_item = 4, e.lock_wanted = 1, e.locked_body = 4; },
     [] { vs.planets_on = 1; },
     NONE,
     true,
     false,
     2,
     [] {
         const star_point mars = solar.kept.points[BODY_MARS];
         // The components are compared exactly, without a tolerance: the lock has to hold the very
         // point kept for Mars, not one computed anew.
         EXPECT_TRUE(run.lock_vector.x == mars.x && run.lock_vector.y == mars.y &&
                     run.lock_vector.z == mars.z);
         EXPECT_TRUE(lock_set());
     },
     "0 key down\n10 key down\n20 key down\n30 key down\n40 key l\n"},
    {"a left click on the sky centres the view there",
     {key::LEFT_CLICK},
     [](vstate& e, const vstate& a) {
         // The values are tested before they are copied into e. After the copy the expected state
         // agrees with the real one whatever the click did, so these two lines are the only real
         // check of the aim.
         EXPECT_NEAR(a.direction, 100.0, 0.05);
         EXPECT_NEAR(a.elevation, 30.0, 0.05);
         e.direction = a.direction, e.elevation = a.elevation;
     },
     [] {
         dispatch.click_x = disp.centre_x;
         dispatch.click_y = disp.centre_y;
     }},
    {"a left click repeated by TURBO ends it",
     {key::LEFT_CLICK},
     [](vstate& e, const vstate& a) {
         // The aim is accepted as it comes, since the row above tests it; what matters here is
         // that turbo_on falls to 0.
         e.direction = a.direction, e.elevation = a.elevation, e.turbo_on = 0;
     },
     [] {
         vs.turbo_key = key::LEFT_CLICK;
         dispatch.click_x = disp.centre_x;
         dispatch.click_y = disp.centre_y;
     }},
    {"a right click locks on the point",
     {key::RIGHT_CLICK},
     no_change,
     [] {
         dispatch.click_x = disp.centre_x;
         dispatch.click_y = disp.centre_y;
     },
     NONE,
     true,
     false,
     2,
     [] { EXPECT_TRUE(lock_set()); }},
    {"a right click ends a lock",
     {key::RIGHT_CLICK},
     [](vstate& e, const vstate&) { e.locked_body = 20; },
     [] {
         run.lock_vector = {0, 0, 32760};
         vs.locked_body = 4;
     },
     NONE,
     true,
     false,
     2,
     [] { EXPECT_FALSE(lock_set()); }},
    {"double clicks on empty sky show no picture; TURBO of another key goes on",
     {key::LEFT_DOUBLE, key::RIGHT_DOUBLE},
     no_change,
     [] {
         // Two pixels in from the window's corner is the spot used as empty sky. The sum is an
         // int, so it is cast back to the 16 bits of the click position.
         dispatch.click_x = static_cast<std::int16_t>(disp.window_x + 2);
         dispatch.click_y = static_cast<std::int16_t>(disp.window_y + 2);
     }},
    {"a double click repeated by TURBO ends it",
     {key::LEFT_DOUBLE},
     turbo_ends,
     [] {
         vs.turbo_key = key::LEFT_DOUBLE;
         dispatch.click_x = static_cast<std::int16_t>(disp.window_x + 2);
         dispatch.click_y = static_cast<std::int16_t>(disp.window_y + 2);
     }},
    {"900: the aspect reset",
     {key::ASPECT_RESET},
     [](vstate& e, const vstate&) { e.aspect_index = 7; },
     [] { vs.aspect_index = 3; },
     NONE,
     true,
     false,
     2,
     [] { EXPECT_FLOAT_EQ(run.aspect_factor, 1.0f); }},
};

}  // namespace

// The span only points at the rows. They have static storage, so it stays valid for the whole run,
// and the last test gathers its keys through it.
std::span<const command_rows::row> command_rows::mode_table_rows() { return mode_rows; }

TEST_F(command_table, ModesSlotsAndTheRest)
{
    for (const row& r : mode_rows)
        walk(r);
}

namespace {

using namespace command_rows;

// Collects the keys of several tables into one set, so a key that stands in more than one row
// counts once: Esc has two rows here and f has four, yet each adds a single key to the total.
std::set<int> keys_of(const std::vector<std::span<const row>>& tables)
{
    std::set<int> out;
    for (std::span<const row> rows : tables)
        for (const row& r : rows)
            for (int key : r.keys)
                // The digits and Ditto are the dispatcher's, before the tables.
                if ((key < '0' || key > '9') && key != key::DITTO)
                    out.insert(key);
    return out;
}

}  // namespace

// Checks the tables from both sides: first that a code has a binding exactly when some row lists
// it, then that pressing a code nobody handles leaves the state alone apart from the last key.
TEST_F(command_table, EveryKeyOfTheTablesIsBoundAndNoOther)
{
    const std::set<int> range_keys = keys_of({first_table_rows()});
    std::vector<std::span<const row>> others = view_time_place_rows();
    others.push_back(layer_table_rows());
    others.push_back(mode_table_rows());
    const std::set<int> other_keys = keys_of(others);
    // The two tables as the command table gives them: 23 range commands and
    // 150 others; the digits come before the second table.
    EXPECT_EQ(range_keys.size(), 23u);
    EXPECT_EQ(other_keys.size(), 150u);
    for (int code = 0; code < 1024; ++code) {
        // Comparing two truth values catches both errors, a listed key without a binding and a
        // binding that no row lists.
        EXPECT_EQ(find_range_binding(code) != nullptr, range_keys.count(code) == 1) << code;
        EXPECT_EQ(find_command_binding(code) != nullptr, other_keys.count(code) == 1) << code;
    }

    fixed_state("");
    const vstate before = vs;
    // The loop starts at 1 because 0 is what read_key returns when no key is waiting.
    for (int code = 1; code < 1024; ++code) {
        const bool ditto = code == key::DITTO || code == key::DITTO_APOSTROPHE;
        const bool digit = code >= '0' && code <= '9';
        // Digits and Ditto are in neither set but still act, the digits by saving slots, so they
        // have to be skipped by name.
        if (range_keys.count(code) || other_keys.count(code) || ditto || digit)
            continue;
        // Each code starts from the same state, so a change made by one cannot show up under the
        // next.
        vs = before;
        press(code, NONE);
        vstate expected = before;
        expected.last_key = static_cast<std::int16_t>(code);
        // Both arrays start zeroed, so bytes the encoder might leave unwritten are equal.
        // Comparing the encoded records tests all the saved settings at once.
        settings_bytes want{}, got{};
        encode_settings(expected, want);
        encode_settings(vs, got);
        EXPECT_EQ(got, want) << code;
        // The redraw request and the flags in pass are not part of vs, so the byte comparison
        // cannot see them and they are tested one by one.
        EXPECT_FALSE(redraw_asked()) << code;
        EXPECT_EQ(pass.recompute_frames, 0) << code;
        EXPECT_FALSE(pass.quit_flag) << code;
    }
}
