// The print command as a user gives it: whole runs of halvorin that print a
// fixed sky to the printer files, decoded as the printers would read them
// (the stars lie where the screen's projection, scaled by the printer's
// zoom and aspect, puts them); the keys that choose printer and port; an
// output that cannot be written; and on every screen kind, the viewing
// state and geometry put back after each printer kind.
#include "planetarium/print/print_sky.h"

#include "planetarium/base/star_levels.h"
#include "planetarium/devices/pointer.h"
#include "planetarium/input/dispatch.h"
#include "planetarium/print/printer_streams.h"
#include "planetarium/program/program.h"
#include "planetarium/render/fonts.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/stars/stars.h"
#include "planetarium/tests/support/machine_fixture.h"
#include "planetarium/tests/support/milky_way_rings.h"
#include "planetarium/tests/support/printer_decoder.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/work_folder.h"
#include "planetarium/view/settings.h"
#include "planetarium/view/sky_state.h"

#include "platform/pc/machine.h"
#include "platform/pc/printer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using namespace printer_decoder;
using namespace sky_runs;

// 2000 February 15, 21:00 at the first place of the table, looking south
// 30 degrees up at zoom 10: Orion and Canis Major in view.
constexpr sky_moment moment = {40.75, 74.0, 5.0, 2000, 2, 15, 21, 0, 180.0, 30.0, 10.0};

std::vector<std::uint8_t> file_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

paper decode_kind(int kind, const std::vector<std::uint8_t>& s)
{
    switch (kind) {
        case PRINTER_9_PIN:
            return decode_dot_matrix(s, dot_matrix::epson_9_pin, false);
        case PRINTER_PROPRINTER:
            return decode_dot_matrix(s, dot_matrix::ibm_proprinter, false);
        case PRINTER_EPSON_LQ:
            return decode_dot_matrix(s, dot_matrix::epson_lq, false);
        default:
            return decode_pcl(s);
    }
}

// The paper turned back a quarter turn: the printed window as it stood in
// the bitmap, a pixel 1 where anything was printed.
host_frame window_of(const paper& p)
{
    host_frame f;
    f.width = p.height;
    f.height = p.width;
    f.pixels.assign(static_cast<std::size_t>(f.width) * f.height, 0);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            f.pixels[static_cast<std::size_t>(y) * f.width + x] = p.at(p.width - 1 - y, x) ? 1 : 0;
    return f;
}

// What the printer's picture is made with: its geometry, zoom, aspect and
// the shift of the drawing centre.
struct printed_view {
    std::uint8_t geometry;
    double zoom, aspect;
    int centre_shift;
};

printed_view view_for(int kind, std::uint8_t screen, double zoom)
{
    switch (kind) {
        case PRINTER_9_PIN:
        case PRINTER_PROPRINTER:
            return {SCREEN_VGA, zoom / 0.84 * (screen == SCREEN_SVGA ? 0.8 : 1.0), 0.84, 40};
        case PRINTER_EPSON_LQ:
            return {SCREEN_VGA, zoom, 1.0, -20};
        case PRINTER_LASER:
            return {SCREEN_SVGA, screen == SCREEN_SVGA ? zoom : std::min(zoom * 1.25, 130.0), 1.0,
                    0};
        default:
            return {SCREEN_VGA, zoom, 1.0, 0};
    }
}

class print_run : public in_work_folder {
protected:
    print_run() : in_work_folder("print") {}

    void SetUp() override
    {
        in_work_folder::SetUp();
        setenv("PCHOST_LPT1", (dir / "lpt1.prn").c_str(), 1);
        setenv("PCHOST_LPT2", (dir / "lpt2.prn").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("PCHOST_LPT1");
        unsetenv("PCHOST_LPT2");
        in_work_folder::TearDown();
    }

    host_frame run_script(const char* letter, const char* adapter, const std::string& script)
    {
        return run_with_slot(dir, letter, adapter, stars_only_state(moment), script);
    }
};

TEST_F(print_run, PrintedStarsLieWhereTheScreenPutsThem)
{
    const struct {
        const char* letter;
        const char* adapter;
        std::uint8_t screen;
        char key;
        int paper_width, paper_height;
    } cases[] = {
        {"v", "vga", SCREEN_VGA, '1', 480, 720},   {"v", "vga", SCREEN_VGA, '2', 480, 720},
        {"v", "vga", SCREEN_VGA, '3', 480, 600},   {"v", "vga", SCREEN_VGA, '4', 600, 800},
        {"v", "vga", SCREEN_VGA, '5', 480, 640},   {"s", "svga", SCREEN_SVGA, '2', 480, 720},
        {"s", "svga", SCREEN_SVGA, '4', 600, 800}, {"e", "ega", SCREEN_EGA, '3', 480, 600},
    };
    for (const auto& c : cases) {
        const int kind = c.key - '0';
        SCOPED_TRACE(std::string(c.adapter) + " key " + c.key);
        fs::remove(dir / "lpt1.prn");
        run_script(c.letter, c.adapter,
                   std::string("12000 key p\n12500 key ") + c.key + "\n60000 key q\n");
        const paper p = decode_kind(kind, file_bytes(dir / "lpt1.prn"));
        ASSERT_EQ(p.error, "");
        EXPECT_EQ(p.width, c.paper_width);
        EXPECT_EQ(p.height, c.paper_height);
        EXPECT_EQ(p.form_feeds, 1);
        const host_frame window = window_of(p);

        const printed_view v = view_for(kind, c.screen, moment.zoom);
        sky_moment printed = moment;
        printed.zoom = v.zoom;
        const display_geometry& g = geometry_of(v.geometry);
        const double cy = g.centre_y - g.window_y;
        const star_classes classes = classify_stars(10, star_count_table[35]);
        int checked = 0;
        for (const catalogue_star& s : named_stars) {
            SCOPED_TRACE(s.name);
            const int n = star_number(s.name);
            // Class 7 prints as 2 x 2 blocks, not glyphs.
            const int cls = glyph_class_of(classes, n, 8);
            ASSERT_GE(cls, 8) << "a glyph star";
            const screen_pos at = predicted(s.ra_h, s.dec_deg, printed, v.geometry);
            const screen_pos want = {at.x + v.centre_shift, cy + (at.y - cy) * v.aspect};
            if (want.x < 8 || want.y < 8 || want.x > window.width - 8 || want.y > window.height - 8)
                continue;
            expect_glyph_at(window, want, cls);
            ++checked;
        }
        EXPECT_GE(checked, 6);
        EXPECT_FALSE(fs::exists(dir / "lpt2.prn"));
    }
}

// The colour printer prints the filled Milky Way in one ink: every place
// of the band, bright or faint, is cyan on paper and the sky outside its
// outer outlines carries no cyan but the stars' black. The band's edges are
// worked out in galactic coordinates from the outlines and put on paper by
// the screen's perspective (Orion and Monoceros, where the band runs faint
// across the view); places within 1.5 degrees of an outline, near the paper's
// edge or far out toward the sky's rim are not judged.
TEST_F(print_run, TheColourPrinterPrintsTheMilkyWayCyanAndTheSkyAroundItBare)
{
    viewing_state state = stars_only_state(moment);
    state.milky_way_on = 1;
    state.milky_way_style = 2;
    run_with_slot(dir, "v", "vga", state, "12000 key p\n12500 key 5\n60000 key q\n");
    const paper p = decode_kind(PRINTER_COLOUR, file_bytes(dir / "lpt1.prn"));
    ASSERT_EQ(p.error, "");
    // The window as it stood in the bitmap is the paper turned a quarter turn.
    const auto ink_at = [&](const screen_pos& at) {
        return p.at(p.width - 1 - static_cast<int>(std::lround(at.y)),
                    static_cast<int>(std::lround(at.x)));
    };
    const printed_view v = view_for(PRINTER_COLOUR, SCREEN_VGA, moment.zoom);
    sky_moment printed = moment;
    printed.zoom = v.zoom;
    const view_enu axes = view_of(printed);
    const skytest::ring_latitudes rings;
    int in_band = 0, outside = 0;
    for (double l = 0.0; l < 360.0; l += 0.5)
        for (double b = -40.0; b <= 40.0; b += 0.5) {
            const auto [x, y, z] = skytest::from_galactic({l, b});
            const double ra_h = std::atan2(y, x) / deg / 15.0, dec = std::asin(z) / deg;
            const enu h = horizon_vector(ra_h, dec, printed);
            if (dot(axes.centre, h) < std::cos(60.0 * deg))
                continue;
            const screen_pos at = predicted_enu(h, printed, v.geometry);
            if (at.x < 4 || at.y < 4 || at.x > p.height - 5 || at.y > p.width - 5)
                continue;
            const double south = rings.at(1, l), north = rings.at(0, l);
            const double inner[] = {rings.at(3, l), rings.at(2, l)};
            if (std::fabs(b - south) < 1.5 || std::fabs(b - north) < 1.5 ||
                std::fabs(b - inner[0]) < 1.5 || std::fabs(b - inner[1]) < 1.5)
                continue;
            const std::uint8_t ink = ink_at(at);
            if (b > south && b < north) {
                ++in_band;
                ASSERT_TRUE(ink & CYAN) << "band at l " << l << " b " << b;
            } else {
                ++outside;
                ASSERT_TRUE(ink == 0 || ink == BLACK) << "sky at l " << l << " b " << b;
            }
        }
    EXPECT_GT(in_band, 500);
    EXPECT_GT(outside, 500);
}

// 1-5 print on LPT1, 6-0 on LPT2, in the kind order of the menu; a
// printer's line ending follows "Line Feeds?" (P).
TEST_F(print_run, DigitsChooseThePrinterAndThePort)
{
    run_script("v", "vga",
               "12000 key p\n12500 key 1\n"
               "60000 key p\n60500 key 6\n"
               "120000 key shift+p\n"
               "121000 key p\n121500 key 0\n"
               "180000 key p\n180500 key 5\n"
               "240000 key q\n");
    const std::vector<std::uint8_t> lpt1 = file_bytes(dir / "lpt1.prn");
    const std::vector<std::uint8_t> lpt2 = file_bytes(dir / "lpt2.prn");
    ASSERT_EQ(lpt1.size(), 43752u + 128683u);
    ASSERT_EQ(lpt2.size(), 43752u + 128683u);
    for (const auto* s : {&lpt1, &lpt2}) {
        const std::vector<std::uint8_t> dot(s->begin(), s->begin() + 43752);
        const std::vector<std::uint8_t> colour(s->begin() + 43752, s->end());
        const paper d = decode_kind(PRINTER_9_PIN, dot);
        EXPECT_EQ(d.error, "");
        EXPECT_EQ(d.bands, 90);
        const paper c = decode_kind(PRINTER_COLOUR, colour);
        EXPECT_EQ(c.error, "");
        EXPECT_EQ(c.bands, 640);
    }
    EXPECT_EQ(vs.line_feeds, 0);
}

// A cell of the 8x8 font on the screen, read back as its character.
std::string screen_text(const host_frame& f, int x, int y, int n)
{
    std::string out;
    for (int cell = 0; cell < n; ++cell) {
        char found = '?';
        for (int code = 32; code < 124 && found == '?'; ++code) {
            bool same = true;
            for (int r = 0; r < 8 && same; ++r) {
                std::uint8_t row = 0;
                for (int i = 0; i < 8; ++i)
                    row = static_cast<std::uint8_t>(
                        row << 1 |
                        (f.pixels[static_cast<std::size_t>(y + r) * f.width + x + 8 * cell + i] !=
                         0));
                same = big_font[8 * code + r] == row;
            }
            if (same)
                found = static_cast<char>(code);
        }
        out += found;
    }
    return out;
}

// The printer file's folder does not exist: the job stops at the first byte,
// the notice says so under the view, and the program goes on taking keys.
TEST_F(print_run, AnOutputThatCannotBeWrittenEndsWithANoticeAndTheProgramGoesOn)
{
    setenv("PCHOST_LPT1", (dir / "missing" / "lpt1.prn").c_str(), 1);
    run_script("v", "vga",
               "12000 key p\n12500 key 1\n"
               "20000 screenshot notice.png\n"
               "21000 key z\n"
               "30000 key q\n");
    host_frame shot;
    std::string error;
    ASSERT_TRUE(host_read_png((dir / "notice.png").string(), shot, error)) << error;
    EXPECT_EQ(screen_text(shot, 320 - 88, 456 + 8, 20), "Cannot Write To LPT1");
    EXPECT_EQ(screen_text(shot, 320 - 88, 456 + 16, 16), "Printing Stopped");
    EXPECT_FLOAT_EQ(vs.zoom, 11.25f) << "z after the print";
    EXPECT_EQ(run.printer_type, 0);
    EXPECT_TRUE(fs::exists(dir / "HALVORIN.CFU")) << "the quit's slot U";
}

// A pipe's reading end for a print test: held open without reading (a
// stalled reader), or never opened (no reader). A print that would block for
// ever is freed after a while by draining the pipe, so such a test fails
// rather than hangs.
class fifo_reader {
public:
    fifo_reader(const fs::path& fifo, bool hold) : fifo_(fifo)
    {
        mkfifo(fifo.c_str(), 0600);
        if (hold)
            fd_ = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        rescue_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (done_cv_.wait_for(lock, std::chrono::seconds(30), [this] { return done_; }))
                return;
            if (fd_ < 0)
                fd_ = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            char buffer[4096];
            while (!done_) {
                lock.unlock();
                while (read(fd_, buffer, sizeof buffer) > 0) {
                }
                lock.lock();
                done_cv_.wait_for(lock, std::chrono::milliseconds(10), [this] { return done_; });
            }
        });
    }
    ~fifo_reader()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        rescue_.join();
        if (fd_ >= 0)
            close(fd_);
    }

private:
    fs::path fifo_;
    int fd_ = -1;
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread rescue_;
};

// Printer outputs that do not take the bytes: a pipe nobody reads, one whose
// reader takes nothing (the colour print is larger than a pipe holds), a full
// device. Each print stops with the notice and the program goes on at once.
TEST_F(print_run, AnOutputThatTakesNothingFailsThePrintAndTheProgramGoesOn)
{
    const struct {
        const char* what;
        const char* key;
        std::string path;
        bool reader;
    } cases[] = {
        {"no reader", "1", (dir / "lpt.fifo").string(), false},
        {"stalled reader", "5", (dir / "lpt.fifo").string(), true},
        {"full device", "5", "/dev/full", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setenv("PCHOST_LPT1", c.path.c_str(), 1);
        const auto started = std::chrono::steady_clock::now();
        {
            std::optional<fifo_reader> reader;
            if (c.path != "/dev/full")
                reader.emplace(c.path, c.reader);
            run_script("v", "vga",
                       std::string("12000 key p\n12500 key ") + c.key +
                           "\n"
                           "60000 screenshot notice.png\n"
                           "61000 key z\n"
                           "70000 key q\n");
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
        host_frame shot;
        std::string error;
        ASSERT_TRUE(host_read_png((dir / "notice.png").string(), shot, error)) << error;
        EXPECT_EQ(screen_text(shot, 320 - 88, 456 + 8, 20), "Cannot Write To LPT1");
        EXPECT_EQ(screen_text(shot, 320 - 88, 456 + 16, 16), "Printing Stopped");
        EXPECT_FLOAT_EQ(vs.zoom, 11.25f) << "z after the print";
        EXPECT_TRUE(fs::exists(dir / "HALVORIN.CFU")) << "the quit's slot U";
        fs::remove(dir / "lpt.fifo");
        fs::remove(dir / "HALVORIN.CFU");
        fs::remove(dir / "notice.png");
    }
}

// In-process passes of the main loop, for the state around a print.
class print_pass : public machine_test {
protected:
    std::vector<std::uint8_t> sent[2];

    // The first view with the cross cursor on, both ports into memory.
    void ready(const screen_kind_case& c)
    {
        start_view(c);
        for (int port = 0; port < 2; ++port) {
            sent[port].clear();
            lpt_set_sink(static_cast<std::uint16_t>(port),
                         [this, port](std::uint8_t b) { sent[port].push_back(b); });
        }
    }

    static void type(char key)
    {
        static const char row[] = "1234567890";
        const std::uint8_t scan =
            key == 'p'   ? 0x19
            : key == 'x' ? 0x2D
                         : static_cast<std::uint8_t>(2 + (std::strchr(row, key) - row));
        pc::kbd_push(static_cast<std::uint16_t>(scan << 8 | static_cast<std::uint8_t>(key)));
    }

    static void main_pass()
    {
        dispatch_command();
        if (pass.redraw_wanted) {
            update_frames();
            redraw_sky();
            show_bitmap();
        }
        if (vs.cursor_mode)
            move_mouse_cursor();
        show_print_notice();
    }
};

// Everything a print changes, as the screen uses it.
auto screen_state()
{
    settings_bytes record{};
    encode_settings(vs, record);
    return std::tuple(record, run.aspect_factor, run.zoom_scale, run.printer_type, run.stars_shown,
                      disp.screen_kind, disp.mono, disp.plane_a, disp.plane_b, disp.plane_c,
                      disp.plane_d, disp.window_start, disp.centre_x, disp.centre_y,
                      disp.screen_rows, disp.plane_clear_start, disp.plane_clear_words,
                      disp.bottom_text_y, disp.screen_centre_x);
}

TEST_F(print_pass, EveryPrinterPutsTheViewingStateAndGeometryBackOnEveryScreenKind)
{
    for (const screen_kind_case& c : screen_kind_cases) {
        for (char key : {'1', '2', '3', '4', '5', '9', '0'}) {
            SCOPED_TRACE(std::string(c.adapter) + " key " + key);
            ready(c);
            vs.last_key = 'p';  // the dispatcher's own record of the key
            const auto before = screen_state();
            type('p');
            type(key);
            main_pass();
            const int port = key >= '1' && key <= '5' ? 0 : 1;
            EXPECT_FALSE(sent[port].empty());
            EXPECT_TRUE(sent[1 - port].empty());
            EXPECT_EQ(run.printer_port, port);
            EXPECT_TRUE(screen_state() == before);
            EXPECT_EQ(vs.cursor_mode, 3);
            EXPECT_EQ(pointer.cross.drawn, 1) << "the cross is back";
        }
    }
}

// What the picture is drawn with while the bytes go out, caught at the
// first byte.
TEST_F(print_pass, EachPrinterDrawsWithItsGeometryZoomAndAspect)
{
    const struct {
        int screen;  // index into screen_kind_cases
        char key;
        float zoom_before;
        float zoom, aspect;
        std::uint8_t kind, mono;
        std::int16_t centre_x;
    } cases[] = {
        {0, '1', 10.0f, 10.0f / 0.84f, 0.84f, SCREEN_VGA, 1, 456},
        {1, '2', 10.0f, static_cast<float>(10.0f / 0.84 * 0.8), 0.84f, SCREEN_VGA, 1, 456},
        {0, '3', 10.0f, 10.0f, 1.0f, SCREEN_VGA, 1, 396},
        {0, '4', 120.0f, 130.0f, 1.0f, SCREEN_SVGA, 1, 416},
        {2, '4', 20.0f, 25.0f, 1.0f, SCREEN_SVGA, 1, 416},
        {1, '4', 120.0f, 120.0f, 1.0f, SCREEN_SVGA, 1, 416},
        {1, '5', 10.0f, 10.0f, 1.0f, SCREEN_VGA, 0, 416},
        {3, '0', 10.0f, 10.0f, 1.0f, SCREEN_VGA, 1, 416},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(screen_kind_cases[c.screen].adapter) + " key " + c.key);
        ready(screen_kind_cases[c.screen]);
        vs.zoom = c.zoom_before;
        run.zoom_scale = static_cast<float>(vs.zoom * 0.1);
        vs.milky_way_on = 1;
        const std::uint8_t style = vs.milky_way_style;
        bool seen = false;
        const int port = c.key == '0' ? 1 : 0;
        lpt_set_sink(static_cast<std::uint16_t>(port), [&](std::uint8_t) {
            if (seen)
                return;
            seen = true;
            EXPECT_NEAR(vs.zoom, c.zoom, 1e-4);
            EXPECT_FLOAT_EQ(run.aspect_factor, c.aspect);
            EXPECT_EQ(disp.screen_kind, c.kind);
            EXPECT_EQ(disp.mono, c.mono);
            EXPECT_EQ(disp.centre_x, c.centre_x);
            EXPECT_EQ(vs.star_brightness, 10);
            EXPECT_EQ(run.printer_type, c.key == '0' ? 5 : c.key - '0');
            EXPECT_EQ(vs.milky_way_style, run.printer_type == 5 ? style : 1);
            if (run.printer_type != 5) {
                EXPECT_TRUE(disp.plane_b == disp.plane_a && disp.plane_d == disp.plane_a);
            }
        });
        type('p');
        type(c.key);
        main_pass();
        EXPECT_TRUE(seen);
        EXPECT_FLOAT_EQ(vs.zoom, c.zoom_before);
    }
}

// Any key but a digit closes the menu: nothing is sent or changed.
TEST_F(print_pass, AKeyOtherThanADigitCancels)
{
    ready(screen_kind_cases[0]);
    vs.last_key = 'p';
    const auto before = screen_state();
    type('p');
    type('x');
    main_pass();
    EXPECT_TRUE(sent[0].empty() && sent[1].empty());
    EXPECT_TRUE(screen_state() == before);
    EXPECT_EQ(vs.mirror_on, 0) << "the x went to the menu";
    EXPECT_EQ(pointer.cross.drawn, 1);
}

}  // namespace
