// The rows of the command table tests and the walk over them: from one
// fixed state, each key of a row through the dispatcher, then the whole
// settings record compared with the fields the row names, and the redraw,
// time recompute and frame update the row gives.
#pragma once

#include "planetarium/input/commands.h"
#include "planetarium/input/dispatch.h"

#include "planetarium/base/star_levels.h"
#include "planetarium/data/builtin_stars.h"
#include "planetarium/devices/pointer.h"
#include "planetarium/layers/solar_system.h"
#include "planetarium/program/program.h"
#include "planetarium/render/projection.h"
#include "planetarium/sky/locations.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/tests/support/machine_fixture.h"
#include "planetarium/tests/support/work_folder.h"
#include "planetarium/view/body_positions.h"
#include "planetarium/view/settings.h"
#include "planetarium/view/sky_state.h"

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

namespace command_rows {

inline constexpr std::uint8_t NONE = 0, HOME = 1, END = 2;
inline constexpr int BASE_PLACE = 9, PREVIOUS_PLACE = 17;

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

inline int alt(char c) { return key::alt(c); }
inline int ctrl(char c) { return key::ctrl(c); }

// The place fields of location n, as its table entry gives them.
inline void at_place(vstate& e, int n)
{
    const location_place p = decode_location(places.table[n]);
    e.location_index = static_cast<std::uint16_t>(n);
    e.latitude = p.latitude;
    e.longitude = p.longitude;
    e.dst_rule = p.dst_rule;
    e.location_from_table = 1;
}

// The shown time follows the system clock (within the minute it is read).
inline void from_clock(vstate& e, const vstate& a)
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
inline settings_bytes zoomed_record()
{
    const vstate keep = vs;
    vs.zoom = 42.0f;
    capture_settings();
    const settings_bytes r = settings_record;
    vs = keep;
    capture_settings();
    return r;
}
inline void write_slot(int slot)
{
    const settings_bytes r = zoomed_record();
    std::ofstream(settings_file_name(slot), std::ios::binary)
        .write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.size()));
}
// After a load of the zoomed record: its last key, not the key pressed.
inline void zoomed(vstate& e, const vstate&)
{
    e.zoom = 42.0f;
    e.last_key = 'A';
}

inline void no_change(vstate&, const vstate&) {}
inline void turbo_ends(vstate& e, const vstate&) { e.turbo_on = 0; }

inline bool lock_set() { return run.lock_vector.x || run.lock_vector.y || run.lock_vector.z; }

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

// The rows of each part of the tables, from the test files that hold them.
std::span<const row> first_table_rows();
std::vector<std::span<const row>> view_time_place_rows();
std::span<const row> layer_table_rows();
std::span<const row> mode_table_rows();

}  // namespace command_rows
