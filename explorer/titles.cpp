// Star titles: the string writers; the titles themselves draw nothing for now.
#include "explorer/titles.h"

#include "explorer/characters.h"

namespace {

// Cells that would start past the 16-bit column range are off the page anyway.
template <typename Put>
void write_cells(const char* text, std::int16_t x, std::int16_t y, int width, int n, Put put)
{
    for (int i = 0; i < n && text[i] != '\0'; ++i) {
        const int cell_x = x + width * i;
        if (cell_x > 32767)
            break;
        put(static_cast<std::uint8_t>(text[i]), static_cast<std::int16_t>(cell_x), y);
    }
}

constexpr int no_limit = 1 << 30;

}  // namespace

void draw_titles() {}

void draw_text_small(const char* text, std::int16_t x, std::int16_t y)
{
    write_cells(text, x, y, 6, no_limit, put_char_small);
}

void draw_text_large(std::int16_t x, std::int16_t y, const char* text)
{
    write_cells(text, x, y, 8, no_limit, put_char_large);
}

void draw_text_large_n(std::int16_t x, std::int16_t y, const char* text, std::int16_t n)
{
    write_cells(text, x, y, 8, n, put_char_large);
}
