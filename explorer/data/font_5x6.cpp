// The small font, drawn for this program: five-by-five capitals, digits and
// the marks ' + , - . that names and numbers use. Every other code is blank;
// lower-case letters take the capitals' shapes. Each glyph is five pixels
// starting one pixel in from the left of its cell (bits 6 to 2).
#include "explorer/fonts.h"

namespace {

constexpr int rows = 5;

constexpr const char* letters[] = {
    // A     B     C     D     E     F     G     H     I     J     K     L     M
    "..#.. ####. .#### ####. ##### ##### .#### #...# ##### ..### #...# #.... #...#",
    ".#.#. #...# #.... #...# #.... #.... #.... #...# ..#.. ...#. #..#. #.... ##.##",
    "#...# ####. #.... #...# ####. ####. #..## ##### ..#.. ...#. ###.. #.... #.#.#",
    "##### #...# #.... #...# #.... #.... #...# #...# ..#.. #..#. #..#. #.... #...#",
    "#...# ####. .#### ####. ##### #.... .#### #...# ##### .##.. #...# ##### #...#",
    // N     O     P     Q     R     S     T     U     V     W     X     Y     Z
    "#...# .###. ####. .###. ####. .#### ##### #...# #...# #...# #...# #...# #####",
    "##..# #...# #...# #...# #...# #.... ..#.. #...# #...# #...# .#.#. .#.#. ...#.",
    "#.#.# #...# ####. #.#.# ####. .###. ..#.. #...# #...# #.#.# ..#.. ..#.. ..#..",
    "#..## #...# #.... #..#. #..#. ....# ..#.. #...# .#.#. ##.## .#.#. ..#.. .#...",
    "#...# .###. #.... .##.# #...# ####. ..#.. .###. ..#.. #...# #...# ..#.. #####",
};

constexpr const char* digits[] = {
    // 0     1     2     3     4     5     6     7     8     9
    ".###. ..#.. .###. ####. ...#. ##### .###. ##### .###. .###.",
    "#..## .##.. #...# ....# ..##. #.... #.... ...#. #...# #...#",
    "#.#.# ..#.. ..##. .###. .#.#. ####. ####. ..#.. .###. .####",
    "##..# ..#.. .#... ....# ##### ....# #...# .#... #...# ....#",
    ".###. .###. ##### ####. ...#. ####. .###. .#... .###. .###.",
};

constexpr const char* marks[] = {
    // '     +     ,     -     .
    "..#.. ..... ..... ..... .....",
    "..#.. ..#.. ..... ..... .....",
    ".#... .###. ..... .###. .....",
    "..... ..#.. ..#.. ..... .....",
    "..... ..... .#... ..... ..#..",
};
constexpr char mark_codes[] = {'\'', '+', ',', '-', '.'};

constexpr font_cell glyph(const char* const* lines, int index) {
    return font_parse_glyph(lines, index, rows, 5, 6);
}

constexpr font_table build() {
    font_table t{};
    for (int i = 0; i < 26; ++i) {
        const char* const* block = letters + (i / 13) * rows;
        t['A' - font_first_code + i] = glyph(block, i % 13);
        t['a' - font_first_code + i] = glyph(block, i % 13);
    }
    for (int i = 0; i < 10; ++i) t['0' - font_first_code + i] = glyph(digits, i);
    for (int i = 0; i < 5; ++i) t[mark_codes[i] - font_first_code] = glyph(marks, i);
    return t;
}

constexpr font_table built = build();
static_assert(built['A' - 32] == font_cell{0x10, 0x28, 0x44, 0x7C, 0x44, 0, 0, 0});
static_assert(built['a' - 32] == built['A' - 32]);

}  // namespace

const font_table font_5x6 = built;
