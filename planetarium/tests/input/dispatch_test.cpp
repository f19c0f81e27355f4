// Passes of the main loop on the headless machine with scripted keys and
// mouse on the virtual clock: the modifier, Ditto, undo, TURBO, unknown keys,
// clicks on the legend, edge panning and the pace of automatic stepping;
// and whole runs that quit.
#include "planetarium/input/dispatch.h"
#include "planetarium/tests/support/work_folder.h"

#include "planetarium/devices/pointer.h"
#include "planetarium/program/program.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/projection.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/sky/locations.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/view/aiming.h"
#include "planetarium/view/body_positions.h"
#include "planetarium/view/settings.h"

#include "planetarium/view/sky_state.h"

#include "planetarium/tests/support/inverse_projection.h"
#include "planetarium/tests/support/machine_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

class dispatch_run : public machine_test {
protected:
    int redraws = 0;

    // The state start-up leaves: clock, place, first drawing, undo copies.
    void ready(const std::string& script, const screen_kind_case& kind = screen_kind_cases[0])
    {
        start_view(kind, script, 0);
        for (auto& s : snapshot_slots)
            s = settings_record;
        redraws = 0;
    }

    // One pass as the main loop makes it.
    void main_pass()
    {
        dispatch_command();
        if (pass.redraw_wanted) {
            ++redraws;
            update_frames();
            redraw_sky();
            show_bitmap();
        }
        if (vs.cursor_mode)
            move_mouse_cursor();
        show_modifier_prompt();
        show_aim_notice();
    }

    void passes_until(std::uint64_t ms)
    {
        while (host_now_ms() < ms && !pass.quit_flag)
            main_pass();
    }

    static host_frame screen()
    {
        host_frame f;
        pc_scanout(f);
        return f;
    }
};

TEST_F(dispatch_run, HomeOrEndThenARangeKeyTakesItsValue)
{
    ready("100 key home\n300 key z\n500 key end\n700 key x\n900 key z\n");
    passes_until(200);
    EXPECT_EQ(dispatch.value_modifier, 1);
    EXPECT_EQ(redraws, 0);
    // The prompt is on the screen, under the centre, in the bottom lines.
    const host_frame f = screen();
    int ink = 0;
    for (int y = disp.bottom_text_y + 16; y < disp.bottom_text_y + 24; ++y)
        for (int x = disp.screen_centre_x - 88; x < disp.screen_centre_x + 88; ++x)
            ink += f.pixels[static_cast<std::size_t>(y) * f.width + x] != 0;
    EXPECT_GT(ink, 0);

    passes_until(400);
    EXPECT_FLOAT_EQ(vs.zoom, 5.0f);
    EXPECT_EQ(dispatch.value_modifier, 0);
    EXPECT_EQ(redraws, 1);

    // End, then a key of the other table: the key acts, the modifier is gone.
    passes_until(800);
    EXPECT_EQ(vs.mirror_on, 1);
    EXPECT_EQ(dispatch.value_modifier, 0);
    passes_until(1000);
    EXPECT_FLOAT_EQ(vs.zoom, 5.5f);
}

TEST_F(dispatch_run, DittoRepeatsTheLastCommand)
{
    ready("100 text \"\n300 key x\n500 text \"\n700 text '\n");
    passes_until(200);
    // Nothing came before: the first Ditto repeats A.
    EXPECT_EQ(vs.auto_on, 1);
    EXPECT_EQ(vs.AutoDir, 1);
    EXPECT_EQ(vs.last_key, 'A');
    passes_until(400);
    EXPECT_EQ(vs.mirror_on, 1);
    passes_until(600);
    EXPECT_EQ(vs.mirror_on, 0);
    passes_until(800);
    EXPECT_EQ(vs.mirror_on, 1);
    EXPECT_EQ(vs.last_key, 'x');
}

TEST_F(dispatch_run, BackspaceTwiceGivesBackTheSameState)
{
    ready("100 key z\n300 key x\n500 key backspace\n700 key backspace\n");
    passes_until(400);
    EXPECT_FLOAT_EQ(vs.zoom, 11.25f);
    EXPECT_EQ(vs.mirror_on, 1);
    passes_until(600);
    EXPECT_EQ(vs.mirror_on, 0);
    EXPECT_FLOAT_EQ(vs.zoom, 11.25f);
    const settings_bytes once = settings_record;
    passes_until(800);
    EXPECT_EQ(settings_record, once);
    EXPECT_FLOAT_EQ(vs.zoom, 11.25f);
}

TEST_F(dispatch_run, TurboRepeatsItsKeyUntilSpace)
{
    ready("100 key space\n300 key z\n800 key x\n1400 key space\n");
    passes_until(250);
    EXPECT_FLOAT_EQ(vs.zoom, 10.0f);  // still waiting for the key to repeat
    passes_until(750);
    EXPECT_EQ(vs.turbo_on, 1);
    EXPECT_EQ(vs.turbo_key, 'z');
    const float before_x = vs.zoom;
    EXPECT_GT(before_x, 15.0f);
    passes_until(900);
    EXPECT_EQ(vs.mirror_on, 1);  // the real key ran instead, once
    passes_until(1350);
    EXPECT_EQ(vs.mirror_on, 1);
    EXPECT_GT(vs.zoom, before_x);
    EXPECT_LT(vs.zoom, 130.0f);
    passes_until(1500);
    EXPECT_EQ(vs.turbo_on, 0);
    const float stopped = vs.zoom;
    const int drawn = redraws;
    passes_until(2500);
    EXPECT_FLOAT_EQ(vs.zoom, stopped);
    EXPECT_EQ(redraws, drawn);
}

TEST_F(dispatch_run, TurboEndsAtTheZoomLimit)
{
    ready("100 key space\n150 key z\n");
    passes_until(8000);
    EXPECT_FLOAT_EQ(vs.zoom, 130.0f);
    EXPECT_EQ(vs.turbo_on, 0);
}

TEST_F(dispatch_run, AnUnknownKeyChangesNothingAndDrawsNothing)
{
    ready("100 key shift+f\n200 key ctrl+a\n");
    main_pass();
    const host_frame before = screen();
    const settings_bytes record = settings_record;
    passes_until(400);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(settings_record, record);
    EXPECT_EQ(screen().pixels, before.pixels);
    // It still counts as the last key and replaced the undo copy.
    EXPECT_EQ(vs.last_key, 1);
    EXPECT_EQ(snapshot_slots[0], settings_record);
}

TEST_F(dispatch_run, ClicksOnTheLegendRunThatRowsKey)
{
    const struct {
        std::uint8_t help_length;
        int x, y;
        const char* clicks;
    } cases[] = {
        {1, 600, 4, "100 down left\n110 up left\n"},     // F1
        {2, 620, 35, "100 down right\n110 up right\n"},  // - from +
        {4, 639, 387,
         "100 down right\n110 up right\n200 down right\n210 up right\n"},  // aspect reset
        {3, 560, 8 * 29, "100 down left\n110 up left\n"},                  // x
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        ready(c.clicks);
        vs.help_length = c.help_length;
        vs.aspect_index = 3;
        run.aspect_factor = 0.5f;
        set_mouse_position(static_cast<std::uint16_t>(c.x), static_cast<std::uint16_t>(c.y));
        passes_until(800);
        EXPECT_EQ(vs.help_on, c.y == 4 ? 0 : 1);
        EXPECT_EQ(vs.star_level, c.y == 35 ? 34 : 35);
        EXPECT_EQ(vs.aspect_index, c.y == 387 ? 7 : 3);
        EXPECT_EQ(vs.mirror_on, c.y == 8 * 29 ? 1 : 0);
        EXPECT_EQ(redraws, 1);
    }
}

TEST_F(dispatch_run, ThePointerAtAnEdgeKeepsPanning)
{
    const struct {
        int x, y;
        float direction, elevation;
    } cases[] = {
        {4, 200, 175.0f, 45.0f},   {634, 300, 185.0f, 45.0f}, {300, 4, 180.0f, 50.0f},
        {300, 470, 180.0f, 40.0f}, {300, 200, 180.0f, 45.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ready("");
        vs.cursor_mode = 1;
        set_mouse_position(static_cast<std::uint16_t>(c.x), static_cast<std::uint16_t>(c.y));
        for (int i = 0; i < 5; ++i)
            main_pass();
        EXPECT_FLOAT_EQ(vs.direction, c.direction);
        EXPECT_FLOAT_EQ(vs.elevation, c.elevation);
    }
}

TEST_F(dispatch_run, TheAimNoticeTakesTwoLinesUnderTheCentre)
{
    const auto ink_in = [](const host_frame& f, int y0) {
        int ink = 0;
        for (int y = y0; y < y0 + 8; ++y)
            for (int x = disp.screen_centre_x - 88; x < disp.screen_centre_x + 88; ++x)
                ink += f.pixels[static_cast<std::size_t>(y) * f.width + x] != 0;
        return ink;
    };
    for (std::uint8_t result : {0, 1, 2}) {
        ready("");
        clear_bitmap();
        show_bitmap();
        pass.aim_result = result;
        show_aim_notice();
        const host_frame f = screen();
        EXPECT_EQ(ink_in(f, disp.bottom_text_y + 8) > 0, result != 0) << int(result);
        EXPECT_EQ(ink_in(f, disp.bottom_text_y + 16) > 0, result != 0) << int(result);
    }
}

namespace {

// Minutes of the shown time since a fixed day, for differences.
double shown_minutes()
{
    return (day_number_of(vs.year, vs.month, vs.day) * 24.0 + vs.hour) * 60.0 + vs.minute;
}

}  // namespace

TEST_F(dispatch_run, AutomaticSteppingKeepsThePaceOfTheFrames)
{
    // Every pass steps AutoTSpeed minutes or AutoDSpeed days and shows one
    // frame; the host shows twenty a second.
    const struct {
        std::uint8_t type, backward;
        double per_pass;
    } cases[] = {{0, 0, 5.0}, {0, 1, -5.0}, {1, 0, 1440.0 * 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type) * 2 + c.backward);
        ready("");
        vs.auto_on = 1;
        vs.AutoType = c.type;
        vs.AutoDir = c.backward;
        vs.AutoDSpeed = 2;
        main_pass();
        const double start = shown_minutes();
        const std::uint64_t t0 = host_now_ms();
        int passes = 0;
        while (host_now_ms() < t0 + 4000) {
            main_pass();
            ++passes;
        }
        EXPECT_NEAR(shown_minutes() - start, passes * c.per_pass, 1e-3 * std::abs(c.per_pass));
        EXPECT_EQ(redraws, passes + 1);
        EXPECT_NEAR(passes, 4 * 20, 2);
    }
}

namespace {

// A direction a little right of and above the view centre, and where the
// bitmap shows it.
star_point beside_centre()
{
    const vec3 c = frames.view_centre, l = frames.view_left, u = frames.view_up;
    double v[3] = {c.x - 0.15 * l.x + 0.1 * u.x, c.y - 0.15 * l.y + 0.1 * u.y,
                   c.z - 0.15 * l.z + 0.1 * u.z};
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {static_cast<std::int16_t>(v[0] / n * 32760),
            static_cast<std::int16_t>(v[1] / n * 32760),
            static_cast<std::int16_t>(v[2] / n * 32760)};
}

double cos_to_view_centre(star_point p)
{
    const double n = std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z);
    const vec3 c = frames.view_centre;
    return (p.x * double(c.x) + p.y * double(c.y) + p.z * double(c.z)) / n;
}

void point_at(star_point p)
{
    const point16 b = project_window(p);
    ASSERT_NE(b.x, REJECTED);
    set_mouse_position(static_cast<std::uint16_t>(b.x - disp.window_x),
                       static_cast<std::uint16_t>(b.y - disp.window_y));
}

}  // namespace

TEST_F(dispatch_run, ALeftClickOnTheSkyCentresThatPoint)
{
    ready("100 down left\n110 up left\n");
    const star_point target = beside_centre();
    point_at(target);
    passes_until(600);
    EXPECT_EQ(redraws, 1);
    // Within the half pixel the click was rounded to.
    EXPECT_GT(cos_to_view_centre(target), std::cos(0.2 * M_PI / 180));
}

// The pointer a script moves to a pixel is the program's pointer: a click
// there centres the view on the direction drawn at that pixel, also after the
// first aim has put the pointer back at the screen centre.
TEST_F(dispatch_run, AClickWhereTheScriptMovedThePointerAimsAtThatPixel)
{
    for (const screen_kind_case& kind : screen_kind_cases) {
        SCOPED_TRACE(kind.adapter);
        const int w = kind.kind == SCREEN_SVGA ? 800 : kind.kind == SCREEN_HERCULES ? 720 : 640;
        const int h = kind.kind == SCREEN_VGA    ? 480
                      : kind.kind == SCREEN_SVGA ? 600
                      : kind.kind == SCREEN_EGA  ? 350
                      : kind.kind == SCREEN_CGA  ? 200
                                                 : 348;
        const int x1 = w / 2 - 90, y1 = h / 2 + h / 8, x2 = w / 2 + 70, y2 = h / 2 - h / 10;
        ready("100 move " + std::to_string(x1) + " " + std::to_string(y1) +
                  "\n150 down left\n160 up left\n1000 move " + std::to_string(x2) + " " +
                  std::to_string(y2) + "\n1050 down left\n1060 up left\n",
              kind);
        vs.elevation = 40.0f;  // both points above the horizon
        pass.frame_update_level = 2;
        update_frames();
        const double pixel = 1.0 / skytest::sky_radius_px();
        const skytest::dir3 first =
            skytest::direction_under(x1 + disp.window_x, y1 + disp.window_y);
        passes_until(600);
        EXPECT_LT(skytest::angle_between(first, frames.view_centre), pixel);
        const skytest::dir3 second =
            skytest::direction_under(x2 + disp.window_x, y2 + disp.window_y);
        passes_until(1600);
        EXPECT_LT(skytest::angle_between(second, frames.view_centre), pixel);
    }
}

TEST_F(dispatch_run, ARightClickLocksTheViewOnThePointAsTimeRuns)
{
    ready("100 down right\n110 up right\n3000 down right\n3010 up right\n");
    const star_point target = beside_centre();
    point_at(target);
    vs.auto_on = 1;
    vs.AutoTSpeed = 1.0f;
    passes_until(400);
    EXPECT_NE(run.lock_vector.x | run.lock_vector.y | run.lock_vector.z, 0);
    const double start = (vs.hour * 60.0) + vs.minute + vs.day * 1440.0;
    passes_until(2900);
    EXPECT_GT((vs.hour * 60.0) + vs.minute + vs.day * 1440.0 - start, 40.0);
    // (The sky had moved on a little before the click: the lock holds the
    // point clicked, not the one aimed at.)
    const star_point locked = run.lock_vector;
    EXPECT_GT(cos_to_view_centre(locked), std::cos(0.1 * M_PI / 180));
    // A second right click ends the lock; then the sky moves on past the view.
    passes_until(3500);
    EXPECT_EQ(run.lock_vector.x | run.lock_vector.y | run.lock_vector.z, 0);
    passes_until(6000);
    EXPECT_LT(cos_to_view_centre(locked), std::cos(2.0 * M_PI / 180));
}

TEST_F(dispatch_run, ARightClickOnTheMoonFollowsTheMoonFromDayToDay)
{
    ready("100 down right\n110 up right\n");
    // Bring the Moon up and into the view, then draw it there.
    aim_view(solar.kept.points[BODY_MOON], 1);
    pass.recompute_frames = 1;
    pass.frame_update_level = 2;
    update_frames();
    redraw_sky();
    show_bitmap();
    point_at(solar.kept.points[BODY_MOON]);
    passes_until(300);
    ASSERT_EQ(vs.locked_body, BODY_MOON);
    vs.auto_on = 1;
    vs.AutoType = 1;  // a day a step: the Moon moves on 13 degrees each
    vs.planets_on = 0;
    const star_point first = solar.kept.points[BODY_MOON];
    passes_until(900);
    EXPECT_EQ(vs.planets_on, 1);
    const star_point now = solar.kept.points[BODY_MOON];
    EXPECT_LT(cos_to_view_centre(first), std::cos(10.0 * M_PI / 180));
    EXPECT_EQ(run.lock_vector.x, now.x);
    EXPECT_EQ(run.lock_vector.z, now.z);
    // Up, the Moon is in the centre; set, the view looks at the horizon
    // under it.
    const vec3 z = frames.zenith;
    const double up = (now.x * double(z.x) + now.y * double(z.y) + now.z * double(z.z)) / 32760.0;
    if (up > 0.0)
        EXPECT_GT(cos_to_view_centre(now), std::cos(0.5 * M_PI / 180));
    else
        EXPECT_NEAR(cos_to_view_centre(now), std::sqrt(1.0 - up * up), 2e-3);
}

// Whole runs: the quit keys write the state last drawn to slot U and end with 0.
class quit_run : public in_work_folder {
protected:
    quit_run() : in_work_folder("quit") {}
    void TearDown() override
    {
        in_work_folder::TearDown();
        unsetenv("PCHOST_SCRIPT");
        unsetenv("PCHOST_BACKEND");
    }
};

TEST_F(quit_run, QuitKeysWriteSlotUAndEndWithZero)
{
    for (const char* quit_key : {"esc", "alt+x", "ctrl+q", "shift+q"}) {
        SCOPED_TRACE(quit_key);
        fs::remove(dir / "HALVORIN.CFU");
        std::ofstream(dir / "input.txt")
            << "12000 key end\n12200 key z\n12400 key " << quit_key << "\n";
        setenv("PCHOST_BACKEND", "headless", 1);
        setenv("PCHOST_SCRIPT", (dir / "input.txt").c_str(), 1);
        char name[] = "halvorin";
        char* argv[] = {name, nullptr};
        testing::internal::CaptureStdout();
        const int code = pc_run(1, argv, halvorin_main);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0);
        std::ifstream in(dir / "HALVORIN.CFU", std::ios::binary);
        const std::vector<std::uint8_t> slot{std::istreambuf_iterator<char>(in), {}};
        ASSERT_EQ(slot.size(), 113u);
        settings_bytes bytes{};
        std::copy(slot.begin(), slot.end(), bytes.begin());
        viewing_state stored;
        decode_settings(bytes, stored);
        EXPECT_FLOAT_EQ(stored.zoom, 25.0f);  // End then z, from 10
    }
}
