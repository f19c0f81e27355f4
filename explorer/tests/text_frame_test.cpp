// Whole frames on the built-in catalogue, read back from the screen: the
// titles stand under the stars where an independent projection puts them
// and never on each other; the Center and near-star lines name the stars an
// independent search finds, with their distances and magnitudes.
#include "explorer/frame.h"
#include "explorer/star_catalogue.h"
#include "explorer/star_field.h"
#include "explorer/startup.h"
#include "explorer/state.h"
#include "explorer/titles.h"
#include "explorer/video.h"
#include "screen_text.h"
#include "sky_truth.h"
#include "test_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double au_in_ly = 1.0 / 63279.5;

// The first frame's set-up on VGA with the viewer at (0, -distance, 0).
host_frame frame_from(double distance_ly)
{
    test_power_on("vga");
    reset_explorer_state();
    allocate_work_memory();
    clear_planes();
    setup_vga();
    present_frame();
    viewer.viewer_position = dpoint3_make(0, -distance_ly * one_ly, 0);
    labels.titles_level = 14;
    for (int t = toggle_nearest; t <= toggle_near4; ++t)
        panel.display_toggles[t] = 1;
    update_after_move();
    project_stars();
    draw_frame();
    return test_scanout();
}

int half_width(int s)
{
    return s < named_star_count ? 3 * int(std::strlen(star_name_table[s])) : 12;
}

// A name as the small font shows it: capitals, and blanks for the
// characters it has no shape for.
std::string as_small_font_shows(std::string s)
{
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!std::isalnum(static_cast<unsigned char>(c)) && std::strchr("'+,-.", c) == nullptr)
            c = ' ';
    }
    return s;
}

class TextFrames : public testing::Test {
protected:
    void TearDown() override { reset_explorer_state(); }
};

TEST_F(TextFrames, TitlesStandUnderTheStarsAndNeverOnEachOther)
{
    for (double distance : {5000.0, 30.0}) {
        SCOPED_TRACE(distance);
        const host_frame f = frame_from(distance);
        const pixel_reader at = frame_pixels(f);
        const std::vector<predicted_star> stars =
            predict_stars(distance, true, 7780, 240, 480, 480);
        struct placed {
            int star;
            double x, y;
        };
        std::vector<placed> titled;
        for (int i = 0; i < labels.title_count; ++i) {
            const int s = labels.title_list[i];
            const auto p = std::find_if(stars.begin(), stars.end(),
                                        [s](const predicted_star& q) { return q.star == s; });
            ASSERT_NE(p, stars.end()) << "star " << s << " titled but not in view";
            titled.push_back({s, p->x, p->y});
            const int x = work.screen_x[s], y = work.screen_y[s];
            EXPECT_LE(std::abs(x - p->x), 1.05) << s;
            EXPECT_LE(std::abs(y - p->y), 1.05) << s;
            // The title as the screen shows it, where the menu and status
            // lines leave it visible.
            const int left = x - half_width(s), top = y + 2;
            if ((left < 80 && top < 160) || top + 6 > 472 - 40 || left < 0 ||
                left + 2 * half_width(s) > 638)
                continue;
            const std::string text =
                s < named_star_count ? as_small_font_shows(star_name_table[s]) : std::to_string(s);
            const int paper = disp.colour_map[title_colour(s)];
            const int ink = disp.colour_map[title_colour_for_kind(title_colour(s))];
            EXPECT_EQ(read_small_text(at, left, top, int(text.size()), ink, paper), text) << s;
        }
        EXPECT_GT(titled.size(), 40u);
        // No two titles on each other, by the independent positions: rows
        // apart, or side by side (ends as the looser rule narrows them,
        // a pixel's slack for rounding).
        for (std::size_t a = 0; a < titled.size(); ++a) {
            for (std::size_t b = a + 1; b < titled.size(); ++b) {
                const placed &p = titled[a], &q = titled[b];
                if (std::abs(p.y - q.y) >= 4)
                    continue;
                const double p_left = p.x - half_width(p.star) + 2,
                             p_right = p.x + half_width(p.star) - 2;
                const double q_left = q.x - half_width(q.star) + 2,
                             q_right = q.x + half_width(q.star) - 2;
                EXPECT_TRUE(q_left > p_right - 2 || p_left > q_right - 2)
                    << p.star << " and " << q.star << " overlap";
            }
        }
        TearDown();
    }
}

// A star's figures worked out from the catalogue rows.
struct figures {
    double distance_ly, h, a, e;
};

figures figures_of(int s, double viewer_ly)
{
    const double x = star_catalogue.x[s] / 256.0, y = star_catalogue.y[s] / 256.0,
                 z = star_catalogue.z[s] / 256.0;
    const double d = std::sqrt(x * x + (y + viewer_ly) * (y + viewer_ly) + z * z);
    double m;
    if (s < 54)
        m = absolute_magnitudes.first[s];
    else if (s >= 102 && s < 108)
        m = absolute_magnitudes.second[s - 102];
    else
        m = 15 - 5 * std::log10(std::sqrt(double(star_luminosity[s])) / 3.2616);
    const double from_sun_pc = std::max(std::sqrt(x * x + y * y + z * z), au_in_ly) / 3.2616;
    return {d, 5 * std::log10(d / 3.2616) + m - 5, m, 5 * std::log10(from_sun_pc) + m - 5};
}

// The star a line names: its name, "Anon" and its number, or the empty name.
int star_named(const std::string& field)
{
    if (field.rfind("Anon ", 0) == 0)
        return std::stoi(field.substr(5));
    for (int s = 0; s <= empty_name_star; ++s) {
        std::string name = star_name_table[s];
        name.resize(16, ' ');
        if (name == field)
            return s;
    }
    return -1;
}

// Checks one star line read off the screen against the star's figures.
void expect_line_shows(const std::string& line, int s, double viewer_ly)
{
    SCOPED_TRACE(line);
    const figures f = figures_of(s, viewer_ly);
    const std::string distance = line.substr(35, 12);
    const double value = std::stod(distance);
    if (distance.find("au") != std::string::npos)
        EXPECT_NEAR(value, f.distance_ly / au_in_ly, 0.0051);
    else
        EXPECT_NEAR(value, f.distance_ly, 0.0051);
    EXPECT_NEAR(std::stod(line.substr(50, 5)), f.h, 0.051);
    EXPECT_NEAR(std::stod(line.substr(61, 4)), f.a, 0.051);
    EXPECT_NEAR(std::stod(line.substr(72, 5)), f.e, 0.051);
}

TEST_F(TextFrames, StatusLinesNameTheNearestAndCentreStarsWithTheirFigures)
{
    for (double distance : {au_in_ly, 12.0, 5000.0}) {
        SCOPED_TRACE(distance);
        const host_frame f = frame_from(distance);
        const pixel_reader at = frame_pixels(f);
        auto line_at = [&at](int y) { return read_large_text(at, 0, y, 80, 5, 8); };

        // The four nearest stars by an independent search of the catalogue.
        std::vector<int> order(7780);
        for (int s = 0; s < 7780; ++s)
            order[s] = s;
        std::partial_sort(order.begin(), order.begin() + 4, order.end(), [distance](int a, int b) {
            return figures_of(a, distance).distance_ly < figures_of(b, distance).distance_ly;
        });
        const char* labels_shown[4] = {"Nearest: ", "Near2  : ", "Near3  : ", "Near4  : "};
        for (int k = 0; k < 4; ++k) {
            const std::string line = line_at(432 + 8 * k);
            ASSERT_EQ(line.substr(0, 9), labels_shown[k]) << line;
            const int s = order[k];
            const std::string name =
                s < named_star_count ? star_name_table[s] : "Anon " + std::to_string(s);
            EXPECT_EQ(line.substr(9, 16), (name + std::string(16, ' ')).substr(0, 16));
            expect_line_shows(line, s, distance);
        }

        // Whatever the Center line names stands at the screen centre.
        const std::string centre = line_at(464);
        ASSERT_EQ(centre.substr(0, 9), "Center : ") << centre;
        const std::vector<predicted_star> stars =
            predict_stars(distance, true, 7780, 240, 480, 480);
        if (centre.substr(9, 7) == "No star") {
            for (const predicted_star& p : stars)
                EXPECT_FALSE(p.sure && std::abs(p.x - 320) < 1 && std::abs(p.y - 240) < 1)
                    << p.star;
        } else {
            const int s = star_named(centre.substr(9, 16));
            ASSERT_GE(s, 0) << centre;
            const auto p = std::find_if(stars.begin(), stars.end(),
                                        [s](const predicted_star& q) { return q.star == s; });
            ASSERT_NE(p, stars.end());
            EXPECT_LE(std::abs(p->x - 320), 2.5);
            EXPECT_LE(std::abs(p->y - 240), 2.5);
            expect_line_shows(centre, s, distance);
        }
        TearDown();
    }
}

}  // namespace
