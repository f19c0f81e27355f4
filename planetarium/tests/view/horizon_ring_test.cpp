// The horizon ring from its basis: the worked example of the axis basis,
// and for real observer frames every point on the horizon at its azimuth.
#include "planetarium/view/horizon_ring.h"

#include "planetarium/sky/observer_frames.h"
#include "planetarium/state/state.h"
#include "planetarium/view/sky_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(HorizonRing, AxisBasisGivesTheAxes)
{
    reset_state();
    horizon.north[2] = 16380;
    horizon.east[0] = 16380;
    build_horizon_ring(horizon.north, horizon.east, horizon.ring);
    struct point_case {
        int k;
        star_point want;
    } cases[] = {{0, {0, 0, 32760}},
                 {36, {32760, 0, 0}},
                 {72, {0, 0, -32760}},
                 {108, {-32760, 0, 0}},
                 {144, {0, 0, 32760}}};
    for (const point_case& c : cases) {
        EXPECT_EQ(horizon.ring[c.k].x, c.want.x) << c.k;
        EXPECT_EQ(horizon.ring[c.k].y, c.want.y) << c.k;
        EXPECT_EQ(horizon.ring[c.k].z, c.want.z) << c.k;
    }
}

double dot(star_point p, vec3 v)
{
    return p.x * double(v.x) + p.y * double(v.y) + p.z * double(v.z);
}

// Frames of real places and times: each point lies on the horizon (altitude
// 0 within 0.05 degrees) at azimuth 2.5 k (within the chord table's 0.9
// degrees), at length 32760 within half a percent.
TEST(HorizonRing, PointsLieOnTheHorizonAtTheirAzimuths)
{
    const struct frame_case {
        float latitude;
        double sidereal_angle;
    } cases[] = {{52.5f, 0.3}, {-34.9f, 2.0}, {0.0f, 4.1}, {89.0f, 5.5}, {-89.5f, 1.0}};
    for (const frame_case& c : cases) {
        reset_state();
        const horizon_frame h = horizon_frame_of_date(c.sidereal_angle, c.latitude);
        frames.north_point = h.north_point;
        frames.east_point = h.east_point;
        update_horizon_ring();
        for (int k = 0; k < HORIZON_POINTS; ++k) {
            const star_point p = horizon.ring[k];
            const double len = std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z);
            EXPECT_NEAR(len, 32760.0, 32760.0 * 0.005) << k;
            EXPECT_NEAR(std::asin(dot(p, h.zenith) / len) * 180.0 / M_PI, 0.0, 0.05) << k;
            const double az =
                std::atan2(dot(p, h.east_point), dot(p, h.north_point)) * 180.0 / M_PI;
            EXPECT_NEAR(std::remainder(az - 2.5 * k, 360.0), 0.0, 0.9)
                << "latitude " << c.latitude << " point " << k;
        }
    }
}

// The frame update rebuilds the ring with the horizon frame, only while the
// horizon is on.
TEST(HorizonRing, RebuiltByTheFrameUpdateWhileTheHorizonIsOn)
{
    for (int on = 0; on < 2; ++on) {
        reset_state();
        vs.year = 2000;
        vs.latitude = 40.0f;
        vs.horizon_on = static_cast<std::uint8_t>(on);
        pass.recompute_frames = 1;
        pass.frame_update_level = 2;
        update_frames();
        const float n[3] = {frames.north_point.x, frames.north_point.y, frames.north_point.z};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(horizon.north[i], on ? static_cast<std::int16_t>(n[i] * 16380.0f) : 0);
        EXPECT_EQ(horizon.ring[0].z, on ? static_cast<std::int16_t>(2 * horizon.north[2]) : 0);
    }
}

}  // namespace
