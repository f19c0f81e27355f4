// The Params panel's row formats (table cases worked out by hand), the
// whole panel and the legend read back from the bitmap.
#include "planetarium/screens/params_panel.h"

#include "planetarium/base/star_levels.h"
#include "planetarium/render/text.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/view/sky_state.h"

#include "planetarium/tests/support/bitmap_fixture.h"
#include "planetarium/tests/support/bitmap_text.h"
#include "planetarium/tests/support/evening_sky.h"

#include <gtest/gtest.h>

#include <string>

using bitmaptext::read_big;

namespace {

// The degree and arc-minute signs as the font's codes.
std::string signs(std::string s)
{
    // Expected texts are typed with @ for the degree sign and ` for the arc-minute sign, which
    // become codes 0x1c and 0x1d; other characters pass unchanged. An expected text with a real @
    // or ` in it can't go through here.
    for (char& c : s)
        c = c == '@' ? '\x1c' : c == '`' ? '\x1d' : c;
    return s;
}

// Cell (column, row) of the visible window, n cells.
std::string cells(int column, int row, int n, bool inverted = false)
{
    // Cells are 8 pixels square and counted from the window's corner, so the expected rows hold
    // wherever the window lies on the bitmap.
    return read_big(disp.window_x + 8 * column, disp.window_y + 8 * row, n, inverted);
}

}  // namespace

TEST(PanelRows, Clock)
{
    // Hours 0 and 12 both read 12, and a one-digit hour keeps its place with a space. Minutes are
    // cut, not rounded: 9:59.99 must read 9:59, since rounding up would give a minute of 60.
    const struct {
        int hour;
        float minute;
        bool clock_24h;
        const char* text;
    } cases[] = {
        {0, 5.9f, false, "12:05 AM"},   {12, 0.0f, false, "12:00 PM"},
        {13, 30.0f, false, " 1:30 PM"}, {9, 59.99f, false, " 9:59 AM"},
        {23, 1.0f, false, "11:01 PM"},  {11, 0.0f, false, "11:00 AM"},
        {0, 0.0f, true, "00:00"},       {9, 5.5f, true, "09:05"},
        {23, 59.9f, true, "23:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(panel_clock(c.hour, c.minute, c.clock_24h), c.text) << c.hour << " " << c.minute;
}

TEST(PanelRows, DateAndEra)
{
    // Month and day count from 0. Year 0 is 1 BC, so a BC year is 1 minus the number: -30000 gives
    // 30001. The era is written below the year 1000 and left out from there on.
    const struct {
        int month, day, year;
        const char* text;
    } cases[] = {
        {0, 0, 1992, "Jan 01 1992"},   {11, 30, 500, "Dec 31 500 AD"},    {5, 14, 1, "Jun 15 1 AD"},
        {1, 28, 999, "Feb 29 999 AD"}, {9, 3, 1000, "Oct 04 1000"},       {6, 9, 0, "Jul 10 1 BC"},
        {0, 0, -1, "Jan 01 2 BC"},     {0, 0, -30000, "Jan 01 30001 BC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(panel_date(c.month, c.day, c.year), c.text) << c.year;
}

TEST(PanelRows, PlaceStarsZoomAndDirection)
{
    // Arc-minutes are rounded and the carry reaches the degrees: 51.9999 is 51 degrees 59.994
    // minutes, shown as 52 degrees 00. South is negative in latitude, but east is negative in
    // longitude. Latitude degrees are padded to two digits, longitude degrees are not.
    EXPECT_EQ(latitude_text(51.9999f), signs("52@00`N"));
    EXPECT_EQ(latitude_text(-33.5f), signs("33@30`S"));
    EXPECT_EQ(latitude_text(0.0f), signs("00@00`N"));
    EXPECT_EQ(latitude_text(-0.01f), signs("00@01`S"));
    EXPECT_EQ(longitude_text(-13.4167f), signs("13@25`E"));
    EXPECT_EQ(longitude_text(118.25f), signs("118@15`W"));
    EXPECT_EQ(longitude_text(0.0f), signs("0@00`W"));

    // A six-digit count drops the M before the magnitude, which keeps the row at the panel's 16
    // cells.
    EXPECT_EQ(stars_text(88217), "88217 Stars M8.5");
    EXPECT_EQ(stars_text(101634), "101634 Stars 8.6");
    EXPECT_EQ(stars_text(3216), "3216 Stars M5.6");

    // The zoom shown is the stored value divided by 5, with two decimals: 12.5 gives 2.50.
    EXPECT_EQ(zoom_text(10.0f), "2.00");
    EXPECT_EQ(zoom_text(130.0f), "26.00");
    EXPECT_EQ(zoom_text(12.5f), "2.50");
    EXPECT_EQ(zoom_text(1.0f), "0.20");

    // Degrees are cut, so 359.9 reads 359. The name isn't the nearest of sixteen: 4 is still
    // North, 5 is already NNE, and 100, ten degrees past east, is ESE.
    const struct {
        float direction;
        const char* text;
    } directions[] = {
        {22.0f, "22@=NNE"},     {44.0f, "44@=NE"},      {0.0f, "0@=North"},
        {359.9f, "359@=North"}, {360.0f, "360@=North"}, {180.0f, "180@=South"},
        {100.0f, "100@=ESE"},   {4.0f, "4@=North"},     {5.0f, "5@=NNE"},
        {315.5f, "315@=NW"},
    };
    for (const auto& d : directions)
        EXPECT_EQ(direction_text(d.direction), signs(d.text)) << d.direction;
}

class panel : public testing::Test {
protected:
    test_bitmap bm;
    void SetUp() override
    {
        // The shared evening comes first so that the settings below hold whatever it puts in the
        // state.
        evening_sky();
        vs.minute = 7.5f;
        vs.params_on = 1;
        vs.params_depth = 4;
        vs.help_on = 0;
        vs.cursor_mode = 0;
        // The stars row gets its count from here; this table entry is the one that reads "3216
        // Stars M5.6".
        run.stars_shown = star_count_table[35];
    }
};

TEST_F(panel, RowsShowTheState)
{
    // Real time puts the R in front of the clock in the first row.
    vs.real_time_on = 1;
    draw_params_panel();
    const char* const rows[] = {
        "R10:07 PM       ", "Jan 15 2000     ", "Berlin          ", "52@32`N         ",
        "13@25`E         ", "3216 Stars M5.6 ", "Zoom 2.00       ", "Dir  180@=South ",
        "Elev 30@        ", "AutoTSpeed  5   ", "AutoDSpeed  1   ", "AutoDir     F   ",
        "AutoType    T   ", "                ", "Line Feeds? Y   ", "PrecessFlag ON  ",
        "Background  0   ", "Twilight    OFF ",
    };
    // Full 16-cell rows are compared, trailing blanks included, so stray characters after a short
    // text are caught too.
    for (int r = 0; r < 18; ++r)
        EXPECT_EQ(cells(0, r, 16), signs(rows[r])) << r;
    EXPECT_EQ(glyphs.xor_mask, 0);
}

TEST_F(panel, DaylightSavingTwentyFourHoursTypedPlaceAndThePlan)
{
    vs.month = 6;  // July: summer time in Berlin
    // The month was set by hand, so what is derived from the date must be computed again before
    // the panel is drawn.
    compute_sidereal_time();
    vs.show_24h_clock = 1;
    vs.sidereal_step_on = 1;
    // A place that isn't from the table is marked by an asterisk over the first letter of its
    // name, hence "*erlin".
    vs.location_from_table = 0;
    vs.view_mode = 0x41;
    draw_params_panel();
    EXPECT_EQ(cells(0, 0, 16), "SD22:07         ");
    EXPECT_EQ(cells(0, 1, 16), "Jul 15 2000     ");
    EXPECT_EQ(cells(0, 2, 16), "*erlin          ");
    // In the plan view: "Dir" and nothing after it.
    EXPECT_EQ(cells(0, 7, 16), "Dir             ");
    EXPECT_EQ(cells(0, 8, 16), "                ");
    EXPECT_EQ(cells(0, 9, 16), "                ");
}

TEST_F(panel, DepthsAndInversion)
{
    // Depth 1 ends after the date row, so the place row must stay empty.
    vs.params_depth = 1;
    vs.params_inverse = 1;
    draw_params_panel();
    EXPECT_EQ(cells(0, 1, 16, true), "Jan 15 2000     ");
    EXPECT_EQ(cells(0, 2, 16), "                ");  // nothing drawn: all clear
    EXPECT_EQ(glyphs.xor_mask, 0);
    // Cleared first, so that a pixel found afterwards can only come from the second draw, with the
    // panel off.
    clear_bitmap();
    vs.params_on = 0;
    draw_params_panel();
    EXPECT_TRUE(test_bitmap::pixels(disp.plane_d).empty());
}

TEST_F(panel, LegendRowsPerLengthAtTheRightEdge)
{
    vs.params_on = 0;
    vs.help_on = 1;
    // Each legend row is 11 cells, 88 pixels, set against the right edge: 640 - 88 = 552, 800 - 88
    // = 712, 720 - 88 = 632. Lengths 0 and 5 lie outside 1 to 4 and draw no rows.
    const struct {
        std::uint8_t kind;
        int length, rows, x;
    } cases[] = {
        {SCREEN_VGA, 1, 7, 552},   {SCREEN_VGA, 2, 32, 552},     {SCREEN_VGA, 3, 42, 552},
        {SCREEN_SVGA, 4, 49, 712}, {SCREEN_HERCULES, 1, 7, 632}, {SCREEN_EGA, 0, 0, 552},
        {SCREEN_VGA, 5, 0, 552},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // Each case needs a bitmap of its own screen kind. The settings follow its construction so
        // that they hold whatever it does to the state.
        test_bitmap kind_bm(c.kind);
        vs.params_on = 0;
        vs.help_on = 1;
        vs.cursor_mode = 0;
        vs.help_length = static_cast<std::uint8_t>(c.length);
        draw_params_panel();
        for (int r = 0; r < c.rows; ++r)
            EXPECT_EQ(read_big(disp.window_x + c.x, disp.window_y + 8 * r, 11), legend_lines[r])
                << r;
        // The row after the last must be blank, which catches a legend that runs too long. For the
        // cases with no rows this is the whole check.
        EXPECT_EQ(read_big(disp.window_x + c.x, disp.window_y + 8 * c.rows, 11), "           ");
    }
    // The loop compares the screen with the table itself, so these two lines pin the table: 6 is
    // the last row of length 1, and 42 is the first that needs length 4.
    EXPECT_EQ(std::string(legend_lines[6]), "A      Auto");
    EXPECT_EQ(std::string(legend_lines[42]), "\"     Ditto");
}

TEST_F(panel, LockNoticeAndTurboHint)
{
    vs.params_on = 0;
    vs.help_on = 1;
    vs.help_length = 1;
    vs.turbo_on = 1;
    run.lock_vector = {1, 2, 3};
    draw_params_panel();
    EXPECT_EQ(read_big(disp.screen_centre_x + disp.window_x - 88, disp.window_y, 19),
              "Press ESC to UNLOCK");
    EXPECT_EQ(read_big(disp.screen_centre_x + disp.window_x - 104,
                       disp.bottom_text_y + disp.window_y + 16, 25),
              "Press SPACE to Exit TURBO");
    // The hint in colour 9: every lit pixel of its first cell.
    const int hx = disp.screen_centre_x + disp.window_x - 104,
              hy = disp.bottom_text_y + disp.window_y + 16;
    int lit = 0;
    for (int y = hy; y < hy + 8; ++y)
        for (int x = hx; x < hx + 8; ++x)
            if (bitmaptext::lit(x, y)) {
                ++lit;
                EXPECT_EQ(test_bitmap::colour_at(x, y), 9);
            }
    // Without this count a blank cell would pass, as the colour is checked at lit pixels only.
    EXPECT_GT(lit, 0);
}
