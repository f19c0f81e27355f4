// The main loop, showing the bitmap, and the exit path shared by a quit and
// Ctrl-Break.
#include "planetarium/program/program.h"

#include "planetarium/devices/pointer.h"
#include "planetarium/input/dispatch.h"
#include "planetarium/print/print_sky.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/display.h"
#include "planetarium/screens/readouts.h"
#include "planetarium/screens/redraw_sky.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/state/state.h"
#include "planetarium/view/settings.h"
#include "planetarium/view/sky_state.h"

#include "platform/gfxkit/gfxkit.h"

#include <cstdio>
#include <string>

int halvorin_main(int argc, char** argv)
{
    reset_state();
    pass.quit_flag = static_cast<std::uint8_t>(startup(argc, argv) & 0xFF);
    if (pass.quit_flag)
        return -1;
    while (!pass.quit_flag) {
        dispatch_command();
        if (pass.redraw_wanted) {
            update_frames();
            redraw_sky();
            show_bitmap();
        }
        if (vs.cursor_mode) {
            move_mouse_cursor();
            disp.panel_to_screen = 1;
            show_pointer_object();
        }
        show_modifier_prompt();
        show_aim_notice();
        show_print_notice();
    }
    restore_and_exit();
    // The screen is text again and the program about to end: a lost slot U
    // is said on standard error, where it stays visible.
    std::string error;
    if (!save_settings_file(SLOT_U, &error))
        std::fprintf(stderr, "halvorin: the settings were not saved: %s\n", error.c_str());
    return 0;
}

void show_bitmap()
{
    if (disp.mono)
        blit_single_plane();
    else
        blit_planar();
    forget_mouse_cursor();
    if (pass.centre_pointer && vs.cursor_mode)
        set_mouse_position(static_cast<std::uint16_t>(disp.screen_centre_x),
                           static_cast<std::uint16_t>(disp.screen_centre_y));
    if (vs.cursor_mode)
        show_mouse_cursor();
    clear_bitmap();
}

// Also the Ctrl-Break handler, which may run at any point of start-up: it
// undoes only what has been set up.
int restore_and_exit()
{
    if (prog.graphics_on) {
        clear_bitmap();
        show_bitmap();
    }
    if (prog.video_saved) {
        set_video_mode(prog.start_video_mode);
        gfx_set_caps_lock(prog.caps_lock_at_start);
    }
    return 0;
}
