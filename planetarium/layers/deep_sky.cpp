// The deep-sky layer: the bright Messier objects, all of them, or all of them
// and the selected NGC objects, by messier_level; then the extra objects.
#include "planetarium/layers/deep_sky.h"

#include "planetarium/data/messier.h"
#include "planetarium/data/ngc.h"
#include "planetarium/layers/extra_objects_layer.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/text.h"
#include "planetarium/state/state.h"

namespace {

// The symbol with its top-left corner 4 pixels up and left of the point,
// when that corner is inside; the letter and number start 14 pixels left
// and 6 below, 3 pixels further left for each digit past the first.
void draw_mark(star_point s, int glyph, char letter, int number)
{
    const std::uint32_t packed = project_point(s.x, s.y, s.z);
    if (packed == REJECTED_PACKED)
        return;
    const int x = static_cast<std::int16_t>(packed >> 16);
    const int y = static_cast<std::int16_t>(packed & 0xFFFF);
    if (x - 4 <= 0 || y - 4 <= 0)
        return;
    text_cursor = {static_cast<std::int16_t>(x - 4), static_cast<std::int16_t>(y - 4)};
    draw_glyph(glyph);
    if (!vs.deep_sky_labels_on)
        return;
    const int shift = (number >= 10 ? 3 : 0) + (number >= 100 ? 3 : 0) + (number >= 1000 ? 3 : 0);
    text_cursor = {static_cast<std::int16_t>(x - 14 - shift), static_cast<std::int16_t>(y + 6)};
    draw_small_glyph(letter);
    draw_int_small(number);
}

}  // namespace

int messier_number(int list_index) { return list_index <= 100 ? list_index + 1 : list_index + 2; }

void draw_messier_object(int list_index)
{
    const int m = messier_number(list_index);
    draw_mark(messier_points[list_index], messier_glyphs[m - 1], 'M', m);
}

void draw_ngc_object(int list_index)
{
    draw_mark(ngc_points[list_index], ngc_glyphs[list_index], 'N', ngc_numbers[list_index]);
}

void draw_deep_sky()
{
    set_colour(3);
    glyphs.opaque = 0;
    if (vs.messier_on) {
        const int level = vs.messier_level;
        if (level <= 2) {
            for (int i = 0; i < (level <= 1 ? 12 : 24); ++i)
                draw_messier_object(bright_messier[i] - 1);
        } else {
            if (level >= 4)
                for (int i = 0; i < ngc_count; ++i)
                    draw_ngc_object(i);
            for (int i = messier_count - 1; i >= 0; --i)
                draw_messier_object(i);
        }
        draw_extra_objects();
    }
    glyphs.opaque = 1;
}
