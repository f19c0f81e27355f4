// Whole runs of halvorin showing the Sun, the Moon and the planets: on VGA,
// SVGA and EGA each body's glyph and label stand where its frozen position
// (worked through independently of the program) and an independent
// reckoning of altitude and azimuth put them; the sky brightens with the
// Sun's altitude in twilight; the plan view has the Sun in the centre.
#include "planetarium/layers/body_symbols.h"
#include "planetarium/tests/support/body_reference.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/work_folder.h"
#include "planetarium/view/body_positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace sky_runs;

// The first place of the table (New York, 40.75 N, 74.0 W, five hours
// behind Greenwich) at a local moment without daylight saving, with a view.
sky_moment new_york(int year, int month, int day, int hour, int minute, double azimuth = 180.0,
                    double elevation = 45.0, double zoom = 10.0)
{
    return {40.75, 74.0, 5.0, year, month, day, hour, minute, azimuth, elevation, zoom};
}

// Nothing on the sky but the bodies.
viewing_state bodies_only_state(const sky_moment& m)
{
    viewing_state s = stars_only_state(m);
    s.star_level = 0;
    s.planets_on = 1;
    return s;
}

int pixel(const host_frame& f, int x, int y)
{
    if (x < 0 || y < 0 || x >= f.width || y >= f.height)
        return -1;
    return f.pixels[static_cast<std::size_t>(y * f.width + x)];
}

const body_formula_case* frozen_case(int year, int month, int day, int hour)
{
    for (const body_formula_case& c : body_formula_cases)
        if (c.year == year && c.month == month && c.day == day && c.hour == hour)
            return &c;
    return nullptr;
}

struct ra_dec {
    double ra_h, dec_deg;
};
ra_dec ra_dec_of(star_point p)
{
    const double n = std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z);
    return {std::atan2(double(p.y), double(p.x)) / deg / 15.0, std::asin(p.z / n) / deg};
}
enu horizon_of(star_point p, const sky_moment& when)
{
    const ra_dec d = ra_dec_of(p);
    return horizon_vector(d.ra_h, d.dec_deg, when);
}

// The glyph a body shows at zoom 10 (the Moon's by its phase), and the
// cells of it that Jupiter's grey spot covers.
int glyph_of(int body, double planet_day)
{
    constexpr int moon_by_phase[4] = {169, 178, 172, 175};
    switch (body) {
        case BODY_SUN:
            return 169;
        case BODY_MOON:
            return moon_by_phase[moon_phase(planet_day)];
        case BODY_VENUS:
        case BODY_MARS:
        case BODY_JUPITER:
            return 135;
        case BODY_SATURN:
            return 136;
        default:
            return 179;
    }
}

screen_pos ink_offset(int body, int glyph)
{
    if (body != BODY_JUPITER)
        return glyph_ink_offset(glyph);
    double sx = 0, sy = 0;
    int n = 0;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if ((big_font[static_cast<std::size_t>(8 * glyph + r)] & (0x80 >> c)) &&
                !((c == 2 || c == 3) && (r == 2 || r == 3))) {
                sx += c;
                sy += r;
                ++n;
            }
    return {sx / n - 4.0, sy / n - 4.0};
}

class body_sky_run : public in_work_folder {
protected:
    body_sky_run() : in_work_folder("bodies") {}
    host_frame run_frame(const char* kind_letter, const char* adapter, const viewing_state& state)
    {
        return run_with_slot(dir, kind_letter, adapter, state, "12000 key q\n");
    }
};

// The glyph's ink centre near p and its colour; count 0 when only sky.
struct ink_found {
    screen_pos centre{};
    int ink = -1;
    bool found = false;
};
ink_found ink_near(const host_frame& f, screen_pos p)
{
    ink_found out;
    out.found = ink_centre(f, p, out.centre, out.ink);
    return out;
}

TEST_F(body_sky_run, EachBodyStandsWhereItsFrozenPositionPutsIt)
{
    struct moment {
        int year, month, day, hour;  // UT of the frozen positions
        int local_year, local_month, local_day, local_hour;
    } moments[] = {{2000, 1, 1, 0, 1999, 12, 31, 19},
                   {2000, 3, 10, 17, 2000, 3, 10, 12},
                   {2000, 3, 20, 17, 2000, 3, 20, 12},
                   {2000, 5, 5, 8, 2000, 5, 5, 3}};
    int checked[BODY_COUNT] = {};
    for (const moment& m : moments) {
        const body_formula_case* c = frozen_case(m.year, m.month, m.day, m.hour);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->moon_checked);
        sky_moment when = new_york(m.local_year, m.local_month, m.local_day, m.local_hour, 0);
        for (int b = 0; b < BODY_COUNT; ++b) {
            if (b == BODY_EARTH)
                continue;
            const enu h = horizon_of(c->points[b], when);
            const double alt = std::asin(h.u) / deg, az = std::atan2(h.e, h.n) / deg;
            if (alt < 3.0)
                continue;
            // Another body of the same colour close by would share the box.
            bool crowded = false;
            for (int o = 0; o < BODY_COUNT; ++o)
                if (o != b && o != BODY_EARTH && body_colours[o] == body_colours[b] &&
                    dot(h, horizon_of(c->points[o], when)) > std::cos(4.0 * deg))
                    crowded = true;
            if (crowded)
                continue;
            SCOPED_TRACE(testing::Message() << "body " << b << " on " << m.year << "-" << m.month);
            // The view a little beside and below the body, so it is off centre.
            when.view_azimuth = std::fmod(az + 368.0, 360.0);
            when.view_elevation = std::fmax(0.0, alt - 5.0);
            viewing_state s = bodies_only_state(when);
            const ra_dec d = ra_dec_of(c->points[b]);
            for (const kind_case& k : kinds) {
                SCOPED_TRACE(k.letter);
                s.planet_labels_on = 0;
                const host_frame f = run_frame(k.letter, k.adapter, s);
                ASSERT_GT(f.width, 0);
                ASSERT_EQ(disp.screen_kind, k.kind);
                const screen_pos p = predicted(d.ra_h, d.dec_deg, when, k.kind);
                ASSERT_TRUE(p.x > 16 && p.y > 16 && p.x < f.width - 16 && p.y < f.height - 16);
                // The glyph's ink, in the body's colour (the EGA's pixel
                // values are its palette's, not the colour numbers).
                const ink_found ink = ink_near(f, p);
                ASSERT_TRUE(ink.found) << "nothing near " << p.x << "," << p.y;
                EXPECT_TRUE(k.kind == SCREEN_EGA || ink.ink == body_colours[b]) << ink.ink;
                const screen_pos off = ink_offset(b, glyph_of(b, sky.planet_day));
                EXPECT_NEAR(ink.centre.x - off.x, p.x, 2.0);
                EXPECT_NEAR(ink.centre.y - off.y, p.y, 2.0);
                // The label: three small letters from 10 pixels left of the
                // body and 4 below it.
                s.planet_labels_on = 1;
                const host_frame labelled = run_frame(k.letter, k.adapter, s);
                int changed = 0;
                for (int y = 4; y < 9; ++y)
                    for (int x = -10; x < 8; ++x) {
                        const int px = static_cast<int>(p.x) + x, py = static_cast<int>(p.y) + y;
                        changed += pixel(labelled, px, py) != pixel(f, px, py);
                    }
                EXPECT_GE(changed, 8) << "label of " << body_names[b];
                ++checked[b];
            }
        }
    }
    for (int b = 0; b < BODY_COUNT; ++b)
        EXPECT_TRUE(b == BODY_EARTH || checked[b] > 0) << "body " << b << " was never up";
}

TEST_F(body_sky_run, TwilightFollowsTheSunsAltitude)
{
    // New York on the last evening of 1999: the frozen Sun of 2000 January 1,
    // 0:00 UT (19:00 there) moves less than 0.2 degrees in the four hours
    // before it.
    const body_formula_case* c = frozen_case(2000, 1, 1, 0);
    ASSERT_NE(c, nullptr);
    int levels_seen = 0, last_level = -1;
    for (int minutes = 15 * 60; minutes <= 19 * 60; minutes += 20) {
        const sky_moment when = new_york(1999, 12, 31, minutes / 60, minutes % 60);
        const double s = horizon_of(c->points[BODY_SUN], when).u;
        bool near_step = false;
        for (double step : {0.1, 0.05, 0.0, -0.05, -0.31})
            near_step = near_step || std::fabs(s - step) < 0.005;
        if (near_step)
            continue;
        const int level = s > 0.1     ? 12
                          : s > 0.05  ? 11
                          : s > 0.0   ? 10
                          : s > -0.05 ? 9
                          : s > -0.31 ? 8
                                      : 0;
        // At night the Moon of that evening is below the horizon until late.
        if (level == 0) {
            ASSERT_LT(horizon_of(c->points[BODY_MOON], when).u, 0.1);
        }
        viewing_state state = bodies_only_state(when);
        state.Twilight = 1;
        const host_frame f = run_frame("v", "vga", state);
        ASSERT_GT(f.width, 0);
        const std::uint32_t rgb = f.palette[f.pixels[0]];
        const std::uint32_t grey = static_cast<std::uint32_t>((level << 2) | (level >> 4));
        EXPECT_EQ(rgb, grey << 16 | grey << 8 | grey) << minutes / 60 << ":" << minutes % 60;
        if (level != last_level)
            ++levels_seen;
        last_level = level;
    }
    EXPECT_GE(levels_seen, 5);
}

TEST_F(body_sky_run, ThePlanHasTheSunInTheCentreAndThePlanetsAtZoomPixelsAUnit)
{
    viewing_state s = bodies_only_state(new_york(2000, 5, 5, 3, 0, 180.0, 45.0, 40.0));
    s.view_mode = 0x41;
    s.planet_labels_on = 0;
    for (const kind_case& k : kinds) {
        SCOPED_TRACE(k.letter);
        const host_frame f = run_frame(k.letter, k.adapter, s);
        ASSERT_GT(f.width, 0);
        const display_geometry& g = geometry_of(k.kind);
        const screen_pos centre = {double(g.centre_x - g.window_x),
                                   double(g.centre_y - g.window_y)};
        const ink_found sun = ink_near(f, centre);
        ASSERT_TRUE(sun.found);
        const screen_pos off = glyph_ink_offset(169);
        EXPECT_NEAR(sun.centre.x - off.x, centre.x, 1.0);
        EXPECT_NEAR(sun.centre.y - off.y, centre.y, 1.0);
        // Mars at its distance from the Sun, 40 pixels an astronomical unit.
        const float* mars = solar.kept.angles[BODY_MARS];
        const double r = 40.0 * mars[2] * std::cos(mars[0]);
        EXPECT_GT(r, 40.0 * 1.3);
        const screen_pos at = {centre.x + r * std::cos(mars[1]), centre.y - r * std::sin(mars[1])};
        const ink_found red = ink_near(f, at);
        ASSERT_TRUE(red.found);
        const screen_pos disc = glyph_ink_offset(135);
        EXPECT_NEAR(red.centre.x - disc.x, at.x, 1.5);
        EXPECT_NEAR(red.centre.y - disc.y, at.y, 1.5);
        EXPECT_EQ(solar.body_screen[BODY_MOON].y, 1000);
    }
}

}  // namespace
