// Every row of the command tables, key by key, through the dispatcher: from
// one fixed state, each key (plain, Shift, Ctrl and Alt forms, with Home and
// End where a range command takes them) must change exactly the fields its
// row names, to the values worked out by hand, and ask for the redraw, the
// time recompute and the frame update its row gives. Every other key code
// changes nothing but the last key and asks for no redraw.
//
// This file: the range commands, then the view, time, clock and place keys.
#include "planetarium/base/star_levels.h"
#include "planetarium/tests/support/command_rows.h"

namespace {

using namespace command_rows;

// The first table: the range commands, stepping and with Home and End.
const row range_rows[] = {
    {"Up", {key::UP}, [](vstate& e, const vstate&) { e.elevation = 35.0f; }},
    {"Up at the top ends TURBO",
     {key::UP},
     [](vstate& e, const vstate&) { e.elevation = 90.0f, e.turbo_on = 0; },
     [] { vs.elevation = 88.0f; }},
    {"Home Up", {key::UP}, [](vstate& e, const vstate&) { e.elevation = 45.0f; }, {}, HOME},
    {"End Up", {key::UP}, [](vstate& e, const vstate&) { e.elevation = 90.0f; }, {}, END},
    {"Down", {key::DOWN}, [](vstate& e, const vstate&) { e.elevation = 25.0f; }},
    {"Down at the horizon ends TURBO",
     {key::DOWN},
     [](vstate& e, const vstate&) { e.elevation = 0.0f, e.turbo_on = 0; },
     [] { vs.elevation = 3.0f; }},
    {"Home Down", {key::DOWN}, [](vstate& e, const vstate&) { e.elevation = 45.0f; }, {}, HOME},
    {"End Down", {key::DOWN}, [](vstate& e, const vstate&) { e.elevation = 0.0f; }, {}, END},
    {"z",
     {'z'},
     [](vstate& e, const vstate&) { e.zoom = 11.25f; },
     {},
     NONE,
     true,
     false,
     1,
     [] { EXPECT_FLOAT_EQ(run.zoom_scale, 1.125f); }},
    {"z at the limit ends TURBO",
     {'z'},
     [](vstate& e, const vstate&) { e.zoom = 130.0f, e.turbo_on = 0; },
     [] { vs.zoom = 129.0f; },
     NONE,
     true,
     false,
     1},
    {"Home z", {'z'}, [](vstate& e, const vstate&) { e.zoom = 5.0f; }, {}, HOME, true, false, 1},
    {"End z", {'z'}, [](vstate& e, const vstate&) { e.zoom = 25.0f; }, {}, END, true, false, 1},
    {"Z", {'Z'}, [](vstate& e, const vstate&) { e.zoom = 8.75f; }, {}, NONE, true, false, 1},
    {"Z at the limit ends TURBO",
     {'Z'},
     [](vstate& e, const vstate&) { e.zoom = 1.0f, e.turbo_on = 0; },
     [] { vs.zoom = 1.5f; },
     NONE,
     true,
     false,
     1},
    {"Home Z", {'Z'}, [](vstate& e, const vstate&) { e.zoom = 5.0f; }, {}, HOME, true, false, 1},
    {"End Z from 10",
     {'Z'},
     [](vstate& e, const vstate&) { e.zoom = 5.0f; },
     {},
     END,
     true,
     false,
     1},
    {"End Z from 60",
     {'Z'},
     [](vstate& e, const vstate&) { e.zoom = 50.0f; },
     [] { vs.zoom = 60.0f; },
     END,
     true,
     false,
     1},
    {"+",
     {'+'},
     [](vstate& e, const vstate&) { e.star_level = 36; },
     {},
     NONE,
     true,
     false,
     1,
     [] { EXPECT_EQ(run.stars_shown, star_count_table[36]); }},
    {"+ at the files' limit ends TURBO",
     {'+'},
     [](vstate& e, const vstate&) { e.turbo_on = 0; },
     [] { prog.star_level_max = 35; },
     NONE,
     true,
     false,
     1},
    {"+ at the limit without TURBO draws nothing",
     {'+'},
     no_change,
     [] {
         // The plain + row steps from 35 to 36, so a file limit of 35 puts the fixed state exactly
         // on the last level allowed and leaves the key nowhere to go.
         prog.star_level_max = 35;
         // In the row above, ending TURBO is itself a change and brings a redraw. With TURBO
         // already off the key changes nothing at all, so the redraw column is false here, while
         // the frame update column stays at 1.
         vs.turbo_on = 0;
     },
     NONE,
     false,
     false,
     1},
    {"Home +", {'+'}, no_change, {}, HOME, true, false, 1},
    {"End +", {'+'}, [](vstate& e, const vstate&) { e.star_level = 45; }, {}, END, true, false, 1},
    {"-", {'-'}, [](vstate& e, const vstate&) { e.star_level = 34; }, {}, NONE, true, false, 1},
    {"- at 0", {'-'}, no_change, [] { vs.star_level = 0; }, NONE, true, false, 1},
    {"Home -",
     {'-'},
     [](vstate& e, const vstate&) { e.star_level = 25; },
     {},
     HOME,
     true,
     false,
     1},
    {"End - from 35",
     {'-'},
     [](vstate& e, const vstate&) { e.star_level = 25; },
     {},
     END,
     true,
     false,
     1},
    {"c, Shift-F10, Alt-F10",
     {'c', key::shift_f(10), key::alt_f(10)},
     [](vstate& e, const vstate&) { e.con_line_set = 1, e.con_lines_on = 1; },
     [] { vs.con_lines_on = 0; },
     NONE,
     true,
     false,
     0},
    {"Home c: lines not switched on",
     {'c', key::shift_f(10), key::alt_f(10)},
     [](vstate& e, const vstate&) { e.con_line_set = 1; },
     [] {
         // Lines start switched off so that the row can tell Home from the other two forms: plain
         // c and End c switch them on, Home c must leave this 0 as it is.
         vs.con_lines_on = 0;
         // Starting at set 5 makes the move to set 1 visible; a start at 1 would pass even if Home
         // did nothing.
         vs.con_line_set = 5;
     },
     HOME,
     true,
     false,
     0},
    {"End c",
     {'c', key::shift_f(10), key::alt_f(10)},
     [](vstate& e, const vstate&) { e.con_line_set = 8, e.con_lines_on = 1; },
     [] {
         // The expected state has con_lines_on at 1, which proves something only because the lines
         // are off before the key.
         vs.con_lines_on = 0;
         // From 5 a single step could not reach 8, so the row shows that End jumps straight to the
         // last set.
         vs.con_line_set = 5;
     },
     END,
     true,
     false,
     0},
    {"t", {'t'}, [](vstate& e, const vstate&) { e.minute = 18.0f; }, {}, NONE, true, true},
    {"Home t", {'t'}, [](vstate& e, const vstate&) { e.minute = 0.0f; }, {}, HOME, true, true},
    {"End t", {'t'}, [](vstate& e, const vstate&) { e.minute = 30.0f; }, {}, END, true, true},
    {"h", {'h'}, [](vstate& e, const vstate&) { e.hour = 10; }, {}, NONE, true, true},
    {"Home h", {'h'}, [](vstate& e, const vstate&) { e.hour = 0; }, {}, HOME, true, true},
    {"End h", {'h'}, [](vstate& e, const vstate&) { e.hour = 12; }, {}, END, true, true},
    {"d", {'d'}, [](vstate& e, const vstate&) { e.day = 10; }, {}, NONE, true, true},
    {"Home d", {'d'}, [](vstate& e, const vstate&) { e.day = 0; }, {}, HOME, true, true},
    {"End d", {'d'}, [](vstate& e, const vstate&) { e.day = 14; }, {}, END, true, true},
    {"m", {'m'}, [](vstate& e, const vstate&) { e.month = 3; }, {}, NONE, true, true},
    {"Home m", {'m'}, [](vstate& e, const vstate&) { e.month = 0; }, {}, HOME, true, true},
    {"End m", {'m'}, [](vstate& e, const vstate&) { e.month = 6; }, {}, END, true, true},
    {"y", {'y'}, [](vstate& e, const vstate&) { e.year = 2001; }, {}, NONE, true, true},
    {"Home y", {'y'}, [](vstate& e, const vstate&) { e.year = 2026; }, {}, HOME, true, true},
    {"End y", {'y'}, [](vstate& e, const vstate&) { e.year = 2100; }, {}, END, true, true},
    {"Y", {'Y'}, [](vstate& e, const vstate&) { e.year = 1999; }, {}, NONE, true, true},
    {"Home Y", {'Y'}, [](vstate& e, const vstate&) { e.year = 2026; }, {}, HOME, true, true},
    {"End Y", {'Y'}, [](vstate& e, const vstate&) { e.year = 1900; }, {}, END, true, true},
    {"j", {'j'}, [](vstate& e, const vstate&) { e.year = 2100; }, {}, NONE, true, true},
    {"Home j", {'j'}, [](vstate& e, const vstate&) { e.year = 0; }, {}, HOME, true, true},
    {"End j", {'j'}, [](vstate& e, const vstate&) { e.year = 2500; }, {}, END, true, true},
    {"u", {'u'}, [](vstate& e, const vstate&) { e.year = 3000; }, {}, NONE, true, true},
    {"Home u, U",
     {'u', 'U'},
     [](vstate& e, const vstate&) { e.year = -30000; },
     {},
     HOME,
     true,
     true},
    {"End u, U", {'u', 'U'}, [](vstate& e, const vstate&) { e.year = 30000; }, {}, END, true, true},
    {"U", {'U'}, [](vstate& e, const vstate&) { e.year = 1000; }, {}, NONE, true, true},
    {"l then Esc keeps the place; TURBO of another key goes on",
     {'l'},
     [](vstate& e, const vstate&) { e.previous_location = BASE_PLACE; },
     {},
     NONE,
     true,
     true,
     2,
     {},
     "0 key esc\n"},
    {"l repeated by TURBO: the chooser once, then TURBO ends",
     {'l'},
     [](vstate& e, const vstate&) { e.previous_location = BASE_PLACE, e.turbo_on = 0; },
     [] { vs.turbo_key = 'l'; },
     NONE,
     true,
     true,
     2,
     {},
     "0 key esc\n"},
    {"l then Enter: the place of the item kept",
     {'l'},
     [](vstate& e, const vstate&) {
         // The place being left goes into previous_location, as in the other rows that choose a
         // place, so that L can return to it.
         e.previous_location = BASE_PLACE;
         // The script answers the chooser with Enter, which accepts the item in location_item. The
         // set-up puts 3 there, so place 3 is the one expected.
         at_place(e, 3);
     },
     [] { vs.location_item = 3; },
     NONE,
     true,
     true,
     2,
     {},
     "0 key enter\n"},
    {"Home l",
     {'l'},
     [](vstate& e, const vstate&) {
         // Home picks a place directly: the row has no key script, yet the place left is still
         // remembered just as it is after the chooser.
         e.previous_location = BASE_PLACE;
         at_place(e, 0);
     },
     {},
     HOME,
     true,
     true},
    {"End l",
     {'l'},
     [](vstate& e, const vstate&) {
         e.previous_location = BASE_PLACE;
         // 238 is the last place index, the same one that Ctrl-L reaches when it wraps back from
         // place 0. If the table of places grows, this number changes here and in the wrap rows.
         at_place(e, 238);
     },
     {},
     END,
     true,
     true},
    {"Home l ends TURBO when it repeats l",
     {'l'},
     [](vstate& e, const vstate&) {
         // The set-up makes l the key that TURBO repeats, so the command ends TURBO. In the plain
         // Home l row TURBO belongs to another key and turbo_on is left out of the expected
         // changes.
         e.previous_location = BASE_PLACE, e.turbo_on = 0;
         at_place(e, 0);
     },
     [] { vs.turbo_key = 'l'; },
     HOME,
     true,
     true},
    {"<", {'<'}, [](vstate& e, const vstate&) { e.AutoTSpeed = 4.0f; }},
    {"Home <: the modifier is ignored",
     {'<'},
     [](vstate& e, const vstate&) { e.AutoTSpeed = 4.0f; },
     {},
     HOME},
    {"< in days",
     {'<'},
     [](vstate& e, const vstate&) { e.AutoDSpeed = 4; },
     [] {
         // AutoType selects which speed the < and > keys change: with 1 they step AutoDSpeed, in
         // days, and AutoTSpeed must stay as it was.
         vs.AutoType = 1;
         // The fixed state already has the lowest speed of one day, as the next row shows, so the
         // start is raised to 5 to leave room for a step down to 4.
         vs.AutoDSpeed = 5;
     }},
    {"< at one day", {'<'}, no_change, [] { vs.AutoType = 1; }},
    {">", {'>'}, [](vstate& e, const vstate&) { e.AutoTSpeed = 6.0f; }},
    {"> in days",
     {'>'},
     [](vstate& e, const vstate&) { e.AutoDSpeed = 2; },
     [] { vs.AutoType = 1; }},
    {"> at 30 days",
     {'>'},
     no_change,
     [] {
         vs.AutoType = 1;
         // 30 days is the upper limit. The key leaves it there, and unlike the star level and zoom
         // limits this one does not end TURBO, so no_change covers the whole state.
         vs.AutoDSpeed = 30;
     }},
    {"Alt-S",
     {alt('s')},
     [](vstate& e, const vstate&) {
         // The literal 0.25 is a double, so the subtraction is done in double and then cast back
         // to float, which gives the exact float to compare with. Moving by hand also clears
         // location_from_table, because the position is no longer that of a listed place.
         e.latitude = static_cast<float>(e.latitude - 0.25), e.location_from_table = 0;
     },
     {},
     NONE,
     true,
     true},
    {"Alt-S at the pole ends TURBO",
     {alt('s')},
     [](vstate& e, const vstate&) {
         // From -89.9 a quarter degree south would be -90.15, so the latitude is held at -90 and
         // TURBO ends, as there is nowhere further to go.
         e.latitude = -90.0f, e.location_from_table = 0, e.turbo_on = 0;
     },
     [] { vs.latitude = -89.9f; },
     NONE,
     true,
     true},
    {"End Alt-N: the modifier is ignored",
     {alt('n')},
     [](vstate& e, const vstate&) {
         // End does not jump to the pole here: the expected latitude is one ordinary
         // quarter-degree step, and TURBO goes on.
         e.latitude = static_cast<float>(e.latitude + 0.25), e.location_from_table = 0;
     },
     {},
     END,
     true,
     true},
    {"Alt-N at the pole ends TURBO",
     {alt('n')},
     [](vstate& e, const vstate&) {
         // The mirror of the southern limit: 89.9 + 0.25 would be 90.15, so the result is held at
         // 90 and TURBO ends.
         e.latitude = 90.0f, e.location_from_table = 0, e.turbo_on = 0;
     },
     [] { vs.latitude = 89.9f; },
     NONE,
     true,
     true},
};

// The second table, section by section.
const row view_rows[] = {
    {"PgUp", {key::PGUP}, [](vstate& e, const vstate&) { e.elevation = 45.0f; }},
    {"PgUp near the top",
     {key::PGUP},
     [](vstate& e, const vstate&) { e.elevation = 90.0f; },
     [] { vs.elevation = 80.0f; }},
    {"PgDn", {key::PGDN}, [](vstate& e, const vstate&) { e.elevation = 15.0f; }},
    {"PgDn near the horizon",
     {key::PGDN},
     [](vstate& e, const vstate&) { e.elevation = 0.0f; },
     [] { vs.elevation = 10.0f; }},
    {"Ctrl-Up, Alt-Up",
     {key::CTRL_UP, key::ALT_UP},
     [](vstate& e, const vstate&) { e.elevation = 31.0f; }},
    {"Ctrl-Up, Alt-Up at 90", {key::CTRL_UP, key::ALT_UP}, no_change, [] { vs.elevation = 90.0f; }},
    {"Ctrl-Down, Alt-Down",
     {key::CTRL_DOWN, key::ALT_DOWN},
     [](vstate& e, const vstate&) { e.elevation = 29.0f; }},
    {"Ctrl-Down, Alt-Down below 1",
     {key::CTRL_DOWN, key::ALT_DOWN},
     no_change,
     [] { vs.elevation = 0.5f; }},
    {"Right", {key::RIGHT}, [](vstate& e, const vstate&) { e.direction = 110.0f; }},
    {"Right past north",
     {key::RIGHT},
     [](vstate& e, const vstate&) { e.direction = 5.0f; },
     [] { vs.direction = 355.0f; }},
    {"Left", {key::LEFT}, [](vstate& e, const vstate&) { e.direction = 90.0f; }},
    {"Left past north",
     {key::LEFT},
     [](vstate& e, const vstate&) { e.direction = 355.0f; },
     [] { vs.direction = 5.0f; }},
    {"Ctrl-Right, Alt-Right",
     {key::CTRL_RIGHT, key::ALT_RIGHT},
     [](vstate& e, const vstate&) { e.direction = 101.0f; }},
    {"Ctrl-Right from 359",
     {key::CTRL_RIGHT, key::ALT_RIGHT},
     [](vstate& e, const vstate&) { e.direction = 0.0f; },
     [] { vs.direction = 359.0f; }},
    {"Ctrl-Left, Alt-Left",
     {key::CTRL_LEFT, key::ALT_LEFT},
     [](vstate& e, const vstate&) { e.direction = 99.0f; }},
    {"Ctrl-Left from 0",
     {key::CTRL_LEFT, key::ALT_LEFT},
     [](vstate& e, const vstate&) { e.direction = 359.0f; },
     [] { vs.direction = 0.0f; }},
    {"e, E", {'e', 'E'}, [](vstate& e, const vstate&) { e.direction = 90.0f; }},
    {"n, N", {'n', 'N'}, [](vstate& e, const vstate&) { e.direction = 0.0f; }},
    {"s, S", {'s', 'S'}, [](vstate& e, const vstate&) { e.direction = 180.0f; }},
    {"w, W", {'w', 'W'}, [](vstate& e, const vstate&) { e.direction = 270.0f; }},
    {"Ctrl-Z",
     {ctrl('z')},
     [](vstate& e, const vstate&) { e.zoom = static_cast<float>(10.0 - 0.05); },
     {},
     NONE,
     true,
     false,
     1,
     [] { EXPECT_FLOAT_EQ(run.zoom_scale, 0.995f); }},
    {"Ctrl-Z at the limit keeps TURBO",
     {ctrl('z')},
     [](vstate& e, const vstate&) { e.zoom = 1.0f; },
     [] { vs.zoom = 1.04f; },
     NONE,
     true,
     false,
     1},
    {"Alt-Z",
     {alt('z')},
     [](vstate& e, const vstate&) { e.zoom = static_cast<float>(10.0 + 0.05); },
     {},
     NONE,
     true,
     false,
     1},
    {"Alt-Z at the limit",
     {alt('z')},
     [](vstate& e, const vstate&) { e.zoom = 130.0f; },
     [] { vs.zoom = 130.1f; },
     NONE,
     true,
     false,
     1},
    {"x", {'x'}, [](vstate& e, const vstate&) { e.mirror_on = 1; }},
    {"=",
     {'='},
     [](vstate& e, const vstate&) { e.aspect_index = 8; },
     {},
     NONE,
     true,
     false,
     2,
     [] { EXPECT_FLOAT_EQ(run.aspect_factor, 16500.0f / 16000.0f); }},
    {"= from 15",
     {'='},
     [](vstate& e, const vstate&) { e.aspect_index = 0; },
     [] { vs.aspect_index = 15; },
     NONE,
     true,
     false,
     2,
     [] { EXPECT_FLOAT_EQ(run.aspect_factor, 12500.0f / 16000.0f); }},
    {"\\", {'\\'}, [](vstate& e, const vstate&) { e.aspect_index = 6; }},
    {"Alt-F3", {key::alt_f(3)}, [](vstate& e, const vstate&) { e.view_mode = 0x41; }},
};

// The time a Tab or Shift-Tab reaches: the Sun's crossing, in whole steps of
// ten minutes, later or earlier the same day at this place in March.
change_fn to_sun_crossing(bool later)
{
    // The returned function gets two states: e, the expected one it fills in, and a, the state the
    // key really produced. It holds later by value because it is called after to_sun_crossing has
    // returned.
    return [later](vstate& e, const vstate& a) {
        // The search must stay within the day. Without this check a crossing found on the next or
        // previous day could still pass the hour test below.
        EXPECT_EQ(a.day, e.day);
        // Both times become minutes since midnight. The start minute is written as 17, the minute
        // of the fixed state, from which t goes to 18 and T to 16.
        const int from = e.hour * 60 + 17, to = a.hour * 60 + static_cast<int>(a.minute);
        // For example, from 9:17 (557) to 17:57 (1077) is 520 minutes, which divides by ten. Going
        // back gives a negative difference, whose remainder is still 0 for whole steps.
        EXPECT_EQ((to - from) % 10, 0);
        // The crossing itself is not worked out to the minute; near the March equinox it falls
        // around six in the morning and evening, so a window of hours on the right side of the day
        // is enough.
        if (later)
            EXPECT_TRUE(a.hour >= 16 && a.hour <= 19) << a.hour;
        else
            EXPECT_TRUE(a.hour >= 5 && a.hour <= 8) << a.hour;
        // The checks above have judged the time, so the actual hour and minute are copied into the
        // expected state. The comparison of the other fields then still catches anything else that
        // the key changed.
        e.hour = a.hour;
        e.minute = a.minute;
    };
}

// After the change function a row gives the set-up, the Home or End modifier, then whether a
// redraw and a time recompute are asked for, and the frame update level. Each row in this table
// expects both redraw and recompute, even [, which moves no time but switches PrecessFlag off.
// Months count from 0, so month 1 after M is February.
const row time_rows[] = {
    {"T", {'T'}, [](vstate& e, const vstate&) { e.minute = 16.0f; }, {}, NONE, true, true},
    {"H", {'H'}, [](vstate& e, const vstate&) { e.hour = 8; }, {}, NONE, true, true},
    {"D", {'D'}, [](vstate& e, const vstate&) { e.day = 8; }, {}, NONE, true, true},
    {"M", {'M'}, [](vstate& e, const vstate&) { e.month = 1; }, {}, NONE, true, true},
    {"J", {'J'}, [](vstate& e, const vstate&) { e.year = 1900; }, {}, NONE, true, true},
    {"Ctrl-J", {ctrl('j')}, [](vstate& e, const vstate&) { e.year = 1990; }, {}, NONE, true, true},
    {"Alt-J", {alt('j')}, [](vstate& e, const vstate&) { e.year = 2010; }, {}, NONE, true, true},
    {"Tab", {key::TAB}, to_sun_crossing(true), {}, NONE, true, true},
    {"Shift-Tab", {key::SHIFT_TAB}, to_sun_crossing(false), {}, NONE, true, true},
    {"[", {'['}, [](vstate& e, const vstate&) { e.PrecessFlag = 0; }, {}, NONE, true, true},
};

// These rows share one piece of state, auto_on, which a toggles directly while r and R take it
// over. Both keep the old value in saved_auto when they start and put it back when they stop, so
// on and off rows have to be read in pairs.
const row clock_rows[] = {
    {"a", {'a'}, [](vstate& e, const vstate&) { e.auto_on = 1; }},
    {"a ends real time",
     {'a'},
     [](vstate& e, const vstate&) { e.auto_on = 0, e.real_time_on = 0; },
     [] { vs.auto_on = vs.real_time_on = 1; }},
    {"a ends sidereal steps",
     {'a'},
     [](vstate& e, const vstate&) { e.auto_on = 0, e.sidereal_step_on = 0; },
     [] { vs.auto_on = vs.sidereal_step_on = 1; }},
    {"A", {'A'}, [](vstate& e, const vstate&) { e.auto_on = 1, e.AutoDir = 1; }},
    {"Alt-A", {alt('a')}, [](vstate& e, const vstate&) { e.AutoType = 1; }},
    {"r on",
     {'r'},
     [](vstate& e, const vstate& a) {
         // Real time and sidereal steps exclude each other, so switching one on clears the other.
         // saved_auto receives the value auto_on had before the key, here 0.
         e.turbo_on = 0, e.real_time_on = 1, e.sidereal_step_on = 0, e.saved_auto = 0;
         // Real time needs the automatic run, so auto_on is forced to 1 after its old value has
         // been saved.
         e.auto_on = 1;
         // Real time takes its date and time from the computer's clock, which cannot be written
         // down in advance. That is why this row passes the actual state a along with the expected
         // one.
         from_clock(e, a);
     },
     [] { vs.sidereal_step_on = 1; },
     NONE,
     true,
     true},
    {"r off",
     {'r'},
     [](vstate& e, const vstate&) { e.turbo_on = 0, e.real_time_on = 0, e.auto_on = 0; },
     [] {
         // This is the state that the row before leaves: real time running, auto forced on, and 0
         // saved as the earlier value.
         vs.real_time_on = 1;
         vs.auto_on = 1;
         // The saved 0 is what switches auto_on off again; with 1 here the automatic run would go
         // on after real time ends.
         vs.saved_auto = 0;
     }},
    {"R on",
     {'R'},
     [](vstate& e, const vstate&) {
         // auto_on is not named because it stays at 1, the value from the set-up, and a copy of it
         // goes to saved_auto. Real time ends because sidereal steps begin.
         e.turbo_on = 0, e.sidereal_step_on = 1, e.real_time_on = 0, e.saved_auto = 1;
     },
     [] {
         // Real time is on beforehand so that the row shows R ending it, the opposite of the r
         // row, which starts from sidereal steps.
         vs.real_time_on = 1;
         vs.auto_on = 1;
     }},
    {"R off",
     {'R'},
     [](vstate& e, const vstate&) { e.turbo_on = 0, e.sidereal_step_on = 0, e.auto_on = 1; },
     [] {
         vs.sidereal_step_on = 1;
         // With 1 saved, R off has to bring auto_on back to 1, so this row and r off between them
         // cover both values that can be restored.
         vs.saved_auto = 1;
     }},
    {"Alt-T", {alt('t')}, [](vstate& e, const vstate&) { e.show_24h_clock = 1; }},
};

// Each of these rows expects a time recompute as well as a redraw, since the sky depends on the
// place and on daylight saving as much as on the clock.
const row place_rows[] = {
    {"L",
     {'L'},
     [](vstate& e, const vstate&) {
         // L swaps: the remembered place becomes the current one and the place left becomes the
         // remembered one, so a second L would come back.
         at_place(e, PREVIOUS_PLACE);
         e.previous_location = BASE_PLACE;
     },
     {},
     NONE,
     true,
     true},
    {"Ctrl-L",
     {ctrl('l')},
     [](vstate& e, const vstate&) {
         // Ctrl-L walks the list of places backwards by one index, and Alt-L walks it forwards.
         at_place(e, BASE_PLACE - 1);
         e.previous_location = BASE_PLACE;
     },
     {},
     NONE,
     true,
     true},
    {"Ctrl-L passes over the page switch",
     {ctrl('l')},
     [](vstate& e, const vstate&) {
         // Index 119 is the chooser's page switch and no real place, so the step back from 120
         // lands on 118.
         at_place(e, 118);
         // The remembered index is the one set by the set-up, 120, and not the 119 that was passed
         // over.
         e.previous_location = 120;
     },
     [] { select_location(120); },
     NONE,
     true,
     true},
    {"Ctrl-L from the first place",
     {ctrl('l')},
     [](vstate& e, const vstate&) {
         // The walk is a ring: one step back from index 0 gives the last place, 238.
         at_place(e, 238);
         e.previous_location = 0;
     },
     [] { select_location(0); },
     NONE,
     true,
     true},
    {"Alt-L",
     {alt('l')},
     [](vstate& e, const vstate&) {
         at_place(e, BASE_PLACE + 1);
         e.previous_location = BASE_PLACE;
     },
     {},
     NONE,
     true,
     true},
    {"Alt-L passes over the page switch",
     {alt('l')},
     [](vstate& e, const vstate&) {
         // The same gap from the other side: a step forward from 118 skips 119 and gives 120.
         at_place(e, 120);
         e.previous_location = 118;
     },
     [] { select_location(118); },
     NONE,
     true,
     true},
    {"Alt-L from the last place",
     {alt('l')},
     [](vstate& e, const vstate&) {
         // Forward from the last index, 238, the ring closes at 0.
         at_place(e, 0);
         e.previous_location = 238;
     },
     [] { select_location(238); },
     NONE,
     true,
     true},
    {"Ctrl-E, Alt-E: a step east",
     {ctrl('e'), alt('e')},
     [](vstate& e, const vstate&) {
         // Longitude is counted positive towards the west, so a step east subtracts. The cast back
         // to float matches the way the latitude rows are worked out.
         e.longitude = static_cast<float>(e.longitude - 0.25), e.location_from_table = 0;
     },
     {},
     NONE,
     true,
     true},
    {"Ctrl-W, Alt-W: a step west",
     {ctrl('w'), alt('w')},
     [](vstate& e, const vstate&) {
         // West is the positive direction, so this step adds. As with latitude, the new position
         // no longer counts as one from the table.
         e.longitude = static_cast<float>(e.longitude + 0.25), e.location_from_table = 0;
     },
     {},
     NONE,
     true,
     true},
    {"Alt-F",
     {alt('f')},
     [](vstate& e, const vstate&) { e.latitude = -e.latitude, e.location_from_table = 0; },
     {},
     NONE,
     true,
     true},
    {"v off also ends the forcing",
     {'v'},
     [](vstate& e, const vstate&) { e.dst_on = 0, e.dst_forced = 0; },
     [] { vs.dst_forced = 1; },
     NONE,
     true,
     true},
    {"v on",
     {'v'},
     [](vstate& e, const vstate&) { e.dst_on = 1; },
     [] { vs.dst_on = 0; },
     NONE,
     true,
     true},
    {"V", {'V'}, [](vstate& e, const vstate&) { e.dst_forced = 1; }, {}, NONE, true, true},
};

}  // namespace

// This definition stands outside the unnamed namespace so that other test sources can link to it.
// The span only points at range_rows, which lives for the whole run, so callers may keep it.
std::span<const command_rows::row> command_rows::first_table_rows() { return range_rows; }
// The vector is built anew on each call but holds four spans, not copies of the rows.
std::vector<std::span<const command_rows::row>> command_rows::view_time_place_rows()
{
    return {view_rows, time_rows, clock_rows, place_rows};
}

// walk comes from the command_table fixture and checks one row for each key code listed in it, so
// a row such as Home c covers three keys.
TEST_F(command_table, RangeCommands)
{
    for (const row& r : range_rows)
        walk(r);
}

TEST_F(command_table, ViewTimeClockAndPlace)
{
    // The four arrays differ in length and so in type; a braced list can hold them together only
    // once each is turned into a span. The same four tables are listed in view_time_place_rows, so
    // a new table has to be added in both places.
    for (std::span<const row> rows :
         {std::span<const row>(view_rows), std::span<const row>(time_rows),
          std::span<const row>(clock_rows), std::span<const row>(place_rows)})
        for (const row& r : rows)
            walk(r);
}
