// Raster primitives over the off-screen bitmap in the colour set_colour
// chose: solid, one-plane and dotted lines, single pixels, the pixel test,
// the scan-line flood fill, the plane-D frame and the axis-parallel ellipse.
// Coordinates are bitmap pixels; pixels outside the bitmap are skipped.
#pragma once

#include <cstdint>

// Lines between text_cursor and line_end, both ends included. A line that
// is not vertical is traced from its left end: the ends are exchanged when
// the first lies to the right, so text_cursor holds the left end afterwards.
void draw_line();
void draw_line_dotted();
void draw_line_one_plane();  // OR into slot 0 only: outlines that bound a fill
void draw_line_xy(int x1, int y1, int x2, int y2);
void draw_line_dotted_xy(int x1, int y1, int x2, int y2);
inline void draw_line_entry() { draw_line(); }

void set_pixel(int x, int y);  // one full-colour pixel
// Non-zero when the pixel is set in plane B, C or D (plane A is not read).
std::int16_t test_pixel(int x, int y);

// Fills the 4-connected region of non-boundary pixels around the seed with
// one-plane writes; a boundary pixel is one set in the plane of slot 4 or of
// slot 0. The drawing rows' edges bound the region too, so an open region
// stays inside the bitmap. The seed itself is not tested (callers pass a
// seed strictly inside). Callers pass direction -1 and left = right = x.
void flood_fill(int x, int y, int direction, int left, int right);

// One-pixel frame around the drawing rows, written straight into plane D.
void draw_plane_frame();

// Ellipse outline with radii a, b; points beyond the bitmap's columns or the
// drawing rows are drawn on the edge column or row instead.
void draw_ellipse(int cx, int cy, int a, int b);
