// One pass of the dispatcher: the input of the pass becomes one key code,
// which keeps the undo copy, runs through the two command tables and decides
// the redraw; then automatic time stepping. Also the prompts and notices the
// main loop shows after a pass.
#include "planetarium/input/dispatch.h"

#include "planetarium/devices/pointer.h"
#include "planetarium/input/commands.h"
#include "planetarium/layers/solar_system.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/display.h"
#include "planetarium/render/text.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/state/state.h"
#include "planetarium/view/aiming.h"
#include "planetarium/view/settings.h"
#include "planetarium/view/sky_state.h"

namespace {

// The key of this pass, 0 when there is no input and no TURBO repeat.
int key_of_pass()
{
    int key = read_key(0);
    std::int16_t click = 0;
    if (key == 0) {
        click = poll_mouse_buttons();
        if (click == 0)
            key = edge_pan_key();
    }
    if (click) {
        key = 256 - click;  // 255 left .. 252 right double
        const screen_point p = read_mouse_position();
        const int legend_key = legend_key_at(p.x, p.y, click);
        dispatch.click_x = static_cast<std::int16_t>(p.x + disp.window_x);
        dispatch.click_y = static_cast<std::int16_t>(p.y + disp.window_y);
        if (legend_key)
            key = legend_key;
    }
    if (key == 0 && vs.turbo_on)
        key = vs.turbo_key;
    return key;
}

}  // namespace

void run_command_key(int key)
{
    pass.redraw_wanted = 1;
    dispatch.turbo_key_pass = key == vs.turbo_key;
    if (key == key::DITTO || key == key::DITTO_APOSTROPHE)
        key = vs.last_key;
    else
        vs.last_key = static_cast<std::int16_t>(key);
    if (key != key::BACKSPACE)
        save_snapshot();

    if (const range_binding* b = find_range_binding(key))
        run_range_binding(*b, dispatch.value_modifier);
    else
        dispatch.no_first_command = 1;
    dispatch.value_modifier = 0;

    if (key >= '0' && key <= '9') {
        save_settings_file(key - '0');
    } else if (const command_binding* b = find_command_binding(key)) {
        run_command_binding(*b, key);
    } else {
        dispatch.no_second_command = 1;
    }
}

namespace {

void automatic_step()
{
    pass.recompute_frames = 1;
    pass.frame_update_level = 2;
    pass.redraw_wanted = 1;
    const bool backward = vs.AutoDir == 1;
    if (vs.real_time_on) {
        if (sync_clock(0) == 0 && dispatch.no_first_command && dispatch.no_second_command) {
            pass.recompute_frames = 0;
            pass.frame_update_level = 0;
            pass.redraw_wanted = 0;
        }
    } else if (vs.sidereal_step_on) {
        step_sidereal_day();
    } else if (vs.AutoType == 0) {
        step_minutes(backward ? -vs.AutoTSpeed : vs.AutoTSpeed);
    } else {
        step_days(backward ? -vs.AutoDSpeed : vs.AutoDSpeed);
    }
}

// The view follows a locked direction, or a locked body where it now
// stands: re-aimed every pass without moving the clock.
void follow_lock()
{
    pass.recompute_frames = 1;
    pass.frame_update_level = 2;
    pass.redraw_wanted = 1;
    update_frames();
    if (vs.locked_body != BODY_NONE) {
        vs.planets_on = 1;
        compute_body_with_its_prerequisites(vs.locked_body);
        run.lock_vector = solar.kept.points[vs.locked_body];
    }
    aim_view(run.lock_vector, 0);
}

}  // namespace

void dispatch_command()
{
    clear_pass_flags();
    dispatch.no_first_command = dispatch.no_second_command = 0;
    const int key = key_of_pass();
    if (key == 0)
        dispatch.no_first_command = dispatch.no_second_command = 1;
    else
        run_command_key(key);
    if (dispatch.no_first_command && dispatch.no_second_command)
        pass.redraw_wanted = 0;
    if (vs.auto_on)
        automatic_step();
    if (run.lock_vector.x || run.lock_vector.y || run.lock_vector.z)
        follow_lock();
}

void show_modifier_prompt()
{
    if (dispatch.value_modifier == 0)
        return;
    set_colour(vs.panel_text_colour);
    show_message(disp.screen_centre_x - 88, disp.bottom_text_y + 16,
                 message_table[dispatch.value_modifier], 22);
}

void show_aim_notice()
{
    if (pass.aim_result != 1 && pass.aim_result != 2)
        return;
    const int first = pass.aim_result == 1 ? 4 : 6;
    show_message(disp.screen_centre_x - 88, disp.bottom_text_y + 8, message_table[first], 22);
    show_message(disp.screen_centre_x - 88, disp.bottom_text_y + 16, message_table[first + 1], 22);
}
