// The headless machine for the input tests: a scripted host on the virtual
// clock, the PC reset for one adapter, the program state fresh, and (when
// asked) the screen kind's graphics mode with a bitmap in far memory.
#pragma once

#include "planetarium/base/star_levels.h"
#include "planetarium/devices/pointer.h"
#include "planetarium/program/program.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/display.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/state/state.h"
#include "planetarium/view/sky_state.h"

#include "platform/host/host.h"
#include "platform/pc/dos.h"
#include "platform/pc/pc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

struct screen_kind_case {
    const char* adapter;
    std::uint8_t kind;
    bool mono;
    int kit_mode;
};

inline const screen_kind_case screen_kind_cases[] = {
    {"vga", SCREEN_VGA, false, 18},          {"svga", SCREEN_SVGA, false, 28},
    {"ega", SCREEN_EGA, false, 16},          {"cga", SCREEN_CGA, true, 6},
    {"hercules", SCREEN_HERCULES, true, 11},
};

// The screen kind's graphics mode with a bitmap in far memory, as start-up
// leaves them.
inline void enter_graphics(std::uint8_t kind, bool mono, int kit_mode)
{
    disp.screen_kind = kind;
    disp.mono = mono;
    std::uint8_t* block = dos_alloc_far(
        mono ? MONO_BLOCK : (kind == SCREEN_SVGA ? COLOUR_BLOCK_SVGA : COLOUR_BLOCK_OTHER));
    ASSERT_NE(block, nullptr);
    place_planes(block, !mono);
    set_display_geometry();
    set_video_mode(kit_mode);
}

class machine_test : public testing::Test {
protected:
    std::string script_path;

    void TearDown() override
    {
        host_stop();
        if (!script_path.empty())
            unlink(script_path.c_str());
    }

    // Starts the host with `script`, resets the PC and the program state.
    void start(const std::string& script, const char* adapter = "vga", bool mouse = true)
    {
        host_stop();
        host_options o;
        o.backend = "headless";
        o.adapter = adapter;
        o.mouse = mouse;
        if (!script.empty()) {
            const auto* info = testing::UnitTest::GetInstance()->current_test_info();
            script_path = std::string(SUITE_BINARY_DIR) + "/input_" + info->test_suite_name() +
                          "_" + info->name() + "_" + std::to_string(getpid()) + ".txt";
            std::ofstream(script_path) << script;
            o.script = script_path;
        }
        std::string error;
        ASSERT_TRUE(host_start(o, error)) << error;
        pc_reset(o);
        reset_state();
    }

    // As start, then the screen kind's mode and a bitmap as start-up leaves them.
    void start_screen(const screen_kind_case& c, const std::string& script = "", bool mouse = true)
    {
        start(script, c.adapter, mouse);
        enter_graphics(c.kind, c.mono, c.kit_mode);
    }

    // As start_screen, then the first view as start-up leaves it: the clock,
    // the place, the star count and zoom scale, the mouse, one view drawn
    // and shown with the cross cursor in `cursor_mode`.
    void start_view(const screen_kind_case& c, const std::string& script = "",
                    std::uint8_t cursor_mode = 3)
    {
        start_screen(c, script);
        sync_clock(1);
        select_location(static_cast<std::int16_t>(vs.location_index));
        run.stars_shown = star_count_table[vs.star_level];
        run.zoom_scale = static_cast<float>(vs.zoom * 0.1);
        reset_mouse();
        vs.cursor_mode = cursor_mode;
        pass.recompute_frames = 1;
        update_frames();
        redraw_sky();
        show_bitmap();
    }

    // Lets virtual time pass (the script's events arrive) up to `ms`.
    static void run_until(std::uint64_t ms)
    {
        while (host_now_ms() < ms)
            host_idle();
    }
};
