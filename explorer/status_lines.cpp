// The command menu at the left edge and the status lines at the bottom:
// the distance to the Sun and the warp speed, and for the centre star, the
// four nearest and the star under the pointer their names, distances and
// magnitudes.
#include "explorer/status_lines.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "explorer/characters.h"
#include "explorer/star_catalogue.h"
#include "explorer/state.h"
#include "explorer/titles.h"

namespace {

constexpr char menu_initials[] = "ABCDEFGHILMNQRSTUVWX";
constexpr const char* menu_words[20] = {
    "AntiClock ", "Bland     ", "Clockwise ", "Down      ", "Explore   ",
    "Find      ", "Goto      ", "Halfway   ", "Impulse   ", "Left      ",
    "MicroWarp ", "Nearest   ", "Quit      ", "Right     ", "Sun       ",
    "Titles    ", "Up        ", "reVerse   ", "Warp      ", "eXtreme   ",
};

constexpr std::int16_t line_chars = 80;
// After the label of a star line that has no star.
constexpr char no_star_text[] =
    "No star          Distance:        ly   H:         A:         E:         ";
constexpr double ly_per_pc = 3.2616;
constexpr double au_per_ly = 63279.5;

// printf into a string, cut to `cut` characters.
template <typename... Args>
std::string format(int cut, const char* pattern, Args... args)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, args...);
    return std::string(text).substr(0, static_cast<std::size_t>(cut));
}

// What fits the screen's 80 columns.
std::string line_cut(const std::string& line) { return line.substr(0, line_chars); }

void use_status_colours()
{
    chars.text_colour = panel.status_colour;
    chars.text_background = panel.status_background;
}

// The lines stack up from the bottom in this order; a line whose own toggle
// is off leaves no gap.
constexpr display_toggle stack_order[7] = {toggle_bottom_line, toggle_center, toggle_near4,
                                           toggle_near3,       toggle_near2,  toggle_nearest,
                                           toggle_mouse};

bool line_shown(display_toggle own)
{
    return panel.display_toggles[own] != 0 && panel.display_toggles[toggle_status_lines] != 0;
}

// Distance text: au below the display limit, light years beyond.
std::string distance_text(double r, const char* au_pattern, const char* ly_pattern, int cut)
{
    if (r < au_display_limit)
        return format(cut, au_pattern, r * au_per_unit);
    return format(cut, ly_pattern, r * ly_per_unit);
}

struct star_figures {
    std::string distance;
    double h, a, e;
};

star_figures figures_of(std::int16_t s, const char* au_pattern, const char* ly_pattern)
{
    const double r = dvec3_length(dpoint3_sub(star_position(s), viewer.viewer_position));
    star_figures f;
    f.distance = distance_text(r, au_pattern, ly_pattern, 12);
    star_magnitudes(s, r * ly_per_unit, f.h, f.a, f.e);
    return f;
}

// The four near-star lines: "Anon" and the number for every star without a
// title name.
std::string near_line_text(std::int16_t s, const char* label)
{
    if (s == no_star)
        return line_cut(std::string(label) + no_star_text);
    const std::string name = s < named_star_count
                                 ? format(16, "%s             ", star_name_table[s])
                                 : format(16, "Anon %i            ", s);
    const star_figures f = figures_of(s, "%7.2f au         ", "%7.2f ly         ");
    return line_cut(std::string(label) +
                    format(line_chars, "%s Distance:%s H:%5.1f    A:%4.1f     E:%5.1f             ",
                           name.c_str(), f.distance.c_str(), f.h, f.a, f.e));
}

// The Center and Mouse lines: star 3003 shows its empty name, the stars
// after it their number.
std::string named_line_text(std::int16_t s, const char* label)
{
    if (s == no_star)
        return line_cut(std::string(label) + no_star_text);
    const star_figures f = figures_of(s, "%7.2f au        ", "%7.2f ly        ");
    return line_cut(
        std::string(label) +
        (s <= empty_name_star
             ? format(line_chars, "%-16.16s Distance:%s H:%5.1f    A:%4.1f     E:%5.1f     ",
                      star_name_table[s], f.distance.c_str(), f.h, f.a, f.e)
             : format(line_chars, "Anon %-10i  Distance:%s H:%5.1f    A:%4.1f     E:%5.1f     ",
                      int{s}, f.distance.c_str(), f.h, f.a, f.e)));
}

// Draws a status line in the status colours, when it and the status lines are on.
void draw_status_line(display_toggle line)
{
    if (!line_shown(line))
        return;
    use_status_colours();
    const std::int16_t y = status_line_y(line);
    draw_text_large_n(0, y, status_line_text(line).c_str(), line_chars);
    if (line != toggle_bottom_line)
        return;
    if (cmd.auto_flight != 0)
        chars.text_background = panel.display_toggles[toggle_bland] ? 3
                                : prog.display_kind == 2            ? 10
                                                                    : 12;
    draw_text_large_n(448, y, "Warp", 4);
    chars.text_background = panel.status_background;
    draw_text_large_n(480, y, warp_field_text().c_str(), 20);
}

}  // namespace

std::int16_t status_line_y(display_toggle own)
{
    int k = 0;
    while (stack_order[k] != own)
        ++k;
    int hidden_below = 0;
    for (int i = 0; i < k; ++i)
        hidden_below += panel.display_toggles[stack_order[i]] == 0 ? 1 : 0;
    return static_cast<std::int16_t>(panel.bottom_line_y - 8 * k + 8 * hidden_below);
}

void star_magnitudes(std::int16_t s, double d, double& h, double& a, double& e)
{
    double m;
    if (s >= 0 && s < absolute_magnitudes_first_count) {
        m = absolute_magnitudes.first[s];
    } else if (s >= absolute_magnitudes_second_first_star &&
               s < absolute_magnitudes_second_first_star + absolute_magnitudes_second_count) {
        m = absolute_magnitudes.second[s - absolute_magnitudes_second_first_star];
    } else {
        const double l = s >= 0 && s < catalogue.stars ? catalogue.luminosity[s] : 0.0;
        m = 15.0 - 5.0 * std::log10(std::sqrt(l) / ly_per_pc);
    }
    // Seen from exactly where it stands, a star counts as 1 au away.
    if (d == 0.0)
        d = 1.0 / au_per_ly;
    h = 5.0 * std::log10(d / ly_per_pc) + (m - 5.0);
    double ds = dvec3_length(dpoint3_sub(star_position(s), viewer.sun_point)) * pc_per_unit;
    if (ds < one_au * pc_per_unit)
        ds = one_au * pc_per_unit;
    e = 5.0 * std::log10(ds) + (m - 5.0);
    a = m;
}

void draw_menu()
{
    use_status_colours();
    const std::uint8_t mode = panel.display_toggles[toggle_menu_mode];
    for (int n = 0; n < 20; ++n) {
        const auto y = static_cast<std::int16_t>(8 * n);
        if (mode == 1)
            put_char_large(static_cast<std::uint8_t>(menu_initials[n]), 0, y);
        else if (mode == 2)
            draw_text_large(0, y, menu_words[n]);
    }
}

std::string status_line_text(display_toggle line)
{
    switch (line) {
        case toggle_bottom_line: {
            const double r = dvec3_length(viewer.viewer_position);
            const std::string distance =
                distance_text(r, "%-.2f au         ", "%-.2f ly         ", 11);
            double h, a, e;
            star_magnitudes(0, r * ly_per_unit, h, a, e);
            return format(line_chars, "To Sun : %s      VisMag  : %5.1f       %s", distance.c_str(),
                          h, cmd.fast_mode == 1 ? "Fast     " : "Smooth   ");
        }
        case toggle_nearest:
            return near_line_text(starfield.nearest_four[0], "Nearest: ");
        case toggle_near2:
            return near_line_text(starfield.nearest_four[1], "Near2  : ");
        case toggle_near3:
            return near_line_text(starfield.nearest_four[2], "Near3  : ");
        case toggle_near4:
            return near_line_text(starfield.nearest_four[3], "Near4  : ");
        case toggle_center:
            return named_line_text(starfield.centre_star, "Center : ");
        case toggle_mouse:
            return named_line_text(mouse.pointer_star, "Mouse  : ");
        default:
            return "";
    }
}

std::string warp_field_text()
{
    const std::string speed = format(8, "%5.1f ly     ", warp_speeds[cmd.warp_index] * ly_per_unit);
    return format(20, ":%2i   Speed:%s               ", cmd.warp_index + 1, speed.c_str());
}

void draw_sun_line() { draw_status_line(toggle_bottom_line); }
void draw_nearest_line() { draw_status_line(toggle_nearest); }
void draw_near2_line() { draw_status_line(toggle_near2); }
void draw_near3_line() { draw_status_line(toggle_near3); }
void draw_near4_line() { draw_status_line(toggle_near4); }
void draw_center_line() { draw_status_line(toggle_center); }

void draw_mouse_line()
{
    if (mouse.use_mouse != 0)
        draw_status_line(toggle_mouse);
}
