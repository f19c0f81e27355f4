// Observer frames: view axes, precession switch, projection factors and
// depth limits, and altitudes and azimuths of stars against PyEphem.
#include <gtest/gtest.h>

#include <cmath>

#include "planetarium/sky/observer_frames.h"
#include "planetarium/sky/precession.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/sky/sky_constants.h"
#include "planetarium/tests/support/sky_reference.h"

namespace {

// Used where an axis should be a plain copy or sign change of another, so a tolerance would hide a
// real difference. Zero and minus zero still compare equal.
bool exactly(vec3 a, vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
vec3 negated(vec3 a) { return vec3_make(-a.x, -a.y, -a.z); }
// The products are formed in double, so that rounding in the sum does not eat into the 1e-6
// tolerances.
double dot(vec3 a, vec3 b) { return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z; }

const horizon_frame sample = horizon_frame_of_date(1.234, 47.5f);

TEST(HorizonFrame, IsAnOrthonormalRightHandedFrame)
{
    EXPECT_NEAR(dot(sample.zenith, sample.zenith), 1.0, 1e-6);
    EXPECT_NEAR(dot(sample.north_point, sample.east_point), 0.0, 1e-6);
    EXPECT_NEAR(dot(sample.zenith, sample.north_point), 0.0, 1e-6);
    // The north point leans toward the pole by the colatitude.
    EXPECT_NEAR(sample.north_point.z, std::cos(47.5 * M_PI / 180.0), 1e-6);
    EXPECT_NEAR(sample.zenith.z, std::sin(47.5 * M_PI / 180.0), 1e-6);
    // east = north x zenith seen from above: looking north, east is on the right.
    const vec3 n = sample.north_point, z = sample.zenith;
    // The length and right-angle checks above would also pass for a mirrored frame. Here the
    // mirrored one gives -1 instead of 1.
    const vec3 cross =
        vec3_make(n.y * z.z - n.z * z.y, n.z * z.x - n.x * z.z, n.x * z.y - n.y * z.x);
    EXPECT_NEAR(dot(cross, sample.east_point), 1.0, 1e-6);
}

TEST(ViewAxes, LookingNorthAtTheHorizon)
{
    const view_axes v = view_axes_for(sample, 0.0f, 0.0f, false, false);
    // With both angles 0 the centre and the heading must come out as the north point without any
    // rounding, while up is allowed a small error.
    EXPECT_TRUE(exactly(v.centre, sample.north_point));
    EXPECT_TRUE(exactly(v.left, negated(sample.east_point)));
    EXPECT_TRUE(exactly(v.heading, sample.north_point));
    EXPECT_NEAR(v.up.x, sample.zenith.x, 1e-7);
    EXPECT_NEAR(v.up.y, sample.zenith.y, 1e-7);
    EXPECT_NEAR(v.up.z, sample.zenith.z, 1e-7);

    // The screen x row is +sx times the east point: east to the right.
    const projection_setup p = compute_projection(v.left, v.up, v.centre, projection_inputs{});
    // The first row is the left axis negated and scaled by 4800, the scale the default inputs
    // give. The conversion drops the fraction, so the expected value uses trunc and not round.
    EXPECT_EQ(p.view_matrix[0], static_cast<int16_t>(std::trunc(4800.0 * sample.east_point.x)));
    EXPECT_EQ(p.view_matrix[1], static_cast<int16_t>(std::trunc(4800.0 * sample.east_point.y)));

    // Mirroring turns the left axis round, which puts east on the left of the screen.
    const view_axes mirrored = view_axes_for(sample, 0.0f, 0.0f, true, false);
    EXPECT_TRUE(exactly(mirrored.left, sample.east_point));
}

TEST(ViewAxes, LookingUpPutsTheAzimuthAtTheBottom)
{
    // Straight up, the centre no longer tells which way the view is turned, so the heading must
    // come from the azimuth. Up is the reverse of it, which puts east, azimuth 90, at the bottom
    // of the screen.
    const view_axes v = view_axes_for(sample, 90.0f, 90.0f, false, false);
    EXPECT_NEAR(v.centre.x, sample.zenith.x, 1e-7);
    EXPECT_NEAR(v.centre.y, sample.zenith.y, 1e-7);
    EXPECT_NEAR(v.centre.z, sample.zenith.z, 1e-7);
    EXPECT_TRUE(exactly(v.heading, sample.east_point));
    EXPECT_TRUE(exactly(v.up, negated(sample.east_point)));
    // The date frame keeps its heading negated.
    const view_axes of_date = view_axes_for(sample, 90.0f, 90.0f, false, true);
    // With the last argument set only the sign of heading differs; up must not follow it, or the
    // picture would turn over.
    EXPECT_TRUE(exactly(of_date.heading, negated(sample.east_point)));
    EXPECT_TRUE(exactly(of_date.up, v.up));
}

TEST(ViewAxes, AxesAreOrthonormalForAnyDirection)
{
    for (float d : {0.0f, 33.0f, 180.0f, 271.5f, 359.0f})
        for (float e : {0.0f, 12.5f, 45.0f, 89.0f}) {
            const view_axes v = view_axes_for(sample, d, e, false, false);
            EXPECT_NEAR(dot(v.centre, v.up), 0.0, 1e-6);
            EXPECT_NEAR(dot(v.centre, v.left), 0.0, 1e-6);
            EXPECT_NEAR(dot(v.left, v.up), 0.0, 1e-6);
            // The sine of the elevation is the part of the centre along the zenith, which ties the
            // axes to the requested direction and not just to one another.
            EXPECT_NEAR(dot(v.centre, sample.zenith), std::sin(e * M_PI / 180.0), 1e-6);
        }
}

TEST(HorizonFrame, PrecessedOnlyBeyondAQuarterCentury)
{
    const horizon_frame date = horizon_frame_of_date(0.5, 40.0f);
    // The third argument is in centuries from 2000. At 0.2 the frame must be the unprecessed one
    // bit for bit, and at 0.26, just past the quarter century, it must equal precess_vector
    // applied with the same positive interval.
    const horizon_frame at_2020 = horizon_frame_in_catalogue(0.5, 40.0f, 0.2, 1);
    EXPECT_TRUE(exactly(at_2020.zenith, date.zenith));
    const horizon_frame at_2026 = horizon_frame_in_catalogue(0.5, 40.0f, 0.26, 1);
    vec3 expected;
    precess_vector(expected, date.zenith, 0.26);
    EXPECT_TRUE(exactly(at_2026.zenith, expected));
    // Without this line the test would also pass if precession did nothing.
    EXPECT_FALSE(exactly(at_2026.zenith, date.zenith));
    // The last argument 0 switches precession off even at three centuries, far beyond the
    // threshold.
    const horizon_frame switched_off = horizon_frame_in_catalogue(0.5, 40.0f, 3.0, 0);
    EXPECT_TRUE(exactly(switched_off.east_point, date.east_point));
}

// An identity view: left = -x, up = -y, centre = +z, so the factors on the
// diagonal are the scales themselves.
projection_setup identity_projection(float zoom, uint8_t kind, float aspect = 1.0f,
                                     uint8_t printer = 0)
{
    // zoom_scale is a separate input that goes with zoom, 1 at zoom 10, so both are set together
    // here.
    projection_inputs in;
    in.zoom = zoom;
    in.zoom_scale = zoom * 0.1f;
    in.aspect_factor = aspect;
    in.screen_kind = kind;
    in.printer_type = printer;
    return compute_projection(vec3_make(-1, 0, 0), vec3_make(0, -1, 0), vec3_make(0, 0, 1), in);
}

TEST(Projection, ScalesAndDepthLimitsByScreenKindAndZoom)
{
    // The x scale is 480 times the zoom, so 12.5 gives 6000. In the flat form, which zoom 65 does
    // not use yet and 65.5 does, it is 240 times the zoom: 65.5 gives 15720 and 130 gives 31200,
    // where 480 would pass the 16-bit range. The y scale shrinks by screen kind in both forms, on
    // CGA from 4800 to 2000 and from 15720 to 6550.
    struct Case {
        uint8_t kind;
        float zoom;
        int sx, sy, depth, depth_lines, flat;
    } cases[] = {
        {SCREEN_VGA, 10.0f, 4800, 4800, 2563, 0, 0},
        {SCREEN_SVGA, 10.0f, 4800, 4800, 0, 0, 0},
        {SCREEN_SVGA, 12.5f, 6000, 6000, 2563, 1028, 0},
        {SCREEN_SVGA, 22.5f, 10800, 10800, 11585, 10963, 0},
        {SCREEN_EGA, 10.0f, 4800, 3503, 2563, 0, 0},
        {SCREEN_CGA, 10.0f, 4800, 2000, 2563, 0, 0},
        {SCREEN_HERCULES, 10.0f, 4800, 3093, 2563, 0, 0},
        {SCREEN_VGA, 24.0f, 11520, 11520, 13622, 11585, 0},
        {SCREEN_VGA, 8.5f, 4080, 4080, 0, 0, 0},
        {SCREEN_VGA, 65.0f, 31200, 31200, 15998, 15699, 0},
        {SCREEN_VGA, 65.5f, 15720, 15720, 16003, 15710, 1},
        {SCREEN_CGA, 65.5f, 15720, 6550, 16003, 15710, 1},
        {SCREEN_VGA, 130.0f, 31200, 31200, 16287, 16212, 1},
        {SCREEN_SVGA, 130.0f, 31200, 31200, 16232, 16212, 1},
    };
    for (const Case& c : cases) {
        const projection_setup p = identity_projection(c.zoom, c.kind);
        EXPECT_EQ(p.view_matrix[0], c.sx) << int(c.kind) << " zoom " << c.zoom;
        EXPECT_EQ(p.view_matrix[4], c.sy) << int(c.kind) << " zoom " << c.zoom;
        // The depth row keeps its own scale of 32760 whatever the zoom or screen kind.
        EXPECT_EQ(p.view_matrix[8], 32760) << int(c.kind) << " zoom " << c.zoom;
        EXPECT_EQ(p.view_matrix[1], 0);
        // The depth limits depend on the screen kind as well as the zoom: at zoom 10 VGA has a
        // limit of 2563 and SVGA none. The limit for lines is never above the other one in these
        // rows.
        EXPECT_EQ(p.depth_limit, c.depth) << int(c.kind) << " zoom " << c.zoom;
        EXPECT_EQ(p.depth_limit_lines, c.depth_lines) << int(c.kind) << " zoom " << c.zoom;
        EXPECT_EQ(p.flat_projection, c.flat) << int(c.kind) << " zoom " << c.zoom;
    }
}

TEST(Projection, AspectAndTruncationTowardZero)
{
    projection_inputs in;
    // The factor is 0.8125, which makes the y scale 4800 x 0.8125 = 3900 and leaves x alone.
    in.aspect_factor = 13000 / 16000.0f;
    const projection_setup p =
        compute_projection(vec3_make(0.3f, -0.5f, 0.1f), vec3_make(-0.25f, 0.75f, 0.0001f),
                           vec3_make(0.5f, -0.5f, 0.7f), in);
    // The left and up rows are stored with their sign reversed, 0.3 x 4800 giving -1440, while the
    // centre row further down keeps its sign.
    EXPECT_EQ(p.view_matrix[0], -1440);
    EXPECT_EQ(p.view_matrix[1], 2400);
    EXPECT_EQ(p.view_matrix[2], -480);
    EXPECT_EQ(p.view_matrix[3], 975);    // 0.25 x 3900
    EXPECT_EQ(p.view_matrix[4], -2925);  // -0.75 x 3900
    EXPECT_EQ(p.view_matrix[5], 0);      // -0.39 truncates to 0
    EXPECT_EQ(p.view_matrix[6], 16380);
    EXPECT_EQ(p.view_matrix[7], -16380);
    // The product is about 22931.9996, so rounding to nearest would give 22932.
    EXPECT_EQ(p.view_matrix[8], 22931);  // 0.7f lies just below 0.7
}

TEST(Projection, FactorsSaturateInsteadOfWrapping)
{
    // At the widest aspect (1.25) the y scale passes 32767 from zoom 54.6 to 65.
    const projection_setup wide = identity_projection(60.0f, SCREEN_VGA, 1.25f);
    EXPECT_EQ(wide.view_matrix[0], 28800);
    // 60 x 480 x 1.25 is 36000. Wrapped into 16 bits it would turn into -29536 and flip the
    // picture, so it stops at the limit.
    EXPECT_EQ(wide.view_matrix[4], 32767);
    projection_inputs in;
    in.zoom = 60.0f;
    in.zoom_scale = 6.0f;
    in.aspect_factor = 1.25f;
    const projection_setup flipped =
        compute_projection(vec3_make(1, 0, 0), vec3_make(0, 1, 0), vec3_make(0, 0, -1), in);
    // The negative limit is -32767, not -32768, so the range is the same on both sides. The depth
    // factor, at -32760, stays within it.
    EXPECT_EQ(flipped.view_matrix[4], -32767);
    EXPECT_EQ(flipped.view_matrix[8], -32760);
    // A printing zoom of 200 in the flat form: 48000 in both scales.
    const projection_setup print = identity_projection(200.0f, SCREEN_VGA, 1.0f, 3);
    EXPECT_EQ(print.view_matrix[0], 32767);
    EXPECT_EQ(print.view_matrix[4], 32767);
    EXPECT_EQ(print.flat_projection, 1);
}

TEST(Projection, PrintingLiftsTheDepthLimits)
{
    // The same zoom without a printer type gives limits of 16287 and 16212, so the zeros come from
    // printing alone.
    const projection_setup p = identity_projection(130.0f, SCREEN_VGA, 1.0f, 1);
    EXPECT_EQ(p.depth_limit, 0);
    EXPECT_EQ(p.depth_limit_lines, 0);
}

vec3 star_vector(double ra_hours, double dec_deg)
{
    // One hour of right ascension is 15 degrees. x points to right ascension 0 on the equator and
    // z to the north pole.
    const double a = ra_hours * 15.0 * M_PI / 180.0, d = dec_deg * M_PI / 180.0;
    return vec3_make(float(std::cos(d) * std::cos(a)), float(std::cos(d) * std::sin(a)),
                     float(std::sin(d)));
}

// Angle between two directions, insensitive to their lengths.
double angle_arcmin(vec3 a, vec3 b)
{
    const vec3 c = vec3_make(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    // An arc cosine would be poor here: at 2 arcminutes the cosine differs from 1 by about 1.7e-7,
    // close to the step of a float. The atan2 of sine and cosine stays accurate for small angles.
    return std::atan2(std::sqrt(dot(c, c)), dot(a, b)) * deg_per_rad * 60.0;
}

double separation_arcmin(double alt1, double az1, double alt2, double az2)
{
    const double r = M_PI / 180.0;
    // Comparing directions instead of the two angles keeps azimuth errors in proportion near the
    // zenith, and 359.9 against 0.1 counts as 0.2 degrees, not 359.8.
    const double c = std::sin(alt1 * r) * std::sin(alt2 * r) +
                     std::cos(alt1 * r) * std::cos(alt2 * r) * std::cos((az1 - az2) * r);
    // Rounding can push the cosine slightly past 1, where acos returns NaN, so it is clamped
    // first.
    return std::acos(std::min(1.0, std::max(-1.0, c))) / r * 60.0;
}

TEST(ObserverFrames, AltitudeAndAzimuthOfKnownStars)
{
    for (const altaz_case& c : altaz_cases) {
        observer_place place;
        place.latitude = float(c.latitude);
        // Longitude is positive to the west, matching the sign that decode_location gives.
        place.longitude = float(c.longitude_west);
        place.time_zone = float(c.zone);
        place.dst_on = uint8_t(c.dst);
        // The rule follows the hemisphere, 2 in the south and 1 in the north, and is 0 when the
        // case has no daylight saving.
        place.dst_rule = c.dst ? (c.latitude < 0 ? 2 : 1) : 0;
        // Month and day go in unchanged, so the reference table has to count them from 0 as
        // shown_time does.
        const shown_time t{int16_t(c.year), int16_t(c.month), int16_t(c.day), int16_t(c.hour),
                           float(c.minute)};
        const sky_time s = compute_sky_time(t, place);
        // The stars stay in catalogue coordinates and the horizon is brought to them, so one frame
        // serves for altitude, azimuth and the view below.
        const horizon_frame h =
            horizon_frame_in_catalogue(s.sidereal_angle, place.latitude, s.centuries, 1);
        const vec3 star = star_vector(c.ra_hours, c.dec_deg);
        const double alt = std::asin(std::min(1.0, dot(star, h.zenith))) * deg_per_rad;
        // Azimuth runs from north through east: a star due east has a north part of 0 and gives
        // 90. atan2 returns -180 to 180, so western stars come out negative and need the full turn
        // added.
        double az = std::atan2(dot(star, h.east_point), dot(star, h.north_point)) * deg_per_rad;
        if (az < 0)
            az += 360.0;
        EXPECT_LT(separation_arcmin(alt, az, c.alt_deg, c.az_deg), 2.0)
            << c.place << " " << c.year << " " << c.star << ": alt " << alt << " az " << az;

        // Aiming the view at the reference altitude and azimuth finds the star.
        const view_axes v = view_axes_for(h, float(c.az_deg), float(c.alt_deg), false, false);
        EXPECT_LT(angle_arcmin(v.centre, star), 2.0) << c.place << " " << c.star;
    }
}

}  // namespace
