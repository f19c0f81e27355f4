// Catalogue entries as positions for everything but the integer star passes.
#include "explorer/star_catalogue.h"

dpoint3 star_position(std::int16_t k)
{
    if (k < 0 || k >= catalogue_stars)
        return dpoint3_make();
    return dpoint3_make(star_catalogue.x[k] / catalogue_position_divisor,
                        star_catalogue.y[k] / catalogue_position_divisor,
                        star_catalogue.z[k] / catalogue_position_divisor);
}
