// The Milky Way layer (draw_milky_way in layers.h): dotted or solid outlines,
// or the bright and faint regions flood-filled between walls in plane D.
#pragma once

// Flood-fills from the first `count` seeds of group 0 (bright) or 1 (faint)
// into the plane of slot 0; a seed that does not project inside, or whose
// pixel is already set in plane B, C or D, starts nothing.
void fill_milky_way(int group, int count);

// Radii of the limb ellipse that walls in the visible sky while filling.
struct wall_radii {
    float a, b;
};
wall_radii milky_way_wall_radii();
// The ellipse is drawn only when it can cut into the bitmap.
bool milky_way_wall_drawn(float a);
