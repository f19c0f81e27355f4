// Mouse actions: clicks and edges.
#include "explorer/mouse_actions.h"

#include <iterator>

#include "explorer/flights.h"
#include "explorer/mouse_driver.h"
#include "explorer/near_stars.h"
#include "explorer/pointer.h"
#include "explorer/star_catalogue.h"
#include "explorer/star_field.h"
#include "explorer/state.h"
#include "platform/pc/timer.h"

// Turns pointer positions and button counts into either a key code for the dispatcher or a direct
// action on the view. handle_mouse drives it: it refreshes the pointer, reads at most one click,
// and asks pointer_to_key whether the menu, the bottom line or a screen edge claims it. A click
// that gives no key acts on the sky, and 0 is returned. Clicks come from press and release counts
// that each read uses up, so the order of those reads matters.
const std::int16_t menu_keys[menu_key_count] = {
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'l', 'm', 'n', 'q', 'r',
    's', 't', 'u', 'v', 'w', 'x', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H',
    'I', 'L', 'M', 'N', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X',
};

namespace {

// How long a second press is waited for after the release. The delay runs in full even when that
// press comes early.
constexpr unsigned left_double_ms = 175, right_double_ms = 250;
constexpr std::int16_t key_left = 331, key_right = 333, key_up = 328, key_down = 336;
constexpr std::int16_t key_ins = 338;
// Twenty rows of 8 pixels cover y 0 to 159. menu_rows is also the offset to the right-click half
// of menu_keys.
constexpr int menu_rows = 20, menu_row_height = 8;
constexpr int edge = 2, corner = 16;
// The bottom line's fields: to the Sun, Fast/Smooth, Warp.
constexpr int sun_field_end = 144, mode_field_start = 368, warp_field_start = 448;
constexpr int top_corner_x = 624, right_edge_x = 638;
constexpr int down_edge_gap = 6;
// A safety net for the searches along the line of sight, far beyond any
// count the viewer's range can need.
constexpr int search_step_cap = 1000000;

// A double click counts as left too, so two quick clicks on a menu row still give that row's key.
bool is_left(std::int16_t kind) { return kind == click_left || kind == click_left_double; }

// One button: its press, the wait for its release and, outside automatic
// flight, the wait for a second press.
std::int16_t click_of(std::int16_t button, std::int16_t single, std::int16_t twice,
                      unsigned double_ms)
{
    if (button_presses(button) == 0)
        return click_none;
    std::int16_t kind = single;
    wait_for_release(button);
    // In automatic flight the second press is not waited for, so double clicks are not reported
    // there and a click acts without the pause.
    if (!cmd.auto_flight) {
        delay(double_ms);
        if (button_presses(button) != 0)
            kind = twice;
    }
    return kind;
}

// A left click goes one digit up and a right click one down, each stopping at its end. With
// warp_index 3 they give '5' and '3'; with 8 a left click passes '9' and gives '0'; with 0 a right
// click gives '1'.
std::int16_t warp_digit(std::int16_t kind)
{
    if (is_left(kind)) {
        const int key = '0' + cmd.warp_index + 2;
        return static_cast<std::int16_t>(key > '9' ? '0' : key);
    }
    const int key = '0' + cmd.warp_index;
    return static_cast<std::int16_t>(key == '0' ? '1' : key);
}

std::int16_t bottom_line_key(std::int16_t x, std::int16_t kind)
{
    if (x < sun_field_end)
        return is_left(kind) ? 'S' : 's';
    if (x > mode_field_start && x < warp_field_start)
        return key_ins;
    if (x >= warp_field_start)
        return warp_digit(kind);
    // Between the Sun field and the mode field nothing is hit, and 0 lets the caller go on.
    return 0;
}

std::int16_t edge_key(std::int16_t x, std::int16_t y, int menu_right, int menu_bottom)
{
    const int bottom = panel.bottom_line_y;
    if (x < edge && y > menu_bottom && y < bottom)
        return key_left;
    if (x > right_edge_x && y > corner && y < bottom - corner)
        return key_right;
    if (y < edge && x > menu_right && x < top_corner_x)
        return key_up;
    // With the bottom line shown, its mode and warp fields are left out, so a pointer resting on
    // them does not turn the view.
    if (y > bottom + down_edge_gap && x > sun_field_end &&
        (!panel.display_toggles[toggle_bottom_line] || x < mode_field_start))
        return key_down;
    // The corner is an L of two thin strips. The up and right edges stop short of it, so their
    // keys do not hide 'c'.
    if ((y < edge && x > top_corner_x) || (y < corner && x > right_edge_x))
        return 'c';
    return 0;
}

void face_star(std::int16_t star)
{
    // goto_target names the star only while the turn runs, and no_star is put back afterwards.
    viewer.goto_target = star;
    face_point(star_position(star), cmd.step_parameters.turn_steps);
    viewer.goto_target = no_star;
}

dpoint3 as_point(dvec3 v) { return dpoint3_make(v.x, v.y, v.z); }

// Steps of `step` along u from q while the distance from the Sun shrinks
// (inward) or stays within the flight limit (outward).
void step_inward(dpoint3& q, double& d, dvec3 u, double step)
{
    double previous = 0.0;
    int n = 0;
    do {
        previous = d;
        dpoint3_add_scaled(q, u, step);
        d = dvec3_length(q);
    } while (d <= previous && ++n < search_step_cap);
}

// Takes no step when d is already beyond flight_limit.
void step_outward(dpoint3& q, double& d, dvec3 u, double step)
{
    for (int n = 0; d <= flight_limit && n < search_step_cap; ++n) {
        dpoint3_add_scaled(q, u, step);
        d = dvec3_length(q);
    }
}

void step_back(dpoint3& q, double& d, dvec3 u, double step)
{
    dpoint3_add_scaled(q, u, -step);
    d = dvec3_length(q);
}

}  // namespace

std::int16_t read_click()
{
    std::int16_t kind = click_of(0, click_left, click_left_double, left_double_ms);
    if (kind == click_none)
        kind = click_of(1, click_right, click_right_double, right_double_ms);
    // Old release counts are cleared here. One left over would end the next wait_for_release while
    // the button is still down.
    button_releases(0);
    button_releases(1);
    return kind;
}

std::int16_t pointer_to_key(std::int16_t x, std::int16_t y, std::int16_t kind)
{
    if (!mouse.use_mouse)
        return 0;
    const std::uint8_t menu_mode = panel.display_toggles[toggle_menu_mode];
    const int menu_right = menu_mode == 2 ? 80 : 10;
    const int menu_bottom = menu_mode != 0 ? menu_rows * menu_row_height : corner;
    // Edges answer only a pointer without a click; a real click is tested against the bottom line
    // and the menu.
    if (kind == click_none)
        return edge_key(x, y, menu_right, menu_bottom);
    if (y > panel.bottom_line_y && panel.display_toggles[toggle_bottom_line]) {
        if (const std::int16_t key = bottom_line_key(x, kind))
            return key;
    }
    // The bounds on y also keep the index below within the 40 entries of menu_keys.
    if (menu_mode == 0 || y < 0 || y >= menu_rows * menu_row_height || x > menu_right)
        return 0;
    // At y 43 the row is 5, so a left click gives 'f' and a right click entry 25, 'F'.
    return menu_keys[y / menu_row_height + (is_left(kind) ? 0 : menu_rows)];
}

void fly_to_pointer(std::int16_t star)
{
    if (star != no_star) {
        goto_star(star, cmd.step_parameters.turn_steps);
        return;
    }
    const dvec3 u = dvec3_unit_of(viewer.pointer_ray.x - viewer.viewer_position.x,
                                  viewer.pointer_ray.y - viewer.viewer_position.y,
                                  viewer.pointer_ray.z - viewer.viewer_position.z);
    dpoint3 q = viewer.viewer_position;
    double d = dvec3_length(q);
    // Past the point of the line nearest the Sun...
    constexpr double inward_ly[] = {1000, 100, 10, 1};
    // Each pass overshoots by one step, which is taken back before the next finer one. The last
    // pass keeps its overshoot, so q ends past the nearest point it found.
    for (std::size_t i = 0; i < std::size(inward_ly); ++i) {
        step_inward(q, d, u, inward_ly[i] * one_ly);
        if (i + 1 < std::size(inward_ly))
            step_back(q, d, u, inward_ly[i] * one_ly);
    }
    // ...and on to just beyond the flight limit.
    constexpr double outward_ly[] = {1000, 100, 10, 1, 0.1, 0.01, 0.001};
    // Coarse steps first keep the count small: once a 1000 ly step is taken back, about ten steps
    // of 100 ly reach the limit again. The last overshoot stays, leaving q beyond the limit by no
    // more than about 0.001 ly.
    for (std::size_t i = 0; i < std::size(outward_ly); ++i) {
        step_outward(q, d, u, outward_ly[i] * one_ly);
        if (i + 1 < std::size(outward_ly))
            step_back(q, d, u, outward_ly[i] * one_ly);
    }
    fly_to_point(q, cmd.step_parameters.fly_steps);
    face_point(viewer.sun_point, cmd.step_parameters.turn_steps);
}

std::int16_t handle_mouse(std::uint8_t read_clicks)
{
    if (!mouse.use_mouse)
        return 0;
    std::int16_t x = 0, y = 0;
    // The position is taken before read_click, which may wait for a release and a second press, so
    // a click acts where the pointer was on entry.
    track_pointer(x, y);
    // Without click reading the kind is click_none, so a pointer resting at an edge can still give
    // its key.
    const std::int16_t kind = read_clicks ? read_click() : click_none;
    if (const std::int16_t key = pointer_to_key(x, y, kind))
        return key;
    switch (kind) {
        case click_left_double:
            fly_to_pointer(mouse.pointer_star);
            break;
        case click_left:
            // During automatic flight a left click only flips the flight between forward and
            // reverse.
            if (cmd.auto_flight) {
                cmd.flight_reversed = static_cast<std::int16_t>(1 - cmd.flight_reversed);
                break;
            }
            if (mouse.pointer_star == no_star)
                face_point(as_point(viewer.pointer_ray), cmd.step_parameters.turn_steps);
            else
                face_star(mouse.pointer_star);
            // The turn has changed the forward axis, so ahead_axis is taken again from it before
            // the view is updated.
            reset_ahead_flags();
            update_after_move();
            break;
        case click_right:
            // Automatic flight toward the pointer, the view kept; 386 only.
            if (prog.cpu_is_386 != 1)
                break;
            viewer.flight_direction = viewer.pointer_ray;
            update_after_move();
            cmd.auto_flight = static_cast<std::int16_t>(1 - cmd.auto_flight);
            if (!cmd.auto_flight)
                rewrite_distance_lines();  // leaves draw_to_screen clear
            reset_ahead_flags();
            break;
        case click_right_double:
            face_point(viewer.sun_point, cmd.step_parameters.turn_steps);
            break;
        default:
            break;
    }
    return 0;
}
