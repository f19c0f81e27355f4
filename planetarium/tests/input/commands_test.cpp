// The command bindings as steps of the viewing state: the range commands
// with and without Home or End, the limits that end TURBO, the wraps and
// cycles of the other commands.
#include "planetarium/input/commands.h"

#include "planetarium/base/star_levels.h"
#include "planetarium/input/dispatch.h"
#include "planetarium/sky/locations.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/state/state.h"
#include "planetarium/view/settings.h"
#include "planetarium/view/sky_state.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// These are the modifier values handed to run_range_binding; the commands of the other table take
// no modifier.
constexpr std::uint8_t NONE = 0, HOME = 1, END = 2;

// Gives each case the same start, so that no case depends on what an earlier one left in the
// global state.
void fresh()
{
    reset_state();
    // 80 is high enough that the file limit stops only the cases that lower it themselves, or that
    // climb to 80.
    prog.star_level_max = 80;
    // Home y jumps to the system's year; fixing it at 2026 keeps that result independent of the
    // day the test is run.
    run.system_year = 2026;
    // 2000 is a leap year, which the 29 February cases need, and a round start for the steps by
    // century and millennium.
    vs.year = 2000;
}

// One row of a table: a state to set, a key to run and one value to read back. get returns double
// so that integers and floats go through the same comparison.
struct step_case {
    const char* what;
    int key;
    std::uint8_t modifier;
    std::function<void()> set;
    std::function<double()> get;
    double expected;
    int turbo_after = -1;  // -1: not checked; TURBO is on before every case
};

// Looks for the key among the range commands first and then among the others, so one table of
// cases can mix both kinds. The modifier reaches only a range command.
void run_case(const step_case& c)
{
    fresh();
    c.set();
    // TURBO is switched on after the case's own set-up, so a case cannot change this start;
    // turbo_after then tells whether the command ended it.
    vs.turbo_on = 1;
    if (const range_binding* r = find_range_binding(c.key)) {
        run_range_binding(*r, c.modifier);
    } else {
        const command_binding* b = find_command_binding(c.key);
        // A failed ASSERT returns from run_case, so the null pointer is not used below, and the
        // caller's loop goes on with the next case.
        ASSERT_NE(b, nullptr) << c.what;
        run_command_binding(*b, c.key);
    }
    // The tolerance has to cover float rounding: near 130 neighbouring floats are about 0.000015
    // apart, so 130.05 can be off by nearly 0.000008.
    EXPECT_NEAR(c.get(), c.expected, 1e-5) << c.what;
    if (c.turbo_after >= 0) {
        EXPECT_EQ(vs.turbo_on, c.turbo_after) << c.what;
    }
}

double zoom() { return vs.zoom; }
double level() { return vs.star_level; }
double elevation() { return vs.elevation; }
double direction() { return vs.direction; }
double location() { return vs.location_index; }

}  // namespace

TEST(RangeCommands, StepsLimitsAndHomeEndValues)
{
    const int up = key::UP, down = key::DOWN;
    // The zoom step grows with the zoom: 0.5 at 5, 1.25 at 7.5 and 2.5 at 20. End moves to the
    // next fixed stop instead, so 10 goes up to 25 and 10.5 goes down to 10. A step that reaches a
    // zoom or elevation limit also ends TURBO, but - at level 0 does not.
    const step_case cases[] = {
        {"z from 129", 'z', NONE, [] { vs.zoom = 129.0f; }, zoom, 130.0, 0},
        {"z at 130", 'z', NONE, [] { vs.zoom = 130.0f; }, zoom, 130.0, 0},
        {"z below 7.5", 'z', NONE, [] { vs.zoom = 5.0f; }, zoom, 5.5, 1},
        {"z from 7.5", 'z', NONE, [] { vs.zoom = 7.5f; }, zoom, 8.75, 1},
        {"z from 20", 'z', NONE, [] { vs.zoom = 20.0f; }, zoom, 22.5, 1},
        {"Z from 1.5", 'Z', NONE, [] { vs.zoom = 1.5f; }, zoom, 1.0, 0},
        {"Z from 20", 'Z', NONE, [] { vs.zoom = 20.0f; }, zoom, 17.5, 1},
        {"Home z", 'z', HOME, [] { vs.zoom = 80.0f; }, zoom, 5.0},
        {"End z from 10", 'z', END, [] { vs.zoom = 10.0f; }, zoom, 25.0},
        {"End z from 50", 'z', END, [] { vs.zoom = 50.0f; }, zoom, 75.0},
        {"End z from 100", 'z', END, [] { vs.zoom = 100.0f; }, zoom, 130.0},
        {"End Z from 10", 'Z', END, [] { vs.zoom = 10.0f; }, zoom, 5.0},
        {"End Z from 10.5", 'Z', END, [] { vs.zoom = 10.5f; }, zoom, 10.0},
        {"End Z from 130", 'Z', END, [] { vs.zoom = 130.0f; }, zoom, 100.0},
        {"Home Z", 'Z', HOME, [] { vs.zoom = 1.0f; }, zoom, 5.0},
        {"End + from 35", '+', END, [] { vs.star_level = 35; }, level, 45},
        {"End + from 74", '+', END, [] { vs.star_level = 74; }, level, 80},
        {"End + from 80", '+', END, [] { vs.star_level = 80; }, level, 80},
        {"End + above the files' limit", '+', END,
         [] {
             vs.star_level = 50;
             // The limit of the files binds End as well, so the expected level is 55 and no
             // higher.
             prog.star_level_max = 55;
         },
         level, 55},
        {"Home +", '+', HOME, [] { vs.star_level = 60; }, level, 35},
        {"End - from 3", '-', END, [] { vs.star_level = 3; }, level, 5},
        {"End - from 68", '-', END, [] { vs.star_level = 68; }, level, 67},
        {"End - from 67", '-', END, [] { vs.star_level = 67; }, level, 55},
        {"Home -", '-', HOME, [] { vs.star_level = 3; }, level, 25},
        {"+ at the limit", '+', NONE,
         [] {
             vs.star_level = 35;
             // Level and limit are equal, so + leaves 35 in place and its only effect is to end
             // TURBO.
             prog.star_level_max = 35;
         },
         level, 35, 0},
        {"- at 0", '-', NONE, [] { vs.star_level = 0; }, level, 0, 1},
        {"Up from 88", up, NONE, [] { vs.elevation = 88.0f; }, elevation, 90.0, 0},
        {"Down from 3", down, NONE, [] { vs.elevation = 3.0f; }, elevation, 0.0, 0},
        {"Home Up", up, HOME, [] { vs.elevation = 10.0f; }, elevation, 45.0},
        {"End Up", up, END, [] { vs.elevation = 10.0f; }, elevation, 90.0},
        {"End Down", down, END, [] { vs.elevation = 10.0f; }, elevation, 0.0},
        {"Home <, ignored", '<', HOME, [] { vs.AutoTSpeed = 5.0f; },
         [] { return double(vs.AutoTSpeed); }, 4.0},
        {"> from 0.3", '>', NONE, [] { vs.AutoTSpeed = 0.3f; },
         [] { return double(vs.AutoTSpeed); }, 1.0},
        {"> from 59.5", '>', NONE, [] { vs.AutoTSpeed = 59.5f; },
         [] { return double(vs.AutoTSpeed); }, 60.0},
        {"< in days", '<', NONE,
         [] {
             vs.AutoType = 1;
             // One day is the lowest speed in days, so < must leave it at 1 and not reach 0.
             vs.AutoDSpeed = 1;
         },
         [] { return double(vs.AutoDSpeed); }, 1},
        {"> in days", '>', NONE,
         [] {
             vs.AutoType = 1;
             vs.AutoDSpeed = 30;
         },
         [] { return double(vs.AutoDSpeed); }, 30},
        {"Alt-S past the pole", key::alt('s'), NONE, [] { vs.latitude = -89.9f; },
         [] { return double(vs.latitude); }, -90.0, 0},
        {"Alt-N", key::alt('n'), END, [] { vs.latitude = 10.0f; },
         [] { return double(vs.latitude); }, 10.25, 1},
        {"Home t", 't', HOME, [] { vs.minute = 45.5f; }, [] { return double(vs.minute); }, 0.0},
        {"End t", 't', END, [] { vs.minute = 45.5f; }, [] { return double(vs.minute); }, 30.0},
        {"End h", 'h', END, [] { vs.hour = 3; }, [] { return double(vs.hour); }, 12},
        {"End d", 'd', END, [] { vs.day = 3; }, [] { return double(vs.day); }, 14},
        {"End m", 'm', END, [] { vs.month = 3; }, [] { return double(vs.month); }, 6},
        {"Home y", 'y', HOME, [] {}, [] { return double(vs.year); }, 2026},
        {"End y", 'y', END, [] {}, [] { return double(vs.year); }, 2100},
        {"End Y", 'Y', END, [] {}, [] { return double(vs.year); }, 1900},
        {"Home j", 'j', HOME, [] {}, [] { return double(vs.year); }, 0},
        {"End j", 'j', END, [] {}, [] { return double(vs.year); }, 2500},
        {"Home u", 'u', HOME, [] {}, [] { return double(vs.year); }, -30000},
        {"End U", 'U', END, [] {}, [] { return double(vs.year); }, 30000},
        {"U", 'U', NONE, [] {}, [] { return double(vs.year); }, 1000},
    };
    for (const step_case& c : cases)
        run_case(c);
}

TEST(RangeCommands, StarCommandsSetTheCountShownAndOnlyTheProjection)
{
    fresh();
    vs.star_level = 40;
    // End from 40 goes to the stop at 45. The result of the lookup is used without a check, so
    // this line relies on + being a range command.
    run_range_binding(*find_range_binding('+'), END);
    EXPECT_EQ(vs.star_level, 45);
    // The count shown has to follow the level at once, since it is looked up by level in
    // star_count_table.
    EXPECT_EQ(run.stars_shown, star_count_table[45]);
    // Level 1 with no recompute frames means that a new star level redoes the projection but
    // leaves the time calculation alone.
    EXPECT_EQ(pass.frame_update_level, 1);
    EXPECT_EQ(pass.recompute_frames, 0);
}

TEST(RangeCommands, SlowerStepsDownToAboutATenthAndStops)
{
    fresh();
    vs.AutoTSpeed = 1.0f;
    const range_binding& slower = *find_range_binding('<');
    run_range_binding(slower, NONE);
    EXPECT_NEAR(vs.AutoTSpeed, 0.9, 1e-6);
    // In steps of a tenth, eight more presses go from 0.9 to 0.1, and the remaining twelve must
    // leave it there. Without a lower stop the speed would reach zero and turn negative.
    for (int i = 0; i < 20; ++i)
        run_range_binding(slower, NONE);
    EXPECT_NEAR(vs.AutoTSpeed, 0.1, 1e-6);
}

TEST(RangeCommands, YearKeysKeepTheDateReal)
{
    // 29 February 2000 in a common year is the next day, 1 March.
    struct year_case {
        int key;
        std::uint8_t modifier;
        // Months and days count from 0: month 1 with day 28 is 29 February, and the expected month
        // 2 with day 0 is 1 March.
        int year, month, day;
    } cases[] = {
        {'y', NONE, 2001, 2, 0},
        {'j', NONE, 2100, 2, 0},
        {'J', NONE, 1900, 2, 0},
        {key::ctrl('j'), NONE, 1990, 2, 0},
        {'U', NONE, 1000, 1, 28} /* a Julian leap year */,
        {'u', NONE, 3000, 2, 0},
        {'Y', END, 1900, 2, 0},
    };
    for (const year_case& c : cases) {
        fresh();
        vs.month = 1;
        vs.day = 28;
        // J and Ctrl-J are plain commands while the other keys here are range commands, so the
        // loop has to look in both tables.
        if (const range_binding* r = find_range_binding(c.key))
            run_range_binding(*r, c.modifier);
        else
            run_command_binding(*find_command_binding(c.key), c.key);
        EXPECT_EQ(vs.year, c.year) << c.key;
        EXPECT_EQ(vs.month, c.month) << c.key;
        EXPECT_EQ(vs.day, c.day) << c.key;
        // Correcting the date must not ask for a second recompute; fresh runs before each case, so
        // the count belongs to this one key.
        EXPECT_EQ(pass.recompute_frames, 1) << c.key;
    }
}

TEST(Commands, ViewAndPlaceSteps)
{
    // The plain and fine keys wrap differently: Right from 350 stays at 360 and only 355 + 10
    // becomes 5, while Ctrl-Right from 359 gives 0. The fine elevation and zoom keys test the
    // value before they step, so 89.5 goes to 90.5 and 130 to 130.05, and only a start beyond 130
    // is brought back.
    const step_case cases[] = {
        {"Right from 350", key::RIGHT, NONE, [] { vs.direction = 350.0f; }, direction, 360.0},
        {"Right from 355", key::RIGHT, NONE, [] { vs.direction = 355.0f; }, direction, 5.0},
        {"Ctrl-Right from 359", key::CTRL_RIGHT, NONE, [] { vs.direction = 359.0f; }, direction,
         0.0},
        {"Left from 5", key::LEFT, NONE, [] { vs.direction = 5.0f; }, direction, 355.0},
        {"Alt-Left from 0", key::ALT_LEFT, NONE, [] { vs.direction = 0.0f; }, direction, 359.0},
        {"W", 'W', NONE, [] {}, direction, 270.0},
        {"e", 'e', NONE, [] {}, direction, 90.0},
        {"Ctrl-Up from 89.5", key::CTRL_UP, NONE, [] { vs.elevation = 89.5f; }, elevation, 90.5},
        {"Alt-Up at 90", key::ALT_UP, NONE, [] { vs.elevation = 90.0f; }, elevation, 90.0},
        {"Ctrl-Down from 0.5", key::CTRL_DOWN, NONE, [] { vs.elevation = 0.5f; }, elevation, 0.5},
        {"PgUp from 80", key::PGUP, NONE, [] { vs.elevation = 80.0f; }, elevation, 90.0},
        {"PgDn from 10", key::PGDN, NONE, [] { vs.elevation = 10.0f; }, elevation, 0.0},
        {"Ctrl-Z from 1.04", key::ctrl('z'), NONE, [] { vs.zoom = 1.04f; }, zoom, 1.0, 1},
        {"Alt-Z from 130", key::alt('z'), NONE, [] { vs.zoom = 130.0f; }, zoom, 130.05},
        {"Alt-Z from 130.1", key::alt('z'), NONE, [] { vs.zoom = 130.1f; }, zoom, 130.0},
        {"Ctrl-L from 120", key::ctrl('l'), NONE, [] { select_location(120); }, location, 118},
        {"Ctrl-L from 0", key::ctrl('l'), NONE, [] { select_location(0); }, location, 238},
        {"Alt-L from 118", key::alt('l'), NONE, [] { select_location(118); }, location, 120},
        {"Alt-L from 238", key::alt('l'), NONE, [] { select_location(238); }, location, 0},
        {"L swaps", 'L', NONE,
         [] {
             select_location(5);
             // Set after select_location so that 17 is surely the remembered place when L swaps
             // the two.
             vs.previous_location = 17;
         },
         location, 17},
        {"\\ from 0", '\\', NONE, [] { vs.aspect_index = 0; },
         [] { return double(vs.aspect_index); }, 15},
        {"= from 15", '=', NONE, [] { vs.aspect_index = 15; },
         [] { return double(vs.aspect_index); }, 0},
        {"900", key::ASPECT_RESET, NONE,
         [] {
             vs.aspect_index = 3;
             // A factor far from 1 shows that the key resets the factor itself and not just the
             // index.
             run.aspect_factor = 0.5f;
         },
         [] { return double(run.aspect_factor); }, 1.0},
        {"Shift-F1 from 4", key::shift_f(1), NONE,
         [] {
             // The help length goes round: from 4 the next one is 1.
             vs.help_length = 4;
             vs.help_on = 0;
         },
         [] { return double(vs.help_length); }, 1},
        {"Shift-F1 from 2 on CGA", key::shift_f(1), NONE,
         [] {
             vs.help_length = 2;
             // On a CGA screen the round is shorter, so 2 is already followed by 1.
             disp.screen_kind = SCREEN_CGA;
         },
         [] { return double(vs.help_length); }, 1},
        {"Ctrl-F1 at 1", key::ctrl_f(1), NONE,
         [] {
             // The value read back is help_on times ten plus the length, so the expected 11 means
             // that help came on and the length stayed at 1.
             vs.help_length = 1;
             vs.help_on = 0;
         },
         [] { return double(vs.help_on * 10 + vs.help_length); }, 11},
        {"b at 7", 'b', NONE, [] { vs.star_brightness = 7; },
         [] { return double(vs.star_brightness); }, 7},
        {"B at the EGA scheme", 'B', NONE, [] { vs.star_brightness = 8; },
         [] { return double(vs.star_brightness); }, 8},
        {"r ends TURBO", 'r', NONE, [] { vs.auto_on = 0; }, [] { return double(vs.auto_on); }, 1,
         0},
    };
    for (const step_case& c : cases)
        run_case(c);
}

TEST(Commands, Cycles)
{
    fresh();
    const command_binding& slash = *find_command_binding('/');
    vs.panel_text_colour = 6;
    std::vector<int> colours;
    // Seven presses make one full round and end on the starting colour, 6. The round leaves out 7
    // and 13.
    for (int i = 0; i < 7; ++i) {
        slash.run('/');
        colours.push_back(vs.panel_text_colour);
    }
    EXPECT_EQ(colours, (std::vector<int>{8, 9, 10, 11, 12, 14, 6}));

    const command_binding& background = *find_command_binding(key::ctrl('g'));
    vs.Background = 6;
    background.run(key::ctrl('g'));
    EXPECT_EQ(vs.Background, 7);
    background.run(key::ctrl('g'));
    EXPECT_EQ(vs.Background, 0);
}

TEST(Commands, EscapeUnlocksBeforeItQuits)
{
    fresh();
    const command_binding& esc = *find_command_binding(key::ESC);
    // A lock vector other than zero is what makes the first Esc release the lock instead of
    // quitting.
    run.lock_vector = {100, 0, 0};
    vs.locked_body = 4;
    esc.run(key::ESC);
    EXPECT_EQ(pass.quit_flag, 0);
    EXPECT_EQ(run.lock_vector.x, 0);
    // After the release locked_body holds 20, its value when no body is locked, and not 0.
    EXPECT_EQ(vs.locked_body, 20);
    // The same key now finds nothing locked, so it sets the quit flag.
    esc.run(key::ESC);
    EXPECT_EQ(pass.quit_flag, 1);
}

TEST(Commands, PointerModeNeedsADriver)
{
    fresh();
    run.have_mouse = 0;
    vs.cursor_mode = 2;
    // With have_mouse at 0 none of the three pointer keys may change the mode, so the 2 set above
    // must survive them all.
    for (int k : {key::F11, key::INS, key::SHIFT_F11})
        find_command_binding(k)->run(k);
    EXPECT_EQ(vs.cursor_mode, 2);
}

TEST(Commands, ReducedViewReturnsToTheStateItLeft)
{
    fresh();
    select_location(12);
    vs.zoom = 42.5f;
    capture_settings();
    // A copy is needed because each later capture_settings overwrites settings_record.
    const settings_bytes before = settings_record;
    const command_binding& reduce = *find_command_binding(key::ctrl('n'));
    reduce.run(key::ctrl('n'));
    EXPECT_EQ(vs.reduced_view, 1);
    // Adding the switches up checks them in one go: the sum is 0 when the reduced view has turned
    // them all off.
    EXPECT_EQ(vs.milky_way_on + vs.con_line_set + vs.star_labels_on + vs.con_labels_on +
                  vs.ecliptic_on + vs.ra_dec_on + vs.guidelines_on + vs.messier_on,
              0);
    // A change made inside the reduced view must not outlive it; leaving has to bring back the
    // zoom of 42.5.
    vs.zoom = 5.0f;
    capture_settings();
    reduce.run(key::ctrl('n'));
    capture_settings();
    // Comparing the whole record, not single fields, catches any setting that the way back fails
    // to restore.
    EXPECT_EQ(settings_record, before);

    // Entered from a record stored in the reduced view, leaving still leaves.
    vs.reduced_view = 1;
    capture_settings();
    snapshot_slots[3] = settings_record;
    vs.reduced_view = 1;
    reduce.run(key::ctrl('n'));  // off
    EXPECT_EQ(vs.reduced_view, 0);
}

TEST(Commands, TurboRunsAModalCommandOnceAndEnds)
{
    fresh();
    // Static, so that the lambdas below can count without capturing anything.
    static int runs = 0;
    // The third member marks the command as modal, one that TURBO must not repeat; plain leaves it
    // out.
    const command_binding modal{'q', [](int) { ++runs; }, true};
    const command_binding plain{'x', [](int) { ++runs; }};
    vs.turbo_on = 1;
    vs.turbo_key = 'x';
    run_command_binding(plain, 'x');
    EXPECT_EQ(vs.turbo_on, 1);
    // Typed while TURBO repeats another key: TURBO goes on after it.
    run_command_binding(modal, 'q');
    EXPECT_EQ(vs.turbo_on, 1);
    // Now the modal command is the one TURBO repeats, so running it has to end TURBO.
    vs.turbo_key = 'q';
    run_command_binding(modal, 'q');
    EXPECT_EQ(vs.turbo_on, 0);
    // Each of the three calls ran its command once, including the one that ended TURBO.
    EXPECT_EQ(runs, 3);
}

TEST(Commands, SlotKeys)
{
    const struct {
        // A slot of -1 means that the key loads nothing: the unshifted 1 and u are no load keys,
        // though ! and Alt-U are.
        int key, slot;
    } cases[] = {{'!', 1},
                 {'@', 2},
                 {'#', 3},
                 {'$', 4},
                 {'%', 5},
                 {'^', 6},
                 {'&', 7},
                 {'*', 8},
                 {'(', 9},
                 {')', 0},
                 {key::alt('u'), SLOT_U},
                 {key::alt('i'), SLOT_U},
                 {'1', -1},
                 {'u', -1}};
    for (const auto& c : cases)
        EXPECT_EQ(slot_of_load_key(c.key), c.slot) << c.key;
}

TEST(Commands, KeysWithoutACommand)
{
    // The casts to int give the list a single element type, which the loop needs. A key counts as
    // free only if both lookups return null.
    for (int k : {int('F'), int('X'), key::ctrl('a'), key::ctrl('u'), 393 /* Ctrl-F11 */, 0, 1000})
        EXPECT_TRUE(find_range_binding(k) == nullptr && find_command_binding(k) == nullptr) << k;
}

TEST(Commands, PrintKeys)
{
    fresh();
    for (int key : {int('P'), key::ctrl('p'), key::alt('p')}) {
        const command_binding* b = find_command_binding(key);
        ASSERT_NE(b, nullptr) << key;
        vs.line_feeds = 1;
        b->run(key);
        EXPECT_EQ(vs.line_feeds, 0) << key;
        // The second press brings the 1 back, which shows that the key toggles line feeds and does
        // not just clear them.
        b->run(key);
        EXPECT_EQ(vs.line_feeds, 1) << key;
    }
    const command_binding* print = find_command_binding('p');
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->modal) << "TURBO prints once";
}
