// The frame and field circles layer (draw_frame_and_circles in layers.h):
// a rectangle round the visible window or the printed area, an ellipse round
// the drawing centre and up to three field circles that follow the zoom.
#pragma once

#include "planetarium/state/state.h"

// The rectangle's corners, bitmap pixels, both included.
struct frame_rect {
    int x0, y0, x1, y1;
};
frame_rect outline_frame();

// Horizontal radii of the field circles chosen by circle_set, in the order
// middle, small, large; count 0..3.
struct field_radii {
    float a[3];
    int count;
};
field_radii field_circle_radii();

// The vertical radius of a circle of horizontal radius a on this screen
// kind and aspect.
float vertical_radius(float a);
