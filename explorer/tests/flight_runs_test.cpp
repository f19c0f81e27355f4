// Scripted runs of the whole program: after a flight to the Sun, to the
// nearest star and to a star from the picker, and after an exploring leg,
// the viewer is where the catalogue, worked through here in doubles, puts
// it, and the last frame shows the star it came to at the centre; a click
// on a star turns the view to it; flights draw at the host's pace; the keys
// that stop motions end automatic flight and exploring; closing the window
// ends a flight at once.
#include "explorer/star_catalogue.h"
#include "explorer/state.h"

#include "program_run.h"
#include "sky_truth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double au_ly = 1 / 63279.5;
constexpr double pi = 3.14159265358979323846;

struct ly3 {
    double x, y, z;
};

// The catalogue's units are 1/256 light year, read through the divisor
// 2147483640 rather than 2^31: a star lies a few parts in 10^9 farther out
// than 1/256 ly a unit would put it, an au at 5000 ly.
ly3 star_ly(int k)
{
    const double to_ly = ly_per_unit / 2147483640.0;
    return {star_catalogue.x[k] * to_ly, star_catalogue.y[k] * to_ly, star_catalogue.z[k] * to_ly};
}

ly3 in_ly(dpoint3 p) { return {p.x * ly_per_unit, p.y * ly_per_unit, p.z * ly_per_unit}; }

double length(ly3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
ly3 minus(ly3 a, ly3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Degrees between the view axis and the direction from p to q.
double off_axis_deg(const view_frame& f, ly3 p, ly3 q)
{
    const ly3 d = minus(q, p);
    const double c = (d.x * f.forward.x + d.y * f.forward.y + d.z * f.forward.z) / length(d);
    return std::acos(std::min(1.0, c)) * 180 / pi;
}

void expect_near(ly3 got, ly3 want, double tolerance_ly)
{
    EXPECT_NEAR(got.x, want.x, tolerance_ly);
    EXPECT_NEAR(got.y, want.y, tolerance_ly);
    EXPECT_NEAR(got.z, want.z, tolerance_ly);
}

// The star nearest p among those with y above `min_y` (all of them ahead
// when looking along +y from below).
int nearest_star(ly3 p)
{
    int best = -1;
    double best_d = 1e300;
    for (int k = 0; k < catalogue_stars; ++k) {
        const double d = length(minus(star_ly(k), p));
        if (d < best_d && star_ly(k).y > p.y) {
            best_d = d;
            best = k;
        }
    }
    return best;
}

// The frames from `from_ms` on that show the viewer somewhere new.
std::vector<recorded_frame> moves_after(const program_run& r, std::uint64_t from_ms)
{
    std::vector<recorded_frame> out;
    dpoint3 last{};
    bool first = true;
    for (const recorded_frame& f : r.frames) {
        if (f.ms < from_ms) {
            last = f.position;
            first = false;
            continue;
        }
        if (first || dpoint3_equal(f.position, last) == 0)
            out.push_back(f);
        last = f.position;
        first = false;
    }
    return out;
}

// A star 1 au straight ahead lights the centre, give or take the pixel or
// two its direction is off the axis after a turn to within 0.1 degree.
bool lit_near_centre(const host_frame& f)
{
    for (int y = 238; y <= 242; ++y)
        for (int x = 318; x <= 322; ++x)
            if (lit(f, x, y))
                return true;
    return false;
}

// The stars of the independent projection from (0, -viewer_ly, 0) with the
// start frame are lit where it puts them (to a pixel), all but the few a
// title covers; the menu and the status lines are left out.
void expect_stars_seen_from(const host_frame& f, double viewer_ly, bool form_386, int stars)
{
    int checked = 0, found = 0;
    for (const predicted_star& p : predict_stars(viewer_ly, form_386, stars, 240, 480, 480)) {
        if (!p.sure || (p.x < 82 && p.y < 162) || p.y >= 472 - 8 * 7)
            continue;
        ++checked;
        bool lit_here = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                lit_here |= lit(f, static_cast<int>(std::lround(p.x)) + dx,
                                static_cast<int>(std::lround(p.y)) + dy);
        found += lit_here ? 1 : 0;
    }
    EXPECT_GT(checked, 50);
    EXPECT_GE(found, checked * 9 / 10);
}

const ly3 far_out{0, -25000, 0};  // where 'x' flies from the start

TEST(FlightRuns, ToTheSunInSmoothFrameByFrameAtTheHostsPace)
{
    const program_run r = run_program("200 text x\n600 key ins\n1000 text S\n3000 close\n");
    const std::vector<recorded_frame> flight = moves_after(r, 1000);
    ASSERT_EQ(flight.size(), 20u);
    for (std::size_t i = 0; i < flight.size(); ++i) {
        SCOPED_TRACE(i);
        // Straight along +y to 1 au short of the Sun, in equal steps.
        const double y = -25000 + (i + 1) * (25000 - au_ly) / 20;
        expect_near(in_ly(flight[i].position), {0, y, 0}, 1e-6);
        if (i > 0) {
            EXPECT_EQ(flight[i].ms - flight[i - 1].ms, 50u);
        }
    }
    expect_near(in_ly(r.end_position), {0, -au_ly, 0}, 1e-9);
    EXPECT_EQ(r.end_frame.forward.y, 1.0);
    EXPECT_TRUE(lit_near_centre(r.last_picture));  // the Sun, 1 au ahead
    expect_stars_seen_from(r.last_picture, au_ly, true, 7780);
    EXPECT_EQ(r.exit_code, 0);
}

TEST(FlightRuns, The8086FormFliesOutAndBackToo)
{
    // Fast only there: no coprocessor for Smooth.
    const program_run r = run_program("200 text x\n600 text S\n1000 close\n", "8086");
    const std::vector<recorded_frame> moves = moves_after(r, 200);
    ASSERT_EQ(moves.size(), 2u);
    expect_near(in_ly(moves[0].position), far_out, 1e-6);
    expect_near(in_ly(r.end_position), {0, -au_ly, 0}, 1e-9);
    EXPECT_TRUE(lit_near_centre(r.last_picture));
    expect_stars_seen_from(r.last_picture, au_ly, false, 3003);
}

TEST(FlightRuns, ToTheNearestStar)
{
    const program_run r = run_program("200 text x\n600 text n\n1000 text N\n2000 close\n");
    const int k = nearest_star(far_out);
    ASSERT_GE(k, 0);
    const ly3 star = star_ly(k);
    const view_frame& f = r.end_frame;
    EXPECT_LT(off_axis_deg(f, far_out, star), 0.1);  // 'n' turned to it
    // 'N' ends 1 au short of it along the view axis.
    expect_near(
        in_ly(r.end_position),
        {star.x - f.forward.x * au_ly, star.y - f.forward.y * au_ly, star.z - f.forward.z * au_ly},
        1e-6);
    EXPECT_TRUE(lit_near_centre(r.last_picture));
}

TEST(FlightRuns, ToAStarFromThePicker)
{
    // The second of the brightest-from-the-Sun list.
    const int k = picker_lists[picker_columns[0].start + 1];
    ASSERT_LT(k, 3003);  // a named star
    const program_run r =
        run_program("200 text g\n400 key down\n600 key enter\n2000 close\n", "386");
    const ly3 star = star_ly(k);
    // The view is not turned: 1 au short along +y.
    expect_near(in_ly(r.end_position), {star.x, star.y - au_ly, star.z}, 1e-9);
    EXPECT_EQ(r.end_frame.forward.y, 1.0);
    EXPECT_TRUE(lit_near_centre(r.last_picture));
}

TEST(FlightRuns, AnExploringLegToTheNearestStarAhead)
{
    // One leg: the second 'e' is read when it is over.
    const program_run r = run_program("200 text x\n600 text e\n700 text e\n4000 close\n");
    const int k = nearest_star(far_out);
    const ly3 star = star_ly(k);
    const ly3 d = minus(star, far_out);
    const double s = (length(d) - au_ly) / length(d);
    expect_near(in_ly(r.end_position),
                {far_out.x + d.x * s, far_out.y + d.y * s, far_out.z + d.z * s}, 1e-6);
    EXPECT_LT(off_axis_deg(r.end_frame, in_ly(r.end_position), star), 0.2);  // facing it
    EXPECT_TRUE(lit_near_centre(r.last_picture));
}

TEST(FlightRuns, AClickOnAStarTurnsTheViewToIt)
{
    // A bright star clear of the others, the menu and the status lines, as
    // the independent projection places it from 1 au out.
    const std::vector<predicted_star> stars = predict_stars(au_ly, true, 7780, 240, 480, 480);
    const predicted_star* target = lone_star_in_view(stars);
    ASSERT_NE(target, nullptr);
    const int x = static_cast<int>(std::lround(target->x));
    const int y = static_cast<int>(std::lround(target->y));
    const program_run r = run_program("300 move " + std::to_string(x) + " " + std::to_string(y) +
                                      "\n500 down left\n520 up left\n2000 close\n");
    EXPECT_LT(off_axis_deg(r.end_frame, {0, -au_ly, 0}, star_ly(target->star)), 0.1);
    EXPECT_TRUE(lit_near_centre(r.last_picture));
}

TEST(FlightRuns, KeysThatStopMotionsEndAutomaticFlightAndExploring)
{
    struct Case {
        const char* name;
        const char* script;
        std::uint64_t still_from_ms;  // no move after this
    };
    const Case cases[] = {
        {"Space, then Esc", "200 key space\n800 key esc\n", 900},
        {"Space, then Space", "200 key space\n800 key space\n", 900},
        {"Space, then q", "200 key space\n800 text q\n", 900},
        {"e, then Esc after a leg", "200 text x\n600 text e\n700 key esc\n", 2500},
        {"e, then e after a leg", "200 text x\n600 text e\n700 text e\n", 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const program_run r = run_program(std::string(c.script) + "4000 close\n");
        EXPECT_GE(moves_after(r, 250).size(), 2u);  // it did move
        for (const recorded_frame& f : moves_after(r, c.still_from_ms))
            ADD_FAILURE() << "moved at " << f.ms << " ms";
        EXPECT_EQ(r.exit_code, 0);
    }
}

TEST(FlightRuns, ClosingTheWindowEndsAnAnimationAtOnce)
{
    struct Case {
        const char* name;
        const char* script;  // the animation starts at 1000 ms and would last a second or more
    };
    const Case cases[] = {
        {"a flight to the Sun", "200 text x\n600 key ins\n1000 text S\n"},
        {"a turn round", "600 key ins\n1000 text v\n"},
        {"a turn to the Sun behind", "200 text x\n400 text v\n600 key ins\n1000 text s\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const program_run r = run_program(std::string(c.script) + "1300 close\n4000 text q\n");
        int during = 0, after = 0;
        for (const recorded_frame& f : r.frames) {
            during += f.ms > 1000 && f.ms <= 1300 ? 1 : 0;
            after += f.ms > 1300 ? 1 : 0;
        }
        EXPECT_GE(during, 3);  // it was running
        EXPECT_LE(after, 2);   // the frame being drawn, the status lines after a flight
        EXPECT_LE(r.end_ms, 1300u + 100u);
        EXPECT_EQ(r.exit_code, 0);
    }
}

}  // namespace
