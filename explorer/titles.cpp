// Star titles: a small-font box under each named star in view, chosen in
// priority order without overlaps; and the string writers every text uses.
#include "explorer/titles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "explorer/characters.h"
#include "explorer/star_catalogue.h"
#include "explorer/state.h"

namespace {

// Cells that would start past the 16-bit column range are off the page anyway.
template <typename Put>
void write_cells(const char* text, std::int16_t x, std::int16_t y, int width, int n, Put put)
{
    for (int i = 0; i < n && text[i] != '\0'; ++i) {
        const int cell_x = x + width * i;
        // The column is computed as an int, so it can pass 32767 without wrapping to the left
        // side: from x = 32760 with width 8 the second cell would start at 32768, and writing
        // stops.
        if (cell_x > 32767)
            break;
        put(static_cast<std::uint8_t>(text[i]), static_cast<std::int16_t>(cell_x), y);
    }
}

constexpr int no_limit = 1 << 30;

// Indexed by labels.titles_level, which must stay within 0 to 14.
constexpr std::int16_t title_counts[15] = {5,   10,  15,  20,  30,  40,  50, 75,
                                           100, 125, 150, 200, 250, 300, 400};

constexpr std::uint8_t bright_star_colours[31] = {15, 12, 12, 12, 12, 13, 12, 9,  11, 12, 11,
                                                  13, 12, 11, 9,  13, 12, 11, 11, 11, 11, 12,
                                                  13, 13, 13, 11, 13, 11, 11, 9,  11};

// Catalogue groups from star 31 on: the last star of each group and its colour.
struct title_group {
    // Inclusive, and ascending through the table, because the first group whose last is not below
    // the star wins: star 38 is past 37 and falls in the group ending at 53, colour 9.
    std::int16_t last;
    std::uint8_t colour;
};
constexpr title_group title_groups[] = {
    {37, 13},  {53, 9},  {71, 8},   {73, 12},  {101, 8},   {113, 13}, {116, 8},  {157, 14},
    {256, 10}, {346, 9}, {528, 10}, {1870, 2}, {1885, 12}, {2348, 2}, {2354, 9}, {32767, 2},
};

// Text colour for each title colour, per display kind.
struct title_colour_rows {
    std::uint8_t vga16[16], vga8[16], ega[16];
};
constexpr title_colour_rows title_colour_remap = {
    .vga16 = {1, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, 4, 1},
    .vga8 = {1, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 5, 5, 1, 7},
    .ega = {1, 0, 0, 0, 0, 0, 0, 0, 5, 5, 0, 0, 5, 0, 0, 7},
};

constexpr std::int16_t unnamed_half_width = 12;  // as if four digits

std::int16_t half_width(std::int16_t s)
{
    // A small cell is 6 pixels wide, so each letter adds 3 to the half width: six letters give 18.
    if (s < named_star_count)
        return static_cast<std::int16_t>(3 * std::strlen(star_name_table[s]));
    return unnamed_half_width;
}

// Whether the title of s may stand: rows nearer than `rows` and extents,
// narrowed by `narrow` at each end, that touch make it clash.
bool title_fits(std::int16_t s, int rows, int narrow)
{
    if (work.brightness_class[s] == 0)
        return false;
    const int h = half_width(s);
    const int left = work.screen_x[s] - h + narrow, right = work.screen_x[s] + h - narrow;
    for (int i = 0; i < labels.title_count; ++i) {
        const std::int16_t t = labels.title_list[i];
        // This is also what drops a star that turns up twice among the priority stars, or again
        // among the previous titles.
        if (t == s)
            return false;
        if (std::abs(work.screen_y[s] - work.screen_y[t]) >= rows)
            continue;
        const int ht = half_width(t);
        const int t_left = work.screen_x[t] - ht + narrow, t_right = work.screen_x[t] + ht - narrow;
        // Two extents meet exactly when the left end of one lies within the other, ends included.
        // Half widths 9 at column 100 and 18 at 127 give 91 to 109 and 109 to 145: a clash, but
        // none once narrowed by 2.
        if ((t_left >= left && t_left <= right) || (left >= t_left && left <= t_right))
            return false;
    }
    return true;
}

}  // namespace

std::uint8_t title_colour(std::int16_t s)
{
    if (panel.display_toggles[toggle_uniform_titles] != 0)
        return 2;
    if (s < 31)
        return bright_star_colours[s];
    for (const title_group& g : title_groups)
        if (s <= g.last)
            return g.colour;
    return 2;
}

std::uint8_t title_colour_for_kind(std::uint8_t c)
{
    const std::uint8_t* row = prog.display_kind == 1   ? title_colour_remap.vga16
                              : prog.display_kind == 2 ? title_colour_remap.vga8
                                                       : title_colour_remap.ega;
    return row[c & 15];
}

// Strict refuses titles up to five rows apart whose extents touch; loose refuses up to four rows
// and lets the ends overlap a little.
bool title_fits_strict(std::int16_t s) { return title_fits(s, 6, 0); }
bool title_fits_loose(std::int16_t s) { return title_fits(s, 5, 2); }

// Checks neither fit nor room: title_count must be below title_list_entries on entry, which
// try_title makes sure of.
void draw_title(std::int16_t s)
{
    labels.title_list[labels.title_count] = s;
    const std::uint8_t c = title_colour(s);
    chars.text_background = c;
    chars.text_colour = title_colour_for_kind(c);
    const auto y = static_cast<std::int16_t>(work.screen_y[s] + 2);
    if (s < named_star_count) {
        draw_text_small(star_name_table[s],
                        static_cast<std::int16_t>(work.screen_x[s] - half_width(s)), y);
    } else {
        // Room for the longest 16-bit value, "-32768", and its terminator.
        char number[8];
        std::snprintf(number, sizeof number, "%i", s);
        draw_text_small(number, static_cast<std::int16_t>(work.screen_x[s] - unnamed_half_width),
                        y);
    }
    ++labels.title_count;
}

// The result tells whether the star could be tried, not whether it got a title: one that is hidden
// or clashes still gives true.
bool try_title(std::int16_t s, bool strict)
{
    if (s == no_star || labels.title_count >= title_list_entries)
        return false;
    if (strict ? title_fits_strict(s) : title_fits_loose(s))
        draw_title(s);
    return true;
}

void draw_titles()
{
    // Returning before the list is touched keeps the old titles, which count as the previous
    // frame's when titles are switched on again.
    if (labels.titles_on == 0)
        return;
    const std::int16_t limit = title_counts[labels.titles_level];
    const std::int16_t n_prev = labels.title_count;
    // The copy is needed because title_list is refilled from the start while the old titles are
    // still being read.
    for (int i = 0; i < n_prev; ++i)
        labels.previous_title_list[i] = labels.title_list[i];
    labels.title_count = 0;

    try_title(0, true);
    // The order here is the priority. These stars are not held to the limit, so level 0 with its
    // five titles can still show more.
    for (std::int16_t s :
         {mouse.pointer_star, starfield.centre_star, viewer.goto_target, starfield.nearest_four[0],
          starfield.nearest_four[1], starfield.nearest_four[2], starfield.nearest_four[3]})
        try_title(s, false);
    // Only the list's capacity bounds this pass, so lowering the level does not by itself remove
    // titles that still fit.
    for (int i = 0; i < n_prev && labels.title_count < title_list_entries; ++i)
        try_title(labels.previous_title_list[i], false);
    // Fills up to the limit in catalogue order, from 1 because star 0 was tried first.
    for (std::int16_t i = 1; labels.title_count < limit && i < prog.star_count; ++i)
        try_title(i, true);
}

void draw_text_small(const char* text, std::int16_t x, std::int16_t y)
{
    write_cells(text, x, y, 6, no_limit, put_char_small);
}

void draw_text_large(std::int16_t x, std::int16_t y, const char* text)
{
    write_cells(text, x, y, 8, no_limit, put_char_large);
}

// Writes at most n characters and stops earlier at the terminator, without padding.
void draw_text_large_n(std::int16_t x, std::int16_t y, const char* text, std::int16_t n)
{
    write_cells(text, x, y, 8, n, put_char_large);
}
