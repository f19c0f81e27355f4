// The rounding of computed directions into star points.
#include <gtest/gtest.h>

#include "planetarium/base/star_point.h"

namespace {

// Pins the integer results of two ways of making a star point. star_point_component and
// star_point_from_ra_dec_deg round to a whole unit, while star_point_truncated_from_ra_dec takes
// hours instead of degrees and drops the fraction. The same place on the sky, 45 degrees (3 hours)
// by 30, therefore has z 16380 by the first way and 16379 by the second, so the two can't be
// swapped.
TEST(StarPoint, FractionsFromHalfAHundredthUpRoundAway)
{
    struct row {
        double scaled;  // |c| x 32760
        int want;
    };
    // The step lies at .51, not .50: 100.509 stays 100 and 100.51 becomes 101, so ordinary
    // rounding to nearest would fail here.
    for (const row& r : {row{100.0, 100}, row{100.50, 100}, row{100.509, 100}, row{100.51, 101},
                         row{100.99, 101}, row{0.49, 0}, row{0.52, 1}, row{32760.0, 32760}}) {
        EXPECT_EQ(star_point_component(r.scaled / 32760.0), r.want) << r.scaled;
        EXPECT_EQ(star_point_component(-r.scaled / 32760.0), -r.want) << r.scaled;
    }
}

TEST(StarPoint, FromRightAscensionAndDeclination)
{
    struct row {
        double ra, dec;
        int x, y, z;
    };
    for (const row& r : {row{0, 0, 32760, 0, 0}, row{90, 0, 0, 32760, 0}, row{180, 0, -32760, 0, 0},
                         row{270, -90, 0, 0, -32760}, row{45, 30, 20061, 20061, 16380}}) {
        const star_point p = star_point_from_ra_dec_deg(r.ra, r.dec);
        EXPECT_EQ(p.x, r.x) << r.ra << " " << r.dec;
        EXPECT_EQ(p.y, r.y) << r.ra << " " << r.dec;
        EXPECT_EQ(p.z, r.z) << r.ra << " " << r.dec;
    }
}

// Typed and listed places are truncated, not rounded: 16379.99... stays
// 16379, 31643.7 stays 31643.
TEST(StarPoint, TruncatedFromHoursAndDegrees)
{
    struct row {
        double ra_hours, dec;
        int x, y, z;
    };
    // One hour is 15 degrees, whose y of 8478.9 stays 8478. For the last row -23164.8 becomes
    // -23164, so the cut is toward zero, not downward.
    for (const row& r : {row{0, 90, 0, 0, 32760}, row{6, 0, 0, 32760, 0}, row{1, 0, 31643, 8478, 0},
                         row{3, 30, 20061, 20061, 16379}, row{12, -45, -23164, 0, -23164}}) {
        const star_point p = star_point_truncated_from_ra_dec(r.ra_hours, r.dec);
        EXPECT_EQ(p.x, r.x) << r.ra_hours << " " << r.dec;
        EXPECT_EQ(p.y, r.y) << r.ra_hours << " " << r.dec;
        EXPECT_EQ(p.z, r.z) << r.ra_hours << " " << r.dec;
    }
}

}  // namespace
