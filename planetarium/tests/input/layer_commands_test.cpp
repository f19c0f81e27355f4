// The keys of the sky line layers: switches, cycles with their wraps, the
// constellation line sets with Home and End, the Milky Way styles per screen
// kind, the colour steps that pass over 2 and 4, and the horizon keys that
// rebuild the ring.
#include "planetarium/input/commands.h"

#include "planetarium/base/key_codes.h"
#include "planetarium/state/state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs a key with a modifier (0 none, 1 Home, 2 End) on the state as it is.
void press(int key, std::uint8_t modifier = 0)
{
    dispatch.no_first_command = dispatch.no_second_command = 0;
    if (const range_binding* r = find_range_binding(key)) {
        run_range_binding(*r, modifier);
        return;
    }
    const command_binding* b = find_command_binding(key);
    ASSERT_NE(b, nullptr) << key;
    run_command_binding(*b, key);
}

bool redraw_asked() { return !(dispatch.no_first_command && dispatch.no_second_command); }

// The values a field takes over successive presses of one key.
std::vector<int> cycle(int key, std::uint8_t& field, int start, int presses)
{
    field = static_cast<std::uint8_t>(start);
    std::vector<int> out;
    for (int i = 0; i < presses; ++i) {
        press(key);
        out.push_back(field);
    }
    return out;
}

TEST(LayerCommands, Cycles)
{
    reset_state();
    using v = std::vector<int>;
    EXPECT_EQ(cycle('c', vs.con_line_set, 6, 4), (v{7, 8, 1, 2}));
    EXPECT_EQ(cycle(key::shift_f(10), vs.con_line_set, 8, 2), (v{1, 2}));
    EXPECT_EQ(cycle('C', vs.con_line_set, 2, 3), (v{1, 8, 7}));
    EXPECT_EQ(cycle('C', vs.con_line_set, 0, 1), (v{8}));  // from the reduced view's 0
    EXPECT_EQ(cycle(key::ctrl_f(10), vs.con_line_set, 1, 1), (v{8}));
    EXPECT_EQ(cycle(key::alt_f(5), vs.horizon_style, 2, 3), (v{3, 1, 2}));
    EXPECT_EQ(cycle(key::ctrl_f(5), vs.horizon_style, 3, 3), (v{2, 1, 1}));
    EXPECT_EQ(cycle('G', vs.guideline_colour, 14, 5), (v{15, 1, 3, 5, 6}));
    EXPECT_EQ(cycle('O', vs.outline_colour, 1, 3), (v{3, 5, 6}));
    EXPECT_EQ(cycle('o', vs.outline_mode, 2, 3), (v{3, 0, 1}));
    EXPECT_EQ(cycle(key::ctrl('o'), vs.circle_set, 6, 3), (v{7, 1, 2}));
    EXPECT_EQ(cycle(key::ctrl('k'), vs.milky_way_step, 4, 3), (v{5, 0, 1}));
    EXPECT_EQ(cycle(key::alt('k'), vs.milky_way_level, 5, 1), (v{0}));
}

TEST(LayerCommands, Switches)
{
    struct switch_case {
        int key;
        std::uint8_t* flag;
        std::uint8_t* also_on;  // switched on as well, or null
    } cases[] = {
        {key::f(10), &vs.con_lines_on, nullptr},
        {key::f(6), &vs.ecliptic_on, nullptr},
        {key::shift_f(6), &vs.ecliptic_on, nullptr},
        {key::ctrl_f(6), &vs.ecliptic_on, nullptr},
        {key::alt_f(6), &vs.ecliptic_dotted, nullptr},
        {key::f(7), &vs.ra_dec_on, nullptr},
        {key::shift_f(7), &vs.ra_dec_fine, &vs.ra_dec_on},
        {key::ctrl_f(7), &vs.ra_dec_fine, &vs.ra_dec_on},
        {key::alt_f(7), &vs.ra_dec_dotted, &vs.ra_dec_on},
        {'k', &vs.milky_way_on, nullptr},
        {'g', &vs.guidelines_on, nullptr},
        {key::alt('g'), &vs.guidelines_dotted, nullptr},
        {key::alt('o'), &vs.circles_on, nullptr},
        {key::f(5), &vs.horizon_on, nullptr},
    };
    for (const switch_case& c : cases) {
        reset_state();
        for (int before = 0; before < 2; ++before) {
            *c.flag = static_cast<std::uint8_t>(before);
            if (c.also_on)
                *c.also_on = 0;
            press(c.key);
            EXPECT_EQ(*c.flag, 1 - before) << c.key;
            if (c.also_on) {
                EXPECT_EQ(*c.also_on, 1) << c.key;
            }
            EXPECT_TRUE(redraw_asked()) << c.key;
        }
    }
}

TEST(LayerCommands, LineSetsWithHomeAndEndAndOnlyTheProjectionKept)
{
    struct set_case {
        int key;
        std::uint8_t modifier, set_before, on_before;
        int set_after, on_after;
    } cases[] = {
        {'c', 0, 3, 0, 4, 1}, {'c', 1, 5, 0, 1, 0},
        {'c', 2, 5, 0, 8, 1}, {key::alt_f(10), 2, 1, 0, 8, 1},
        {'C', 0, 3, 0, 2, 1},
    };  // Home on c sets 1 without switching the lines on
    for (const set_case& c : cases) {
        reset_state();
        vs.con_line_set = c.set_before;
        vs.con_lines_on = c.on_before;
        pass.frame_update_level = 2;
        press(c.key, c.modifier);
        EXPECT_EQ(vs.con_line_set, c.set_after) << c.key << " " << int(c.modifier);
        EXPECT_EQ(vs.con_lines_on, c.on_after) << c.key << " " << int(c.modifier);
        EXPECT_EQ(pass.frame_update_level, c.key == 'C' ? 2 : 0);
    }
}

// K cycles the styles a screen can show; style 3 differs from 2 only in
// the palette, so it asks for no redraw.
TEST(LayerCommands, MilkyWayStylesPerScreenKind)
{
    struct style_case {
        std::uint8_t kind;
        bool mono;
        int start;
        std::vector<int> styles;
    } cases[] = {{SCREEN_VGA, false, 0, {1, 2, 3, 1}},
                 {SCREEN_EGA, false, 0, {1, 2, 1, 2}},
                 {SCREEN_CGA, true, 0, {1, 0, 1}}};
    for (const style_case& c : cases) {
        reset_state();
        disp.screen_kind = c.kind;
        disp.mono = c.mono;
        vs.milky_way_on = 0;
        vs.milky_way_style = static_cast<std::uint8_t>(c.start);
        for (int want : c.styles) {
            press('K');
            EXPECT_EQ(vs.milky_way_style, want) << int(c.kind);
            EXPECT_EQ(vs.milky_way_on, 1);
            EXPECT_EQ(redraw_asked(), want != 3);
        }
    }
}

// The horizon keys rebuild the ring from the frame, whatever the switch.
TEST(LayerCommands, HorizonKeysRebuildTheRing)
{
    for (int key : {key::f(5), key::shift_f(5), key::alt_f(5), key::ctrl_f(5)}) {
        reset_state();
        frames.north_point = {0.0f, 0.0f, 1.0f};
        frames.east_point = {1.0f, 0.0f, 0.0f};
        vs.horizon_on = 0;
        press(key);
        EXPECT_EQ(horizon.ring[0].z, 32760) << key;
        EXPECT_EQ(horizon.ring[36].x, 32760) << key;
        EXPECT_EQ(vs.horizon_on, 1) << key;
    }
}

}  // namespace
