// Whole runs of picking Sirius (the second star of the brightest list) and
// going there, read back from the screen: after Goto the viewer is 1 au
// from Sirius, which stands titled at the centre and is named with its
// distance by the Center and Nearest lines; after Find the view faces it
// from where the viewer was; after Esc nothing moved and the picture is the
// sky again.
#include "explorer/star_catalogue.h"
#include "explorer/state.h"

#include "program_run.h"
#include "screen_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr std::int16_t sirius = 6;

// The mouse off first (F10), so that no pointer stands over the centre;
// then the picker's key, Down to Sirius and Enter.
std::string pick_sirius(const char* key)
{
    return std::string("100 key f10\n200 text ") + key +
           "\n300 key down\n500 key enter\n2000 close\n";
}

dvec3 between(dpoint3 from, dpoint3 to)
{
    return dvec3_make(to.x - from.x, to.y - from.y, to.z - from.z);
}

// Status text: colour 5 on 8 on 16-colour VGA.
std::string line_at(const host_frame& f, int y)
{
    return read_large_text(frame_pixels(f), 0, y, 80, 5, 8);
}

TEST(PickAndGo, GotoSiriusEndsOneAuFromItTitledAndNamedAtTheCentre)
{
    ASSERT_EQ(picker_lists[picker_columns[0].start + 1], sirius);
    const program_run r = run_program(pick_sirius("g"));
    EXPECT_NEAR(dvec3_length(between(r.end_position, star_position(sirius))) / one_au, 1.0, 1e-6);
    const host_frame& f = r.last_picture;
    // Lines from the bottom: the bottom line, Center, then Nearest (Near2-4 off).
    EXPECT_EQ(line_at(f, 464).substr(0, 47), "Center : Sirius           Distance:   1.00 au  ");
    EXPECT_EQ(line_at(f, 456).substr(0, 47), "Nearest: Sirius           Distance:   1.00 au  ");
    // Its title centred 2 rows below it: text 4 on its group's 12.
    EXPECT_EQ(read_small_text(frame_pixels(f), 320 - 18, 242, 6, 4, 12), "SIRIUS");
}

TEST(PickAndGo, FindSiriusTurnsToFaceItWithoutMoving)
{
    const program_run r = run_program(pick_sirius("f"));
    EXPECT_NEAR(r.end_position.y / one_au, -1.0, 1e-9);
    dvec3 to_star = between(r.end_position, star_position(sirius));
    dvec3_normalise(to_star);
    // Turns end in steps of a tenth of a degree.
    EXPECT_GT(dvec3_dot(r.end_frame.forward, to_star), std::cos(0.1 * 3.14159265358979 / 180));
    EXPECT_EQ(line_at(r.last_picture, 464).substr(0, 47),
              "Center : Sirius           Distance:   8.58 ly  ");
}

TEST(PickAndGo, EscInThePickerGoesNowhereAndTheSkyComesBack)
{
    const program_run r =
        run_program("100 key f10\n200 text g\n300 key down\n500 key esc\n2000 close\n");
    EXPECT_NEAR(r.end_position.y / one_au, -1.0, 1e-9);
    EXPECT_EQ(r.end_frame.forward.y, 1.0);
    EXPECT_EQ(read_large_text(frame_pixels(r.last_picture), 0, 0, 10, 5, 8), "AntiClock ");
}

}  // namespace
