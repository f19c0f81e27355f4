// The user's extra objects on the sky: a symbol each, with its name below
// when the deep-sky labels are on.
#include "planetarium/layers/extra_objects_layer.h"

#include <cstring>

#include "planetarium/render/colours.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/text.h"
#include "planetarium/state/state.h"

namespace {
// Walks the extras arrays once per call, projects a stored point with the projection in force,
// turns it into a glyph corner and, if the labels are on, places the name from that same corner.
constexpr int object_glyph = 180;
}  // namespace

void draw_extra_objects()
{
    for (int i = 0; i < extras.extra_count; ++i) {
        set_colour(15);
        const std::uint32_t packed = project_point(
            extras.extra_points[i].x, extras.extra_points[i].y, extras.extra_points[i].z);
        if (packed == REJECTED_PACKED)
            continue;
        // The packed value holds x in its high half and y in its low half; the 16-bit casts bring
        // back the sign. Taking 4 off both centres the 8x8 glyph.
        const int x = static_cast<std::int16_t>(packed >> 16) - 4;
        const int y = static_cast<std::int16_t>(packed & 0xFFFF) - 4;
        if (x <= 0 || y <= 0)
            continue;
        text_cursor = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        draw_glyph(object_glyph);
        if (vs.deep_sky_labels_on) {
            const char* name = extras.extra_names[i];
            const int length = static_cast<int>(std::strlen(name));
            // For a point at (100, 50) the corner is (96, 46), so a five-letter name starts at x
            // 96 + 8 - 20 = 84 and y 56.
            draw_text_at(x + 8 - 4 * length, y + 10, name);
        }
    }
}
