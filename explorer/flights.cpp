// Flights and turns of the viewer.
#include "explorer/flights.h"

#include "explorer/frame.h"
#include "explorer/motion_switches.h"
#include "explorer/mouse_driver.h"
#include "explorer/near_stars.h"
#include "explorer/star_catalogue.h"
#include "explorer/star_field.h"
#include "explorer/state.h"
#include "explorer/status_lines.h"

namespace {

// face_point: below these cosines of the angle to the target the coarse
// turns run; above short_turn_cos the turn is shown in short_turn_steps.
constexpr double ten_degree_cos = 0.87, three_degree_cos = 0.98, short_turn_cos = 0.86;
constexpr double behind_cos = -0.99;  // at or below: straight behind
// Nine steps of 20 degrees add up to the 180 of a half turn; change one constant only together
// with the other.
constexpr int half_turn_frames = 9;
constexpr double half_turn_step_deg = 20.0;

bool window_closed() { return cmd.window_closed != 0; }

// Here d keeps its full length, so the result is that length times the cosine of the angle. Values
// can be compared only for the same d, where a larger one means forward points nearer to it.
double forward_value(const view_frame& frame, dpoint3 d) { return dpoint3_dot(d, frame.forward); }

// One phase of the greedy turn: the better of the two trial rotations (the
// second on a tie) is repeated while it brings forward nearer to d.
void greedy_phase(dpoint3 d, double angle_deg, std::uint8_t draw,
                  void (*first)(view_frame&, double), void (*second)(view_frame&, double))
{
    double best = forward_value(viewer.viewer_frame, d);
    view_frame a = viewer.viewer_frame, b = viewer.viewer_frame;
    first(a, angle_deg);
    second(b, angle_deg);
    const bool take_first = forward_value(a, d) > forward_value(b, d);
    void (*rotate)(view_frame&, double) = take_first ? first : second;
    // The winning trial already holds the first rotation, so the loop tests it before rotating
    // again.
    view_frame trial = take_first ? a : b;
    double value = forward_value(trial, d);
    // Only a strict gain is accepted, which ends the loop and leaves viewer_frame at the last
    // improvement. With a target 24 degrees off in yaw and 10 degree steps, the offset goes 24,
    // 14, 4; the next trial, 6 past it, is dropped. If neither trial gains, the frame stays as it
    // was.
    while (value > best) {
        best = value;
        viewer.viewer_frame = trial;
        load_view();
        if (draw) {
            frame_view_draw();
            if (window_closed())
                return;
        }
        rotate(trial, angle_deg);
        value = forward_value(trial, d);
    }
}

// Straight flight in `steps` frames along u, len / steps each, every star
// recomputed in every frame.
void fly_frames(dvec3 u, double len, std::int16_t steps)
{
    reset_ahead_flags();
    // With steps at 0 or below nothing moves and the division is never reached. A closed window
    // leaves the viewer at the point reached so far, not at the end of the flight.
    for (int i = 0; i < steps && !window_closed(); ++i) {
        dpoint3_add_scaled(viewer.viewer_position, u, len / steps);
        reset_ahead_flags();
        labels.title_count = 0;
        frame_view_update_draw();
    }
}

void pointer_to_centre() { move_pointer(disp.projection_centre_x, disp.projection_centre_y); }

dvec3 unit_of(dpoint3 d) { return dvec3_unit_of(d.x, d.y, d.z); }

}  // namespace

void rewrite_distance_lines()
{
    chars.draw_to_screen = 1;
    draw_sun_line();
    draw_nearest_line();
    draw_near2_line();
    draw_near3_line();
    draw_near4_line();
    // Cleared again because draw_frame calls these same line functions for a picture that is not
    // yet presented.
    chars.draw_to_screen = 0;
}

void turn_toward(dpoint3 target, double angle_deg, std::uint8_t draw)
{
    if (dpoint3_equal(target, viewer.viewer_position) != 0)
        return;
    const dpoint3 d = dpoint3_sub(target, viewer.viewer_position);
    greedy_phase(d, angle_deg, draw, yaw_right, yaw_left);
    if (draw && window_closed())
        return;
    // Pitch starts from the frame that yaw left, and each phase can stop up to about half a step
    // off. Callers therefore repeat the turn with smaller angles, ending with 0.1.
    greedy_phase(d, angle_deg, draw, pitch_up, pitch_down);
}

// The final frame is worked out first without drawing, then the turn is shown from the saved start
// to that end.
void face_point(dpoint3 target, std::int16_t steps)
{
    // A target at the viewer has no direction: nothing to turn to.
    if (dpoint3_equal(target, viewer.viewer_position) != 0) {
        pointer_to_centre();
        return;
    }
    // Measured once, before any turning, so c selects the coarse passes, the step count and the
    // kind of animation alike. At 60 degrees off, c is 0.5: both coarse passes run and the
    // caller's steps stand. At 20 degrees, c is about 0.94: the 10 degree pass is skipped and
    // short_turn_steps replaces steps.
    const double c = dvec3_dot(viewer.viewer_frame.forward,
                               unit_of(dpoint3_sub(target, viewer.viewer_position)));
    const view_frame start = viewer.viewer_frame;
    if (c < ten_degree_cos)
        turn_toward(target, 10.0, 0);
    if (c < three_degree_cos)
        turn_toward(target, 3.0, 0);
    turn_toward(target, 1.0, 0);
    turn_toward(target, 0.1, 0);
    const view_frame end = viewer.viewer_frame;
    if (c > short_turn_cos)
        steps = cmd.step_parameters.short_turn_steps;

    // Blending two nearly opposite directions almost cancels them halfway, so a target about 172
    // degrees or more away is shown by plain yaw steps instead.
    if (c > behind_cos) {
        for (int i = 1; i <= steps && !window_closed(); ++i) {
            view_frame_lerp(viewer.viewer_frame, static_cast<double>(i) / steps, start, end);
            labels.title_count = 0;
            frame_view_draw();
            // In Smooth mode the pointer follows the star being turned to.
            const std::int16_t s = viewer.goto_target;
            // The index is range-checked before use because goto_target holds no_star except
            // during a find or a goto.
            if (!cmd.fast_mode && s >= 0 && s < star_slots && work.brightness_class &&
                work.brightness_class[s] != 0)
                move_pointer(work.screen_x[s], work.screen_y[s]);
        }
        // Sets the computed end even if the loop was cut short by a closed window.
        viewer.viewer_frame = end;
    } else {
        if (!cmd.fast_mode) {
            viewer.viewer_frame = start;
            for (int i = 0; i < half_turn_frames && !window_closed(); ++i) {
                yaw_right(viewer.viewer_frame, half_turn_step_deg);
                frame_view_draw();
            }
        }
        viewer.viewer_frame = end;
        if (!window_closed())
            frame_view_draw();
    }
    pointer_to_centre();
}

void fly_to_point(dpoint3 target, std::int16_t steps)
{
    stop_motions();
    const dpoint3 d = dpoint3_sub(target, viewer.viewer_position);
    const double len = dvec3_length(d);
    // Within half an au there is no flight, only a redraw from the present position.
    if (len <= one_au / 2) {
        frame_update_draw();
    } else {
        cmd.auto_flight = 1;
        fly_frames(unit_of(d), len, steps);
    }
    labels.title_count = 0;
    reset_ahead_flags();
    update_after_move();
    cmd.auto_flight = 0;
    // The recalculation above comes after the last flight frame and no other frame is drawn here,
    // so the lines are written directly.
    rewrite_distance_lines();
    pointer_to_centre();
}

void goto_star(std::int16_t star, std::int16_t steps)
{
    stop_motions();
    viewer.goto_target = star;
    cmd.auto_flight = 1;
    dpoint3 t = star_position(star);
    // The goal lies 1 au back from the star along the current forward, so the star ends up
    // straight ahead without a turn. With forward along z and a star at z = 100 au, the viewer
    // stops at 99.
    dpoint3_add_scaled(t, viewer.viewer_frame.forward, -one_au);
    // Already there: the flight state set above must be undone before leaving.
    if (dpoint3_equal(t, viewer.viewer_position) != 0) {
        cmd.auto_flight = 0;
        viewer.goto_target = no_star;
        return;
    }
    if (steps > 1) {
        const dpoint3 d = dpoint3_sub(t, viewer.viewer_position);
        fly_frames(unit_of(d), dvec3_length(d), steps);
    } else {
        viewer.viewer_position = t;
    }
    viewer.goto_target = no_star;
    labels.title_count = 0;
    reset_ahead_flags();
    update_after_move();
    cmd.auto_flight = 0;
    if (steps == 1) {
        prog.recentre_pointer = 1;  // the frame's presentation centres it
        frame_view_draw();
    } else {
        rewrite_distance_lines();
        pointer_to_centre();  // no frame follows that would
    }
}

void fly_turning(dpoint3 destination, dpoint3 start, dpoint3 facing, std::int16_t steps)
{
    const dpoint3 d = dpoint3_sub(destination, start);
    // The last au is left out: 11 au in 10 steps gives 1 au each. A start closer than 1 au gives a
    // negative step, which backs away to that distance. The first step is taken before the loop,
    // so steps must be at least 1.
    const double step = (dvec3_length(d) - one_au) / steps;
    const dvec3 u = unit_of(d);
    reset_ahead_flags();
    dpoint3_add_scaled(viewer.viewer_position, u, step);
    update_after_move();
    if (tour.explore_mode == 1) {
        turn_toward(facing, 1.0, 0);
        turn_toward(facing, 0.1, 0);
    } else {
        face_point(facing, cmd.step_parameters.explore_turn_steps);
    }
    for (int i = 1; i < steps && !window_closed(); ++i) {
        dpoint3_add_scaled(viewer.viewer_position, u, step);
        // frame_view_draw does not recalculate for a new position, so this has to come before it.
        update_after_move();
        turn_toward(facing, 1.0, 0);
        turn_toward(facing, 0.1, 0);
        frame_view_draw();
    }
}

void auto_flight_step()
{
    double limit = flight_limit;
    double step = warp_speeds[cmd.warp_index];
    if (cmd.flight_reversed)
        step = -step;
    // A flight that starts beyond the near limit may go on to the far one.
    if (dvec3_length(viewer.viewer_position) > flight_limit)
        limit = far_flight_limit;
    dpoint3_add_scaled(viewer.viewer_position, viewer.flight_direction, step);
    const bool nothing_ahead = prog.cpu_is_386 == 1 && starfield.nearest_four[0] == no_star;
    if (dvec3_length(viewer.viewer_position) > limit || nothing_ahead) {
        // Back, and on toward the Sun.
        dpoint3_add_scaled(viewer.viewer_position, viewer.flight_direction, -step);
        update_after_move();
        turn_toward(viewer.sun_point, 1.0, 0);
        turn_toward(viewer.sun_point, 0.1, 0);
        viewer.flight_direction = viewer.viewer_frame.forward;
        // Left set, it would make the next step negative and carry the viewer away from the Sun.
        cmd.flight_reversed = 0;
    }
}

void refresh_frame()
{
    if (cmd.auto_flight) {
        // Flying backward or turning can bring stars from behind into the space ahead, so the
        // flags from earlier frames no longer hold.
        if (cmd.flight_reversed || dvec3_equal(viewer.viewer_frame.forward, viewer.ahead_axis) == 0)
            reset_ahead_flags();
        frame_view_update_draw();
    } else {
        frame_view_draw();
    }
}

void find_or_goto_star(std::int16_t star, std::uint8_t find)
{
    const dpoint3 p = star_position(star);
    if (find) {
        // Set only around the turn, so that face_point can move the pointer along with this star.
        viewer.goto_target = star;
        face_point(p, cmd.step_parameters.turn_steps);
        viewer.goto_target = no_star;
    } else {
        goto_star(star, cmd.step_parameters.fly_steps);
    }
    // A later automatic flight then starts along the new view.
    viewer.flight_direction = viewer.viewer_frame.forward;
}
