// Star numbering over the built-in table and the catalogue pages, and the
// one page buffer that holds the page being drawn.
//
// Star n < 3216 is builtin_stars[n]; star n >= 3216 is record (n - 3216) mod
// 1000 of page (n - 3216) / 1000. Pages 0-25 lie in "halvorin.dat" and are
// cached from start-up, 26-135 in "halvorin.dt1", 136 on in "halvorin.dt2".
#pragma once

#include "planetarium/base/star_point.h"
#include "planetarium/state/state.h"

#include <cstdint>

constexpr int STAR_PAGE_BYTES = 6 * STARS_PER_PAGE;
constexpr int CACHED_PAGES = 26;  // the pages of the main file
constexpr int FIRST_DT2_PAGE = 136;

struct star_location {
    std::int16_t page;    // -1 for a built-in star
    std::int16_t record;  // index in builtin_stars or in the page
};
star_location locate_star(std::int32_t n);

// Makes page p the content of star_page.buffer: nothing is read when it already
// is, a cached page is copied, any other is read from its file. A page whose
// file is not open, or a short read, leaves the buffer as it was.
void load_star_page(std::int16_t p);
void copy_star_page(const std::uint8_t* block);

// Forgets the current page (program start).
void reset_star_pages();
