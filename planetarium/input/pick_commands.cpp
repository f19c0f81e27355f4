// The object finder's and the location chooser's keys, and what the
// finder's choice does to the view.
#include "planetarium/input/pick_commands.h"

#include "planetarium/data/con_label_points.h"
#include "planetarium/data/messier.h"
#include "planetarium/data/ngc.h"
#include "planetarium/devices/key_input.h"
#include "planetarium/devices/pointer.h"
#include "planetarium/input/picture_commands.h"
#include "planetarium/layers/solar_system.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/text.h"
#include "planetarium/state/state.h"
#include "planetarium/view/aiming.h"
#include "planetarium/view/body_positions.h"
#include "planetarium/view/sky_state.h"

namespace {

mouse_motion pointer_motion()
{
    read_mouse_position();
    return pointer.last_motion;
}

constexpr std::int16_t FIRST_CONSTELLATION = 25, FIRST_MESSIER = 125, FIRST_STAR = 250,
                       FIRST_NGC = 1000;

bool is_body(int code) { return code >= 0 && code < BODY_COUNT; }
bool is_constellation(int code) { return code >= FIRST_CONSTELLATION && code <= 113; }
bool is_messier(int code) { return code >= FIRST_MESSIER && code <= 234; }
bool is_star(int code) { return code >= FIRST_STAR && code < FIRST_NGC; }
bool is_ngc(int code) { return code >= FIRST_NGC && code < FIRST_NGC + ngc_count; }

// The body's place now, with the Earth and the Sun it depends on.
void place_body(int body)
{
    vs.planets_on = 1;
    compute_body_with_its_prerequisites(body);
}

// A body moves on while the clock is moved to bring it above the horizon:
// its place at the new time is computed and aimed at again, until it is
// up there (each aim moves the clock on by whole hours when needed).
std::int16_t aim_at_body(int body)
{
    std::int16_t result = aim_view(solar.kept.points[body], 1);
    for (int tries = 0; result == 2 && tries < 24; ++tries) {
        compute_body_with_its_prerequisites(body);
        const std::int16_t again = aim_view(solar.kept.points[body], 1);
        if (again == 0)
            break;
        result = again;
    }
    return result;
}

void show_ngc_marks()
{
    vs.messier_level = 4;
    vs.deep_sky_labels_on = 1;
}
void show_messier_marks()
{
    if (vs.messier_level < 2)
        vs.messier_level = 2;
}

// f: the object finder. Automatic time stops; the choice shows the
// object's pictures, locks the view on it or turns the view to it.
void object_finder(int)
{
    vs.auto_on = vs.real_time_on = vs.sidereal_step_on = 0;
    const std::int16_t code = choose_object(pick_list_input);
    if (dispatch.image_wanted && !vs.lock_wanted)
        show_pictures_of(code, 0);
    else if (vs.lock_wanted)
        lock_on_object(code);
    else
        centre_on_object(code);
}

void location_changed(int index)
{
    time_place();
    vs.previous_location = static_cast<std::int16_t>(vs.location_index);
    select_location(static_cast<std::int16_t>(index));
}

// l: the chooser opens; Esc there keeps the place. Like every command
// that opens a modal screen it ends TURBO when TURBO repeats it.
void choose_place()
{
    end_turbo_repeating('l');
    time_place();
    vs.previous_location = static_cast<std::int16_t>(vs.location_index);
    const std::int16_t n = choose_location(pick_list_input);
    if (n >= 0)
        select_location(n);
}
void first_place()
{
    if (vs.turbo_key == 'l')
        vs.turbo_on = 0;
    location_changed(0);
}
void last_place()
{
    if (vs.turbo_key == 'l')
        vs.turbo_on = 0;
    location_changed(238);
}

const range_binding range_table[] = {
    {'l', choose_place, first_place, last_place},
};

const command_binding command_table[] = {
    {'f', object_finder, true},
};

}  // namespace

const list_input pick_list_input = {
    read_key,          poll_mouse_buttons, pointer_motion,
    hide_mouse_cursor, show_mouse_cursor,  set_mouse_position,
};

std::span<const range_binding> pick_range_bindings() { return range_table; }
std::span<const command_binding> pick_command_bindings() { return command_table; }

// A lock on anything but a body leaves locked_body as it is: while a body
// is locked the view keeps following that body.
void lock_on_object(int code)
{
    if (is_body(code)) {
        place_body(code);
        run.lock_vector = solar.kept.points[code];
        vs.locked_body = static_cast<std::uint8_t>(code);
    } else if (is_constellation(code)) {
        run.lock_vector = con_label_points[code - FIRST_CONSTELLATION];
        vs.con_labels_on = 1;
    } else if (is_messier(code)) {
        run.lock_vector = messier_points[code - FIRST_MESSIER];
        show_messier_marks();
    } else if (is_star(code)) {
        get_star_vector(code - FIRST_STAR);
        run.lock_vector = hit.vector;
    } else if (is_ngc(code)) {
        run.lock_vector = ngc_points[code - FIRST_NGC];
        show_ngc_marks();
    }
}

void centre_on_object(int code)
{
    show_message(disp.screen_centre_x - 88, disp.bottom_text_y + 16, "Searching for Object", 22);
    if (is_body(code)) {
        if (!vs.planets_on)
            place_body(code);
        pass.aim_result = static_cast<std::uint8_t>(aim_at_body(code));
        return;
    }
    star_point target;
    if (is_constellation(code)) {
        target = con_label_points[code - FIRST_CONSTELLATION];
        vs.con_labels_on = 1;
    } else if (is_messier(code)) {
        target = messier_points[code - FIRST_MESSIER];
        show_messier_marks();
    } else if (is_star(code)) {
        get_star_vector(code - FIRST_STAR);
        target = hit.vector;
    } else if (is_ngc(code)) {
        target = ngc_points[code - FIRST_NGC];
        show_ngc_marks();
    } else {
        return;
    }
    pass.aim_result = static_cast<std::uint8_t>(aim_view(target, 1));
    if (is_star(code) && pass.aim_result != 1)
        pass.found_star = static_cast<std::int16_t>(code - 249);
}
