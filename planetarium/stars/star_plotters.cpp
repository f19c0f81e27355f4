// One plotter loop, instantiated per plane pattern, centre and zoom form so
// that a colour costs nothing per star.
#include "planetarium/stars/star_plotters.h"

#include "planetarium/sky/observer_frames.h"
#include "planetarium/state/state.h"

namespace {

// Turns runs of star points into single pixels in the four bitmap planes. One template loop
// rotates each point with the view matrix, rejects it by depth, row and column in that order, and
// writes one bit at the same place in the planes. The plane pattern, the centre rule and the zoom
// form are template arguments, so each named plotter is a separate instance without those tests in
// its loop. Callers pick an instance through the two tables at the end, indexed by class. View,
// centre and plane pointers are read once per run from the shared state, so they must be set
// before the call.
enum plane_write { keep, set, clear };

// Clearing matters as much as setting: a star drawn over another must remove the old bits for its
// colour to come out whole. With keep, the plane is not touched.
inline void write_plane(std::uint8_t* plane, int at, std::uint8_t mask, plane_write w)
{
    if (w == set)
        plane[at] |= mask;
    else if (w == clear)
        plane[at] &= static_cast<std::uint8_t>(~mask);
}

template <plane_write A, plane_write B, plane_write C, plane_write D, bool follow_centre,
          bool high_zoom>
void plot_run(const star_point* run, int count)
{
    // The nine entries are three rows of three: screen x, screen y, then depth.
    const std::int16_t* m = proj.view_matrix;
    const std::int32_t x1 = m[0], x2 = m[1], x3 = m[2], y1 = m[3], y2 = m[4], y3 = m[5];
    const std::int32_t d1 = m[6], d2 = m[7], d3 = m[8];
    const std::uint16_t limit = high_zoom ? 15872 : static_cast<std::uint16_t>(proj.depth_limit);
    const std::int32_t cx = follow_centre ? disp.centre_x : 416;
    const std::int32_t cy = disp.centre_y;
    constexpr int shift = high_zoom ? 16 : 17;
    // Half of the divisor, added before the shift so that positions round to the nearest pixel
    // instead of down.
    constexpr std::int64_t half = std::int64_t{1} << (shift - 1);
    std::uint8_t* const a = disp.plane_a;
    std::uint8_t* const b = disp.plane_b;
    std::uint8_t* const c = disp.plane_c;
    std::uint8_t* const d = disp.plane_d;

    for (int i = 0; i < count; ++i) {
        const std::int32_t x = run[i].x, y = run[i].y, z = run[i].z;
        // Each product is below 2^30, so each upper half is exact; a depth
        // row of view_matrix is a unit vector, so the sum stays in 16 bits.
        const std::int32_t depth = ((d1 * x) >> 16) + ((d2 * y) >> 16) + ((d3 * z) >> 16);
        // The sign is tested first, because a negative depth would turn into a huge unsigned value
        // and pass the limit.
        if (depth < 0 || static_cast<std::uint32_t>(depth) < limit)
            continue;
        // Scale factor that grows with distance from the view centre. At depth 16383 it is 16383;
        // at depth 0 it is 16383 + 8191 = 24574, about one and a half times as much.
        const std::int32_t s = 16383 + (((16383 - depth) * (16383 - depth)) >> 15);
        // Three products can add up to more than 32 bits hold, so the sum is formed in 64 bits and
        // clamped before its upper half is taken.
        const std::int64_t ysum =
            std::int64_t{y1} * x + std::int64_t{y2} * y + std::int64_t{y3} * z;
        const std::int64_t Y = (ysum > INT32_MAX   ? INT32_MAX
                                : ysum < INT32_MIN ? INT32_MIN
                                                   : ysum) >>
                               16;
        // With Y = 1000 and s = 16383 the normal form gives (16383000 + 65536) >> 17 = 125. The
        // high-zoom form gets Y = 500 from its half-scale matrix and reaches the same 125 with a
        // shift of 16.
        const std::int64_t row = cy + ((Y * s + half) >> shift);
        // As an unsigned value a negative row is huge, so one comparison rejects both sides.
        // Testing the row first spares the x sums for stars off the top or bottom.
        if (static_cast<std::uint64_t>(row) >= BITMAP_ROWS)
            continue;
        const std::int64_t xsum =
            std::int64_t{x1} * x + std::int64_t{x2} * y + std::int64_t{x3} * z;
        const std::int64_t X = (xsum > INT32_MAX   ? INT32_MAX
                                : xsum < INT32_MIN ? INT32_MIN
                                                   : xsum) >>
                               16;
        const std::int64_t column = cx + ((X * s + half) >> shift);
        if (static_cast<std::uint64_t>(column) >= BITMAP_WIDTH)
            continue;
        // Row and column are known to be inside the bitmap here, which the unchecked plane writes
        // rely on.
        const int at = static_cast<int>(column / 8 + BITMAP_ROW_BYTES * row);
        // The leftmost pixel of a byte is its highest bit: column 419 is byte 52 of the row, bit
        // mask 0x10.
        const std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> (column & 7));
        write_plane(a, at, mask, A);
        write_plane(b, at, mask, B);
        write_plane(c, at, mask, C);
        write_plane(d, at, mask, D);
    }
}

}  // namespace

// A is the plane of weight 8 and D that of weight 1, so this pattern makes 8 + 4 + 2 = 14.
void plot_stars_class0(const star_point* r, int n)
{
    plot_run<set, set, set, clear, true, false>(r, n);
}
void plot_stars_class1(const star_point* r, int n)
{
    plot_run<set, set, clear, clear, false, false>(r, n);
}
void plot_stars_class2(const star_point* r, int n)
{
    plot_run<set, clear, set, set, false, false>(r, n);
}
void plot_stars_class3(const star_point* r, int n)
{
    plot_run<set, clear, set, clear, false, false>(r, n);
}
void plot_stars_class4(const star_point* r, int n)
{
    plot_run<set, clear, clear, set, false, false>(r, n);
}
void plot_stars_class5(const star_point* r, int n)
{
    plot_run<set, clear, clear, clear, false, false>(r, n);
}
void plot_stars_class6(const star_point* r, int n)
{
    plot_run<clear, set, set, clear, false, false>(r, n);
}
// Writes plane A alone, so the other three pointers are never written through.
void plot_stars_one_plane(const star_point* r, int n)
{
    plot_run<set, keep, keep, keep, true, false>(r, n);
}
void plot_stars_class0_high_zoom(const star_point* r, int n)
{
    plot_run<set, set, set, clear, true, true>(r, n);
}
void plot_stars_class1_high_zoom(const star_point* r, int n)
{
    plot_run<set, set, clear, clear, false, true>(r, n);
}
void plot_stars_class2_high_zoom(const star_point* r, int n)
{
    plot_run<set, clear, set, set, false, true>(r, n);
}
void plot_stars_class3_high_zoom(const star_point* r, int n)
{
    plot_run<set, clear, set, clear, false, true>(r, n);
}
void plot_stars_class4_high_zoom(const star_point* r, int n)
{
    plot_run<set, clear, clear, set, false, true>(r, n);
}
void plot_stars_class5_high_zoom(const star_point* r, int n)
{
    plot_run<set, clear, clear, clear, false, true>(r, n);
}
void plot_stars_class6_high_zoom(const star_point* r, int n)
{
    plot_run<clear, set, set, clear, false, true>(r, n);
}
void plot_stars_one_plane_high_zoom(const star_point* r, int n)
{
    plot_run<set, keep, keep, keep, true, true>(r, n);
}

// The position in the table is the class number, so the order must match the one in the high-zoom
// table, which is indexed the same way.
const star_plotter class_plotters[7] = {
    plot_stars_class0, plot_stars_class1, plot_stars_class2, plot_stars_class3,
    plot_stars_class4, plot_stars_class5, plot_stars_class6,
};
const star_plotter class_plotters_high_zoom[7] = {
    plot_stars_class0_high_zoom, plot_stars_class1_high_zoom, plot_stars_class2_high_zoom,
    plot_stars_class3_high_zoom, plot_stars_class4_high_zoom, plot_stars_class5_high_zoom,
    plot_stars_class6_high_zoom,
};
