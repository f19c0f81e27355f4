// Catalogue entries as positions for everything but the integer star passes.
#include "explorer/star_catalogue.h"

// Points at the built-in arrays from the start, as point_catalogue_at_data does again.
star_catalogue_in_use catalogue = {star_catalogue.x, star_catalogue.y, star_catalogue.z,
                                   star_luminosity, catalogue_stars};

void point_catalogue_at_data()
{
    catalogue = {star_catalogue.x, star_catalogue.y, star_catalogue.z, star_luminosity,
                 catalogue_stars};
}

// The bound is catalogue.stars, not the constant 7780, so a smaller catalogue put in place is
// checked against its own size.
dpoint3 star_position(std::int16_t k)
{
    if (k < 0 || k >= catalogue.stars)
        return dpoint3_make();
    return dpoint3_make(catalogue.x[k] / catalogue_position_divisor,
                        catalogue.y[k] / catalogue_position_divisor,
                        catalogue.z[k] / catalogue_position_divisor);
}
