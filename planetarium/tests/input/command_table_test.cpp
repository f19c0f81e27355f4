// Every row of the command tables, key by key, through the dispatcher: from
// one fixed state, each key (plain, Shift, Ctrl and Alt forms, with Home and
// End where a range command takes them) must change exactly the fields its
// row names, to the values worked out by hand, and ask for the redraw, the
// time recompute and the frame update its row gives. Every other key code
// changes nothing but the last key and asks for no redraw.
#include "planetarium/input/commands.h"
#include "planetarium/input/dispatch.h"

#include "planetarium/data/builtin_stars.h"
#include "planetarium/input/pointer.h"
#include "planetarium/layers/solar_system.h"
#include "planetarium/program/program.h"
#include "planetarium/program/settings.h"
#include "planetarium/render/projection.h"
#include "planetarium/sky/body_positions.h"
#include "planetarium/sky/locations.h"
#include "planetarium/sky/sky_state.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/tests/support/machine_fixture.h"
#include "planetarium/tests/support/work_folder.h"

#include "platform/pc/dos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t NONE = 0, HOME = 1, END = 2;
constexpr int BASE_PLACE = 9, PREVIOUS_PLACE = 17;

using vstate = viewing_state;
using change_fn = std::function<void(vstate& expected, const vstate& actual)>;

struct row {
    const char* what;
    std::vector<int> keys;
    change_fn change;                  // the fields the row changes, as they must end
    std::function<void()> setup = {};  // from the fixed state, before the key
    std::uint8_t modifier = NONE;
    bool redraw = true;
    bool time_place = false;  // recompute_frames
    int level = 2;            // frame_update_level
    std::function<void()> also = {};
    std::string script = "";  // what a modal screen reads
};

int alt(char c) { return key::alt(c); }
int ctrl(char c) { return key::ctrl(c); }

// The place fields of location n, as its table entry gives them.
void at_place(vstate& e, int n)
{
    const location_place p = decode_location(places.table[n]);
    e.location_index = static_cast<std::uint16_t>(n);
    e.latitude = p.latitude;
    e.longitude = p.longitude;
    e.dst_rule = p.dst_rule;
    e.location_from_table = 1;
}

// The shown time follows the system clock (within the minute it is read).
void from_clock(vstate& e, const vstate& a)
{
    const dos_date d = dos_get_date();
    const dos_time t = dos_get_time();
    EXPECT_EQ(a.year, d.year);
    EXPECT_EQ(a.month, d.month - 1);
    EXPECT_EQ(a.day, d.day - 1);
    EXPECT_NEAR(a.hour * 60.0 + a.minute, t.hour * 60.0 + t.minute, 1.0);
    e.year = a.year;
    e.month = a.month;
    e.day = a.day;
    e.hour = a.hour;
    e.minute = a.minute;
}

// A record like the fixed state's but zoomed to 42, written as a slot file,
// put in a snapshot, or both.
settings_bytes zoomed_record()
{
    const vstate keep = vs;
    vs.zoom = 42.0f;
    capture_settings();
    const settings_bytes r = settings_record;
    vs = keep;
    capture_settings();
    return r;
}
void write_slot(int slot)
{
    const settings_bytes r = zoomed_record();
    std::ofstream(settings_file_name(slot), std::ios::binary)
        .write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.size()));
}
// After a load of the zoomed record: its last key, not the key pressed.
void zoomed(vstate& e, const vstate&)
{
    e.zoom = 42.0f;
    e.last_key = 'A';
}

void no_change(vstate&, const vstate&) {}
void turbo_ends(vstate& e, const vstate&) { e.turbo_on = 0; }

bool lock_set() { return run.lock_vector.x || run.lock_vector.y || run.lock_vector.z; }

class command_table : public machine_test {
protected:
    work_folder folder{"commands"};
    std::filesystem::path old_dir;

    void SetUp() override
    {
        old_dir = std::filesystem::current_path();
        std::filesystem::current_path(folder.path);
    }
    void TearDown() override
    {
        std::filesystem::current_path(old_dir);
        machine_test::TearDown();
    }

    // The fixed state every row starts from: a drawn sky on VGA, TURBO on
    // repeating x, at place 9 on 2000 March 10, 9:17.
    void fixed_state(const std::string& script)
    {
        for (const auto& f : std::filesystem::directory_iterator(folder.path))
            std::filesystem::remove(f.path());
        start_screen(screen_kind_cases[0], script);
        prog.star_level_max = 80;
        run.system_year = 2026;
        run.have_mouse = 255;
        reset_mouse();
        vs.year = 2000;
        vs.month = 2;
        vs.day = 9;
        vs.hour = 9;
        vs.minute = 17.0f;
        select_location(BASE_PLACE);
        vs.previous_location = PREVIOUS_PLACE;
        vs.direction = 100.0f;
        vs.elevation = 30.0f;
        vs.cursor_mode = 0;
        vs.turbo_on = 1;
        vs.turbo_key = 'x';
        run.stars_shown = star_count_table[vs.star_level];
        run.zoom_scale = 1.0f;
        pass.recompute_frames = 1;
        update_frames();
        redraw_sky();
        show_bitmap();
        capture_settings();
        for (auto& s : snapshot_slots)
            s = settings_record;
    }

    static void press(int key, std::uint8_t modifier)
    {
        clear_pass_flags();
        dispatch.no_first_command = dispatch.no_second_command = 0;
        dispatch.value_modifier = modifier;
        run_command_key(key);
    }
    static bool redraw_asked()
    {
        return pass.redraw_wanted && !(dispatch.no_first_command && dispatch.no_second_command);
    }

    void walk(const row& r)
    {
        for (int key : r.keys) {
            const std::string what = std::string(r.what) + " (key " + std::to_string(key) + ")";
            fixed_state(r.script);
            if (r.setup)
                r.setup();
            const vstate before = vs;
            press(key, r.modifier);
            vstate expected = before;
            expected.last_key = static_cast<std::int16_t>(key);
            r.change(expected, vs);
            settings_bytes want{}, got{};
            encode_settings(expected, want);
            encode_settings(vs, got);
            for (std::size_t i = 0; i < want.size(); ++i)
                EXPECT_EQ(got[i], want[i]) << what << ": record byte " << i;
            EXPECT_EQ(redraw_asked(), r.redraw) << what;
            EXPECT_EQ(pass.recompute_frames, r.time_place ? 1 : 0) << what;
            EXPECT_EQ(pass.frame_update_level, r.level) << what;
            if (r.also)
                r.also();
        }
    }
};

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
         prog.star_level_max = 35;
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
         vs.con_lines_on = 0;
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
         vs.con_lines_on = 0;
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
    {"l then Esc keeps the place; TURBO ends",
     {'l'},
     [](vstate& e, const vstate&) { e.previous_location = BASE_PLACE, e.turbo_on = 0; },
     {},
     NONE,
     true,
     true,
     2,
     {},
     "0 key esc\n"},
    {"l then Enter: the place of the item kept",
     {'l'},
     [](vstate& e, const vstate&) {
         e.previous_location = BASE_PLACE, e.turbo_on = 0;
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
         at_place(e, 238);
     },
     {},
     END,
     true,
     true},
    {"Home l ends TURBO when it repeats l",
     {'l'},
     [](vstate& e, const vstate&) {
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
         vs.AutoType = 1;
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
         vs.AutoDSpeed = 30;
     }},
    {"Alt-S",
     {alt('s')},
     [](vstate& e, const vstate&) {
         e.latitude = static_cast<float>(e.latitude - 0.25), e.location_from_table = 0;
     },
     {},
     NONE,
     true,
     true},
    {"Alt-S at the pole ends TURBO",
     {alt('s')},
     [](vstate& e, const vstate&) {
         e.latitude = -90.0f, e.location_from_table = 0, e.turbo_on = 0;
     },
     [] { vs.latitude = -89.9f; },
     NONE,
     true,
     true},
    {"End Alt-N: the modifier is ignored",
     {alt('n')},
     [](vstate& e, const vstate&) {
         e.latitude = static_cast<float>(e.latitude + 0.25), e.location_from_table = 0;
     },
     {},
     END,
     true,
     true},
    {"Alt-N at the pole ends TURBO",
     {alt('n')},
     [](vstate& e, const vstate&) {
         e.latitude = 90.0f, e.location_from_table = 0, e.turbo_on = 0;
     },
     [] { vs.latitude = 89.9f; },
     NONE,
     true,
     true},
};

}  // namespace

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
    return [later](vstate& e, const vstate& a) {
        EXPECT_EQ(a.day, e.day);
        const int from = e.hour * 60 + 17, to = a.hour * 60 + static_cast<int>(a.minute);
        EXPECT_EQ((to - from) % 10, 0);
        if (later)
            EXPECT_TRUE(a.hour >= 16 && a.hour <= 19) << a.hour;
        else
            EXPECT_TRUE(a.hour >= 5 && a.hour <= 8) << a.hour;
        e.hour = a.hour;
        e.minute = a.minute;
    };
}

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
         e.turbo_on = 0, e.real_time_on = 1, e.sidereal_step_on = 0, e.saved_auto = 0;
         e.auto_on = 1;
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
         vs.real_time_on = 1;
         vs.auto_on = 1;
         vs.saved_auto = 0;
     }},
    {"R on",
     {'R'},
     [](vstate& e, const vstate&) {
         e.turbo_on = 0, e.sidereal_step_on = 1, e.real_time_on = 0, e.saved_auto = 1;
     },
     [] {
         vs.real_time_on = 1;
         vs.auto_on = 1;
     }},
    {"R off",
     {'R'},
     [](vstate& e, const vstate&) { e.turbo_on = 0, e.sidereal_step_on = 0, e.auto_on = 1; },
     [] {
         vs.sidereal_step_on = 1;
         vs.saved_auto = 1;
     }},
    {"Alt-T", {alt('t')}, [](vstate& e, const vstate&) { e.show_24h_clock = 1; }},
};

const row place_rows[] = {
    {"L",
     {'L'},
     [](vstate& e, const vstate&) {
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
         at_place(e, 118);
         e.previous_location = 120;
     },
     [] { select_location(120); },
     NONE,
     true,
     true},
    {"Ctrl-L from the first place",
     {ctrl('l')},
     [](vstate& e, const vstate&) {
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
         e.longitude = static_cast<float>(e.longitude - 0.25), e.location_from_table = 0;
     },
     {},
     NONE,
     true,
     true},
    {"Ctrl-W, Alt-W: a step west",
     {ctrl('w'), alt('w')},
     [](vstate& e, const vstate&) {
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

const row layer_rows[] =
    {
        {"b", {'b'}, [](vstate& e, const vstate&) { e.star_brightness = 7; }},
        {"b at 7", {'b'}, no_change, [] { vs.star_brightness = 7; }},
        {"B", {'B'}, [](vstate& e, const vstate&) { e.star_brightness = 5; }},
        {"B at 0", {'B'}, no_change, [] { vs.star_brightness = 0; }},
        {"B on the EGA scheme", {'B'}, no_change, [] { vs.star_brightness = 8; }},
        {"Ctrl-B",
         {ctrl('b')},
         [](vstate& e, const vstate&) { e.star_palette = 5; },
         {},
         NONE,
         false},
        {"Ctrl-B at 0", {ctrl('b')}, no_change, [] { vs.star_palette = 0; }, NONE, false},
        {"Alt-B",
         {alt('b')},
         [](vstate& e, const vstate&) { e.star_palette = 7; },
         {},
         NONE,
         false},
        {"Alt-B at 7", {alt('b')}, no_change, [] { vs.star_palette = 7; }, NONE, false},
        {"Alt-B on the EGA scheme",
         {alt('b')},
         no_change,
         [] { vs.star_brightness = 8; },
         NONE,
         false},
        {"C, Ctrl-F10",
         {'C', key::ctrl_f(10)},
         [](vstate& e, const vstate&) { e.con_line_set = 7, e.con_lines_on = 1; },
         [] { vs.con_lines_on = 0; }},
        {"C, Ctrl-F10 from 1",
         {'C', key::ctrl_f(10)},
         [](vstate& e, const vstate&) { e.con_line_set = 8; },
         [] { vs.con_line_set = 1; }},
        {"F10", {key::f(10)}, [](vstate& e, const vstate&) { e.con_lines_on = 0; }},
        {"F1", {key::F1}, [](vstate& e, const vstate&) { e.help_on = 0; }},
        {"Shift-F1, Alt-F1",
         {key::shift_f(1), key::alt_f(1)},
         [](vstate& e, const vstate&) { e.help_length = 2, e.help_on = 1; },
         [] { vs.help_on = 0; }},
        {"Shift-F1, Alt-F1 from 4",
         {key::shift_f(1), key::alt_f(1)},
         [](vstate& e, const vstate&) { e.help_length = 1; },
         [] { vs.help_length = 4; }},
        {"Ctrl-F1",
         {key::ctrl_f(1)},
         [](vstate& e, const vstate&) { e.help_length = 2, e.help_on = 1; },
         [] {
             vs.help_length = 3;
             vs.help_on = 0;
         }},
        {"F2", {key::f(2)}, [](vstate& e, const vstate&) { e.params_on = 0; }},
        {"Shift-F2, Alt-F2",
         {key::shift_f(2), key::alt_f(2)},
         [](vstate& e, const vstate&) { e.params_depth = 4, e.params_on = 1; },
         [] { vs.params_on = 0; }},
        {"Shift-F2, Alt-F2 from 4",
         {key::shift_f(2), key::alt_f(2)},
         [](vstate& e, const vstate&) { e.params_depth = 1; },
         [] { vs.params_depth = 4; }},
        {"Ctrl-F2", {key::ctrl_f(2)}, [](vstate& e, const vstate&) { e.params_depth = 2; }},
        {"F3 off darkens the sky",
         {key::f(3)},
         [](vstate& e, const vstate&) { e.planets_on = 0; },
         [] { run.sky_level = 20; },
         NONE,
         true,
         false,
         2,
         [] { EXPECT_EQ(run.sky_level, 0); }},
        {"F3 on",
         {key::f(3)},
         [](vstate& e, const vstate&) { e.planets_on = 1; },
         [] { vs.planets_on = 0; }},
        {"Shift-F3, Ctrl-F3",
         {key::shift_f(3), key::ctrl_f(3)},
         [](vstate& e, const vstate&) { e.planet_labels_on = 0, e.planets_on = 1; },
         [] { vs.planets_on = 0; }},
        {"F4", {key::f(4)}, [](vstate& e, const vstate&) { e.messier_on = 0; }},
        {"Shift-F4",
         {key::shift_f(4)},
         [](vstate& e, const vstate&) { e.messier_level = 3, e.messier_on = 1; },
         [] { vs.messier_on = 0; }},
        {"Shift-F4 from 4",
         {key::shift_f(4)},
         [](vstate& e, const vstate&) { e.messier_level = 1; },
         [] { vs.messier_level = 4; }},
        {"Ctrl-F4", {key::ctrl_f(4)}, [](vstate& e, const vstate&) { e.messier_level = 1; }},
        {"Ctrl-F4 at 1",
         {key::ctrl_f(4)},
         [](vstate& e, const vstate&) { e.messier_on = 1; },
         [] {
             vs.messier_level = 1;
             vs.messier_on = 0;
         }},
        {"Alt-F4",
         {key::alt_f(4)},
         [](vstate& e, const vstate&) { e.deep_sky_labels_on = 1, e.messier_on = 1; },
         [] { vs.messier_on = 0; }},
        {"F5", {key::f(5)}, [](vstate& e, const vstate&) { e.horizon_on = 0; }},
        {"Shift-F5, Alt-F5",
         {key::shift_f(5), key::alt_f(5)},
         [](vstate& e, const vstate&) { e.horizon_style = 1, e.horizon_on = 1; },
         [] { vs.horizon_on = 0; }},
        {"Ctrl-F5",
         {key::ctrl_f(5)},
         [](vstate& e, const vstate&) { e.horizon_style = 2, e.horizon_on = 1; },
         [] { vs.horizon_on = 0; }},
        {"F6, Shift-F6, Ctrl-F6",
         {key::f(6), key::shift_f(6), key::ctrl_f(6)},
         [](vstate& e, const vstate&) { e.ecliptic_on = 0; }},
        {"Alt-F6", {key::alt_f(6)}, [](vstate& e, const vstate&) { e.ecliptic_dotted = 0; }},
        {"F7", {key::f(7)}, [](vstate& e, const vstate&) { e.ra_dec_on = 0; }},
        {"Shift-F7, Ctrl-F7",
         {key::shift_f(7), key::ctrl_f(7)},
         [](vstate& e, const vstate&) { e.ra_dec_on = 1, e.ra_dec_fine = 0; },
         [] { vs.ra_dec_on = 0; }},
        {"Alt-F7",
         {key::alt_f(7)},
         [](vstate& e, const vstate&) { e.ra_dec_on = 1, e.ra_dec_dotted = 0; },
         [] { vs.ra_dec_on = 0; }},
        {"F8", {key::f(8)}, [](vstate& e, const vstate&) { e.star_labels_on = 0; }},
        {"Shift-F8, F12",
         {key::shift_f(8), key::F12},
         [](vstate& e, const vstate&) { e.star_label_level = 4, e.star_labels_on = 1; },
         [] { vs.star_labels_on = 0; }},
        {"Shift-F8, F12 without the names block stop at 5",
         {key::shift_f(8), key::F12},
         no_change,
         [] { vs.star_label_level = 5; }},
        {"Shift-F12",
         {key::SHIFT_F12},
         [](vstate& e, const vstate&) { e.star_label_level = 2, e.star_labels_on = 1; },
         [] { vs.star_labels_on = 0; }},
        {"Shift-F12 at 0", {key::SHIFT_F12}, no_change, [] { vs.star_label_level = 0; }},
        {"Alt-F8 leaves the labels off",
         {key::alt_f(8)},
         [](vstate& e, const vstate&) { e.star_label_style = 3; },
         [] { vs.star_labels_on = 0; }},
        {"Alt-F8 from 3",
         {key::alt_f(8)},
         [](vstate& e, const vstate&) { e.star_label_style = 1; },
         [] { vs.star_label_style = 3; }},
        {"Ctrl-F8",
         {key::ctrl_f(8)},
         [](vstate& e, const vstate&) { e.star_label_style = 1, e.star_labels_on = 1; },
         [] { vs.star_labels_on = 0; }},
        {"Ctrl-F8 from 1",
         {key::ctrl_f(8)},
         [](vstate& e, const vstate&) { e.star_label_style = 3; },
         [] { vs.star_label_style = 1; }},
        {"F9", {key::f(9)}, [](vstate& e, const vstate&) { e.con_labels_on = 0; }},
        {"Shift-F9, Alt-F9",
         {key::shift_f(9), key::alt_f(9)},
         [](vstate& e, const vstate&) { e.con_label_style = 2, e.con_labels_on = 1; },
         [] { vs.con_labels_on = 0; }},
        {"Shift-F9, Alt-F9 from 3",
         {key::shift_f(9), key::alt_f(9)},
         [](vstate& e, const vstate&) { e.con_label_style = 1; },
         [] { vs.con_label_style = 3; }},
        {"Ctrl-F9",
         {key::ctrl_f(9)},
         [](vstate& e, const vstate&) { e.con_label_style = 3, e.con_labels_on = 1; },
         [] { vs.con_labels_on = 0; }},
        {"k", {'k'}, [](vstate& e, const vstate&) { e.milky_way_on = 0; }},
        {"K on VGA from 3",
         {'K'},
         [](vstate& e, const vstate&) { e.milky_way_style = 1, e.milky_way_on = 1; },
         [] { vs.milky_way_on = 0; }},
        {"K to style 3 changes only the palette",
         {'K'},
         [](vstate& e, const vstate&) { e.milky_way_style = 3; },
         [] { vs.milky_way_style = 2; },
         NONE,
         false},
        {"K on EGA from 2",
         {'K'},
         [](vstate& e, const vstate&) { e.milky_way_style = 1; },
         [] {
             vs.milky_way_style = 2;
             disp.screen_kind = SCREEN_EGA;
         }},
        {"K in monochrome from 1",
         {'K'},
         [](vstate& e, const vstate&) { e.milky_way_style = 0; },
         [] {
             vs.milky_way_style = 1;
             disp.mono = 1;
         }},
        {"Ctrl-K",
         {ctrl('k')},
         [](vstate& e, const vstate&) { e.milky_way_step = 4; },
         {},
         NONE,
         false},
        {"Ctrl-K from 5",
         {ctrl('k')},
         [](vstate& e, const vstate&) { e.milky_way_step = 0; },
         [] { vs.milky_way_step = 5; },
         NONE,
         false},
        {"Alt-K",
         {alt('k')},
         [](vstate& e, const vstate&) { e.milky_way_level = 3; },
         {},
         NONE,
         false},
        {"Alt-K from 5",
         {alt('k')},
         [](vstate& e, const vstate&) { e.milky_way_level = 0; },
         [] { vs.milky_way_level = 5; },
         NONE,
         false},
        {"g", {'g'}, [](vstate& e, const vstate&) { e.guidelines_on = 1; }},
        {"G from 15", {'G'}, [](vstate& e, const vstate&) { e.guideline_colour = 1; }},
        {"G from 1",
         {'G'},
         [](vstate& e, const vstate&) { e.guideline_colour = 3; },
         [] { vs.guideline_colour = 1; }},
        {"Ctrl-G", {ctrl('g')}, [](vstate& e, const vstate&) { e.Background = 1; }},
        {"Ctrl-G from 7",
         {ctrl('g')},
         [](vstate& e, const vstate&) { e.Background = 0; },
         [] { vs.Background = 7; }},
        {"Alt-G", {alt('g')}, [](vstate& e, const vstate&) { e.guidelines_dotted = 0; }},
        {"o", {'o'}, [](vstate& e, const vstate&) { e.outline_mode = 1; }},
        {"o from 3",
         {'o'},
         [](vstate& e, const vstate&) { e.outline_mode = 0; },
         [] { vs.outline_mode = 3; }},
        {"O", {'O'}, [](vstate& e, const vstate&) { e.outline_colour = 15; }},
        {"O from 3",
         {'O'},
         [](vstate& e, const vstate&) { e.outline_colour = 5; },
         [] { vs.outline_colour = 3; }},
        {"Ctrl-O from 7", {ctrl('o')}, [](vstate& e, const vstate&) { e.circle_set = 1; }},
        {"Ctrl-O from 3",
         {ctrl('o')},
         [](vstate& e, const vstate&) { e.circle_set = 4; },
         [] { vs.circle_set = 3; }},
        {"Alt-O", {alt('o')}, [](vstate& e, const vstate&) { e.circles_on = 1; }},
        {"Ctrl-T on",
         {ctrl('t')},
         [](vstate& e, const vstate&) { e.Twilight = 1; },
         [] { run.sky_level = 20; },
         NONE,
         true,
         false,
         2,
         [] { EXPECT_EQ(run.sky_level, 20); }},
        {"Ctrl-T off darkens the sky",
         {ctrl('t')},
         [](vstate& e, const vstate&) { e.Twilight = 0; },
         [] {
             vs.Twilight = 1;
             run.sky_level = 20;
         },
         NONE,
         true,
         false,
         2,
         [] { EXPECT_EQ(run.sky_level, 0); }},
        {"/", {'/'}, [](vstate& e, const vstate&) { e.panel_text_colour = 11; }},
        {"/ from 14",
         {'/'},
         [](vstate& e, const vstate&) { e.panel_text_colour = 6; },
         [] { vs.panel_text_colour = 14; }},
        {"/ from 6",
         {'/'},
         [](vstate& e, const vstate&) { e.panel_text_colour = 8; },
         [] { vs.panel_text_colour = 6; }},
        {".", {'.'}, [](vstate& e, const vstate&) { e.params_inverse = 1; }},
        {"Ctrl-N on",
         {ctrl('n')},
         [](vstate& e, const vstate&) {
             e.reduced_view = 1;
             e.milky_way_on = e.con_line_set = e.star_labels_on = e.con_labels_on = 0;
             e.ecliptic_on = e.ra_dec_on = e.guidelines_on = e.messier_on = 0;
         },
         [] { vs.guidelines_on = 1; },
         NONE,
         true,
         false,
         2,
         [] { EXPECT_EQ(snapshot_slots[3], settings_record); }},
        {"Ctrl-N off: the state it was entered from",
         {ctrl('n')},
         [](vstate& e, const vstate& a) {
             zoomed(e, a);
             e.reduced_view = 0;
         },
         [] {
             snapshot_slots[3] = zoomed_record();
             vs.reduced_view = 1;
         },
         NONE,
         true,
         true},
        {"F11, Ins", {key::F11, key::INS}, [](vstate& e, const vstate&) { e.cursor_mode = 1; }},
        {"F11, Ins from 3",
         {key::F11, key::INS},
         [](vstate& e, const vstate&) { e.cursor_mode = 0; },
         [] { vs.cursor_mode = 3; }},
        {"F11, Ins, Shift-F11 without a driver",
         {key::F11, key::INS, key::SHIFT_F11},
         no_change,
         [] {
             run.have_mouse = 0;
             vs.cursor_mode = 2;
         }},
        {"Shift-F11",
         {key::SHIFT_F11},
         [](vstate& e, const vstate&) { e.cursor_mode = 1; },
         [] { vs.cursor_mode = 2; }},
        {"Shift-F11 at 0", {key::SHIFT_F11}, no_change},
        {"]", {']'}, no_change, {}, NONE, true, false, 2, [] { EXPECT_EQ(run.KeyType, 1); }},
};

// Ten form answers, all empty: the form asks nothing more.
const std::string empty_form = [] {
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += std::to_string(10 * i) + " key enter\n";
    return s;
}();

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
         zoomed(e, a);
         from_clock(e, a);
     },
     [] { snapshot_slots[2] = zoomed_record(); },
     NONE,
     true,
     true},
    {"Enter: the value form, answered with nothing",
     {key::ENTER},
     turbo_ends,
     {},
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
         const int slot = vs.last_key - '0';
         std::ifstream in(settings_file_name(slot), std::ios::binary);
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
         run.lock_vector = {0, 0, 32760};
         vs.locked_body = 4;
     },
     NONE,
     true,
     false,
     2,
     [] {
         EXPECT_FALSE(lock_set());
         EXPECT_EQ(pass.quit_flag, 0);
     }},
    {"f then Esc: automatic time stops, TURBO ends",
     {'f'},
     [](vstate& e, const vstate&) {
         e.auto_on = e.real_time_on = e.sidereal_step_on = 0, e.turbo_on = 0;
     },
     [] { vs.auto_on = vs.real_time_on = 1; },
     NONE,
     true,
     false,
     2,
     [] { EXPECT_EQ(pass.aim_result, 0); },
     "0 key esc\n"},
    {"f, Sirius: the clock moves on until it is up, the view turns to it, its name is shown",
     {'f'},
     [](vstate& e, const vstate& a) {
         e.turbo_on = 0, e.object_page = 4;
         e.direction = a.direction, e.elevation = a.elevation;
         e.year = a.year, e.month = a.month, e.day = a.day, e.hour = a.hour, e.minute = a.minute;
     },
     [] { vs.object_page = 2; },
     NONE,
     true,
     true,
     2,
     [] {
         EXPECT_EQ(pass.aim_result, 2);
         EXPECT_EQ(pass.found_star, 1);
         pass.recompute_frames = 1;
         update_frames();
         // The view centre stands within a fifth of a degree of Sirius.
         const vec3 c = frames.view_centre;
         const star_point s = builtin_stars[0];
         const double cosine = (c.x * s.x + c.y * s.y + c.z * s.z) /
                               (32760.0 * std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z));
         EXPECT_GT(cosine, std::cos(0.2 * 3.14159265 / 180.0));
     },
     "0 key pgdn\n10 key pgdn\n20 key enter\n"},
    {"f, L on Mars: the view is locked on it",
     {'f'},
     [](vstate& e, const vstate&) {
         e.turbo_on = 0, e.object_item = 4, e.lock_wanted = 1, e.locked_body = 4;
     },
     [] { vs.planets_on = 1; },
     NONE,
     true,
     false,
     2,
     [] {
         const star_point mars = solar.kept.points[BODY_MARS];
         EXPECT_TRUE(run.lock_vector.x == mars.x && run.lock_vector.y == mars.y &&
                     run.lock_vector.z == mars.z);
         EXPECT_TRUE(lock_set());
     },
     "0 key down\n10 key down\n20 key down\n30 key down\n40 key l\n"},
    {"a left click on the sky centres the view there",
     {key::LEFT_CLICK},
     [](vstate& e, const vstate& a) {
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

TEST_F(command_table, RangeCommands)
{
    for (const row& r : range_rows)
        walk(r);
}

TEST_F(command_table, ViewTimeClockAndPlace)
{
    for (std::span<const row> rows :
         {std::span<const row>(view_rows), std::span<const row>(time_rows),
          std::span<const row>(clock_rows), std::span<const row>(place_rows)})
        for (const row& r : rows)
            walk(r);
}

TEST_F(command_table, LayersStarsAndColours)
{
    for (const row& r : layer_rows)
        walk(r);
}

TEST_F(command_table, ModesSlotsAndTheRest)
{
    for (const row& r : mode_rows)
        walk(r);
}

namespace {

// The double clicks of the pictures, bound with the picture viewer.
const std::set<int> picture_keys = {key::LEFT_DOUBLE, key::RIGHT_DOUBLE};

std::set<int> keys_of(std::initializer_list<std::span<const row>> tables)
{
    std::set<int> out;
    for (std::span<const row> rows : tables)
        for (const row& r : rows)
            for (int key : r.keys)
                if (key < '0' || key > '9')
                    out.insert(key);
    return out;
}

}  // namespace

TEST_F(command_table, EveryKeyOfTheTablesIsBoundAndNoOther)
{
    const std::set<int> range_keys = keys_of({range_rows});
    const std::set<int> other_keys =
        keys_of({view_rows, time_rows, clock_rows, place_rows, layer_rows, mode_rows});
    // The two tables as the command table gives them: 23 range commands and
    // 150 others; the digits come before the second table.
    EXPECT_EQ(range_keys.size(), 23u);
    EXPECT_EQ(other_keys.size() + picture_keys.size(), 150u);
    for (int code = 0; code < 1024; ++code) {
        if (picture_keys.count(code))
            continue;
        EXPECT_EQ(find_range_binding(code) != nullptr, range_keys.count(code) == 1) << code;
        EXPECT_EQ(find_command_binding(code) != nullptr, other_keys.count(code) == 1) << code;
    }

    fixed_state("");
    const vstate before = vs;
    for (int code = 1; code < 1024; ++code) {
        const bool ditto = code == key::DITTO || code == key::DITTO_APOSTROPHE;
        const bool digit = code >= '0' && code <= '9';
        if (range_keys.count(code) || other_keys.count(code) || picture_keys.count(code) || ditto ||
            digit)
            continue;
        vs = before;
        press(code, NONE);
        vstate expected = before;
        expected.last_key = static_cast<std::int16_t>(code);
        settings_bytes want{}, got{};
        encode_settings(expected, want);
        encode_settings(vs, got);
        EXPECT_EQ(got, want) << code;
        EXPECT_FALSE(redraw_asked()) << code;
        EXPECT_EQ(pass.recompute_frames, 0) << code;
        EXPECT_FALSE(pass.quit_flag) << code;
    }
}
