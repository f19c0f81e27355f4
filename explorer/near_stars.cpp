// Near stars and special stars, run before every frame is plotted.
#include "explorer/near_stars.h"

#include <cstdlib>

#include "explorer/star_catalogue.h"
#include "explorer/star_field.h"
#include "explorer/state.h"

namespace {

constexpr double cone_cosine = 0.61;  // about 52 degrees round the view axis
constexpr float spread_divisor = 4.5f;
constexpr float near_scale_x = 480.0f;
constexpr int centre_tolerance = 4;

struct special_star {
    std::int16_t star;
    std::int16_t raised_by;
};
// Stars whose luminosity is clamped at the largest value stored, in the
// order they are raised: Mimosa, Sadr, Phact, Mekbuda, Alnilam, Aludra,
// Rasalgethi, Gam Phe, Zet Oph, Kap Cep.
constexpr special_star special_stars[] = {
    {23, 1}, {31, 2}, {32, 2}, {33, 1}, {34, 1}, {35, 1}, {36, 1}, {102, 1}, {103, 1}, {104, 1},
};

int centre_distance(std::int16_t k)
{
    return std::abs(work.screen_x[k] - disp.projection_centre_x) +
           std::abs(work.screen_y[k] - disp.projection_centre_y);
}

}  // namespace

void project_near_star(std::int16_t k)
{
    if (work.brightness_class[k] != 255)
        return;
    const dpoint3 d = dpoint3_sub(star_position(k), viewer.viewer_position);
    if (dvec3_length(d) < one_au / 10) {
        work.brightness_class[k] = 0;  // the viewer is all but inside it
        return;
    }
    const dvec3 v = dvec3_unit_of(d.x, d.y, d.z);
    const double c = dvec3_dot(v, viewer.viewer_frame.forward);
    if (c < cone_cosine) {
        work.brightness_class[k] = 0;
        return;
    }
    const double spread = (1 - c) / spread_divisor + 1;
    work.brightness_class[k] = 7;
    const double x =
        near_scale_x * spread * dvec3_dot(v, viewer.viewer_frame.right) + disp.projection_centre_x;
    const double y = disp.screen_height * spread * dvec3_dot(v, viewer.viewer_frame.down) +
                     disp.projection_centre_y;
    // Inside the cone both stay within a few screens, so they fit 16 bits.
    work.screen_x[k] = static_cast<std::int16_t>(x);
    work.screen_y[k] = static_cast<std::int16_t>(y);
    if (work.screen_x[k] < 0 || work.screen_x[k] >= disp.screen_width || work.screen_y[k] < 0 ||
        work.screen_y[k] >= disp.screen_height)
        work.brightness_class[k] = 0;
}

void project_near_stars()
{
    const std::int16_t nearest = starfield.nearest_four[0];
    if (nearest != no_star && starfield.centre_star == nearest &&
        work.brightness_class[nearest] == 255)
        starfield.centre_star = starfield.previous_centre_star;
    for (std::int16_t k : starfield.nearest_four)
        if (k != no_star)
            project_near_star(k);
    if (nearest != no_star && work.brightness_class[nearest] != 0 &&
        centre_distance(nearest) <= centre_tolerance)
        starfield.centre_star = nearest;
}

void brighten_star(std::int16_t k, std::int16_t amount)
{
    const std::uint8_t c = work.brightness_class[k];
    if (c == 0 || c == 255)
        return;
    work.brightness_class[k] = static_cast<std::uint8_t>(c + amount > 7 ? 7 : c + amount);
}

void brighten_special_stars()
{
    for (const special_star& s : special_stars)
        brighten_star(s.star, s.raised_by);
}

void reset_ahead_flags()
{
    if (prog.cpu_is_386 == 1)
        flag_all_ahead();
    viewer.ahead_axis = viewer.viewer_frame.forward;
}
