// Reading text back from pictures and planes.
#include "screen_text.h"

#include "explorer/fonts.h"
#include "explorer/state.h"

namespace {

// Columns 0-7 of the large font's cells; the small font's cells only in
// columns 1-5, which hold every glyph: a neighbouring title's box may touch
// the others.
bool cell_matches(const pixel_reader& at, int x, int y, const font_cell& glyph, int rows,
                  int first_column, int last_column, int ink, int paper)
{
    // Bit 7 of a glyph row is its leftmost column: a row of 0x18 needs ink in columns 3 and 4 and
    // paper in the others tested. One differing pixel rejects the glyph.
    for (int r = 0; r < rows; ++r)
        for (int c = first_column; c <= last_column; ++c)
            if (at(x + c, y + r) != ((glyph[r] >> (7 - c) & 1) ? ink : paper))
                return false;
    return true;
}

std::string read_text(const pixel_reader& at, const font_table& font, int advance, int rows,
                      int first_column, int last_column, int x, int y, int n, int ink, int paper)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        char found = '#';
        // Glyphs are tried in code order and the first match wins, so a shape shared by several
        // codes reads as the lowest of them.
        for (int k = 0; k < font_cell_count; ++k) {
            if (cell_matches(at, x + advance * i, y, font[k], rows, first_column, last_column, ink,
                             paper)) {
                found = static_cast<char>(font_first_code + k);
                break;
            }
        }
        text += found;
    }
    return text;
}

}  // namespace

pixel_reader frame_pixels(const host_frame& frame)
{
    // The reader keeps a reference, not a copy: the frame must outlive it.
    return [&frame](int x, int y) {
        // -1 equals no colour number, so a cell reaching past the edge matches no glyph and reads
        // as '#'.
        if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
            return -1;
        return int{frame.pixels[static_cast<std::size_t>(y) * frame.width + x]};
    };
}

pixel_reader plane_pixels()
{
    return [](int x, int y) {
        if (x < 0 || y < 0 || x >= 640 || y >= 480)
            return -1;
        int colour = 0;
        for (int p = 0; p < 4; ++p) {
            // A row is 80 bytes of 8 pixels, leftmost in the top bit: x = 10 is bit 5 of byte 1.
            // Plane p supplies bit p of the colour, so a pixel set in planes 0 and 2 alone is
            // colour 5.
            const std::uint8_t byte = work.off_screen_planes[p][y * 80 + x / 8];
            colour |= (byte >> (7 - x % 8) & 1) << p;
        }
        return colour;
    };
}

std::string read_large_text(const pixel_reader& at, int x, int y, int n, int ink, int paper)
{
    return read_text(at, font_8x8, 8, 8, 0, 7, x, y, n, ink, paper);
}

std::string read_small_text(const pixel_reader& at, int x, int y, int n, int ink, int paper)
{
    return read_text(at, font_5x6, 6, 6, 1, 5, x, y, n, ink, paper);
}
