// Star points to bitmap positions in 16- and 32-bit integer arithmetic
// through the view matrix, the polylines and outlines drawn from them, and
// the hit tests that find what lies under the pointer.
//
// Three projections differ in the depths they accept and the area they keep:
//   window        depth >= depth_limit, columns 4-822, rows 4-614
//   bitmap        depth >= depth_limit_lines, columns 0-830, rows 0-622
//   bitmap front  as bitmap, but nothing behind the view plane
// Each has a perspective form and, while vs.flat_projection is set, a flat
// one. A rejected point is (-32768, -32768).
#pragma once

#include "planetarium/base/star_point.h"
#include "planetarium/state/state.h"

#include <cstdint>

constexpr std::int16_t REJECTED = -32768;
constexpr std::uint32_t REJECTED_PACKED = 0x80008000u;

// The view matrix and limits a projection works with.
struct projector {
    std::int16_t m[9];  // screen x row, screen y row, depth row
    std::uint16_t depth_limit;
    std::int16_t centre_x, centre_y;
    bool flat;
};
// The one the current state gives (proj, vs.flat_projection, disp centre).
projector current_projector(bool for_lines);

enum class projection_kind { window, bitmap, bitmap_front };
point16 project(const projector& p, projection_kind kind, star_point s);

point16 project_window(star_point s);
point16 project_bitmap(star_point s);
point16 project_bitmap_front(star_point s);

// Column in the upper half, row in the lower; REJECTED_PACKED when rejected.
std::uint32_t project_point(std::int16_t x, std::int16_t y, std::int16_t z);
std::uint32_t star_screen_pos(int n);  // builtin_stars entry n, 0-3215
void get_star_vector(int n);           // hit.vector := builtin_stars entry n

// n segments joining points i and i + 1 (n + 1 points are read); a segment is
// drawn when both its ends pass the bitmap projection.
void draw_polyline(const star_point* points, int n);
void draw_polyline_dotted(const star_point* points, int n);
// n / 2 separate segments of the pairs (2k, 2k + 1).
void draw_segments(const star_point* points, int n);
void draw_segments_dotted(const star_point* points, int n);
// n one-plane segments over points 0 .. n with the front projection; an end
// that fails is moved to the bitmap edge nearest the other end, so a region
// leaving the view is closed along the edge.
void draw_clipped_outline(const star_point* points, int n);

// 1-based number of the first built-in star under hit.point among those
// shown, 0 if none (nothing while hit.on_object is 0).
std::int16_t find_star_at_point();
// 1-based index of the first of `count` entries under hit.point, 0 if none.
std::int16_t find_object_at_point(const star_point* table, int count);
