// The fixture catalogue: its arrays stand in for the catalogue and for the
// working memory that start-up would allocate.
#include "fixture_catalogue.h"

#include <cmath>

#include "explorer/startup.h"
#include "explorer/video.h"

fixture_catalogue::fixture_catalogue(std::initializer_list<fixture_star> stars,
                                     std::int16_t cpu_386, std::int16_t kind)
    : fixture_catalogue(std::vector<fixture_star>(stars), cpu_386, kind)
{
}

fixture_catalogue::fixture_catalogue(const std::vector<fixture_star>& stars, std::int16_t cpu_386,
                                     std::int16_t kind)
{
    // The reset comes first because it would wipe the fields set below; these are globals, so only
    // one fixture can be live at a time.
    reset_explorer_state();
    for (const fixture_star& s : stars) {
        x_.push_back(s.x);
        y_.push_back(s.y);
        z_.push_back(s.z);
        luminosity_.push_back(s.luminosity);
    }
    // The end marker and three zeros follow the last star in x only, and the star count leaves
    // them out.
    x_.push_back(catalogue_x_end);
    x_.insert(x_.end(), 3, 0);
    // Pointers are taken once the vectors have stopped growing, since a later push_back could move
    // their storage.
    catalogue = {x_.data(), y_.data(), z_.data(), luminosity_.data(),
                 static_cast<int>(stars.size())};
    prog.star_count = static_cast<std::int16_t>(stars.size());
    prog.cpu_is_386 = cpu_386;
    prog.display_kind = kind;
    if (kind == 0)
        use_ega_geometry();
    else
        use_vga_geometry();

    // Sized by star_slots, not by the stars given, with three components per slot.
    unit_vector_.assign(3 * star_slots, 0);
    screen_x_.assign(star_slots, 0);
    screen_y_.assign(star_slots, 0);
    distance_squared_.assign(star_slots, 0);
    classes_.assign(star_slots, 0);
    roots_.resize(reciprocal_root_entries);
    for (int i = 0; i < reciprocal_root_entries; ++i)
        roots_[i] = reciprocal_root(i);
    work.unit_vector = unit_vector_.data();
    work.screen_x = screen_x_.data();
    work.screen_y = screen_y_.data();
    work.distance_squared = distance_squared_.data();
    work.brightness_class = classes_.data();
    work.reciprocal_root_table = roots_.data();
    for (int p = 0; p < 4; ++p) {
        planes_[p].assign(plane_bytes, 0);
        work.off_screen_planes[p] = kind == 0 ? nullptr : planes_[p].data();
    }
    // Planes 3 and 0 share one buffer here, so a write through either shows in both.
    if (kind == 2)
        work.off_screen_planes[3] = work.off_screen_planes[0];

    viewer.viewer_position = dpoint3_make();
}

// The body runs before the member vectors are freed, so the globals let go of them first.
fixture_catalogue::~fixture_catalogue() { reset_explorer_state(); }

// Writes through the work pointers, so a fixture must be live and i below star_slots.
void fixture_catalogue::place(int i, std::int16_t ux, std::int16_t uy, std::int16_t uz,
                              std::uint32_t d2)
{
    work.unit_vector[3 * i] = ux;
    work.unit_vector[3 * i + 1] = uy;
    work.unit_vector[3 * i + 2] = uz;
    work.distance_squared[i] = d2;
}

std::int32_t ly(double light_years)
{
    // Halves round away from zero: 0.3 gives 76.8, so 77, and -0.3 gives -77.
    return static_cast<std::int32_t>(std::lround(light_years * 256));
}
