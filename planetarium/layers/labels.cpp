// Star numbers and names beside the stars, constellation names, and the
// star name lookup over the built-in list and the catalogue's names block.
#include "planetarium/layers/labels.h"

#include "planetarium/data/con_label_points.h"
#include "planetarium/data/extended_name_index.h"
#include "planetarium/data/star_names.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/text.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/stars/listed_stars.h"
#include "planetarium/state/state.h"

#include <algorithm>
#include <cstring>

// Chooses which stars and constellations get text, and places it. draw_labels turns the label
// level into a star count through this table (level 4 labels 51 stars); draw_star_labels then
// picks a number or a name for a star, with star_name supplying the text. Star positions come from
// star_screen_pos, while constellation points are projected here. Both label loops clear
// glyphs.opaque and set it to 1 when done, so an early return added inside them would leave it
// cleared.
const std::int16_t label_counts[13] = {0, 7, 22, 38, 51, 80, 155, 260, 480, 871, 1571, 2240, 3216};

namespace {

// Entry 0 of the pointer list is the "No Object" text, so star n sits at entry n + 1 and the list
// holds one star fewer than pointers.
constexpr int BUILT_IN_NAMES = star_name_pointer_count - 1;
constexpr int NAME_BYTES = 30;
const char* const no_object = star_name_pointers[0];

point16 unpacked(std::uint32_t packed)
{
    return {static_cast<std::int16_t>(packed >> 16), static_cast<std::int16_t>(packed & 0xFFFF)};
}

bool inside(point16 p) { return p.x != REJECTED && p.y != REJECTED; }

int text_length(const std::string& s) { return static_cast<int>(s.size()); }

// A name centred under its point: x - half its width, y + 2.
void draw_star_name(int n, bool big)
{
    const point16 p = unpacked(star_screen_pos(n));
    if (!inside(p))
        return;
    const std::string name = star_name(n);
    // Half the width is 4 pixels a letter in the big font and 3 in the small: six letters under x
    // 100 start at 76 or 82. A name that would start at 0 or less is dropped whole.
    const int x = p.x - (big ? 4 : 3) * text_length(name);
    if (x <= 0)
        return;
    if (big)
        draw_text_at(x, p.y + 2, name.c_str());
    else
        draw_small_text_at(x, p.y + 2, name.c_str());
}

}  // namespace

std::string star_name(int n)
{
    if (n >= 0 && n < BUILT_IN_NAMES)
        return star_name_pointers[n + 1];
    const std::uint8_t* block = buffers.names_block;
    // The index gives the offset of one name in a hundred and the rest are reached by walking:
    // star 512 is 212 past the built-in list, so group 2, then 12 names on.
    const int k = (n - BUILT_IN_NAMES) / 100;
    if (n < 0 || !block || k >= extended_name_groups)
        return no_object;
    // Each name starts with a byte whose bit 7 is set; the walk never leaves
    // the block, whatever its bytes hold.
    int at = extended_name_index[k];
    if (at < 0 || at >= NAMES_BLOCK_BYTES)
        return no_object;
    for (int skip = (n - BUILT_IN_NAMES) % 100; skip > 0; --skip) {
        // The offset moves before the test, so the marked byte of the current name is not counted
        // as the next one.
        do {
            if (++at >= NAMES_BLOCK_BYTES)
                return no_object;
        } while (!(block[at] & 0x80));
    }
    // One byte more than is copied, all zero, so the string ends even when 30 bytes are taken or
    // the block's end cuts the copy short.
    char name[NAME_BYTES + 1] = {};
    std::memcpy(name, block + at,
                static_cast<std::size_t>(std::min(NAME_BYTES, NAMES_BLOCK_BYTES - at)));
    // The start mark is stripped from the first letter before the scan below, which begins at the
    // second byte and ends the string at the next name's mark.
    name[0] = static_cast<char>(name[0] & 0x7F);
    for (int i = 1; i <= 24; ++i)
        if (static_cast<std::uint8_t>(name[i]) & 0x80)
            name[i] = 0;
    return name;
}

void draw_star_number(int n)
{
    const point16 p = unpacked(star_screen_pos(n));
    if (!inside(p))
        return;
    // Stars count from 0 but are shown from 1: star 41 is labelled 42 and, having two digits,
    // starts 5 pixels left of its point.
    const int m = n + 1;
    const int x = p.x - (m < 10 ? 2 : m < 100 ? 5 : m < 1000 ? 8 : 0);
    text_cursor = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(p.y + 3)};
    draw_int_small(m);
}

void draw_star_labels(int count)
{
    glyphs.opaque = 0;
    set_colour(8);
    for (int i = 0; i < count; ++i) {
        const bool listed = is_listed_star(i);
        if (vs.star_label_style == 1) {
            // A listed star's number in colour 9, every other in the panel colour.
            if (listed)
                set_colour(9);
            draw_star_number(i);
            if (listed)
                set_colour(vs.panel_text_colour);
            continue;
        }
        // Style 2 uses the small font; the other styles that reach this line use the big one.
        set_colour(listed ? 9 : 8);
        draw_star_name(i, vs.star_label_style != 2);
    }
    glyphs.opaque = 1;
}

void draw_constellation_names()
{
    set_colour(13);
    glyphs.opaque = 0;
    for (int i = 0; i < constellation_count; ++i) {
        const star_point& s = con_label_points[i];
        const point16 p = unpacked(project_point(s.x, s.y, s.z));
        if (!inside(p))
            continue;
        if (vs.con_label_style == 1) {
            draw_small_text_at(p.x - 8, p.y + 4, con_abbreviations[i]);
            continue;
        }
        // A full name centred under its point, when it starts inside.
        const std::string name = con_full_names[i];
        const int x = p.x - (vs.con_label_style == 2 ? 3 : 4) * text_length(name), y = p.y + 4;
        if (x <= 0 || y <= 0)
            continue;
        if (vs.con_label_style == 2)
            draw_small_text_at(x, y, name.c_str());
        else
            draw_text_at(x, y, name.c_str());
    }
    glyphs.opaque = 1;
}

void draw_labels()
{
    // The level is capped at the table's last index, so a level above 12 labels 3216 stars instead
    // of reading past the end.
    if (vs.star_labels_on)
        draw_star_labels(label_counts[std::min<int>(vs.star_label_level, 12)]);
    if (vs.con_labels_on)
        draw_constellation_names();
}
