// The star layer: stars 0 .. stars_shown - 1 split by place in the
// brightness order into glyph classes 7-15 (8x8 symbols, brightest first)
// and pixel classes 0-6 (one pixel each, by the plotters), as the
// brightness scheme decides, and drawn in runs over the built-in table and
// the catalogue pages.
#pragma once

#include "planetarium/base/star_point.h"

#include <cstdint>

constexpr int STAR_CLASSES = 16;

struct star_classes {
    std::int32_t first[STAR_CLASSES] = {};
    std::int32_t count[STAR_CLASSES] = {};
};

// The classes of scheme 0-10 (others are taken as the nearer end) for n
// stars shown. Glyph classes never reach past the built-in table, and no
// class has a negative count.
star_classes classify_stars(int scheme, std::int32_t n);

// Font codes of the glyph drawn for each class (classes 0-6 are pixels).
extern const std::int16_t star_glyphs[STAR_CLASSES];

void draw_stars();
void draw_star_range(std::int32_t first, std::int32_t count, int star_class);
void draw_paged_stars(std::int32_t first, std::int32_t count, int star_class);
void draw_page_part(std::int32_t first, std::int32_t count, int star_class);
void plot_star_run(const star_point* run, int count, int star_class);
