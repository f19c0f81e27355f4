// Each body's bitmap place and the per-redraw driver of the Sun, Moon and
// planets.
#include "planetarium/layers/solar_system.h"

#include "planetarium/devices/pointer.h"
#include "planetarium/layers/body_symbols.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/projection.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/state/state.h"
#include "planetarium/view/aiming.h"
#include "planetarium/view/body_positions.h"
#include "planetarium/view/sky_state.h"

#include <cmath>

namespace {

constexpr point16 off_picture{1000, 1000};

}  // namespace

void compute_body_position(double day, int body, std::uint8_t full)
{
    if (body < 0 || body >= BODY_COUNT)
        return;
    if (full)
        compute_body(body_inputs_of_state(day), body, solar.kept);
    point16& screen = solar.body_screen[body];
    if (vs.view_mode <= 2) {
        // The Earth has no place on its own sky; a plan place left from the
        // solar-system view must not be found there.
        if (body == BODY_EARTH) {
            screen = off_picture;
            return;
        }
        const point16 p = project_window(solar.kept.points[body]);
        screen = p.x == REJECTED ? off_picture : p;
    } else if (body == BODY_MOON) {
        screen = off_picture;
    } else if (body == BODY_SUN) {
        screen = {disp.centre_x, disp.centre_y};
    } else {
        screen = plan_position(solar.kept.angles[body], vs.zoom, disp.centre_x, disp.centre_y);
    }
}

void compute_body_with_its_prerequisites(int body)
{
    compute_body_position(sky.planet_day, BODY_EARTH, 1);
    compute_body_position(sky.planet_day, BODY_SUN, 1);
    compute_body_position(sky.planet_day, body, 1);
}

// The Earth, Sun and Moon every time, the planets in full only when
// planet_day has moved more than a tenth of a day since their last full
// computation; then the drawing and the twilight colour. Nothing at all
// while planets_on is off.
void update_solar_system()
{
    const double delta = std::fabs(sky.planet_day - solar.last_planet_day);
    if (!vs.planets_on)
        return;
    if (vs.cursor_mode)
        move_mouse_cursor();
    compute_body_position(sky.planet_day, BODY_EARTH, 1);
    compute_body_position(sky.planet_day, BODY_SUN, 1);
    // The Earth's plan longitude comes from the Sun just computed: placed
    // before it, the Earth would stand where the last redraw's Sun put it.
    compute_body_position(sky.planet_day, BODY_EARTH, 0);
    std::uint8_t full = 0;
    if (delta > 0.1) {
        full = 1;
        solar.last_planet_day = sky.planet_day;
    }
    for (int b : {BODY_MERCURY, BODY_VENUS, BODY_MARS, BODY_JUPITER, BODY_SATURN, BODY_URANUS,
                  BODY_NEPTUNE, BODY_PLUTO})
        compute_body_position(sky.planet_day, b, full);
    compute_body_position(sky.planet_day, BODY_MOON, 1);
    draw_bodies();
    if (vs.Twilight)
        set_twilight_colour();
}
