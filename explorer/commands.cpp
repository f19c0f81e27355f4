// Command keys: a table from key code to command, the continuous motions run
// once per input step, and the exit question.
#include "explorer/commands.h"

#include "explorer/exploring.h"
#include "explorer/flights.h"
#include "explorer/frame.h"
#include "explorer/key_codes.h"
#include "explorer/motion_switches.h"
#include "explorer/mouse_actions.h"
#include "explorer/mouse_driver.h"
#include "explorer/near_stars.h"
#include "explorer/picker.h"
#include "explorer/pointer.h"
#include "explorer/star_catalogue.h"
#include "explorer/star_field.h"
#include "explorer/state.h"
#include "explorer/status_lines.h"
#include "explorer/titles.h"
#include "explorer/video.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/pc.h"
#include "platform/pc/timer.h"

namespace {

constexpr double big_turn_deg = 15.0;
constexpr double reverse_step_deg = 5.0;
constexpr int reverse_steps = 36;
constexpr std::uint8_t titles_level_max = 14;
constexpr std::uint8_t palette_first = 1, palette_last = 5;
constexpr double fly_out_far_ly = 25000.0, fly_out_near_ly = 10000.0;

// process_input sets key_redraw to 1 before a command runs, so a command calls this to say that
// its key needs no new frame. A nonzero pointer_key or a running motion still brings one.
void clears_key() { cmd.key_redraw = 0; }
// Drops the pointer's claim to a redraw as well, so that after the command only a running motion
// can set view_changed.
void clears_both()
{
    cmd.key_redraw = 0;
    cmd.pointer_key = 0;
}

bool shift_held() { return (kbd_shift_flags() & (KBD_LEFT_SHIFT | KBD_RIGHT_SHIFT)) != 0; }
bool has_386_or_coprocessor() { return prog.cpu_is_386 == 1 || pc_cpu_coprocessor_level() != 0; }
double warp_speed() { return warp_speeds[cmd.warp_index]; }

// Lines rewritten on the visible screen, outside a frame.
void rewrite_on_screen(void (*line)())
{
    // While the flag is 1 the character routines write to video memory. It has to be back at 0
    // before the next frame is built, or that frame's text would bypass the off-screen planes on
    // displays that use them.
    chars.draw_to_screen = 1;
    line();
    chars.draw_to_screen = 0;
}

void rewrite_bottom_line_with_pointer_hidden()
{
    hide_pointer_if_enabled();
    rewrite_on_screen(draw_sun_line);
    show_pointer_if_enabled();
}

// ---- motions -------------------------------------------------------------------

using rotation = void (*)(view_frame&, double);
// Indexed by motion number, so the order must match the motion_ constants from pitch up to roll
// anticlockwise; step_rotation and apply_motions look rotations up here without a range check.
constexpr rotation rotations[6] = {pitch_up, pitch_down,     yaw_right,
                                   yaw_left, roll_clockwise, roll_anticlockwise};

// Moves 6 to 9: up (-down), down, right, left (-right).
dvec3 move_direction(int motion)
{
    switch (motion) {
        case motion_move_up:
            return dvec3_negated(viewer.viewer_frame.down);
        case motion_move_down:
            return viewer.viewer_frame.down;
        case motion_move_right:
            return viewer.viewer_frame.right;
        default:
            return dvec3_negated(viewer.viewer_frame.right);
    }
}

// Opposite motions are numbered as an even number and the odd one after it, so flipping the lowest
// bit finds the other: 6 (up) gives 7 (down), and 7 gives 6. Renumbering the motions must keep
// these pairs.
int partner(int motion) { return motion ^ 1; }

// The opposite motion ends up off whichever way this one switches, so the two of a pair never run
// against each other.
void toggle_motion(int motion)
{
    cmd.motion_toggles[motion] = cmd.motion_toggles[motion] ? 0 : 1;
    cmd.motion_toggles[partner(motion)] = 0;
}

// A single step on an axis also ends any continuous motion on it, in either direction.
void stop_pair(int motion) { cmd.motion_toggles[motion] = cmd.motion_toggles[partner(motion)] = 0; }

void step_rotation(int motion, double angle_deg)
{
    stop_pair(motion);
    rotations[motion](viewer.viewer_frame, angle_deg);
}

// A negative distance moves backwards along the direction. The update has to follow the change of
// position, since it works from the new place.
void move_viewer(dvec3 direction, double distance)
{
    dpoint3_add_scaled(viewer.viewer_position, direction, distance);
    update_after_move();
}

void step_move(int motion)
{
    stop_pair(motion);
    move_viewer(move_direction(motion), warp_speed());
}

// The arrow keys: with a Shift key held they switch the motion, otherwise
// they make one step.
void arrow(int motion)
{
    // Switching a motion on needs no redraw of its own: process_input calls apply_motions right
    // after the command, and that sets motions_ran. The single step leaves key_redraw at 1, which
    // gets the turned view drawn.
    if (shift_held()) {
        toggle_motion(motion);
        clears_key();
    } else {
        step_rotation(motion, cmd.step_parameters.step_angle);
    }
}

// Ctrl and Alt arrows always switch.
void switch_rotation(int motion)
{
    toggle_motion(motion);
    clears_key();
}

// Covers the ten toggled motions, automatic flight and exploring; quit uses it to choose between
// stopping them and asking the question.
bool any_motion_on()
{
    for (std::uint8_t m : cmd.motion_toggles)
        if (m)
            return true;
    return cmd.auto_flight != 0 || tour.exploring != 0;
}

// ---- commands ------------------------------------------------------------------

void fly_out(double distance_ly)
{
    // s is the present distance from the Sun as a fraction of the wanted one, so dividing the
    // position by s keeps its direction and sets its length. At 100 light years with 25000 wanted,
    // s is 0.004 and the position grows 250 times.
    double s = dvec3_length(viewer.viewer_position) * ly_per_unit / distance_ly;
    if (s == 0.0) {
        // At the Sun itself the line is undefined: step back first.
        dpoint3_add_scaled(viewer.viewer_position, viewer.viewer_frame.forward, -one_au);
        s = dvec3_length(viewer.viewer_position) * ly_per_unit / distance_ly;
    }
    const dpoint3 target = dpoint3_make(viewer.viewer_position.x / s, viewer.viewer_position.y / s,
                                        viewer.viewer_position.z / s);
    fly_to_point(target, cmd.step_parameters.fly_steps);
    // A negative product means the Sun lies behind the viewer after the flight, so the view is
    // turned round to face it. That branch leaves key_redraw set to have the turned view drawn;
    // the other has nothing left to show.
    if (dpoint3_dot(dpoint3_sub(viewer.sun_point, viewer.viewer_position),
                    viewer.viewer_frame.forward) < 0) {
        viewer.viewer_frame.right = dvec3_negated(viewer.viewer_frame.right);
        viewer.viewer_frame.forward = dvec3_negated(viewer.viewer_frame.forward);
    } else {
        clears_both();
    }
}

// Negating two of the three axes is a 180 degree turn about the down axis. Negating just one would
// mirror the view instead of turning it.
void half_turn()
{
    viewer.viewer_frame.right = dvec3_negated(viewer.viewer_frame.right);
    viewer.viewer_frame.forward = dvec3_negated(viewer.viewer_frame.forward);
}

// The Sun is at the origin, so negating the position gives the point opposite it. With the half
// turn, a viewer who was looking at the Sun looks at it again. The star field is not updated here;
// that is left to the caller.
void mirror_through_sun()
{
    viewer.viewer_position = dpoint3_negated(viewer.viewer_position);
    half_turn();
}

// 36 steps of 5 degrees make the 180 degrees, with a frame drawn after each. Closing the window
// ends the loop early and leaves the turn part done.
void animated_half_turn()
{
    for (int i = 0; i < reverse_steps && cmd.window_closed == 0; ++i) {
        yaw_right(viewer.viewer_frame, reverse_step_deg);
        frame_view_draw();
    }
}

void reverse()
{
    if (cmd.fast_mode)
        half_turn();
    else
        animated_half_turn();
}

void reverse_through_sun()
{
    // The fast path sets the position directly and so must call update_after_move itself; the
    // other path turns on the spot and then flies to the mirrored point.
    if (cmd.fast_mode) {
        mirror_through_sun();
        update_after_move();
    } else {
        const dpoint3 target = dpoint3_negated(viewer.viewer_position);
        animated_half_turn();
        fly_to_point(target, cmd.step_parameters.fly_steps);
    }
}

void double_distance()
{
    dpoint3 target = dpoint3_make(viewer.viewer_position.x * 2.0, viewer.viewer_position.y * 2.0,
                                  viewer.viewer_position.z * 2.0);
    const double length = dvec3_length(target);
    // From 15000 light years the doubled distance would be 30000, over the 25000 limit, so the
    // target is pulled back along the same line to far_flight_limit. At the origin the length is
    // 0, the test fails and nothing is divided by it.
    if (length * ly_per_unit > fly_out_far_ly) {
        const double scale = far_flight_limit / length;
        target = dpoint3_make(target.x * scale, target.y * scale, target.z * scale);
    }
    fly_to_point(target, cmd.step_parameters.fly_steps);
    clears_both();
}

void face_sun()
{
    face_point(viewer.sun_point, cmd.step_parameters.turn_steps);
    clears_both();
}

void goto_sun()
{
    goto_star(0, cmd.step_parameters.fly_steps);
    clears_both();
}

// Without a nearest star there is nothing to turn or fly to.
void face_nearest()
{
    if (starfield.nearest_four[0] != no_star)
        face_point(star_position(starfield.nearest_four[0]), cmd.step_parameters.turn_steps);
    clears_both();
}

void goto_nearest()
{
    if (starfield.nearest_four[0] != no_star)
        goto_star(starfield.nearest_four[0], cmd.step_parameters.fly_steps);
    clears_both();
}

// find is passed on to find_or_goto_star and also decides whether the pointer moves to the
// projection centre. If no star is picked (-1), the early return leaves key_redraw set, so the
// view is drawn again.
void pick_and(std::uint8_t find)
{
    hide_pointer_if_enabled();
    prog.pointer_already_hidden = 1;
    const std::int16_t k = pick_star();
    if (k == -1)
        return;
    if (find && mouse.use_mouse)
        move_pointer(disp.projection_centre_x, disp.projection_centre_y);
    find_or_goto_star(k, find);
    clears_both();
}

void toggle_auto_flight()
{
    if (has_386_or_coprocessor()) {
        // The heading is taken from the view at the moment of the key press, whether flight is
        // being switched on or off.
        viewer.flight_direction = viewer.viewer_frame.forward;
        cmd.auto_flight = static_cast<std::int16_t>(1 - cmd.auto_flight);
        reset_ahead_flags();
        update_after_move();
        if (cmd.auto_flight == 0)
            rewrite_distance_lines();
    }
    clears_both();
}

// Mode 0 explores along the view direction and mode 1 against it. A 386 is required here; a
// coprocessor alone is not enough, unlike for automatic flight and fast mode. While exploring is
// on, either key stops it, whatever its mode.
void toggle_explore(std::uint8_t mode)
{
    if (prog.cpu_is_386 != 1)
        return;
    tour.exploring = tour.exploring ? 0 : 1;
    if (tour.exploring) {
        tour.explore_mode = mode;
        const dvec3 d =
            mode == 0 ? viewer.viewer_frame.forward : dvec3_negated(viewer.viewer_frame.forward);
        // Direction, origin and radius are all set afresh at each start, so a new exploration does
        // not carry on from where an earlier one ended.
        viewer.explore_direction = dpoint3_make(d.x, d.y, d.z);
        viewer.explore_origin = viewer.viewer_position;
        tour.explore_radius = 0.0;
    }
}

void toggle_fast_mode()
{
    if (has_386_or_coprocessor()) {
        cmd.fast_mode = cmd.fast_mode ? 0 : 1;
        // The step parameters depend on the mode and must be worked out again after it changes.
        // The bottom line is rewritten even when the processor test refuses the switch.
        set_step_parameters();
    }
    rewrite_bottom_line_with_pointer_hidden();
    clears_both();
}

void toggle_titles()
{
    labels.titles_on = labels.titles_on ? 0 : 1;
    labels.title_count = 0;
}

// Levels run from 0 to 14 and wrap round. Going up clears title_count only at the wrap from 14 to
// 0, whereas fewer_titles clears it at each step. Both switch the titles on.
void more_titles()
{
    if (labels.titles_level == titles_level_max) {
        labels.titles_level = 0;
        labels.title_count = 0;
    } else {
        ++labels.titles_level;
    }
    labels.titles_on = 1;
}

void fewer_titles()
{
    labels.titles_level = labels.titles_level == 0
                              ? titles_level_max
                              : static_cast<std::uint8_t>(labels.titles_level - 1);
    labels.title_count = 0;
    labels.titles_on = 1;
}

void switch_toggle(int toggle)
{
    panel.display_toggles[toggle] = panel.display_toggles[toggle] ? 0 : 1;
}

void switch_bland()
{
    // The toggle has to change first, because the two colours are chosen from its new value.
    // confirm_quit takes its text colours from the same pair.
    switch_toggle(toggle_bland);
    panel.status_colour = panel.display_toggles[toggle_bland] ? 0 : 6;
    panel.status_background = panel.display_toggles[toggle_bland] ? 2 : 8;
}

void darker_palette()
{
    // The number stops at the ends of the range 1 to 5 instead of wrapping, and the palette is
    // loaded again even when it has not changed.
    if (disp.palette_number > palette_first)
        --disp.palette_number;
    load_dac_palette();
    clears_key();
}

void lighter_palette()
{
    if (disp.palette_number < palette_last)
        ++disp.palette_number;
    load_dac_palette();
    clears_both();
}

void centre_pointer()
{
    if (mouse.use_mouse)
        move_pointer(disp.projection_centre_x, disp.projection_centre_y);
    clears_both();
}

// This entry of display_toggles holds three states, going 0, 1, 2 and back to 0, so switch_toggle
// must not be used on it.
void next_menu_mode()
{
    panel.display_toggles[toggle_menu_mode] =
        static_cast<std::uint8_t>((panel.display_toggles[toggle_menu_mode] + 1) % 3);
}

// The counts are read only to use them up, so that clicks made before the mouse was switched are
// not taken for new ones afterwards.
void discard_button_counts()
{
    for (std::int16_t b = 0; b < 2; ++b) {
        button_presses(b);
        button_releases(b);
    }
}

// Switched off, the frame is drawn again so that the Mouse line goes with
// the pointer; switched on, the idle pass draws the line.
void switch_mouse()
{
    if (mouse.use_mouse) {
        hide_pointer();
        mouse.use_mouse = 0;
        discard_button_counts();
        return;
    }
    if (mouse.has_mouse) {
        mouse.use_mouse = 1;
        show_pointer();
        discard_button_counts();
    }
    clears_both();
}

// The first press only stops what is running; the next one asks.
void quit()
{
    if (any_motion_on()) {
        stop_motions();
        update_after_move();
        return;
    }
    // Set before the question because confirm_quit only ever clears it, on a refusal. After a
    // refusal key_redraw stays at 1, so the next frame replaces the question on the screen.
    prog.quit_requested = 1;
    confirm_quit();
    if (prog.quit_requested)
        clears_key();
    else
        update_after_move();
}

// ---- the table -------------------------------------------------------------------

struct command {
    // Either a code from read_key or a pointer_key above 4 from handle_mouse; process_input looks
    // both up in the same table.
    std::int16_t key;
    void (*run)();
};

// The run pointer takes no arguments, so these templates build the motion or toggle number into a
// separate function for each table entry.
template <int motion>
void arrow_key()
{
    arrow(motion);
}
template <int motion>
void switch_key()
{
    switch_rotation(motion);
}
template <int motion>
void big_turn_key()
{
    step_rotation(motion, big_turn_deg);
}
template <int motion>
void small_turn_key()
{
    step_rotation(motion, cmd.step_parameters.step_angle);
}
template <int motion>
void toggle_key()
{
    toggle_motion(motion);
}
template <int motion>
void move_key()
{
    step_move(motion);
}
template <int toggle>
void status_key()
{
    switch_toggle(toggle);
}

void warp_forward() { move_viewer(viewer.viewer_frame.forward, warp_speed()); }
void warp_back() { move_viewer(viewer.viewer_frame.forward, -warp_speed()); }
void micro_forward() { move_viewer(viewer.viewer_frame.forward, tenth_ly); }
void micro_back() { move_viewer(viewer.viewer_frame.forward, -tenth_ly); }
void impulse_forward() { move_viewer(viewer.viewer_frame.forward, hundredth_ly); }
void impulse_back() { move_viewer(viewer.viewer_frame.forward, -hundredth_ly); }

void halfway()
{
    fly_to_point(dpoint3_make(viewer.viewer_position.x * 0.5, viewer.viewer_position.y * 0.5,
                              viewer.viewer_position.z * 0.5),
                 cmd.step_parameters.fly_steps);
    clears_both();
}

void extreme() { fly_out(fly_out_far_ly); }
void extreme_through_sun()
{
    // fly_out works from the current position, so mirroring it first sends the flight to 25000
    // light years on the opposite side of the Sun.
    mirror_through_sun();
    fly_out(fly_out_far_ly);
}
void fly_out_near() { fly_out(fly_out_near_ly); }

void home()
{
    if (shift_held())
        face_sun();
    else
        goto_sun();
}

void flip_flight()
{
    cmd.flight_reversed = static_cast<std::int16_t>(1 - cmd.flight_reversed);
    clears_both();
}

// Backspace still counts as a known key: run_command returns true and key_redraw stays at 1, so
// pressing it redraws the view without changing anything.
void nothing() {}

// Searched from the top, so only the first entry for a key can run. Upper and lower case are
// separate commands. Digits do not belong here, as process_input takes them for the warp speed
// before the table is consulted.
const command command_keys[] = {
    {8, nothing},
    {9, big_turn_key<motion_yaw_right>},
    {13, toggle_titles},
    {27, quit},
    {' ', toggle_auto_flight},
    {'+', more_titles},
    {',', flip_flight},
    {'-', fewer_titles},
    {'.', flip_flight},
    {'/', flip_flight},
    {'<', darker_palette},
    {'=', centre_pointer},
    {'>', lighter_palette},
    {'A', toggle_key<motion_roll_anticlockwise>},
    {'B', switch_bland},
    {'C', toggle_key<motion_roll_clockwise>},
    {'D', toggle_key<motion_move_down>},
    {'E', [] { toggle_explore(1); }},
    {'F', [] { pick_and(1); }},
    {'G', [] { pick_and(0); }},
    {'H', double_distance},
    {'I', impulse_back},
    {'L', toggle_key<motion_move_left>},
    {'M', micro_back},
    {'N', goto_nearest},
    {'Q', quit},
    {'R', toggle_key<motion_move_right>},
    {'S', goto_sun},
    {'T', more_titles},
    {'U', toggle_key<motion_move_up>},
    {'V', reverse_through_sun},
    {'W', warp_back},
    {'X', extreme_through_sun},
    {'a', small_turn_key<motion_roll_anticlockwise>},
    {'b', status_key<toggle_uniform_titles>},
    {'c', small_turn_key<motion_roll_clockwise>},
    {'d', move_key<motion_move_down>},
    {'e', [] { toggle_explore(0); }},
    {'f', [] { pick_and(1); }},
    {'g', [] { pick_and(0); }},
    {'h', halfway},
    {'i', impulse_forward},
    {'l', move_key<motion_move_left>},
    {'m', micro_forward},
    {'n', face_nearest},
    {'q', quit},
    {'r', move_key<motion_move_right>},
    {'s', face_sun},
    {'t', toggle_titles},
    {'u', move_key<motion_move_up>},
    {'v', reverse},
    {'w', warp_forward},
    {'x', extreme},
    {key_shift_tab, big_turn_key<motion_yaw_left>},
    {key_f1, next_menu_mode},
    {key_f1 + 1, status_key<toggle_status_lines>},
    {key_f1 + 2, status_key<toggle_center>},
    {key_f1 + 3, status_key<toggle_bottom_line>},
    {key_f1 + 4, status_key<toggle_nearest>},
    {key_f1 + 5, status_key<toggle_near2>},
    {key_f1 + 6, status_key<toggle_near3>},
    {key_f1 + 7, status_key<toggle_near4>},
    {key_f1 + 8, status_key<toggle_mouse>},
    {key_f10, switch_mouse},
    {key_home, home},
    {key_up, arrow_key<motion_pitch_up>},
    {key_pgup, big_turn_key<motion_pitch_up>},
    {key_left, arrow_key<motion_yaw_left>},
    {key_right, arrow_key<motion_yaw_right>},
    {key_end, fly_out_near},
    {key_down, arrow_key<motion_pitch_down>},
    {key_pgdn, big_turn_key<motion_pitch_down>},
    {key_ins, toggle_fast_mode},
    {key_ctrl_left, switch_key<motion_yaw_left>},
    {key_ctrl_right, switch_key<motion_yaw_right>},
    {key_ctrl_up, switch_key<motion_pitch_up>},
    {key_ctrl_down, switch_key<motion_pitch_down>},
    {key_alt_up, switch_key<motion_pitch_up>},
    {key_alt_left, switch_key<motion_yaw_left>},
    {key_alt_right, switch_key<motion_yaw_right>},
    {key_alt_down, switch_key<motion_pitch_down>},
};
// Adding or removing a key means changing this count too, or the build stops.
static_assert(sizeof command_keys / sizeof command_keys[0] == 81);

}  // namespace

// True means that the key is in the table, even if its command declined to act.
bool run_command(std::int16_t key)
{
    for (const command& c : command_keys) {
        if (c.key == key) {
            c.run();
            return true;
        }
    }
    return false;
}

// Rotations come first, so the moves follow the axes of the view as already turned in this step.
// Each active move updates the star field separately. motions_ran is only ever set here;
// process_input clears it beforehand.
void apply_motions()
{
    for (int m = motion_pitch_up; m <= motion_roll_anticlockwise; ++m) {
        if (!cmd.motion_toggles[m])
            continue;
        rotations[m](viewer.viewer_frame, cmd.step_parameters.motion_angle);
        cmd.motions_ran = 1;
    }
    for (int m = motion_move_up; m <= motion_move_left; ++m) {
        if (!cmd.motion_toggles[m])
            continue;
        move_viewer(move_direction(m), warp_speed());
        cmd.motions_ran = 1;
    }
    if (cmd.auto_flight) {
        auto_flight_step();
        cmd.motions_ran = 1;
    }
    if (tour.exploring) {
        explore_step();
        cmd.motions_ran = 1;
    }
}

void process_input()
{
    // A redraw is assumed until a command or an unknown key cancels it, so a new command that
    // changes the view need not ask for one.
    cmd.key_redraw = 1;
    cmd.motions_ran = 0;
    cmd.pointer_key = handle_mouse(1);
    // Values of pointer_key above 4 act as key codes and go ahead of the keyboard, leaving a
    // waiting key for the next call. Values 1 to 4 are not looked up, but with no key pressed they
    // still mark the view as changed.
    if (cmd.pointer_key > 4 || kbhit()) {
        const std::int16_t key = cmd.pointer_key > 4 ? cmd.pointer_key : read_key();
        if (key >= '0' && key <= '9') {
            // Keys 1 to 9 select entries 0 to 8 and key 0 selects entry 9, so '3' gives index 2.
            cmd.warp_index = static_cast<std::uint8_t>(key == '0' ? 9 : key - '1');
            rewrite_bottom_line_with_pointer_hidden();
        } else if (!run_command(key)) {
            cmd.key_redraw = 0;
            cmd.pointer_key = 0;
        }
    } else {
        cmd.key_redraw = 0;
    }
    // Runs whether or not a key came, which keeps the switched motions going from one call to the
    // next.
    apply_motions();
    prog.view_changed = (cmd.key_redraw || cmd.motions_ran || cmd.pointer_key) ? 1 : 0;
}

// Expects quit_requested to be 1 already and clears it only for N; any other key leaves the
// request standing.
void confirm_quit()
{
    chars.text_colour = panel.status_colour;
    chars.text_background = panel.status_background;
    auto discard_presses = [] {
        if (mouse.use_mouse) {
            button_presses(0);
            button_presses(1);
        }
    };
    discard_presses();
    chars.draw_to_screen = 1;
    static const char spaces[] = "                                   ";  // 35
    // Three rows 8 pixels apart form one solid block from 12 above the projection centre to 12
    // below it. The blank rows are 35 characters, as long as the question, so the edges line up.
    draw_text_large_n(188, static_cast<std::int16_t>(disp.projection_centre_y - 12), spaces, 80);
    draw_text_large_n(188, static_cast<std::int16_t>(disp.projection_centre_y - 4),
                      " Do you really want to exit? (Y/N) ", 80);
    draw_text_large_n(188, static_cast<std::int16_t>(disp.projection_centre_y + 4), spaces, 80);
    // Repeats of the key that asked to quit: one waiting now, one a second later.
    if (kbhit()) {
        read_key();
        delay(1000);
        if (kbhit())
            read_key();
    }
    // Presses made while the question was being drawn or during the one-second wait are dropped,
    // so that they cannot answer it.
    discard_presses();
    std::int16_t answer = 0;
    // An answer of 0 means none yet. If the window is closed, the loop ends with 0 and the request
    // to quit stands.
    while (answer == 0 && cmd.window_closed == 0) {
        if (mouse.use_mouse) {
            // Button 0 accepts, with the code of Enter, and button 1 refuses. If both were pressed
            // the refusal wins, and a waiting key overrides either.
            if (button_presses(0))
                answer = 13;
            if (button_presses(1))
                answer = 'n';
        }
        if (kbhit())
            answer = read_key();
    }
    if (answer == 'N' || answer == 'n')
        prog.quit_requested = 0;
    chars.draw_to_screen = 0;
}
