// The pointer readout and the found star's name.
#include "planetarium/screens/readouts.h"

#include "planetarium/data/messier.h"
#include "planetarium/data/ngc.h"
#include "planetarium/layers/body_symbols.h"
#include "planetarium/layers/labels.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/text.h"
#include "planetarium/screens/messages.h"
#include "planetarium/state/state.h"
#include "planetarium/view/aiming.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The longest coordinate text, a negative declination such as "Dec=-05° 23'", fills exactly these
// 12 cells.
constexpr int READOUT_CELLS = 12;

// Whole part and sixtieths of the fraction, both of the magnitude.
void whole_and_minutes(double v, int& whole, int& minutes)
{
    const double a = std::fabs(v);
    whole = static_cast<int>(std::trunc(a));
    // Truncates, so the minutes never reach 60: 5.575 gives 5 and 34. The sign is lost here and
    // must be added by the caller.
    minutes = static_cast<int>(std::trunc((a - whole) * 60.0));
}

// Truncates as well, so an azimuth of 359.99 reads 359.9 and not 360.0. The sign is dropped;
// alt_text puts it back.
std::string degrees_tenths(double v)
{
    const double a = std::fabs(v);
    const int whole = static_cast<int>(std::trunc(a));
    const int tenths = static_cast<int>(std::trunc((a - whole) * 10.0));
    return joined({std::to_string(whole), ".", std::to_string(tenths), DEGREE_SIGN});
}

// A readout line composed over 12 blanks at the start of the text band and
// placed at screen (0, y).
void readout_line(int y, const std::string& text)
{
    // The band is shared by all the lines, so it is cleared before each one. Colour and xor mask
    // are not set here; show_pointer_object sets them before the first line.
    clear_text_band();
    draw_text_padded(0, TEXT_BAND_ROW, text.c_str(), READOUT_CELLS);
    copy_panel_line(0, y, READOUT_CELLS);
}

// Dividing by 32760 takes out the scale of p: a p of that length and a unit v give the cosine of
// the angle between them. The products are formed in double.
double dot_of(star_point p, vec3 v)
{
    return (p.x * static_cast<double>(v.x) + p.y * static_cast<double>(v.y) +
            p.z * static_cast<double>(v.z)) /
           32760.0;
}

}  // namespace

std::string ra_text(double ra_hours)
{
    int h, m;
    whole_and_minutes(ra_hours, h, m);
    return joined({"RA =", two_digits(h), "h ", two_digits(m), "'"});
}

std::string dec_text(double dec_degrees)
{
    int d, m;
    whole_and_minutes(dec_degrees, d, m);
    // The sign is tested on the value itself, because the whole part of -0.5 is 0 and could not
    // carry it: the text is "Dec=-00° 30'".
    return joined(
        {dec_degrees < 0 ? "Dec=-" : "Dec=", two_digits(d), DEGREE_SIGN, " ", two_digits(m), "'"});
}

std::string alt_text(double alt_degrees)
{
    return joined({"Alt=", alt_degrees < 0 ? "-" : "", degrees_tenths(alt_degrees)});
}

std::string az_text(double az_degrees) { return joined({"Az =", degrees_tenths(az_degrees)}); }

// The first hit wins, in the order bodies, stars, Messier, NGC. The body search answers 20 for no
// hit; the others answer 0 and count hits from 1, hence the - 1 when a name is looked up. Only a
// star fills the magnitude line.
object_lines object_under_pointer()
{
    if (vs.planets_on) {
        const int b = find_body_at(hit.point.x, hit.point.y);
        if (b != 20)
            return {"", body_names[b]};
    }
    if (const int n = find_star_at_point()) {
        char magnitude[8];
        format_magnitude_limit(n, magnitude);
        return {joined({"Mag ", magnitude}), star_name(n - 1)};
    }
    // Messier hit m names list entry m - 1, the entry whose point it is.
    if (const int m = find_object_at_point(messier_points, messier_count + 1))
        return {"", m <= messier_count ? messier_names[m - 1] : message_table[8]};
    if (const int k = find_object_at_point(ngc_points, ngc_count))
        return {"", joined({"N", std::to_string(ngc_numbers[k - 1])})};
    return {"", star_name(-1)};
}

void show_ra_dec()
{
    readout_line(disp.bottom_text_y - 8, ra_text(hit.ra));
    readout_line(disp.bottom_text_y, dec_text(hit.dec));
}

void show_alt_az()
{
    // Rounding can push the product just past 1, where asin would give no number.
    const double s = std::clamp(dot_of(hit.vector, frames.zenith), -1.0, 1.0);
    const double alt = std::asin(s);
    // Stays 0 within about 0.06 degrees of the zenith or nadir, where the direction has no
    // meaning.
    double az = 0.0;
    // From both horizontal components: an arc cosine of the northward one
    // alone loses most of its digits near north and south.
    if (std::cos(alt) >= 0.001) {
        // Measured from north through east: due east gives 90 degrees, and due west gives -90,
        // which the added full turn makes 270.
        az = std::atan2(dot_of(hit.vector, frames.east_point),
                        dot_of(hit.vector, frames.north_point));
        if (az < 0)
            az += 2.0 * std::acos(-1.0);
    }
    const double deg = 180.0 / std::acos(-1.0);
    // The readout stacks at 8-pixel steps: altitude, azimuth, right ascension, declination,
    // magnitude, name.
    readout_line(disp.bottom_text_y - 24, alt_text(alt * deg));
    readout_line(disp.bottom_text_y - 16, az_text(az * deg));
}

void show_pointer_object()
{
    clear_text_band();
    set_colour(vs.panel_text_colour);
    glyphs.xor_mask = vs.params_inverse ? 255 : 0;
    // The position the pointer was last read at (each pass reads it before
    // the readout, to move the cross).
    screen_to_sky(static_cast<std::int16_t>(pointer.x + disp.window_x),
                  static_cast<std::int16_t>(pointer.y + disp.window_y));
    // A negative right ascension leaves the readout undrawn. Cursor mode 1 names the object, 2
    // adds right ascension and declination, 3 adds altitude and azimuth too; the coordinates
    // appear only in view modes below 3.
    if (hit.ra >= 0 && vs.cursor_mode != 0) {
        const bool sky_view = vs.view_mode < 3;
        if (vs.cursor_mode >= 2 && sky_view)
            show_ra_dec();
        const object_lines found = object_under_pointer();
        // Written even when empty, so that the blanks wipe out the magnitude of a star named
        // earlier.
        readout_line(disp.bottom_text_y + 8, found.magnitude);
        readout_line(disp.bottom_text_y + 16, found.name);
        if (vs.cursor_mode == 3 && sky_view)
            show_alt_az();
    }
    // Put back so that text drawn later is not inverted.
    glyphs.xor_mask = 0;
}

void label_found_star(std::int16_t star)
{
    set_colour(15);
    const std::uint32_t packed = star_screen_pos(star - 1);
    if (packed == REJECTED_PACKED)
        return;
    // x is in the high half and y in the low half. The 16-bit casts bring back the sign: 0xFFF6
    // becomes -10.
    const int x = static_cast<std::int16_t>(packed >> 16),
              y = static_cast<std::int16_t>(packed & 0xFFFF);
    const std::string name = star_name(star - 1);
    // Centres the name under the star at 4 pixels, half a cell, per character: six letters start
    // 24 pixels to the left.
    draw_text_at(x - 4 * static_cast<int>(name.size()), y + 4, name.c_str());
}
