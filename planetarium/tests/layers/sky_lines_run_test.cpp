// Whole runs of halvorin on VGA, SVGA and EGA with one sky line layer on at a
// time: every pixel the layer adds to the frame lies within 2 pixels of a line
// between points an independent reckoning puts on the screen (altitude and
// azimuth from the sidereal time, then the perspective law in real numbers),
// and each line that reckoning puts well inside the screen shows. The horizon
// lies at altitude 0 with its compass words at their azimuths, mirrored too.
#include "planetarium/data/constellation_lines.h"
#include "planetarium/data/guideline_index.h"
#include "planetarium/data/milky_way.h"
#include "planetarium/layers/grid.h"
#include "planetarium/layers/horizon.h"
#include "planetarium/tests/support/sky_data_util.h"
#include "planetarium/tests/support/sky_lines_fixture.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace {

using namespace sky_runs;

// New York, 2000 February 16 02:00 UT, looking south-east 35 degrees up: the
// Milky Way, the ecliptic and the horizon all cross the view.
constexpr sky_moment moment = {40.75, 74.0, 5.0, 2000, 2, 15, 21, 0, 150.0, 35.0, 10.0};

struct line {
    screen_pos a, b;
};

// Right ascension (hours) and declination (degrees) of a stored point.
std::pair<double, double> ra_dec(star_point s)
{
    double ra = std::atan2(double(s.y), double(s.x)) / deg / 15.0;
    if (ra < 0)
        ra += 24.0;
    return {ra, std::atan2(double(s.z), std::hypot(double(s.x), double(s.y))) / deg};
}

// A direction counts when it lies in front of the view plane or less than
// 255 / 16376 behind it (where the line projections take its mirror).
bool in_front(const enu& h) { return dot(view_of(moment).centre, h) > -255.0 / 16376.0; }

void add_line(std::vector<line>& out, const enu& a, const enu& b, std::uint8_t kind)
{
    if (in_front(a) && in_front(b))
        out.push_back({predicted_enu(a, moment, kind), predicted_enu(b, moment, kind)});
}
enu sky(double ra_h, double dec_deg) { return horizon_vector(ra_h, dec_deg, moment); }
enu sky(star_point s)
{
    const auto [ra, dec] = ra_dec(s);
    return sky(ra, dec);
}

// What one layer draws, and where the reckoning puts its lines.
struct layer_case {
    const char* name;
    std::function<void(viewing_state&)> switch_on;
    std::function<std::vector<line>(std::uint8_t kind)> lines;
};

std::vector<line> grid_lines(std::uint8_t kind)
{
    std::vector<line> out;
    const int step = grid_in_polylines(kind, static_cast<float>(moment.zoom)) ? 1 : 2;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j + 1 <= 70; j += step)
            add_line(out, sky(3.0 * i, 87.5 - 2.5 * j), sky(3.0 * i, 87.5 - 2.5 * (j + 1)), kind);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 144; j += step)
            add_line(out, sky(j / 6.0, 60.0 - 30.0 * i), sky((j + 1) / 6.0, 60.0 - 30.0 * i), kind);
    return out;
}

// The ecliptic of J2000 (obliquity 23.4393 degrees).
std::vector<line> ecliptic_lines(std::uint8_t kind)
{
    auto at = [](int k) {
        const double l = 2.5 * k * deg, e = 23.4393 * deg;
        double ra = std::atan2(std::sin(l) * std::cos(e), std::cos(l)) / deg / 15.0;
        return sky(ra < 0 ? ra + 24.0 : ra, std::asin(std::sin(l) * std::sin(e)) / deg);
    };
    std::vector<line> out;
    for (int k = 0; k < 144; ++k)
        add_line(out, at(k), at(k + 1), kind);
    return out;
}

std::vector<line> constellation_figure_lines(std::uint8_t kind)
{
    std::vector<line> out;
    for (const constellation_line& c : constellation_lines)
        add_line(out, sky(c.from), sky(c.to), kind);
    return out;
}

std::vector<line> milky_way_lines(std::uint8_t kind)
{
    std::vector<line> out;
    int first = 0;
    for (int r = 0; r < milky_way_outline_count; ++r) {
        for (int k = first; k + 1 < first + milky_way_outline_points[r]; ++k)
            add_line(out, sky(milky_way_outlines[k]), sky(milky_way_outlines[k + 1]), kind);
        first += milky_way_outline_points[r];
    }
    return out;
}

// The guideline table of the shipped catalogue file.
std::vector<star_point> guideline_points()
{
    const std::vector<std::uint8_t> bytes = skytest::read_file(skytest::share_path("halvorin.dat"));
    std::vector<star_point> out;
    for (int i = 0; i < 1630 && 195848 + 6 * (i + 1) <= static_cast<int>(bytes.size()); ++i)
        out.push_back(star_point_from_bytes(bytes.data() + 195848 + 6 * i));
    return out;
}
std::vector<line> guideline_lines(std::uint8_t kind)
{
    const std::vector<star_point> p = guideline_points();
    std::vector<line> out;
    for (int i = 0; i < guideline_count; ++i)
        for (int k = guideline_index[i]; k + 1 < guideline_index[i + 1]; ++k)
            add_line(out, sky(p[k]), sky(p[k + 1]), kind);
    return out;
}

// The horizon at altitude 0, azimuth 2.5 k.
enu horizon_point(int k)
{
    const double az = 2.5 * k * deg;
    return {std::sin(az), std::cos(az), 0.0};
}
std::vector<line> horizon_lines(std::uint8_t kind)
{
    std::vector<line> out;
    for (int k = 0; k < 144; ++k)
        add_line(out, horizon_point(k), horizon_point(k + 1), kind);
    return out;
}

// Within 2 pixels of the cell of a compass word at its ring point.
bool in_word_box(int x, int y, std::uint8_t kind)
{
    for (int d = 0; d < 8; ++d) {
        const screen_pos p = predicted_enu(horizon_point(18 * d), moment, kind);
        const double x0 = p.x - (d % 2 ? 7 : 3), y0 = p.y + 4;
        if (x >= x0 - 2 && x <= x0 + 8 * (d % 2 ? 2 : 1) + 2 && y >= y0 - 2 && y <= y0 + 10)
            return true;
    }
    return false;
}

const layer_case layer_cases[] = {
    {"grid", [](viewing_state& s) { s.ra_dec_on = 1, s.ra_dec_fine = 0; }, grid_lines},
    {"ecliptic", [](viewing_state& s) { s.ecliptic_on = 1; }, ecliptic_lines},
    {"constellation lines", [](viewing_state& s) { s.con_lines_on = 1, s.con_line_set = 8; },
     constellation_figure_lines},
    {"guidelines", [](viewing_state& s) { s.guidelines_on = 1; }, guideline_lines},
    {"milky way", [](viewing_state& s) { s.milky_way_on = 1, s.milky_way_style = 1; },
     milky_way_lines},
    {"horizon", [](viewing_state& s) { s.horizon_on = 1, s.horizon_style = 1; }, horizon_lines},
};

double nearest(const std::vector<line>& lines, double x, double y)
{
    double best = 1e9;
    for (const line& l : lines)
        best = std::min(best, segment_distance(x, y, l.a.x, l.a.y, l.b.x, l.b.y));
    return best;
}

class sky_lines_run : public in_work_folder {
protected:
    sky_lines_run() : in_work_folder("sky-lines")
    {
        std::filesystem::copy_file(skytest::share_path("halvorin.dat"), dir / "halvorin.dat");
    }
    host_frame run_frame(const kind_case& k, const viewing_state& s)
    {
        return run_with_slot(dir, k.letter, k.adapter, s, "9000 key q\n");
    }
    viewing_state plain() const
    {
        viewing_state s = stars_only_state(moment);
        s.ra_dec_dotted = s.ecliptic_dotted = s.guidelines_dotted = 0;
        return s;
    }
};

// The pixels a layer adds: those that differ from the run without it.
std::vector<std::pair<int, int>> added(const host_frame& with, const host_frame& without)
{
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * with.width + x);
            if (with.pixels[i] != without.pixels[i])
                out.push_back({x, y});
        }
    return out;
}

TEST_F(sky_lines_run, EachLayerLiesWhereTheReckoningPutsItsLines)
{
    for (const kind_case& k : kinds) {
        const host_frame bare = run_frame(k, plain());
        for (const layer_case& layer : layer_cases) {
            SCOPED_TRACE(testing::Message() << k.adapter << " " << layer.name);
            viewing_state s = plain();
            layer.switch_on(s);
            const host_frame f = run_frame(k, s);
            ASSERT_EQ(f.width, bare.width);
            const std::vector<line> lines = layer.lines(k.kind);
            const auto pixels = added(f, bare);
            ASSERT_GT(pixels.size(), 100u);
            // The horizon's words are checked on their own below.
            const bool words = layer.name == std::string("horizon");
            int stray = 0;
            for (const auto& [x, y] : pixels)
                if (nearest(lines, x, y) > 2.0 && !(words && in_word_box(x, y, k.kind)))
                    ++stray;
            EXPECT_EQ(stray, 0);
            // Lines well inside the screen show near their middles (the grid's
            // and outlines' lines shorter than 4 pixels may be a dot or two).
            int shown = 0, missing = 0;
            for (const line& l : lines) {
                const double mx = (l.a.x + l.b.x) / 2, my = (l.a.y + l.b.y) / 2;
                if (std::min({l.a.x, l.b.x, l.a.y, l.b.y}) < 8 ||
                    std::max(l.a.x, l.b.x) > f.width - 8 || std::max(l.a.y, l.b.y) > f.height - 8)
                    continue;
                bool near = false;
                for (const auto& [x, y] : pixels)
                    if (std::abs(x - mx) <= 2.5 && std::abs(y - my) <= 2.5) {
                        near = true;
                        break;
                    }
                (near ? shown : missing)++;
            }
            EXPECT_GT(shown, 10);
            // A line's middle under a star glyph may be covered.
            EXPECT_LE(missing, shown / 50) << "shown " << shown;
        }
    }
}

// The compass words at the ring points of their azimuths: 3 (two letters 7)
// pixels left of and 4 below them; mirrored, the view turns east for west.
TEST_F(sky_lines_run, CompassWordsStandAtTheirAzimuths)
{
    for (const kind_case& k : kinds)
        for (int mirror = 0; mirror < 2; ++mirror) {
            SCOPED_TRACE(testing::Message() << k.adapter << " mirror " << mirror);
            viewing_state s = plain();
            s.horizon_on = 1;
            s.horizon_style = 1;
            s.mirror_on = static_cast<std::uint8_t>(mirror);
            const host_frame bare = run_frame(k, [&] {
                viewing_state b = plain();
                b.mirror_on = s.mirror_on;
                return b;
            }());
            const host_frame f = run_frame(k, s);
            const double cx = geometry_of(k.kind).centre_x - geometry_of(k.kind).window_x;
            int found = 0;
            for (int d = 0; d < 8; ++d) {
                screen_pos p = predicted_enu(horizon_point(18 * d), moment, k.kind);
                if (mirror)
                    p.x = 2 * cx - p.x;
                const char* word = compass_words[d];
                const int x0 = static_cast<int>(std::lround(p.x)) - (d % 2 ? 7 : 3);
                const int y0 = static_cast<int>(std::lround(p.y)) + 4;
                if (!in_front(horizon_point(18 * d)) || x0 < 2 || y0 < 2 ||
                    x0 + 8 * static_cast<int>(std::strlen(word)) > f.width - 2 ||
                    y0 + 10 > f.height)
                    continue;
                bool shows = false;
                for (int dy = -2; dy <= 2 && !shows; ++dy)
                    for (int dx = -2; dx <= 2 && !shows; ++dx) {
                        bool all = true;
                        for (int i = 0; word[i] && all; ++i)
                            for (int r = 0; r < 8 && all; ++r)
                                for (int c = 0; c < 8 && all; ++c)
                                    if (big_font[static_cast<std::size_t>(
                                            8 * static_cast<unsigned char>(word[i]) + r)] &
                                        (0x80 >> c)) {
                                        const int x = x0 + dx + 8 * i + c, y = y0 + dy + r;
                                        const std::size_t at =
                                            static_cast<std::size_t>(y * f.width + x);
                                        all = f.pixels[at] != bare.pixels[at];
                                    }
                        shows = all;
                    }
                EXPECT_TRUE(shows) << word << " at " << x0 << "," << y0;
                ++found;
            }
            EXPECT_GE(found, 2);
        }
}

// The frame runs along the screen's edges and the field circles round its
// centre at 5, 2 and 10 pixels (zoom 10), nothing else.
TEST_F(sky_lines_run, FrameAndCirclesAtTheScreenEdgesAndCentre)
{
    for (const kind_case& k : kinds) {
        SCOPED_TRACE(k.adapter);
        const host_frame bare = run_frame(k, plain());
        viewing_state s = plain();
        s.outline_mode = 1;
        s.circles_on = 1;
        s.circle_set = 7;
        const host_frame f = run_frame(k, s);
        const display_geometry& g = geometry_of(k.kind);
        const double cx = g.centre_x - g.window_x, cy = g.centre_y - g.window_y;
        const double ratio = k.kind == SCREEN_EGA ? 0.7291667 : 1.0;
        for (const auto& [x, y] : added(f, bare)) {
            const bool edge = x == 0 || y == 0 || x == f.width - 1 || y == f.height - 1;
            bool circle = false;
            for (int r : {5, 2, 10})
                circle =
                    circle ||
                    std::fabs(std::hypot((x - cx) / r, (y - cy) / (r * ratio)) - 1.0) * r <= 1.5;
            EXPECT_TRUE(edge || circle) << x << "," << y;
        }
        for (int x = 0; x < f.width; x += 7) {
            EXPECT_NE(f.pixels[static_cast<std::size_t>(x)], bare.pixels[0]) << x;
            EXPECT_NE(f.pixels[static_cast<std::size_t>((f.height - 1) * f.width + x)],
                      bare.pixels[0])
                << x;
        }
    }
}

}  // namespace
