// The layers that draw nothing: each call returns at once, and each moves to
// a module of its own in this folder when it draws.
#include "planetarium/layers/layers.h"

#include "planetarium/layers/extra_objects_layer.h"
#include "planetarium/program/state.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/text.h"

void draw_milky_way() {}
void draw_grid() {}
void draw_guidelines() {}
void draw_constellation_lines() {}
// The Messier and NGC marks are not drawn yet; the extra objects are.
void draw_deep_sky()
{
    set_colour(3);
    glyphs.opaque = 0;
    if (vs.messier_on)
        draw_extra_objects();
    glyphs.opaque = 1;
}
void draw_labels() {}
void draw_horizon() {}
void draw_frame_and_circles() {}
void draw_params_panel() {}
void label_found_star(std::int16_t) {}
void show_pointer_object() {}
