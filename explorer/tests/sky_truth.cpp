// The independent projection of the catalogue for the frame tests.
#include "sky_truth.h"

#include <algorithm>
#include <cmath>

#include "explorer/star_catalogue.h"

std::vector<predicted_star> predict_stars(double viewer_ly, bool form_386, int stars,
                                          double centre_y, double scale_y, double height)
{
    std::vector<predicted_star> out;
    for (int i = 0; i < stars; ++i) {
        // Catalogue units are 1/256 ly. The viewer sits at -viewer_ly on y, hence the addition
        // below.
        const double dx = star_catalogue.x[i] / 256.0;
        const double dy = star_catalogue.y[i] / 256.0 + viewer_ly;
        const double dz = star_catalogue.z[i] / 256.0;
        const double d2 = dx * dx + dy * dy + dz * dz;
        const double l = std::max<double>(star_luminosity[i], luminosity_floor);
        const double d = std::sqrt(d2);
        const double s = dx / d, down = -dz / d, c = dy / d;
        // c is the cosine of the angle off the view axis. At 30 degrees to the right, s = 0.5 and
        // c = 0.866, so widen is 1.018 and x is about 564; unwidened it would be 560.
        const double widen = form_386 ? 1 + (1 - c) * (1 - c) : 1;
        const double x = 320 + 480 * s * widen;
        const double y = centre_y + scale_y * down * widen;
        // Doubtful stars are kept but not marked sure. With l = 64, a star stays up to d2 = 64.64
        // and is sure only below 63.36; the screen edges have a similar margin.
        if (d2 > 1.01 * l || c < 0 || x < -1.5 || x > 640.5 || y < -1.5 || y > height + 0.5)
            continue;
        const bool sure = d2 < 0.99 * l && x > 1.5 && x < 638 && y > 2.5 && y < height - 2;
        out.push_back({i, x, y, sure});
    }
    return out;
}

const predicted_star* lone_star_in_view(const std::vector<predicted_star>& stars)
{
    for (const predicted_star& p : stars) {
        if (!p.sure || p.star == 0 || p.x < 120 || p.x > 600 || p.y < 20 || p.y > 380)
            continue;
        if (std::hypot(p.x - 320, p.y - 240) < 40)
            continue;
        bool alone = true;
        // Stars that are not sure count as neighbours too, since they may be drawn.
        for (const predicted_star& q : stars)
            alone &= q.star == p.star || std::hypot(q.x - p.x, q.y - p.y) > 6;
        if (alone)
            return &p;
    }
    return nullptr;
}

bool lit(const host_frame& f, int x, int y)
{
    if (x < 0 || y < 0 || x >= f.width || y >= f.height)
        return false;
    // The palette entry decides, as a nonzero colour number can still be shown as black.
    return f.palette[f.pixels[static_cast<std::size_t>(y) * f.width + x]] != 0;
}
