// The page buffer: pages come from the start-up cache or, one at a time,
// from the catalogue file that holds them.
#include "planetarium/stars/star_pages.h"

#include "planetarium/state/state.h"

#include <cstdio>

namespace {

// Records are decoded byte by byte, little-endian.
void decode_page(const std::uint8_t* bytes, std::size_t count)
{
    // Records from count on keep what the buffer held before.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = bytes + 6 * i;
        auto word = [p](int k) {
            return static_cast<std::int16_t>(
                static_cast<std::uint16_t>(p[2 * k] | (p[2 * k + 1] << 8)));
        };
        star_page.buffer[i] = {word(0), word(1), word(2)};
    }
}

}  // namespace

star_location locate_star(std::int32_t n)
{
    if (n < 3216)
        return {-1, static_cast<std::int16_t>(n)};
    // Star 5720 gives k = 2504, so page 2, record 504.
    const std::int32_t k = n - 3216;
    return {static_cast<std::int16_t>(k / STARS_PER_PAGE),
            static_cast<std::int16_t>(k % STARS_PER_PAGE)};
}

void copy_star_page(const std::uint8_t* block) { decode_page(block, STARS_PER_PAGE); }

void load_star_page(std::int16_t p)
{
    if (p == star_page.current || p < 0)
        return;
    // Set before the read, so a page that could not be read is not tried again by the next call
    // for the same page.
    star_page.current = p;
    if (p < CACHED_PAGES && buffers.page_cache[p]) {
        copy_star_page(buffers.page_cache[p]);
        return;
    }
    std::FILE* f = p < CACHED_PAGES     ? prog.data_file
                   : p < FIRST_DT2_PAGE ? prog.dt1_file
                                        : prog.dt2_file;
    // Each file starts with its own first page, so the seek uses the page number within the file:
    // page 30 is the fifth page of the second file, at 4 * 6000 = 24000 bytes.
    const int first = p < CACHED_PAGES ? 0 : p < FIRST_DT2_PAGE ? CACHED_PAGES : FIRST_DT2_PAGE;
    if (!f)
        return;
    std::uint8_t bytes[STAR_PAGE_BYTES];
    if (std::fseek(f, static_cast<long>(p - first) * STAR_PAGE_BYTES, SEEK_SET) != 0)
        return;
    const std::size_t got = std::fread(bytes, 1, STAR_PAGE_BYTES, f);
    // The division drops a record cut off by the end of the file.
    decode_page(bytes, got / 6);
}

// No page number matches -1, so the next request for a page loads it.
void reset_star_pages() { star_page.current = -1; }
