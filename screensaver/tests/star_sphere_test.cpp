// The star sphere: its geometry, grey levels and animation step, checked
// against the orthographic projection of the catalogue directions worked out
// from right ascension and declination (the textbook formulas, not the
// program's view vectors).
#include <cmath>

#include "screensaver/data/bright_stars.h"
#include "screensaver/tests/saver_fixture.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double deg = pi / 180.0;

struct projected {
    double x, y;   // screen pixel, before truncation
    double front;  // cosine of the distance from the view centre
};

// Where star i appears when the view centre is at right ascension
// turn + 90 degrees and declination tilt, north up and east to the left.
projected project(int i, int turn_deg, int tilt_deg, int width, int height, int radius)
{
    const star_point& s = BrightStars[i];
    const double ra = std::atan2(s.y, s.x);
    const double dec = std::atan2(s.z, std::hypot(s.x, s.y));
    const double ra0 = (turn_deg + 90) * deg, dec0 = tilt_deg * deg;
    const double h = ra - ra0;
    const double xi = std::cos(dec) * std::sin(h);  // toward the east
    const double eta =
        std::cos(dec0) * std::sin(dec) - std::sin(dec0) * std::cos(dec) * std::cos(h);
    const double front =
        std::sin(dec0) * std::sin(dec) + std::cos(dec0) * std::cos(dec) * std::cos(h);
    return {width / 2 - radius * xi, height / 2 - radius * eta, front};
}

bool near(const projected& p, int x, int y)
{
    return std::fabs(p.x - (x + 0.5)) <= 1.5 && std::fabs(p.y - (y + 0.5)) <= 1.5;
}

using StarSphereTest = SaverTest;

TEST_F(StarSphereTest, RadiusFollowsTheSmallerSide)
{
    const struct {
        int width, height, radius;
    } cases[] = {{640, 480, 218}, {1024, 768, 349}, {800, 600, 272}, {480, 640, 218}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        win_start(c.width, c.height);
        TStarSphereWindow window(nullptr, star_sphere_name);
        EXPECT_EQ(window.ScreenWidth, c.width);
        EXPECT_EQ(window.ScreenHeight, c.height);
        EXPECT_EQ(window.Radius, c.radius);
        EXPECT_EQ(window.Angle, 1);
        EXPECT_EQ(window.PrevAngle, 0);
        EXPECT_EQ(window.Tilt, 45);
    }
}

TEST_F(StarSphereTest, GreyLevelsByIndex)
{
    const struct {
        int index, level;
    } cases[] = {{0, 255},  {1, 250},  {2, 245},  {6, 245},   {7, 240},  {12, 240},
                 {13, 240}, {15, 240}, {16, 239}, {100, 211}, {498, 79}, {499, 78}};
    for (const auto& c : cases)
        EXPECT_EQ(star_grey_level(c.index), c.level) << c.index;
}

TEST_F(StarSphereTest, WindowClassIsBlackAndNamed)
{
    start_hosted("");
    make_app("/s");
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(vesprin_module(), star_sphere_name, &wc));
    EXPECT_TRUE(wc.style & CS_SAVEBITS);
    EXPECT_EQ(wc.hbrBackground, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// Each step leaves lit exactly the stars in front at the new turn, each in
// its grey level where the projection puts it; stale pixels are erased.
TEST_F(StarSphereTest, StepDrawsTheIndependentProjection)
{
    const struct {
        int angle, tilt;
    } states[] = {{1, 45}, {2, 45}, {90, 45}, {200, 10}, {300, -60}, {45, 89}, {120, -89}};
    for (const auto& st : states) {
        SCOPED_TRACE(testing::Message() << "angle " << st.angle << " tilt " << st.tilt);
        start_hosted("");
        make_app("/s");
        TStarSphereWindow& w = sphere();
        w.Tilt = static_cast<std::int16_t>(st.tilt);
        // Two steps, so the check sees both the drawing and the erasing.
        w.Angle = static_cast<std::int16_t>(st.angle - 1);
        w.PrevAngle = static_cast<std::int16_t>((st.angle + 358) % 360);
        if (w.Angle > 0)
            w.AnimateScreen();
        w.Angle = static_cast<std::int16_t>(st.angle);
        w.PrevAngle = static_cast<std::int16_t>(st.angle - 1);
        w.AnimateScreen();

        std::vector<projected> now, before;
        for (int i = 0; i < bright_star_count; ++i) {
            now.push_back(project(i, st.angle, st.tilt, 640, 480, w.Radius));
            before.push_back(project(i, st.angle - 1, st.tilt, 640, 480, w.Radius));
        }
        // Every lit pixel is a star in front, in that star's grey level.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const int level = win_screen_pixel(x, y);
                if (level == 0)
                    continue;
                bool explained = false;
                for (int i = 0; i < bright_star_count && !explained; ++i)
                    explained =
                        now[i].front > -1e-3 && star_grey_level(i) == level && near(now[i], x, y);
                EXPECT_TRUE(explained) << "pixel " << x << "," << y << " level " << level;
            }
        // Every star well in front is lit, unless a brighter star's erase of
        // its previous pixel fell on it.
        for (int i = 0; i < bright_star_count; ++i) {
            if (now[i].front < 1e-3)
                continue;
            bool lit = false, erased_by_other = false;
            const int cx = static_cast<int>(now[i].x), cy = static_cast<int>(now[i].y);
            for (int y = cy - 1; y <= cy + 1; ++y)
                for (int x = cx - 1; x <= cx + 1; ++x)
                    if (win_screen_pixel(x, y) >= star_grey_level(i))
                        lit = true;
            for (int j = 0; j < i && !lit; ++j)
                if (before[j].front > -1e-3 && std::fabs(before[j].x - now[i].x) < 2.0 &&
                    std::fabs(before[j].y - now[i].y) < 2.0)
                    erased_by_other = true;
            EXPECT_TRUE(lit || erased_by_other) << "star " << i;
        }
        // The brightest star always wins its pixel.
        if (now[0].front > 1e-3) {
            bool found = false;
            for (int y = static_cast<int>(now[0].y) - 1; y <= static_cast<int>(now[0].y) + 1; ++y)
                for (int x = static_cast<int>(now[0].x) - 1; x <= static_cast<int>(now[0].x) + 1;
                     ++x)
                    found = found || win_screen_pixel(x, y) == 255;
            EXPECT_TRUE(found);
        }
        TearDown();
    }
}

// Pixels worked out apart from the program (a script of its own): sines
// and cosines of the stored float angles taken in double precision, each
// computed value then rounded to float. Each case lies on a pixel edge
// that float-precision trigonometry crosses.
TEST_F(StarSphereTest, StepTakesItsTrigonometryInDoublePrecision)
{
    const struct {
        int tilt, angle, star, x, y;
    } cases[] = {{-87, 146, 58, 392, 86},
                 {44, 258, 208, 527, 292},
                 {74, 132, 15, 395, 444},
                 {76, 31, 52, 486, 125},
                 {-35, 48, 35, 191, 416}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "star " << c.star << " tilt " << c.tilt);
        start_hosted("");
        make_app("/s");
        TStarSphereWindow& w = sphere();
        w.Tilt = static_cast<std::int16_t>(c.tilt);
        w.Angle = static_cast<std::int16_t>(c.angle);
        w.PrevAngle = static_cast<std::int16_t>(c.angle - 1);
        w.AnimateScreen();
        EXPECT_EQ(win_screen_pixel(c.x, c.y), star_grey_level(c.star));
        TearDown();
    }
}

TEST_F(StarSphereTest, TurnsOneDegreeAStepAndTiltsAfterAFullTurn)
{
    start_hosted("");
    make_app("/s");
    TStarSphereWindow& w = sphere();
    for (int step = 1; step <= 358; ++step)
        w.AnimateScreen();
    EXPECT_EQ(w.Angle, 359);
    EXPECT_EQ(w.PrevAngle, 358);
    EXPECT_EQ(w.Tilt, 45);
    // The last step of the turn only erases: nothing of the old tilt stays.
    w.AnimateScreen();
    EXPECT_TRUE(screen_all(0));
    EXPECT_EQ(w.Angle, 0);
    EXPECT_EQ(w.PrevAngle, 359);
    EXPECT_EQ(w.Tilt, 44);
    EXPECT_EQ(w.TiltDown, 45 - 90);
    w.AnimateScreen();
    EXPECT_EQ(w.Angle, 1);
    EXPECT_EQ(w.PrevAngle, 0);
    EXPECT_EQ(w.TiltDown, 44 - 90);
}

TEST_F(StarSphereTest, TiltWrapsFromTheSouthPoleToTheNorth)
{
    start_hosted("");
    make_app("/s");
    TStarSphereWindow& w = sphere();
    w.Tilt = -90;
    w.Angle = 359;
    w.PrevAngle = 358;
    w.AnimateScreen();
    EXPECT_EQ(w.Tilt, 90);
    w.Tilt = -89;
    w.Angle = 359;
    w.AnimateScreen();
    EXPECT_EQ(w.Tilt, -90);
}

TEST_F(StarSphereTest, NoDeviceContextSkipsTheStep)
{
    start_hosted("");
    make_app("/s");
    TStarSphereWindow& w = sphere();
    w.Angle = 200;
    w.PrevAngle = 199;
    // Windows has five common device contexts; with all of them out GetDC fails.
    HDC taken[5];
    for (HDC& dc : taken)
        ASSERT_NE(dc = GetDC(GetDesktopWindow()), nullptr);
    w.AnimateScreen();
    EXPECT_EQ(w.Angle, 200);
    EXPECT_EQ(w.PrevAngle, 199);
    EXPECT_TRUE(screen_all(0));
    for (HDC dc : taken)
        ReleaseDC(GetDesktopWindow(), dc);
    w.AnimateScreen();
    EXPECT_EQ(w.Angle, 201);
    // The step gave its device context back.
    HDC again[5];
    for (HDC& dc : again)
        EXPECT_NE(dc = GetDC(saver_hwnd()), nullptr);
    for (HDC dc : again)
        ReleaseDC(saver_hwnd(), dc);
}

// Hosted runs step once per presented frame, 20 a second: the frames show
// the sphere turning one degree each, the brightest star where the
// projection puts it.
TEST_F(StarSphereTest, FramesFollowTheSteps)
{
    start_hosted("1000 key space\n");
    make_app("/s");
    TStarSphereWindow& w = sphere();
    struct shown {
        int angle;
        std::uint64_t at_ms;
        host_frame frame;
    };
    std::vector<shown> shows;
    host_set_frame_hook([&](const host_frame& f) { shows.push_back({w.Angle, host_now_ms(), f}); });
    app->MessageLoop();
    ASSERT_EQ(app->Status, 0);
    const int steps = sphere().Angle - 1;
    EXPECT_GE(steps, 19);
    EXPECT_LE(steps, 21);
    for (std::size_t k = 1; k < shows.size(); ++k) {
        EXPECT_LE(shows[k].angle - shows[k - 1].angle, 1) << "one step a frame";
        if (shows[k].angle > shows[k - 1].angle) {
            EXPECT_GE(shows[k].at_ms - shows[k - 1].at_ms, 50u);
        }
        const int turn = shows[k].angle - 1;
        if (turn < 1)
            continue;  // nothing drawn yet
        const projected p = project(0, turn, 45, 640, 480, w.Radius);
        if (p.front < 1e-3)
            continue;
        bool found = false;
        for (int y = static_cast<int>(p.y) - 1; y <= static_cast<int>(p.y) + 1; ++y)
            for (int x = static_cast<int>(p.x) - 1; x <= static_cast<int>(p.x) + 1; ++x)
                found =
                    found || shows[k].frame.pixels[static_cast<std::size_t>(y) * 640 + x] == 255;
        EXPECT_TRUE(found) << "frame " << k << " turn " << turn;
    }
}

}  // namespace
