// The Sun, Moon and planet symbols, their labels and the twilight sky level.
#include "planetarium/layers/body_symbols.h"

#include "planetarium/render/colours.h"
#include "planetarium/render/display.h"
#include "planetarium/render/raster.h"
#include "planetarium/render/text.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/state/state.h"
#include "planetarium/view/aiming.h"
#include "planetarium/view/body_positions.h"

#include <cmath>

// Indexed directly by body code, as is body_colours, so the order of both must follow the codes.
// The twelfth name has no colour entry, and draw_body cannot reach it.
const char* const body_names[12] = {"Sun",    "Mercury", "Venus",   "Earth", "Mars", "Jupiter",
                                    "Saturn", "Uranus",  "Neptune", "Pluto", "Moon", "M"};
const std::uint8_t body_colours[11] = {15, 15, 12, 4, 5, 14, 10, 13, 13, 13, 14};

namespace {

// Glyph codes of the Sun and Moon discs by phase and symbol size 6-13.
// Sizes 6-8 are one glyph (the first entry); 9-13 a block of two by two:
// top left, top right, bottom left, bottom right.
constexpr std::uint8_t moon_disc_glyphs[4][8][4] = {
    // 0 full (and the Sun)
    {{169},
     {168},
     {167},
     {138, 144, 152, 161},
     {138, 143, 152, 160},
     {138, 143, 151, 159},
     {137, 142, 150, 159},
     {137, 141, 150, 158}},
    // 1 last quarter
    {{178},
     {177},
     {176},
     {138, 148, 152, 166},
     {138, 147, 152, 165},
     {138, 147, 151, 164},
     {137, 146, 150, 164},
     {137, 145, 150, 163}},
    // 2 new
    {{172},
     {171},
     {170},
     {140, 148, 156, 166},
     {140, 147, 156, 165},
     {140, 147, 155, 164},
     {139, 146, 154, 164},
     {139, 145, 154, 163}},
    // 3 first quarter
    {{175},
     {174},
     {173},
     {140, 144, 156, 161},
     {140, 143, 156, 160},
     {140, 143, 156, 160},
     {139, 142, 154, 159},
     {139, 141, 154, 158}},
};

constexpr double new_moon_day = 4210.79;         // planet_day of a new moon
// An eighth of synodic_month. Added to the age, it puts each phase in the middle of its quarter
// instead of at the start.
constexpr double eighth_of_month = 3.691323785;  // days
constexpr double synodic_month = 29.53059028;    // days
constexpr int GLYPH_MERCURY = 179, GLYPH_SMALL = 134, GLYPH_DISC = 135, GLYPH_RINGED = 136;

// From view mode 3 up even the Sun counts as a plain symbol here, so it gets the fixed label
// offset and no ellipse.
bool is_disc_body(int body) { return (body == BODY_SUN || body == BODY_MOON) && vs.view_mode < 3; }

// The first matching zoom test wins, so they must run from high to low: a disc at zoom 40 has its
// label at y + 9, at zoom 20 at y + 6.
int label_y_of(int body, int y)
{
    if (!is_disc_body(body))
        return y + 4;
    // The same limit at which draw_body changes from glyphs to an ellipse; the two need to change
    // together.
    if (vs.zoom > 50.0f)
        return y - 4;
    if (vs.zoom >= 32.0f)
        return y + 9;
    if (vs.zoom >= 17.5f)
        return y + 6;
    return y + 4;
}

// The vertical shrink of the screen kinds whose pixels are not square.
double pixel_aspect_of_screen()
{
    switch (disp.screen_kind) {
        case SCREEN_EGA:
            return 0.7291667;
        case SCREEN_CGA:
            return 0.4166667;
        case SCREEN_HERCULES:
            return 0.6444;
        default:
            return 1.0;
    }
}

// Draws in the current colour at the point (x, y), which is the symbol's centre. The phase matters
// only for sizes 6 to 13 and must be 0 to 3, as it indexes the glyph table unchecked.
void draw_symbol(int x, int y, int size, int phase)
{
    const std::int16_t gx = static_cast<std::int16_t>(x - 4), gy = static_cast<std::int16_t>(y - 4);
    text_cursor = {gx, gy};
    if (size >= 9 && size <= 13) {
        // The table starts at size 6, so size 9 reads row 3, the first with four glyphs.
        const std::uint8_t* g = moon_disc_glyphs[phase][size - 6];
        text_cursor = {static_cast<std::int16_t>(x - 8), static_cast<std::int16_t>(y - 8)};
        draw_glyph(g[0]);
        draw_glyph(g[1]);
        // The two upper glyphs have moved the cursor 16 pixels right, so it goes back by 16 and
        // down one glyph height for the lower pair.
        text_cursor.x = static_cast<std::int16_t>(text_cursor.x - 16);
        text_cursor.y = static_cast<std::int16_t>(text_cursor.y + 8);
        draw_glyph(g[2]);
        draw_glyph(g[3]);
    } else if (size >= 6 && size <= 8) {
        draw_glyph(moon_disc_glyphs[phase][size - 6][0]);
    } else if (size == 1) {
        draw_glyph(GLYPH_MERCURY);
    } else if (size == 2) {
        draw_glyph(GLYPH_SMALL);
    } else if (size == 3) {
        draw_glyph(GLYPH_DISC);
    } else if (size == 5) {
        draw_glyph(GLYPH_RINGED);
    } else if (size == 4) {
        // Jupiter: the disc with a grey spot of two by two pixels.
        draw_glyph(GLYPH_DISC);
        // The colour stays 7 afterwards; draw_body sets it again before each symbol.
        set_colour(7);
        set_pixel(x - 1, y - 2);
        set_pixel(x - 1, y - 1);
        set_pixel(x - 2, y - 2);
        set_pixel(x - 2, y - 1);
    }
}

}  // namespace

int moon_phase(double planet_day)
{
    // At the reference new moon itself the age is 3.69, which falls in quarter 0 and returns 2,
    // new. Half a month later it is 18.46, in quarter 2, and returns 0, full.
    const double age = planet_day - new_moon_day + eighth_of_month;
    // A true modulo: ages before the reference new moon keep their phase.
    double r = std::fmod(age, synodic_month);
    // fmod keeps the sign of its first argument, so an age of -1 gives -1 and becomes 28.53 here.
    if (r < 0.0)
        r += synodic_month;
    // The limits are three, two and one quarters of synodic_month and must change with it.
    const int q = r > 22.14794271 ? 3 : r > 14.76529514 ? 2 : r > 7.38264757 ? 1 : 0;
    // Quarters count from the new moon but the phase codes from the full one, hence the turn by
    // two.
    return (q + 2) & 3;
}

int disc_symbol_size(float zoom, std::uint8_t view_mode)
{
    if (view_mode > 3)
        return 6;
    // Each limit passed adds one, seven in all, so the size cannot exceed 13. Zoom 36 passes 22,
    // 26.5, 32 and 35.5 and gives 10.
    int s = 6;
    for (double step : {22.0, 26.5, 32.0, 35.5, 39.0})
        s += zoom > step ? 1 : 0;
    s += zoom > 42.5f ? 1 : 0;
    s += zoom > 60.0f ? 1 : 0;
    return s;
}

// Bodies drawn later lie over earlier ones, so the order counts: the Moon comes last and covers
// the Sun where they meet.
void draw_bodies()
{
    if (!vs.reduced_view) {
        draw_body(BODY_URANUS, 1, 0);
        draw_body(BODY_NEPTUNE, 1, 0);
        draw_body(BODY_PLUTO, 1, 0);
    }
    draw_body(BODY_SATURN, 5, 0);
    draw_body(BODY_JUPITER, 4, 0);
    draw_body(BODY_MARS, 3, 0);
    if (!vs.reduced_view)
        draw_body(BODY_MERCURY, 1, 0);
    draw_body(BODY_VENUS, 3, 0);
    const int size = disc_symbol_size(vs.zoom, vs.view_mode);
    draw_body(BODY_SUN, size, 0);
    // From mode 3 up the Earth takes the Moon's turn, and the Moon is not drawn.
    if (vs.view_mode > 2) {
        draw_body(BODY_EARTH, 3, 0);
        return;
    }
    draw_body(BODY_MOON, size, moon_phase(sky.planet_day));
}

void draw_body(int body, int size, int phase)
{
    // Returns before the glyph flag is touched, so the flag is not left at 0, and keeps bad codes
    // out of the tables below.
    if (body < 0 || body >= BODY_COUNT)
        return;
    // Glyphs leave their background pixels alone while this is 0; it goes back to 1 at the end for
    // the text drawn later.
    glyphs.opaque = 0;
    const int x = solar.body_screen[body].x, y = solar.body_screen[body].y;
    if (y < 1000) {
        // The label goes first because it sets its own colour; the body's colour must be set after
        // it. Only the label depends on planets_on here.
        if (vs.planets_on && vs.planet_labels_on)
            draw_body_label(x - 10, label_y_of(body, y), body);
        set_colour(body_colours[body]);
        // Skips a symbol whose top-left corner would touch or cross the left or upper edge; the
        // label is already drawn by then.
        if (x - 4 > 0 && y - 4 > 0) {
            if (is_disc_body(body) && vs.zoom > 50.0f) {
                // Zoom 60 gives 10 across; on EGA with an aspect_factor of 1 the height is 7.29,
                // cut to 7. The phase plays no part in the ellipse.
                const float a = vs.zoom / 6.0f;
                const double b =
                    static_cast<double>(a * run.aspect_factor) * pixel_aspect_of_screen();
                draw_ellipse(x - 2, y - 2, static_cast<int>(a), static_cast<int>(b));
            } else {
                draw_symbol(x, y, size, phase & 3);
            }
        }
    }
    glyphs.opaque = 1;
}

void draw_body_label(int x, int y, int body)
{
    set_colour(vs.panel_text_colour);
    draw_small_text_padded(x, y, body_names[body], 3);
}

std::uint8_t twilight_level(star_point sun, star_point moon, vec3 zenith)
{
    // Points are direction vectors scaled by 32760, so dividing by that and taking the dot product
    // with the zenith gives the sine of the altitude.
    auto sine_of_altitude = [&zenith](star_point p) {
        return p.x * zenith.x / 32760.0f + p.y * zenith.y / 32760.0f + p.z * zenith.z / 32760.0f;
    };
    const float s = sine_of_altitude(sun);
    // By day and twilight the Sun alone decides: a sine of 0.03 gives 10, and -0.2 gives 8.
    if (s > -0.31)
        return s > 0.1 ? 12 : s > 0.05 ? 11 : s > 0.0 ? 10 : s > -0.05 ? 9 : 8;
    // The Sun about 18 degrees or more below the horizon: moonlight.
    if (!(sine_of_altitude(moon) > 0.1))
        return 0;
    // The cosine of the angle between Sun and Moon. The casts come before the products so that the
    // sum is formed in double.
    const double c = (static_cast<double>(sun.x) * moon.x + static_cast<double>(sun.y) * moon.y +
                      static_cast<double>(sun.z) * moon.z) /
                     32760.0 / 32760.0;
    // The fuller the Moon, the higher the level: opposite the Sun c is near -1 and gives 10, at a
    // right angle it gives 6, and within 60 degrees of the Sun 0.
    return c < -0.86 ? 10 : c < -0.707 ? 9 : c < -0.5 ? 8 : c < 0 ? 7 : c < 0.5f ? 6 : 0;
}

void set_twilight_colour()
{
    // Works from the stored points and zenith and computes none of them, so they must be up to
    // date before the call.
    run.sky_level =
        twilight_level(solar.kept.points[BODY_SUN], solar.kept.points[BODY_MOON], frames.zenith);
    set_palette();
}
