// The Params panel, the key legend, the lock notice and the TURBO hint.
#include "planetarium/screens/params_panel.h"

#include "planetarium/devices/key_input.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/text.h"
#include "planetarium/screens/messages.h"
#include "planetarium/screens/readouts.h"
#include "planetarium/state/state.h"
#include "planetarium/view/sky_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>

// Draws the parameter panel, key legend, lock notice and TURBO hint from the shared view state.
// draw_params_panel sets colour and mask, then draws the rows, the hint, the legend and the
// pointer readout in that order. The row texts come from small formatting functions that touch no
// drawing state, and are placed in 8x8 cells relative to the visible window. glyphs.xor_mask is
// shared by all of these steps and is back at 0 when either public drawing function returns.
const char* const legend_lines[49] = {
    "F1     Help",  "F2   Params", "ESC    Quit", "SPACE TURBO", "+ Add Stars", "- Sub Stars",
    "A      Auto",  "B    Bright", "C Con Lines", "D       Day", "E      East", "F      Find",
    "G Guideline",  "H      Hour", "I   Initial", "J Jump Cent", "K     MilKy", "L  Location",
    "M     Month",  "N     North", "O   Outline", "P     Print", "Q      Quit", "R   Real Tm",
    "S     South",  "T      Time", "U MilleniUm", "V D SaVings", "W      West", "X    Mirror",
    "Y      Year",  "Z      Zoom", "F3  Planets", "F4  Messier", "F5  Horizon", "F6 Ecliptic",
    "F7   RA-Dec",  "F8  SLabels", "F9  CLabels", "F10  CLines", "F11   Mouse", "F12 SLabels",
    "\"     Ditto", "[   Precess", "]   KeyType", ">    Faster", "<    Slower", "/  Text Col",
    "=    Aspect",
};

namespace {

const char* const direction_words[8] = {"North", "NE", "East", "SE", "South", "SW", "West", "NW"};
const char* const between_direction_words[8] = {"NNE", "ENE", "ESE", "SSE",
                                                "SSW", "WSW", "WNW", "NNW"};
const char month_abbreviations[] = "JanFebMarAprMayJunJulAugSepOctNovDec";

// Degrees and arc minutes to the nearest minute; 60 minutes carry.
std::string degrees_minutes(float value, bool two_digit_degrees)
{
    const double a = std::fabs(static_cast<double>(value));
    int d = static_cast<int>(std::trunc(a));
    int m = static_cast<int>(std::trunc((a - d) * 60.0 + 0.5));
    if (m == 60) {
        m = 0;
        ++d;
    }
    // two_digits stops at 99, so longitudes, which can be larger, take the plain conversion.
    return joined({two_digit_degrees ? two_digits(d) : std::to_string(d), DEGREE_SIGN,
                   two_digits(m), MINUTE_SIGN});
}

// Row r of the panel, cut or padded to `cells` cells from cell `column`.
void panel_row(int row, int column, const std::string& text, int cells)
{
    draw_text_padded(disp.window_x + 8 * column, disp.window_y + 8 * row, text.c_str(), cells);
}
void panel_value(int row, int column, const std::string& text)
{
    draw_text_at_cell(column, row, text.c_str());
}

const char* on_off(std::uint8_t flag) { return flag ? "ON" : "OFF"; }

// Each depth adds rows below those of the depth before. Where a row has a label and a value, the
// label goes first: its padding covers all 16 cells and, in opaque mode, would wipe a value
// already there.
void draw_panel_rows()
{
    std::string letters;
    if (vs.real_time_on)
        letters += 'R';
    if (vs.sidereal_step_on)
        letters += 'S';
    if (daylight_saving_active())
        letters += 'D';
    panel_row(0, 0, joined({letters, panel_clock(vs.hour, vs.minute, vs.show_24h_clock)}), 16);
    panel_row(1, 0, panel_date(vs.month, vs.day, vs.year), 16);
    if (vs.params_depth >= 2) {
        const char* name = location_name(vs.location_index);
        std::string place = name ? name : "";
        // The star replaces the first character of the name. An empty name is handled apart
        // because substr(1) would throw on it.
        if (!vs.location_from_table)
            place = joined({"*", place.empty() ? std::string() : place.substr(1)});
        panel_row(2, 0, place, 16);
        panel_row(3, 0, latitude_text(vs.latitude), 16);
        panel_row(4, 0, longitude_text(vs.longitude), 16);
    }
    const bool sky_view = vs.view_mode < 3;
    if (vs.params_depth >= 3) {
        panel_row(5, 0, stars_text(run.stars_shown), 16);
        panel_row(6, 0, "Zoom", 16);
        panel_value(6, 5, zoom_text(vs.zoom));
        panel_row(7, 0, "Dir", 16);
        if (sky_view) {
            panel_value(7, 5, direction_text(vs.direction));
            panel_row(8, 0, "Elev", 16);
            panel_value(
                8, 5,
                joined({std::to_string(static_cast<int>(std::trunc(vs.elevation))), DEGREE_SIGN}));
        }
    }
    if (vs.params_depth >= 4 && sky_view) {
        // Values start at cell 12, one blank after the longest label of 11 characters. They are
        // not cut, so anything over four characters runs past the panel's 16 cells. Row 13 stays
        // empty.
        const struct {
            int row;
            const char* label;
            std::string value;
        } rows[] = {
            {9, "AutoTSpeed", std::to_string(static_cast<int>(std::trunc(vs.AutoTSpeed)))},
            {10, "AutoDSpeed", std::to_string(vs.AutoDSpeed)},
            {11, "AutoDir", vs.AutoDir ? "B" : "F"},
            {12, "AutoType", vs.AutoType ? "D" : "T"},
            {14, "Line Feeds?", vs.line_feeds ? "Y" : "N"},
            {15, "PrecessFlag", on_off(vs.PrecessFlag)},
            {16, "Background", std::to_string(vs.Background)},
            {17, "Twilight", on_off(vs.Twilight)},
        };
        for (const auto& r : rows) {
            panel_row(r.row, 0, r.label, 16);
            panel_value(r.row, 12, r.value);
        }
    }
}

}  // namespace

std::string panel_clock(int hour, float minute, bool clock_24h)
{
    // Truncating rather than rounding means 59.9 minutes reads 59 and never 60.
    const std::string minutes = two_digits(static_cast<int>(std::trunc(minute)));
    if (clock_24h)
        return joined({two_digits(hour), ":", minutes});
    // Hour 0 reads 12 AM, 12 reads 12 PM and 13 reads 1 PM. The leading blank before a single
    // digit keeps the text eight characters wide.
    const int h = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
    return joined({h < 10 ? " " : "", std::to_string(h), ":", minutes, hour < 12 ? " AM" : " PM"});
}

// Month and day count from 0, so month 1, day 4 reads "Feb 05". A month outside 0 to 11 falls back
// to "Jan". Years below 1 are counted with a year 0: 0 is 1 BC and -4 is 5 BC.
std::string panel_date(int month, int day, int year)
{
    std::string s(month_abbreviations + 3 * (month >= 0 && month < 12 ? month : 0), 3);
    if (year >= 1)
        return joined(
            {s, " ", two_digits(day + 1), " ", std::to_string(year), year < 1000 ? " AD" : ""});
    return joined({s, " ", two_digits(day + 1), " ", std::to_string(1 - year), " BC"});
}

std::string latitude_text(float latitude)
{
    return joined({degrees_minutes(latitude, true), latitude >= 0 ? "N" : "S"});
}

std::string longitude_text(float longitude)
{
    return joined({degrees_minutes(longitude, false), longitude >= 0 ? "W" : "E"});
}

std::string stars_text(long stars_shown)
{
    char magnitude[8];
    format_magnitude_limit(static_cast<std::int32_t>(stars_shown), magnitude);
    // Without the "M" a six-digit count still fits the row: "100000 Stars 9.0" has exactly 16
    // characters.
    return joined(
        {std::to_string(stars_shown), " Stars ", stars_shown < 100000 ? "M" : "", magnitude});
}

std::string zoom_text(float zoom)
{
    // Zoom 1.25 gives 25 and reads "0.25".
    const int v = static_cast<int>(std::trunc(zoom * 20.0f));
    return joined({std::to_string(v / 100), ".", two_digits(v % 100)});
}

std::string direction_text(float direction)
{
    const float q = direction / 45.0f;
    const int w = static_cast<int>(std::trunc(q));
    const float f = q - static_cast<float>(w);
    // A main direction holds for 4.5 degrees on either side, a tenth of a 45-degree step. 43 gives
    // w = 0, f = 0.96 and so "NE"; 22.5 gives f = 0.5 and "NNE"; 359 rounds up to index 8, which
    // wraps to "North". The second remainder keeps the index in 0 to 7 even for a negative w.
    const char* word = f < 0.1f   ? direction_words[((w % 8) + 8) % 8]
                       : f > 0.9f ? direction_words[((w + 1) % 8 + 8) % 8]
                                  : between_direction_words[((w % 8) + 8) % 8];
    return joined(
        {std::to_string(static_cast<int>(std::trunc(direction))), DEGREE_SIGN, "=", word});
}

void draw_key_legend()
{
    // One non-zero component is enough to count as a lock. The notice takes the colour and mask in
    // force at the call.
    if (run.lock_vector.x || run.lock_vector.y || run.lock_vector.z)
        draw_text_padded(disp.screen_centre_x + disp.window_x - 88, disp.window_y,
                         "Press ESC to UNLOCK", 19);
    if (vs.help_on) {
        glyphs.xor_mask = vs.params_inverse ? 255 : 0;
        set_colour(vs.panel_text_colour);
        // The printer type takes precedence over the screen kind. Each start leaves room for 11
        // cells, or 88 pixels, before the right edge: 712 + 88 = 800 on SVGA, 632 + 88 = 720 on
        // Hercules.
        const int x0 = run.printer_type == 1 || run.printer_type == 2 ? 632
                       : run.printer_type == 3                        ? 512
                       : disp.screen_kind == SCREEN_SVGA              ? 712
                       : disp.screen_kind == SCREEN_HERCULES          ? 632
                                                                      : 552;
        // A length above 5 shows no rows instead of reading past the table.
        const int rows = vs.help_length <= 5 ? legend_row_counts[vs.help_length] : 0;
        for (int i = 0; i < rows; ++i)
            draw_text_at(disp.window_x + x0, disp.window_y + 8 * i, legend_lines[i]);
    }
    glyphs.xor_mask = 0;
}

void draw_params_panel()
{
    // Without the panel or the hint the lock notice still needs a colour.
    set_colour(vs.panel_text_colour);
    if (vs.params_on) {
        // The mask stays set through the hint and the lock notice, so these appear inverse along
        // with the panel, until draw_key_legend clears it.
        glyphs.xor_mask = vs.params_inverse ? 255 : 0;
        draw_panel_rows();
    }
    if (vs.turbo_on && (vs.help_on || vs.params_on)) {
        set_colour(9);
        draw_text_at(disp.screen_centre_x + disp.window_x - 104,
                     disp.bottom_text_y + disp.window_y + 16, message_table[3]);
    }
    draw_key_legend();
    // While this is 0, copy_panel_line writes to the bitmap, so it has to be cleared before the
    // readout is drawn.
    disp.panel_to_screen = 0;
    show_pointer_object();
    glyphs.xor_mask = 0;
}
