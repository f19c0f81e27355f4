// The printer streams of a bitmap with a few known pixels, played back by the
// decoders of the printer languages: each kind's raster size and length,
// the picture turned a quarter turn, the colour planes' inks, a key that
// ends the job, and a port that cannot be written.
#include "planetarium/print/printer_streams.h"

#include "planetarium/devices/key_input.h"
#include "planetarium/tests/support/machine_fixture.h"
#include "planetarium/tests/support/printer_decoder.h"
#include "planetarium/tests/support/work_folder.h"

#include "platform/pc/machine.h"
#include "platform/pc/printer.h"

#include <utility>
#include <vector>

namespace {

using namespace printer_decoder;

struct kind_case {
    int kind;
    bool pcl;
    dot_matrix family;
    int paper_width, paper_height;  // dots across and down the page
    int length_lf_cr, length_cr;    // stream bytes with line_feeds 1 and 0
};
const kind_case kinds[] = {
    {PRINTER_9_PIN, false, dot_matrix::epson_9_pin, 480, 720, 43752, 43662},
    {PRINTER_PROPRINTER, false, dot_matrix::ibm_proprinter, 480, 720, 43757, 43667},
    {PRINTER_EPSON_LQ, false, dot_matrix::epson_lq, 480, 600, 36462, 36387},
    {PRINTER_LASER, true, dot_matrix::epson_9_pin, 600, 800, 64842, 64842},
    {PRINTER_COLOUR, true, dot_matrix::epson_9_pin, 480, 640, 128683, 128683},
};

class printer_streams : public machine_test {
protected:
    std::vector<std::uint8_t> sent[2];

    // The print geometry of a kind over a fresh bitmap, and both ports
    // taken into memory.
    void start_kind(int kind)
    {
        start_screen(screen_kind_cases[kind == PRINTER_LASER ? 1 : 0]);
        if (kind != PRINTER_COLOUR) {
            disp.plane_b = disp.plane_c = disp.plane_d = disp.plane_a;
            disp.mono = 1;
        }
        run.printer_type = static_cast<std::uint8_t>(kind);
        for (int port = 0; port < 2; ++port)
            lpt_set_sink(static_cast<std::uint16_t>(port),
                         [this, port](std::uint8_t b) { sent[port].push_back(b); });
    }

    // Colour index c at window pixel (x, y).
    static void paint(int x, int y, int c)
    {
        std::uint8_t* planes[4] = {disp.plane_a, disp.plane_b, disp.plane_c, disp.plane_d};
        const int at = disp.window_start + BITMAP_ROW_BYTES * y + x / 8;
        for (int i = 0; i < 4; ++i)
            if (c & (8 >> i))
                planes[i][at] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }

    static paper decode(const kind_case& k, const std::vector<std::uint8_t>& s, bool auto_lf)
    {
        return k.pcl ? decode_pcl(s) : decode_dot_matrix(s, k.family, auto_lf);
    }

    static std::vector<std::pair<int, int>> inked(const paper& p)
    {
        std::vector<std::pair<int, int>> out;
        for (int row = 0; row < p.height; ++row)
            for (int col = 0; col < p.width; ++col)
                if (p.at(col, row))
                    out.push_back({col, row});
        return out;
    }
};

// Window pixels of the printed area, far corners included, and where they
// land on paper: the window's bottom row down the left edge, its left
// column along the top.
TEST_F(printer_streams, EachKindPrintsItsRasterTurnedAQuarterTurnClockwise)
{
    for (const kind_case& k : kinds) {
        for (std::uint8_t line_feeds : {1, 0}) {
            if (k.pcl && line_feeds == 0)
                continue;
            SCOPED_TRACE("kind " + std::to_string(k.kind) + " line feeds " +
                         std::to_string(line_feeds));
            start_kind(k.kind);
            vs.line_feeds = line_feeds;
            // The window rows printed are the paper's width; its columns
            // printed are the paper's height.
            const int window_rows = k.paper_width, window_columns = k.paper_height;
            const std::pair<int, int> pixels[] = {{0, 0},
                                                  {window_columns - 1, window_rows - 1},
                                                  {window_columns - 1, 0},
                                                  {13, 200},
                                                  {300, 5}};
            for (auto [x, y] : pixels)
                paint(x, y, 8);
            EXPECT_EQ(print_bitmap(k.kind), print_result::done);
            EXPECT_TRUE(sent[1].empty());
            ASSERT_EQ(static_cast<int>(sent[0].size()), line_feeds ? k.length_lf_cr : k.length_cr);
            const paper p = decode(k, sent[0], line_feeds == 0);
            ASSERT_EQ(p.error, "");
            EXPECT_EQ(p.width, k.paper_width);
            EXPECT_EQ(p.height, k.paper_height);
            EXPECT_EQ(p.form_feeds, 1);
            std::vector<std::pair<int, int>> expected;
            for (auto [x, y] : pixels)
                expected.push_back({window_rows - 1 - y, x});
            std::sort(expected.begin(), expected.end(), [](auto a, auto b) {
                return std::pair(a.second, a.first) < std::pair(b.second, b.first);
            });
            EXPECT_EQ(inked(p), expected);
            sent[0].clear();
        }
    }
}

// Planes B, C and A print cyan, magenta and yellow; plane D is not printed.
TEST_F(printer_streams, TheColourPlanesPrintCyanMagentaAndYellow)
{
    start_kind(PRINTER_COLOUR);
    const struct {
        int x, y, colour;
        std::uint8_t ink;
    } cases[] = {{10, 10, 4, CYAN},
                 {20, 10, 2, MAGENTA},
                 {30, 10, 8, YELLOW},
                 {40, 10, 14, BLACK},
                 {50, 10, 12, CYAN | YELLOW},
                 {60, 10, 1, 0},
                 {70, 10, 10, MAGENTA | YELLOW}};
    for (const auto& c : cases)
        paint(c.x, c.y, c.colour);
    ASSERT_EQ(print_bitmap(PRINTER_COLOUR), print_result::done);
    const paper p = decode_pcl(sent[0]);
    ASSERT_EQ(p.error, "");
    for (const auto& c : cases)
        EXPECT_EQ(p.at(479 - c.y, c.x), c.ink) << "colour " << c.colour;
}

// A key before a pass ends the job: the dot matrix still gets a line end,
// every kind its end string, and the key is gone.
TEST_F(printer_streams, AKeyEndsTheJobAfterTheLineEndAndTheEndString)
{
    const struct {
        int kind;
        std::size_t key_after;  // bytes sent when the key comes
        int bands;
        std::size_t length;
    } cases[] = {
        // start 7, three passes of 4 + 480 + 2, then LF CR and the end string
        {PRINTER_9_PIN, 7 + 2 * 486 + 100, 3, 7 + 3 * 486 + 2 + 5},
        {PRINTER_PROPRINTER, 7, 0, 7 + 2 + 10},
        // start 34, ten rows of 6 + 75, the end string
        {PRINTER_LASER, 34 + 9 * 81 + 1, 10, 34 + 10 * 81 + 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        start_kind(c.kind);
        lpt_set_sink(0, [this, &c](std::uint8_t b) {
            sent[0].push_back(b);
            if (sent[0].size() == c.key_after)
                pc::kbd_push(0x2D78);  // x
        });
        EXPECT_EQ(print_bitmap(c.kind), print_result::stopped_by_key);
        EXPECT_EQ(sent[0].size(), c.length);
        const kind_case& k = kinds[c.kind - 1];
        const paper p = decode(k, sent[0], false);
        EXPECT_EQ(p.error, "");
        EXPECT_EQ(p.bands, c.bands);
        EXPECT_EQ(p.form_feeds, 1);
        EXPECT_EQ(read_key(0), 0) << "the key was taken";
        sent[0].clear();
    }
}

// An output that cannot be opened, or a full disk: the job ends as soon as
// the port reports the error, and says so.
TEST_F(printer_streams, APortThatCannotBeWrittenEndsTheJob)
{
    work_folder folder("printer-port");
    for (const std::string& path :
         {(folder.path / "missing" / "lpt2.prn").string(), std::string("/dev/full")}) {
        SCOPED_TRACE(path);
        start_kind(PRINTER_LASER);
        lpt_set_sink(1, nullptr);
        pc::the().options.lpt2 = path;
        run.printer_port = 1;
        EXPECT_EQ(print_bitmap(PRINTER_LASER), print_result::port_failed);
        EXPECT_TRUE(sent[0].empty());
        pc::lpt_close_all();
    }
}

}  // namespace
