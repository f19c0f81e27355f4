// Star field: the 386 form in 32- and 64-bit integers with a reciprocal
// square-root table, the 8086 form in doubles. Far from the catalogue the
// integer results saturate instead of wrapping, so a distant viewer never
// sees far stars as near ones.
#include "explorer/star_field.h"

#include <cmath>
#include <limits>

#include "explorer/star_catalogue.h"
#include "explorer/state.h"

namespace {

constexpr std::uint32_t near_limit_ly2 = 16;  // 4 light years, squared
// Rising steps of luminosity over squared distance; a star's class is 1 plus the number of steps
// it reaches, so a new step must keep the order and raises the top class.
constexpr std::uint32_t class_thresholds[6] = {30, 100, 232, 600, 1550, 3500};
// Larger than square_sum can return (3 x 2^62), so a star always ranks before an empty slot.
constexpr std::uint64_t empty_key = ~std::uint64_t{0};
// Kept below 32767 so that a frame component rounded slightly above 1 still fits a signed word.
constexpr float frame_word_scale = 32760.0f;
// The combined pass keeps the horizontal values of VGA, which EGA shares.
constexpr std::int16_t flight_scale_x = 7680, flight_centre_x = 320, flight_width = 640;

std::int32_t saturate_int32(std::int64_t v)
{
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Truncation toward zero, saturating; NaN gives 0.
std::int32_t truncate_int32(double v)
{
    // Only NaN differs from itself; it has to be caught here because both range tests below are
    // false for it.
    if (!(v == v))
        return 0;
    // Limits are tested before the cast, since converting an out-of-range double to an integer is
    // undefined in C++.
    if (v >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

std::uint32_t truncate_uint32(double v)
{
    // Written as a negated test so that NaN, as well as zero and negative values, gives 0.
    if (!(v > 0.0))
        return 0;
    if (v >= 4294967295.0)
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(v);
}

std::int16_t truncate_int16(double v)
{
    // Goes through the 32-bit form first, so NaN and huge values are already dealt with before the
    // narrower clamp.
    const std::int32_t w = truncate_int32(v);
    if (w > 32767)
        return 32767;
    if (w < -32768)
        return -32768;
    return static_cast<std::int16_t>(w);
}

// With the floor of 64, even the dimmest star passes the d2 < luminosity test while it is nearer
// than 8 light years.
std::uint32_t luminosity_of(int i)
{
    const std::uint32_t l = catalogue.luminosity[i];
    return l < luminosity_floor ? luminosity_floor : l;
}

// 1 to 7 by the ratio of luminosity to squared distance.
std::uint8_t class_by_ratio(std::uint32_t luminosity, std::uint32_t d2)
{
    // d2 must not be 0; both callers give near stars class 255 before they get here. Example:
    // luminosity 6400 at d2 = 64 gives q = 100, which reaches 30 and 100, so the class is 3.
    const std::uint32_t q = luminosity / d2;
    std::uint8_t c = 1;
    for (std::uint32_t t : class_thresholds)
        if (q >= t)
            ++c;
    return c;
}

// ---- 386 form ----------------------------------------------------------------

struct relative {
    std::int32_t x, y, z;
};

// Subtracts in 64 bits and then clamps, so a viewer far outside the catalogue gets the largest
// offset with the right sign instead of a wrapped one.
relative relative_to_viewer(int i)
{
    return {saturate_int32(std::int64_t{catalogue.x[i]} - starfield.fixed_view.position[0]),
            saturate_int32(std::int64_t{catalogue.y[i]} - starfield.fixed_view.position[1]),
            saturate_int32(std::int64_t{catalogue.z[i]} - starfield.fixed_view.position[2])};
}

// At most 3 x 2^62: fits.
std::uint64_t square_sum(const relative& r)
{
    // Each factor is widened before multiplying; a 32-bit product would already overflow for
    // offsets above 46340 units, about 181 light years.
    return static_cast<std::uint64_t>(std::int64_t{r.x} * r.x) +
           static_cast<std::uint64_t>(std::int64_t{r.y} * r.y) +
           static_cast<std::uint64_t>(std::int64_t{r.z} * r.z);
}

// Square light years, truncated; saturates beyond about 65536 light years.
std::uint32_t light_years_squared(std::uint64_t s)
{
    // Coordinates are in 1/256 light year, so s counts 1/65536 square light years. Two light years
    // are 512 units: 262144 >> 16 = 4.
    const std::uint64_t d2 = s >> 16;
    return d2 > std::numeric_limits<std::uint32_t>::max()
               ? std::numeric_limits<std::uint32_t>::max()
               : static_cast<std::uint32_t>(d2);
}

// r / |r| times about 32760, through the table: s is scaled into 0-4096 by
// shifts of two bits (n of them), and the table entry shifted back by n. The
// index t + 2 keeps every component below 32768.
void unit_vector_386(const relative& r, std::uint64_t s, std::int16_t out[3])
{
    // Dropping two bits of s halves the length it stands for, which doubles the reciprocal root;
    // the shift by n at the table lookup takes that back. In effect k is about 2^31 / |r|, and the
    // final shift by 16 leaves 2^15 times the unit vector.
    int n = 0;
    while (s >= (std::uint64_t{1} << 32)) {
        s >>= 2;
        ++n;
    }
    // s is now below 2^32, so this fits easily. Example: r = (25600, 0, 0), 100 light years, has s
    // = 655360000 and t = 2560000; five more shifts give t = 2500 and n = 5.
    std::uint32_t t = static_cast<std::uint32_t>(s >> 8);
    if (t >= 4096) {
        do {
            t >>= 2;
            ++n;
        } while (t > 4096);
    }
    // t is at most 4096 here, so the table needs entries up to index 4098. In the example entry
    // 2502 is 2683281, k is 83852, and x becomes 32755 after rounding. A zero r gives a zero
    // vector, whatever k is.
    const std::int64_t k = work.reciprocal_root_table[t + 2] >> n;
    const std::int32_t components[3] = {r.x, r.y, r.z};
    for (int c = 0; c < 3; ++c) {
        // |r.c| k stays below 2^31, so this is the 32-bit product exactly;
        // the bit shifted out last rounds the quotient half up.
        const std::int64_t p = components[c] * k;
        const std::int64_t q = (p >> 16) + ((p >> 15) & 1);
        out[c] = static_cast<std::int16_t>(q > 32767 ? 32767 : (q < -32768 ? -32768 : q));
    }
}

// Two aligned vectors of scale 32760 give about 2^30. Three full-size word products could pass
// 2^31, hence the 64-bit sum and the clamp.
std::int32_t dot_words(const std::int16_t a[3], const std::int16_t b[3])
{
    return saturate_int32(std::int64_t{a[0]} * b[0] + std::int64_t{a[1]} * b[1] +
                          std::int64_t{a[2]} * b[2]);
}

// The widening factor 16383 ... 32765 from the forward product: 16383 on
// the axis, (1 + (1 - c)^2) times that off it.
std::int64_t off_axis_factor(std::int32_t f)
{
    // On the axis f is 32760 x 32760, f >> 16 is 16376 and h is 7, whose square vanishes in the
    // shift: 16383. At right angles f is 0, h is 16383 and the result is 16382 + 16383 = 32765.
    const std::int64_t h = 16383 - (f >> 16);
    return ((h * h) >> 14) + 16383;
}

// One screen coordinate from the product with a frame axis; false when it
// falls outside 0 to size - 1.
bool screen_coordinate(std::int32_t v, std::int64_t factor, std::int16_t scale, std::int16_t centre,
                       std::int16_t size, std::int16_t& out)
{
    // Example with scale 7680, centre 320, v = 2^29 (half right) and factor 16383: a = 8192, p =
    // 960, the last product rounds to 240 and c = 560.
    const std::int64_t a = (std::int64_t{v} + 32768) >> 16;
    const std::int64_t p = (scale * a) >> 16;
    const std::int64_t c = centre + ((p * factor + 32768) >> 16);
    // Tested at 64 bits, before narrowing, so a far-off value cannot wrap back onto the screen. On
    // false, out is left as it was.
    if (c < 0 || c >= size)
        return false;
    out = static_cast<std::int16_t>(c);
    return true;
}

// The first two stars found in the 4 by 4 box round the centre.
void centre_test_386(std::int16_t i, std::int16_t x, std::int16_t y)
{
    // Both fields must be no_star when a pass begins. The first hit goes to centre_star and moves
    // no_star into previous_centre_star; the second pushes the first down, and from then on this
    // test ends the search.
    if (starfield.previous_centre_star != no_star)
        return;
    // Rows are relative to the projection centre, but columns 318 to 321 are fixed and belong to a
    // centre at 320.
    if (y >= disp.projection_centre_y - 2 && y <= disp.projection_centre_y + 1 && x >= 318 &&
        x <= 321) {
        starfield.previous_centre_star = starfield.centre_star;
        starfield.centre_star = i;
    }
}

// The near test includes d2 = 0, so the division in class_by_ratio never sees a zero here.
std::uint8_t class_386(std::uint32_t luminosity, std::uint32_t d2)
{
    return d2 <= near_limit_ly2 ? 255 : class_by_ratio(luminosity, d2);
}

// Has to run before each 386 ranking; keys left from an earlier position would keep out stars that
// are now among the nearest.
void empty_nearest()
{
    for (int s = 0; s < 4; ++s) {
        starfield.nearest_four[s] = no_star;
        starfield.nearest_keys[s] = empty_key;
    }
}

}  // namespace

// Overwrites the fourth slot without looking, so the caller first checks that s is below
// nearest_keys[3]. The star then moves up past keys that are not smaller: 20 into 10, 20, 30, 40
// gives 10, new 20, old 20, 30.
void insert_nearest(std::int16_t i, std::uint64_t s)
{
    starfield.nearest_four[3] = i;
    starfield.nearest_keys[3] = s;
    for (int slot = 2; slot >= 0; --slot) {
        if (s > starfield.nearest_keys[slot])
            break;
        starfield.nearest_four[slot + 1] = starfield.nearest_four[slot];
        starfield.nearest_keys[slot + 1] = starfield.nearest_keys[slot];
        starfield.nearest_four[slot] = i;
        starfield.nearest_keys[slot] = s;
    }
}

// update_and_project_386 only clears flags, so stars dropped in one flight stay out until this
// runs again. That pass tests just for zero, and both pattern values count as set.
void flag_all_ahead()
{
    constexpr std::uint8_t pattern[4] = {0x01, 0x01, 0x10, 0x10};
    for (int i = 0; i < ahead_flag_count; ++i)
        starfield.ahead_flags[i] = pattern[i % 4];
}

void load_view()
{
    const double p[3] = {viewer.viewer_position.x, viewer.viewer_position.y,
                         viewer.viewer_position.z};
    // Uses the same divisor as star_position, so the viewer lands in the catalogue's own units and
    // can be subtracted from the integer coordinates directly.
    for (int c = 0; c < 3; ++c)
        starfield.fixed_view.position[c] = truncate_int32(p[c] * catalogue_position_divisor);
    // The three arrays here run in the same order, right, down, forward; the loop pairs them by
    // index.
    const dvec3 axes[3] = {viewer.viewer_frame.right, viewer.viewer_frame.down,
                           viewer.viewer_frame.forward};
    std::int16_t* words[3] = {starfield.fixed_view.right, starfield.fixed_view.down,
                              starfield.fixed_view.forward};
    double* doubles[3] = {starfield.fixed_view.right_d, starfield.fixed_view.down_d,
                          starfield.fixed_view.forward_d};
    for (int a = 0; a < 3; ++a) {
        const double v[3] = {axes[a].x, axes[a].y, axes[a].z};
        for (int c = 0; c < 3; ++c) {
            words[a][c] = truncate_int16(v[c] * frame_word_scale);
            // Only project_stars_8086 reads the double axes, so a 386 leaves them unset.
            if (prog.cpu_is_386 == 0)
                doubles[a][c] = v[c];
        }
    }
}

void update_after_move()
{
    // Runs even when the viewer stands still, because the frame may have turned; the projection
    // needs the new axes.
    load_view();
    // Star vectors, distances and the nearest four depend on position alone, so a pure turn can
    // keep them.
    if (dpoint3_equal(viewer.viewer_position, viewer.last_position) != 0)
        return;
    viewer.last_position = viewer.viewer_position;
    if (prog.cpu_is_386 == 1)
        update_star_vectors_386();
    else
        update_star_vectors_8086();
}

void project_stars()
{
    if (prog.cpu_is_386 == 1)
        project_stars_386();
    else
        project_stars_8086();
}

void update_and_project()
{
    // This branch does not load the view, so the caller must have done so; the other gets it
    // through update_after_move.
    if (prog.cpu_is_386 == 1) {
        update_and_project_386();
    } else {
        update_after_move();
        project_stars();
    }
}

void update_star_vectors_386()
{
    empty_nearest();
    for (int i = 0; i < prog.star_count; ++i) {
        const relative r = relative_to_viewer(i);
        const std::uint64_t s = square_sum(r);
        // The strict test means that a star tying with the fourth nearest is not entered, though a
        // tie higher up is placed before the older star.
        if (s < starfield.nearest_keys[3])
            insert_nearest(static_cast<std::int16_t>(i), s);
        work.distance_squared[i] = light_years_squared(s);
        unit_vector_386(r, s, &work.unit_vector[3 * i]);
    }
}

void project_stars_386()
{
    starfield.centre_star = starfield.previous_centre_star = no_star;
    // Class 0 means not drawn. Clearing first lets each rejection below simply skip the star, with
    // its old screen position left in place.
    for (int i = 0; i < prog.star_count; ++i)
        work.brightness_class[i] = 0;
    for (int i = 0; i < prog.star_count; ++i) {
        const std::uint32_t l = luminosity_of(i);
        const std::uint32_t d2 = work.distance_squared[i];
        // At d2 = luminosity the star is at magnitude 10; from there on it is too faint to draw.
        if (d2 >= l)
            continue;
        const std::int16_t* u = &work.unit_vector[3 * i];
        const std::int32_t f = dot_words(starfield.fixed_view.forward, u);
        if (f < 0)
            continue;
        const std::int64_t factor = off_axis_factor(f);
        // Held in locals and stored only when both coordinates are on the screen.
        std::int16_t x = 0, y = 0;
        if (!screen_coordinate(dot_words(starfield.fixed_view.right, u), factor,
                               disp.projection_scale_x, disp.projection_centre_x, disp.screen_width,
                               x))
            continue;
        if (!screen_coordinate(dot_words(starfield.fixed_view.down, u), factor,
                               disp.projection_scale_y, disp.projection_centre_y,
                               disp.screen_height, y))
            continue;
        work.brightness_class[i] = class_386(l, d2);
        work.screen_x[i] = x;
        work.screen_y[i] = y;
        centre_test_386(static_cast<std::int16_t>(i), x, y);
    }
}

void update_and_project_386()
{
    empty_nearest();
    starfield.centre_star = starfield.previous_centre_star = no_star;
    // Covers more than star_count, up to the length of the x array or star_slots, whichever is
    // smaller.
    for (int i = 0; i < catalogue_x_entries && i < star_slots; ++i)
        work.brightness_class[i] = 0;
    const std::int64_t forward[3] = {starfield.fixed_view.forward[0],
                                     starfield.fixed_view.forward[1],
                                     starfield.fixed_view.forward[2]};
    // The end value of x stops the scan; the count bounds it as well, which
    // is the same place for the catalogue.
    for (int i = 0; i < prog.star_count; ++i) {
        if (starfield.ahead_flags[i] == 0)
            continue;
        if (catalogue.x[i] == catalogue_x_end)
            break;
        const relative r = relative_to_viewer(i);
        // The sign of the raw offset is enough here, so stars behind are dropped before any square
        // or unit vector is worked out. The 64-bit axis widens each product, which stays within
        // 2^46.
        if (r.x * forward[0] + r.y * forward[1] + r.z * forward[2] < 0) {
            starfield.ahead_flags[i] = 0;  // behind: left behind for the rest of the flight
            continue;
        }
        const std::uint64_t s = square_sum(r);
        // Ranked before the brightness test, so a star too faint to draw can still be among the
        // nearest; one whose flag is cleared no longer takes part.
        if (s < starfield.nearest_keys[3])
            insert_nearest(static_cast<std::int16_t>(i), s);
        const std::uint32_t d2 = light_years_squared(s);
        const std::uint32_t l = luminosity_of(i);
        if (d2 >= l)
            continue;  // too faint now; nearer later in the flight
        std::int16_t u[3];
        unit_vector_386(r, s, u);
        const std::int64_t factor = off_axis_factor(dot_words(starfield.fixed_view.forward, u));
        std::int16_t x = 0, y = 0;
        if (!screen_coordinate(dot_words(starfield.fixed_view.right, u), factor, flight_scale_x,
                               flight_centre_x, flight_width, x) ||
            !screen_coordinate(dot_words(starfield.fixed_view.down, u), factor,
                               disp.projection_scale_y, disp.projection_centre_y,
                               disp.screen_height, y)) {
            starfield.ahead_flags[i] = 0;  // flying straight on, it only moves farther out
            continue;
        }
        work.screen_x[i] = x;
        work.screen_y[i] = y;
        centre_test_386(static_cast<std::int16_t>(i), x, y);
        work.brightness_class[i] = class_386(l, d2);
    }
}

// ---- 8086 form ---------------------------------------------------------------

void update_star_vectors_8086()
{
    // Ranks by length in a local array; starfield.nearest_keys belongs to the 386 form and is not
    // touched.
    double nearest_length[4] = {1e308, 1e308, 1e308, 1e308};
    for (int s = 0; s < 4; ++s)
        starfield.nearest_four[s] = no_star;
    for (int i = 0; i < prog.star_count; ++i) {
        const dpoint3 d =
            dpoint3_sub(star_position(static_cast<std::int16_t>(i)), viewer.viewer_position);
        const double s2 = d.x * d.x + d.y * d.y + d.z * d.z;
        const double len = std::sqrt(s2);
        // Strictly nearer only: of two equal distances the earlier star stays first.
        for (int slot = 0; slot < 4; ++slot) {
            // Example: 5 into 3, 4, 6, 9 stops at slot 2, moves 6 to the last slot and drops 9.
            if (len < nearest_length[slot]) {
                for (int m = 3; m > slot; --m) {
                    nearest_length[m] = nearest_length[m - 1];
                    starfield.nearest_four[m] = starfield.nearest_four[m - 1];
                }
                nearest_length[slot] = len;
                starfield.nearest_four[slot] = static_cast<std::int16_t>(i);
                break;
            }
        }
        std::int16_t* u = &work.unit_vector[3 * i];
        // A viewer exactly at the star has no direction to it; the zero vector avoids 0 / 0, and
        // the forward test in project_stars_8086 then skips the star.
        if (len == 0.0) {
            u[0] = u[1] = u[2] = 0;
        } else {
            u[0] = truncate_int16(d.x / len * frame_word_scale);
            u[1] = truncate_int16(d.y / len * frame_word_scale);
            u[2] = truncate_int16(d.z / len * frame_word_scale);
        }
        // The factors multiply to nearly 2^46, the square of the 2^23 light years in a position
        // unit, so this is square light years as in the 386 form.
        work.distance_squared[i] = truncate_uint32(s2 * 65536.0f * 32768.0f * 32760.0f);
    }
}

void project_stars_8086()
{
    starfield.centre_star = starfield.previous_centre_star = no_star;
    // EGA's 480 x 0.729166667 truncates to 350, squeezing the picture to fit its lower rows; other
    // displays use equal scales.
    const double vertical_scale = prog.display_kind == 0 ? std::trunc(480 * 0.729166667) : 480.0;
    const double horizontal_scale = 480.0;
    for (int i = 0; i < prog.star_count; ++i) {
        work.brightness_class[i] = 0;
        const std::uint32_t l = luminosity_of(i);
        const std::uint32_t d2 = work.distance_squared[i];
        if (d2 >= l)
            continue;
        constexpr double word_scale = frame_word_scale;
        const double u[3] = {work.unit_vector[3 * i] / word_scale,
                             work.unit_vector[3 * i + 1] / word_scale,
                             work.unit_vector[3 * i + 2] / word_scale};
        auto dot = [&u](const double axis[3]) {
            return u[0] * axis[0] + u[1] * axis[1] + u[2] * axis[2];
        };
        // A star exactly side-on is skipped here, whereas the 386 form lets a zero product
        // through.
        if (!(dot(starfield.fixed_view.forward_d) > 0.0))
            continue;
        // A plain scaling without the off-axis widening of the 386 form: half right with a centre
        // of 320 gives 240 + 320 = 560.
        const std::int32_t x = truncate_int32(horizontal_scale * dot(starfield.fixed_view.right_d) +
                                              disp.projection_centre_x);
        // Truncation is toward zero, so a value between -1 and 0 counts as column 0 and stays on
        // the screen.
        if (x < 0 || x >= disp.screen_width)
            continue;
        const std::int32_t y = truncate_int32(vertical_scale * dot(starfield.fixed_view.down_d) +
                                              disp.projection_centre_y);
        if (y <= 0 || y >= disp.screen_height)
            continue;  // row 0 is not used
        work.screen_x[i] = static_cast<std::int16_t>(x);
        work.screen_y[i] = static_cast<std::int16_t>(y);
        // A d2 of exactly 16 goes to the ratio here but counts as near in class_386. The divisor
        // is at least 16.
        work.brightness_class[i] = d2 < near_limit_ly2 ? 255 : class_by_ratio(l, d2);
        // Every star in the diamond: the last two found remain.
        if (std::abs(x - disp.projection_centre_x) + std::abs(y - disp.projection_centre_y) < 4) {
            // Each hit pushes the one before it down. The sum of offsets must stay below 4: (2, 1)
            // counts, (2, 2) does not.
            starfield.previous_centre_star = starfield.centre_star;
            starfield.centre_star = static_cast<std::int16_t>(i);
        }
    }
}
