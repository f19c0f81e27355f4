// Where the catalogue's stars must appear, worked out here in doubles,
// apart from the program's own passes: seen from a point on the -y axis
// with the start frame (right +x, down -z, forward +y).
#pragma once

#include <vector>

#include "platform/host/host.h"

struct predicted_star {
    int star;
    double x, y;
    bool sure;  // clear of the brightness and screen limits
};

// The first `stars` stars seen from (0, -viewer_ly, 0). The 386 form widens
// off-axis by 1 + (1 - cos)^2.
std::vector<predicted_star> predict_stars(double viewer_ly, bool form_386, int stars,
                                          double centre_y, double scale_y, double height);

// A bright star seen from 1 au out on the 386 form, clear of the others,
// the centre, the menu and the status lines, for a pointer to land on; null
// when there is none. The result points into `stars`.
const predicted_star* lone_star_in_view(const std::vector<predicted_star>& stars);
const predicted_star* lone_star_in_view(std::vector<predicted_star>&&) = delete;

// A pixel that is not black.
bool lit(const host_frame& f, int x, int y);
