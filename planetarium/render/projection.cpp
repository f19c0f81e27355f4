// The projections, polylines, clipped outlines and hit tests.
#include "planetarium/render/projection.h"

#include "planetarium/data/builtin_stars.h"
#include "planetarium/render/raster.h"
#include "planetarium/sky/observer_frames.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Upper half of a 32-bit product sum. The sum is formed wide; where a 32-bit
// sum would overflow it is held at the 32-bit limit.
std::int32_t hi_sum(std::int64_t sum)
{
    // Three products can total 3 * 2^30, beyond the 32-bit maximum, and the clamp then makes the
    // result 32767. The shift rounds down, so a sum of -1 gives -1, not 0.
    sum = std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX);
    return static_cast<std::int32_t>(sum >> 16);
}

std::int32_t hi(std::int32_t product) { return product >> 16; }

// The depth: upper halves of the three products, summed in 16 bits (held at
// the 16-bit limits rather than wrapped).
std::int16_t depth_of(const std::int16_t* row, star_point s)
{
    // Each product is rounded down before adding, so the result can be a little below that of
    // screen_component's method: three products of -1 give -3 here but -1 there.
    const std::int32_t d = hi(row[0] * s.x) + hi(row[1] * s.y) + hi(row[2] * s.z);
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(d, INT16_MIN, INT16_MAX));
}

std::int32_t screen_component(const std::int16_t* row, star_point s)
{
    return hi_sum(std::int64_t{row[0]} * s.x + std::int64_t{row[1]} * s.y +
                  std::int64_t{row[2]} * s.z);
}

// Offset from the centre, to the nearest integer with halves upward.
std::int32_t scaled(std::int32_t v, std::int32_t s, bool flat)
{
    // The flat form divides by 4: 6 gives 2 and -6 gives -1. The perspective form divides v * s by
    // 2^17, and the product needs 64 bits because it can exceed 32.
    if (flat)
        return (v + 2) >> 2;
    return static_cast<std::int32_t>((std::int64_t{v} * s + 65536) >> 17);
}

struct area {
    int left, right, top, bottom;  // inclusive
};
constexpr area window_area = {4, 822, 4, 614};
constexpr area bitmap_area = {0, 830, 0, 622};

// Accepted rows lie between 0 and 622, so callers need to test only y against REJECTED.
point16 rejected() { return {REJECTED, REJECTED}; }

}  // namespace

// The result is a snapshot of the shared view state. The loops below take it once before they
// start, so all their points are projected with the same matrix, centre and limits.
projector current_projector(bool for_lines)
{
    projector p;
    std::copy(proj.view_matrix, proj.view_matrix + 9, p.m);
    p.depth_limit =
        static_cast<std::uint16_t>(for_lines ? proj.depth_limit_lines : proj.depth_limit);
    p.centre_x = disp.centre_x;
    p.centre_y = disp.centre_y;
    p.flat = vs.flat_projection != 0;
    return p;
}

point16 project(const projector& p, projection_kind kind, star_point s)
{
    std::int32_t d = depth_of(p.m + 6, s);
    // In the window and bitmap perspective forms, depths -255 to -1 are mirrored: -100 becomes
    // 100. The mirrored depth must still pass the limit below, so this step has to come first.
    if (d < 0) {
        // Just behind the view plane counts as its mirror just in front.
        if (p.flat || kind == projection_kind::bitmap_front || d <= -256)
            return rejected();
        d = -d;
    }
    if (static_cast<std::uint16_t>(d) < p.depth_limit)
        return rejected();
    // The scale rises from 16383 at depth 16383 to 24574 at depth 0, so points far from the view
    // axis are spread outward. A component of 1000 becomes an offset of 125 at the first and 187
    // at the second.
    const std::int32_t scale = 16383 + ((16383 - d) * (16383 - d) >> 15);
    const area& a = kind == projection_kind::window ? window_area : bitmap_area;

    // The row is tested before the column is computed.
    const std::int32_t row = p.centre_y + scaled(screen_component(p.m + 3, s), scale, p.flat);
    if (row < a.top || row > a.bottom)
        return rejected();
    const std::int32_t column = p.centre_x + scaled(screen_component(p.m, s), scale, p.flat);
    if (column < a.left || column > a.right)
        return rejected();
    return {static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
}

point16 project_window(star_point s)
{
    return project(current_projector(false), projection_kind::window, s);
}
point16 project_bitmap(star_point s)
{
    return project(current_projector(true), projection_kind::bitmap, s);
}
point16 project_bitmap_front(star_point s)
{
    return project(current_projector(true), projection_kind::bitmap_front, s);
}

std::uint32_t project_point(std::int16_t x, std::int16_t y, std::int16_t z)
{
    const point16 q = project_window({x, y, z});
    // Going through unsigned 16 bits keeps a negative value's sign from spilling into the other
    // half. Column 400, row 300 packs to 0x0190012C, and a rejected point to REJECTED_PACKED.
    return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(q.x)) << 16) |
           static_cast<std::uint16_t>(q.y);
}

std::uint32_t star_screen_pos(int n)
{
    if (n < 0 || n >= builtin_star_count)
        return REJECTED_PACKED;
    const star_point& s = builtin_stars[n];
    return project_point(s.x, s.y, s.z);
}

void get_star_vector(int n)
{
    // A number outside the table leaves hit.vector as it was.
    if (n >= 0 && n < builtin_star_count)
        hit.vector = builtin_stars[n];
}

namespace {

// With step 1 the loop reads points 0 to n; with step 2 an odd last point is ignored, so n = 5
// draws (0, 1) and (2, 3). Both ends are projected and stored anew for each segment, because the
// line routines take them from text_cursor and line_end and may swap the two.
void draw_joined(const star_point* points, int n, int step, void (*line)())
{
    const projector p = current_projector(true);
    for (int i = 0; i + (step - 1) < n; i += step) {
        const point16 a = project(p, projection_kind::bitmap, points[i]);
        if (a.y == REJECTED)
            continue;
        text_cursor = a;
        const point16 b = project(p, projection_kind::bitmap, points[i + 1]);
        if (b.y == REJECTED)
            continue;
        line_end = b;
        line();
    }
}

// The point of the bitmap edge nearest to (x, y); on a tie the later
// candidate of left, right, top, bottom wins.
point16 nearest_edge(point16 q)
{
    // The left edge is the starting candidate. For (10, 5) the distances are 10 left, 821 right, 5
    // top and 618 bottom, so the result is (10, 0).
    point16 best = {0, q.y};
    int distance = q.x;
    const struct {
        point16 at;
        int distance;
    } others[] = {{{831, q.y}, 831 - q.x}, {{q.x, 0}, q.y}, {{q.x, 623}, 623 - q.y}};
    for (const auto& o : others)
        if (o.distance <= distance) {
            best = o.at;
            distance = o.distance;
        }
    return best;
}

}  // namespace

void draw_polyline(const star_point* points, int n) { draw_joined(points, n, 1, draw_line); }
void draw_polyline_dotted(const star_point* points, int n)
{
    draw_joined(points, n, 1, draw_line_dotted);
}
void draw_segments(const star_point* points, int n) { draw_joined(points, n, 2, draw_line); }
void draw_segments_dotted(const star_point* points, int n)
{
    draw_joined(points, n, 2, draw_line_dotted);
}

void draw_clipped_outline(const star_point* points, int n)
{
    const projector p = current_projector(true);
    for (int i = 0; i < n; ++i) {
        point16 a = project(p, projection_kind::bitmap_front, points[i]);
        point16 b = project(p, projection_kind::bitmap_front, points[i + 1]);
        const bool a_out = a.y == REJECTED, b_out = b.y == REJECTED;
        // A segment with both ends rejected is dropped, even if its middle would cross the view.
        if (a_out && b_out)
            continue;
        // At most one end is out at this point, so nearest_edge is given a real bitmap position.
        if (a_out)
            a = nearest_edge(b);
        if (b_out)
            b = nearest_edge(a);
        text_cursor = a;
        line_end = b;
        draw_line_one_plane();
    }
}

namespace {

// Three-product test first: only points within about 4.7 degrees of the
// pointer direction are projected.
bool under_hit_point(const projector& p, star_point s)
{
    const std::int32_t c = hi(hit.vector.x * s.x) + hi(hit.vector.y * s.y) + hi(hit.vector.z * s.z);
    // Identical full-length directions give about 16383, so this threshold discards most of the
    // sky before the costlier projection.
    if (c < 16320)
        return false;
    const point16 q = project(p, projection_kind::window, s);
    if (q.y == REJECTED)
        return false;
    // The distance is the sum of column and row differences: an offset of (1, 1) or (2, 0) is a
    // hit, (2, 1) is not.
    return std::abs(q.x - hit.point.x) + std::abs(q.y - hit.point.y) < 3;
}

}  // namespace

std::int16_t find_star_at_point()
{
    if (!hit.on_object)
        return 0;
    // The count shown is capped at the table size so that the scan stays inside builtin_stars.
    // Table order decides between overlapping stars, as the first match is returned.
    const std::int32_t n = std::min<std::int32_t>(run.stars_shown, builtin_star_count);
    const projector p = current_projector(false);
    for (std::int32_t i = 0; i < n; ++i)
        if (under_hit_point(p, builtin_stars[i]))
            return static_cast<std::int16_t>(i + 1);
    return 0;
}

std::int16_t find_object_at_point(const star_point* table, int count)
{
    // Unlike the star search, this one does not look at hit.on_object; it tests hit.point and
    // hit.vector as they stand.
    const projector p = current_projector(false);
    for (int i = 0; i < count; ++i)
        if (under_hit_point(p, table[i]))
            return static_cast<std::int16_t>(i + 1);
    return 0;
}
