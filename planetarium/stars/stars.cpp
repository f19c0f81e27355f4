// Brightness schemes, the runs over the built-in table and the pages, and
// the star layer itself.
#include "planetarium/stars/stars.h"

#include "planetarium/data/builtin_stars.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/raster.h"
#include "planetarium/render/text.h"
#include "planetarium/stars/listed_stars.h"
#include "planetarium/stars/star_pages.h"
#include "planetarium/stars/star_plotters.h"
#include "planetarium/state/state.h"

#include <algorithm>
#include <cmath>

// Divides the shown stars into classes of consecutive star numbers and draws each class as
// coloured pixels or as glyphs. A brightness scheme gives the class sizes, and classification lays
// the classes end to end from star 0, glyph classes first. Ranges are then split between the
// built-in table and the catalogue pages, and each piece goes to a plotter chosen by zoom, printer
// and display. The layer draws pixels before glyphs, and printing adds a last pass for class 7.
// The reduced view bypasses all this and marks only listed stars. Drawing changes shared state
// such as the glyph opacity and, while printing, the display centre.
const std::int16_t star_glyphs[STAR_CLASSES] = {
    124, 124, 124, 124, 124, 124, 124, 125, 126, 179, 135, 168, 167, 127, 134, 181,
};

namespace {

// A class size: a fixed count, or a factor of sqrt(N) or of N.
enum class per { fixed, root, all };
struct share {
    per of;
    double factor;
};
struct glyph_share {
    int star_class;
    share size;
};

// The order of the glyph entries is the order in which star numbers are handed out, so it need not
// follow the class numbers. Only the first glyph_count entries count.
struct scheme {
    glyph_share glyphs[6];
    int glyph_count;
    share pixels[6];       // classes 0-5; class 6 takes what is left
    bool rest_in_class_2;  // no pixel classes: class 2 takes every star after the glyphs
};

constexpr share N(double f) { return {per::all, f}; }
constexpr share R(double f) { return {per::root, f}; }
constexpr share F(double n) { return {per::fixed, n}; }

constexpr share pixels_2[6] = {N(0.00497512439), N(0.00839552239), N(0.0149253732),
                               N(0.0569029852),  N(0.145833334),   N(0.31716418)};
constexpr share pixels_7[6] = {N(0.00901741295), N(0.0167910449), N(0.0329602),
                               N(0.0935945275),  N(0.258706469),  N(0.269589553)};

// Scheme 0 uses pixels only, and schemes 9 and 10 have no pixel shares because class 2 takes their
// remainder.
constexpr scheme schemes[11] = {
    {{},
     0,
     {R(0.123435484), R(0.264504607), N(0.018034826), N(0.0497512439), N(0.111629354),
      N(0.30223880598)},
     false},
    {{{7, R(0.123435484)}},
     1,
     {R(0.264504607), N(0.009017413), N(0.0143034827), N(0.0506840797), N(0.13184079603),
      N(0.342350747)},
     false},
    {{{9, F(2)}, {8, F(5)}, {7, R(0.264504607)}},
     3,
     {pixels_2[0], pixels_2[1], pixels_2[2], pixels_2[3], pixels_2[4], pixels_2[5]},
     false},
    {{{9, F(2)}, {8, F(5)}, {7, R(0.264504607)}},
     3,
     {N(0.00621890548), N(0.00995024877), N(0.0186567165), N(0.0615671643), N(0.167599503),
      N(0.347325872)},
     false},
    {{{9, F(2)}, {8, F(5)}, {7, R(0.264504607)}},
     3,
     {N(0.00901741295), N(0.00901741295), N(0.0233208956), N(0.0705845772), N(0.187189056),
      N(0.312189056)},
     false},
    {{{10, F(2)}, {9, F(5)}, {8, R(0.264504607)}, {7, N(0.00497512439)}},
     4,
     {N(0.00652985076), N(0.00932835822), N(0.0276741295), N(0.0777363185), N(0.203669155),
      N(0.281405474)},
     false},
    {{{10, F(2)}, {9, F(5)}, {8, R(0.264504607)}, {7, N(0.00621890548)}},
     4,
     {N(0.0071517413), N(0.00995024876), N(0.029539801), N(0.0895522389), N(0.225124379),
      N(0.322139304)},
     false},
    {{{10, F(2)}, {9, F(8)}, {8, R(0.282138247)}, {7, N(0.00777363185)}},
     4,
     {pixels_7[0], pixels_7[1], pixels_7[2], pixels_7[3], pixels_7[4], pixels_7[5]},
     false},
    {{{10, F(7)}, {14, F(15)}, {9, R(0.2)}, {8, R(0.4)}, {7, N(0.00777363185)}},
     5,
     {pixels_7[0], pixels_7[1], pixels_7[2], pixels_7[3], pixels_7[4], pixels_7[5]},
     false},
    {{{10, F(7)}, {14, F(31)}, {9, R(0.2)}, {8, R(0.4)}, {13, N(0.05)}, {7, N(0.1)}}, 6, {}, true},
    {{{12, F(7)}, {11, F(31)}, {10, R(0.2)}, {9, R(0.45)}, {8, N(0.075)}, {7, N(0.15)}},
     6,
     {},
     true},
};

constexpr int PRINTING_SCHEME = 10;
// Star number at which class 8 must stop when printing; class 7 takes over from there.
constexpr std::int32_t LAST_PRINTED_GLYPH_END = 3210;

std::int32_t size_of(share s, double r, std::int32_t n)
{
    switch (s.of) {
        case per::fixed:
            return static_cast<std::int32_t>(s.factor);
        case per::root:
            return static_cast<std::int32_t>(s.factor * r);
        default:
            return static_cast<std::int32_t>(s.factor * n);
    }
}

}  // namespace

// s is the next star number not yet handed out. Scheme 2 with n = 10000 gives class 9 stars 0-1,
// class 8 stars 2-6, class 7 stars 7-32, and pixel class 0 starts at 33 with 49 stars. A scheme
// number outside 0 to 10 uses the nearest entry; n must not be negative, since its root is taken.
star_classes classify_stars(int scheme_number, std::int32_t n)
{
    const scheme& sc = schemes[std::clamp(scheme_number, 0, 10)];
    const double r = std::sqrt(static_cast<double>(n));
    star_classes out;
    std::int32_t s = 0;
    for (int i = 0; i < sc.glyph_count; ++i) {
        const int c = sc.glyphs[i].star_class;
        out.first[c] = s;
        out.count[c] = size_of(sc.glyphs[i].size, r, n);
        // Glyphs are drawn from the built-in table only; the printing scheme
        // moves its excess into a class drawn from the pages below.
        if (scheme_number != PRINTING_SCHEME && s + out.count[c] > builtin_star_count)
            out.count[c] = std::max(0, builtin_star_count - s);
        s += out.count[c];
    }
    if (scheme_number == PRINTING_SCHEME && out.first[8] + out.count[8] > LAST_PRINTED_GLYPH_END) {
        // Moves the boundary between classes 8 and 7 without changing where class 7 ends. If class
        // 8 would end at 3932, e is 722: class 8 loses 722 stars, and class 7 starts at 3210 with
        // 722 more. The total s therefore stays right.
        const std::int32_t e = out.first[8] + out.count[8] - LAST_PRINTED_GLYPH_END;
        out.count[8] -= e;
        out.first[7] = LAST_PRINTED_GLYPH_END;
        out.count[7] += e;
    }
    if (sc.rest_in_class_2) {
        out.first[2] = s;
        out.count[2] = std::max(0, n - s);
        return out;
    }
    std::int32_t rest = n - s;
    for (int c = 0; c <= 6; ++c) {
        out.first[c] = s;
        // The last class takes what is left, which at the lowest EGA levels
        // would be less than nothing.
        out.count[c] = c == 6 ? std::max(0, rest) : size_of(sc.pixels[c], r, n);
        // Class 6 also collects the fractions cut off in the other sizes, so the classes together
        // reach n whenever the rest is not negative.
        rest -= out.count[c];
        s += out.count[c];
    }
    return out;
}

// The output device outranks the class. Printer type 5 gets the class 0 pattern for every star,
// and other printers and mono displays get plane A only. Otherwise the class picks the colour, and
// a class outside 0 to 6 draws nothing.
void plot_star_run(const star_point* run_points, int count, int star_class)
{
    const bool high = vs.zoom > 65.0f;
    star_plotter plotter = nullptr;
    if (run.printer_type == 5)
        plotter = high ? plot_stars_class0_high_zoom : plot_stars_class0;
    else if (run.printer_type != 0 || disp.mono)
        plotter = high ? plot_stars_one_plane_high_zoom : plot_stars_one_plane;
    else if (star_class >= 0 && star_class <= 6)
        plotter = (high ? class_plotters_high_zoom : class_plotters)[star_class];
    if (plotter)
        plotter(run_points, count);
}

// Here first counts from the first paged star, not from star 0. The run is cut at the end of its
// page, because the buffer holds one page only.
void draw_page_part(std::int32_t first, std::int32_t count, int star_class)
{
    load_star_page(static_cast<std::int16_t>(first / STARS_PER_PAGE));
    const int record = static_cast<int>(first % STARS_PER_PAGE);
    plot_star_run(star_page.buffer + record,
                  static_cast<int>(std::min<std::int32_t>(count, STARS_PER_PAGE - record)),
                  star_class);
}

// Draws a partial first page, then whole pages, then the remainder. From first = 2500 with count =
// 2200 it takes 500 stars of page 2, all of page 3 and 700 of page 4. Each page is asked for once,
// in rising order.
void draw_paged_stars(std::int32_t first, std::int32_t count, int star_class)
{
    if (first % STARS_PER_PAGE != 0 && count > 0) {
        const std::int32_t m =
            std::min<std::int32_t>(STARS_PER_PAGE - first % STARS_PER_PAGE, count);
        draw_page_part(first, m, star_class);
        first += m;
        count -= m;
    }
    for (; count >= STARS_PER_PAGE; first += STARS_PER_PAGE, count -= STARS_PER_PAGE)
        draw_page_part(first, STARS_PER_PAGE, star_class);
    if (count > 0)
        draw_page_part(first, count, star_class);
}

// Splits a range at the end of the built-in table. With 3216 built-in stars, first = 3000 and
// count = 1000 draw 216 from the table and then 784 from the pages, starting at paged star 0.
// Empty ranges and negative starts draw nothing.
void draw_star_range(std::int32_t first, std::int32_t count, int star_class)
{
    if (count <= 0 || first < 0)
        return;
    if (first + count <= builtin_star_count) {
        plot_star_run(builtin_stars + first, static_cast<int>(count), star_class);
    } else if (first < builtin_star_count) {
        plot_star_run(builtin_stars + first, builtin_star_count - static_cast<int>(first),
                      star_class);
        draw_paged_stars(0, first + count - builtin_star_count, star_class);
    } else {
        draw_paged_stars(first - builtin_star_count, count, star_class);
    }
}

namespace {

// The upper half is x and the lower half y: 0x00640032 is the point (100, 50).
point16 unpack(std::uint32_t packed)
{
    return {static_cast<std::int16_t>(packed >> 16), static_cast<std::int16_t>(packed & 0xFFFF)};
}

void draw_reduced_view()
{
    // The loop ends at star 155, so listed numbers above 156 are not reached.
    for (int i = 0; i <= 155; ++i) {
        if (!is_listed_star(i))
            continue;
        const point16 p = unpack(star_screen_pos(i));
        if (p.y == REJECTED)
            continue;
        // The mark is a line whose two ends are one pixel apart, passed through the shared cursor
        // and line end.
        text_cursor = p;
        line_end = {static_cast<std::int16_t>(p.x + 1), p.y};
        draw_line();
    }
}

}  // namespace

void draw_stars()
{
    set_colour(14);
    if (vs.reduced_view) {
        draw_reduced_view();
        glyphs.opaque = 1;
        return;
    }
    const star_classes cl = classify_stars(vs.star_brightness, run.stars_shown);
    glyphs.opaque = 0;
    // Drawn from class 6 down to class 0, so where stars share a pixel the lower class is written
    // last and its colour stays.
    for (int c = 6; c >= 0; --c)
        draw_star_range(cl.first[c], cl.count[c], c);

    // When printing, class 7 is left out here because the block pass below draws it.
    for (int c = run.printer_type ? 8 : 7; c < STAR_CLASSES; ++c) {
        // The class may run past the built-in table, and glyphs stop at its end.
        const std::int32_t end =
            std::min<std::int32_t>(cl.first[c] + cl.count[c], builtin_star_count);
        for (std::int32_t n = cl.first[c]; n < end; ++n) {
            const point16 p = unpack(star_screen_pos(static_cast<int>(n)));
            if (p.y == REJECTED)
                continue;
            // The cursor goes four pixels left of and above the star: a star at (100, 50) puts it
            // at (96, 46).
            text_cursor = {static_cast<std::int16_t>(p.x - 4), static_cast<std::int16_t>(p.y - 4)};
            draw_glyph(star_glyphs[c]);
        }
    }

    if (run.printer_type) {
        // Class 7 prints as 2 x 2 blocks: the same stars four times, the
        // centre moved by one pixel each time.
        const std::int16_t cx = disp.centre_x, cy = disp.centre_y;
        const int offsets[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const auto& o : offsets) {
            // The shift reaches the pixels because both plotter kinds used with a printer read
            // disp.centre_x; the colour plotters with the fixed centre would ignore it.
            disp.centre_x = static_cast<std::int16_t>(cx + o[0]);
            disp.centre_y = static_cast<std::int16_t>(cy + o[1]);
            // The 8 names no pixel class; with a printer set, the plotter is chosen by printer
            // type alone.
            draw_star_range(cl.first[7], cl.count[7], 8);
        }
        // The centre is shared with other drawing, so the saved values go back once the four
        // passes are done.
        disp.centre_x = cx;
        disp.centre_y = cy;
    }
    glyphs.opaque = 1;
}
