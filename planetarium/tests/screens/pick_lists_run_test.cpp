// Whole runs with the pick lists, worked as a user would with keys and the
// mouse: Sirius, M31 and NGC 891 found from the finder stand at the view
// centre that an independent altitude-azimuth reckoning gives; Mars found
// is drawn at the centre, and locked it stays there while time runs; the
// finder's I shows an object's pictures; Berlin chosen from the location
// chooser is the place that slot U records.
#include "planetarium/screens/pick_lists.h"

#include "planetarium/data/ngc.h"
#include "planetarium/layers/body_symbols.h"
#include "planetarium/state/state.h"
#include "planetarium/tests/support/picture_files.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/slot_file.h"
#include "planetarium/tests/support/work_folder.h"
#include "planetarium/view/body_positions.h"
#include "planetarium/view/settings.h"
#include "planetarium/view/sky_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace sky_runs;

// New York (the first place of the table), 2000 February 15 at 19:00
// Eastern Standard Time: Sirius low in the south-east, Mars in the west,
// M31 and NGC 891 high in the north-west.
constexpr sky_moment evening = {40.75, 74.0, 5.0, 2000, 2, 15, 19, 0, 180.0, 30.0, 10.0};

viewing_state evening_state(std::uint8_t cursor_mode = 0)
{
    viewing_state s = stars_only_state(evening);
    s.planet_labels_on = 0;  // the labels would share Mars's colour
    s.cursor_mode = cursor_mode;
    return s;
}

// A script: one event a line, 150 ms apart from 10 s on (after the start-up
// pause), then q. The time of the q.
std::string script_of(const std::vector<std::string>& events, std::uint64_t* quit_ms = nullptr)
{
    std::string s;
    int t = 10000;
    for (const std::string& e : events) {
        s += std::to_string(t) + " " + e + "\n";
        t += 150;
    }
    if (quit_ms)
        *quit_ms = static_cast<std::uint64_t>(t + 1000);
    return s + std::to_string(t + 1000) + " key q\n";
}
std::vector<std::string> repeat(const std::string& event, int n)
{
    return std::vector<std::string>(static_cast<std::size_t>(n), event);
}
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The keys from item 0 to another item of the same column layout.
std::vector<std::string> keys_to_item(int item)
{
    return repeat("key right", item / 25) + repeat("key down", item % 25);
}

class pick_list_run : public in_work_folder {
protected:
    pick_list_run() : in_work_folder("picklists") {}

    std::vector<int> widths_shown;  // of every frame of the last run

    viewing_state slot_u() { return read_slot_file(dir / "HALVORIN.CFU"); }

    // The frame is the last one before the q.
    host_frame run(const std::vector<std::string>& events, std::uint8_t cursor_mode = 0,
                   float auto_speed = 5.0f)
    {
        std::filesystem::remove(dir / "HALVORIN.CFU");
        viewing_state s = evening_state(cursor_mode);
        s.AutoTSpeed = auto_speed;
        std::uint64_t quit_ms = 0;
        const std::string script = script_of(events, &quit_ms);
        // The exit shows a cleared screen: the frame wanted is the last before.
        host_frame last;
        widths_shown.clear();
        run_with_slot(dir, "v", "vga", s, script, nullptr, [&](const host_frame& f) {
            widths_shown.push_back(f.width);
            if (bios_get_video_mode().mode != 3 && host_now_ms() < quit_ms)
                last = f;
        });
        return last;
    }

    // The view centre that slot U records lies on (ra, dec) at the moment.
    void expect_centred_on(const char* what, double ra_h, double dec_deg)
    {
        const viewing_state u = slot_u();
        EXPECT_EQ(u.hour, 19) << what << ": the clock stayed";
        const enu h = horizon_vector(ra_h, dec_deg, evening);
        const double alt = std::asin(h.u) / deg;
        double az = std::atan2(h.e, h.n) / deg;
        if (az < 0)
            az += 360.0;
        EXPECT_NEAR(u.elevation, alt, 0.2) << what;
        EXPECT_NEAR(u.direction, az, 0.2) << what;
    }
};

// The centre of the pixels of Mars's colour within 8 pixels of the screen
// centre, and how many there are.
screen_pos mars_near_centre(const host_frame& f, int& count)
{
    double sx = 0, sy = 0;
    count = 0;
    for (int y = 240 - 8; y <= 240 + 8; ++y)
        for (int x = 320 - 8; x <= 320 + 8; ++x)
            if (f.pixels[static_cast<std::size_t>(y * f.width + x)] == body_colours[BODY_MARS]) {
                sx += x;
                sy += y;
                ++count;
            }
    return count ? screen_pos{sx / count, sy / count} : screen_pos{0, 0};
}

void expect_mars_at_the_centre(const host_frame& f, const char* what)
{
    ASSERT_EQ(f.width, 640) << what;
    int count = 0;
    const screen_pos p = mars_near_centre(f, count);
    ASSERT_GT(count, 3) << what;
    EXPECT_NEAR(p.x, 320.0, 3.0) << what;
    EXPECT_NEAR(p.y, 240.0, 3.0) << what;
}

}  // namespace

TEST_F(pick_list_run, SiriusFromTheBrightStarsPage)
{
    // Three pages on with PgDn: the bright stars begin with Sirius.
    run({"key f", "key pgdn", "key pgdn", "key pgdn", "key enter"});
    expect_centred_on("Sirius", named_stars[0].ra_h, named_stars[0].dec_deg);
    const viewing_state u = slot_u();
    EXPECT_EQ(u.object_page, 4);
    EXPECT_EQ(u.object_item, 0);
}

TEST_F(pick_list_run, M31FromTheMessierPage)
{
    run(std::vector<std::string>{"key f", "key pgdn"} + keys_to_item(30) + repeat("key enter", 1));
    expect_centred_on("M31", 0.0 + 42.0 / 60 + 44.3 / 3600, 41.0 + 16.0 / 60 + 9.0 / 3600);
    const viewing_state u = slot_u();
    EXPECT_EQ(u.object_page, 2);
    EXPECT_EQ(u.object_item, 30);
    EXPECT_GE(u.messier_level, 2);
}

TEST_F(pick_list_run, Ngc891AfterPagingOnAndBack)
{
    int item = 0;
    while (ngc_order[item] != 0)  // list entry 0 is NGC 891
        ++item;
    ASSERT_EQ(ngc_numbers[0], 891);
    // On to the bright stars and back one page with PgUp.
    run(std::vector<std::string>{"key f", "key pgdn", "key pgdn", "key pgdn", "key pgup"} +
        keys_to_item(item) + repeat("key enter", 1));
    expect_centred_on("NGC 891", 2.0 + 22.0 / 60 + 33.4 / 3600, 42.0 + 20.0 / 60 + 57.0 / 3600);
    const viewing_state u = slot_u();
    EXPECT_EQ(u.object_page, 3);
    EXPECT_EQ(u.object_item, item);
    EXPECT_EQ(u.messier_level, 4);
    EXPECT_EQ(u.deep_sky_labels_on, 1);
}

TEST_F(pick_list_run, TheFindersIShowsTheObjectsPicturesAndLeavesTheView)
{
    // A 320 x 200 picture of M31; I on the Messier page shows it, Esc ends it.
    picture_files::write(dir / "M31.pcx",
                         picture_files::pcx(300, 180, true, [](int x, int) { return x % 7; }));
    run(std::vector<std::string>{"key f", "key pgdn"} + keys_to_item(30) +
        std::vector<std::string>{"key i", "key esc"});
    EXPECT_NE(std::find(widths_shown.begin(), widths_shown.end(), 320), widths_shown.end());
    const viewing_state u = slot_u();
    EXPECT_EQ(u.object_page, 2);
    EXPECT_EQ(u.object_item, 30);
    EXPECT_EQ(u.direction, 180.0f);
    EXPECT_EQ(u.elevation, 30.0f);

    // On a star I is Enter: the view turns to Sirius, and no picture is tried.
    run({"key f", "key pgdn", "key pgdn", "key pgdn", "key i"});
    expect_centred_on("Sirius by I", named_stars[0].ra_h, named_stars[0].dec_deg);
    EXPECT_EQ(std::find(widths_shown.begin(), widths_shown.end(), 320), widths_shown.end());
}

TEST_F(pick_list_run, MarsFoundIsCentredAndLockedStaysCentredAsTimeRuns)
{
    // Mars is item 4 of the first page; the run starts with the planets off.
    const host_frame centred =
        run({"key f", "key down", "key down", "key down", "key down", "key enter"});
    expect_mars_at_the_centre(centred, "found");
    const viewing_state found = slot_u();
    EXPECT_EQ(found.planets_on, 1);
    EXPECT_EQ(found.locked_body, 20);

    // L locks; then automatic steps of two minutes run for about two seconds.
    const host_frame locked =
        run({"key f", "key down", "key down", "key down", "key down", "key l", "key a"}, 0, 2.0f);
    expect_mars_at_the_centre(locked, "locked, after the time ran");
    const viewing_state u = slot_u();
    EXPECT_EQ(u.locked_body, BODY_MARS);
    EXPECT_EQ(u.lock_wanted, 1);
    const int minutes = (u.hour - 19) * 60 + static_cast<int>(u.minute);
    EXPECT_GE(minutes, 30) << "time ran";
    // Mars went on toward the west horizon and the view followed it down.
    EXPECT_LT(u.elevation, found.elevation - 3.0f);
}

TEST_F(pick_list_run, BerlinChosenWithKeysIsThePlaceSlotURecords)
{
    // The second page of places, then one column right: Berlin.
    run({"key l", "key pgdn", "key right", "key enter"});
    const viewing_state u = slot_u();
    EXPECT_STREQ(location_name(u.location_index), "Berlin");
    EXPECT_EQ(u.location_page, 11);
    EXPECT_EQ(u.location_item, 25);
    EXPECT_EQ(u.previous_location, 0);
    // Berlin is at 52.52 N, 13.40 E (west positive in the state).
    EXPECT_NEAR(vs.latitude, 52.52, 0.1);
    EXPECT_NEAR(vs.longitude, -13.40, 0.1);
}

// Mouse events from the middle of the screen: moves by mickeys, and left
// clicks, each followed by a move that goes nowhere while the click's
// double-click wait runs out.
struct mouse_script {
    int x = 300, y = 100;
    std::vector<std::string> events{"move 300 100"};
    void move(int dx, int dy, int n)
    {
        for (int i = 0; i < n; ++i) {
            x += dx;
            y += dy;
            events.push_back("move " + std::to_string(x) + " " + std::to_string(y));
        }
    }
    void click()
    {
        events.push_back("down left");
        events.push_back("up left");
        move(0, 0, 1);
    }
    void key(const char* name) { events.push_back(std::string("key ") + name); }
};

TEST_F(pick_list_run, TheMousePagesThePlaces)
{
    // Four columns right and nineteen rows down (more than 10 mickeys each)
    // reach the page switch; a click turns the page; one column right is
    // Berlin, and a click chooses it.
    mouse_script m;
    m.key("l");
    m.move(20, 0, 4);
    m.move(0, 11, 19);
    m.click();
    m.move(20, 0, 1);
    m.click();
    run(m.events, 1);
    const viewing_state u = slot_u();
    EXPECT_STREQ(location_name(u.location_index), "Berlin");
    EXPECT_EQ(u.location_page, 11);
    EXPECT_EQ(u.location_item, 25);
}

TEST_F(pick_list_run, TheMousePagesTheFinderOnAndBack)
{
    // To the page name "Messiers" (item 117: four columns right, then
    // fifteen rows down past the empty places); a click turns the page; one
    // column right and five rows down is M31, and a click centres it.
    mouse_script m;
    m.key("f");
    m.move(20, 0, 4);
    m.move(0, 10, 15);
    m.click();
    m.move(20, 0, 1);
    m.move(0, 10, 5);
    m.click();
    run(m.events, 1);
    viewing_state u = slot_u();
    EXPECT_EQ(u.object_page, 2);
    EXPECT_EQ(u.object_item, 30);
    expect_centred_on("M31 by the mouse", 0.0 + 42.0 / 60 + 44.3 / 3600,
                      41.0 + 16.0 / 60 + 9.0 / 3600);

    // Opened again at M31: right to the last column's page name (124), up
    // eight rows to the first page's name, a click; four rows down is Mars.
    m.key("f");
    m.move(20, 0, 4);
    m.move(0, -10, 8);
    m.click();
    m.move(0, 10, 4);
    m.click();
    const host_frame f = run(m.events, 1);
    u = slot_u();
    EXPECT_EQ(u.object_page, 1);
    EXPECT_EQ(u.object_item, 4);
    expect_mars_at_the_centre(f, "Mars by the mouse");
}
