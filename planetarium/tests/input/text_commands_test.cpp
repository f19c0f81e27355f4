// The keys of the panel, the labels and the deep-sky marks: switches, the
// cycles with their wraps and stops, the switches they turn on, and the
// star label levels held at 5 without the names block.
#include "planetarium/input/commands.h"

#include "planetarium/base/key_codes.h"
#include "planetarium/state/state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void press(int key)
{
    const command_binding* b = find_command_binding(key);
    ASSERT_NE(b, nullptr) << key;
    run_command_binding(*b, key);
}

// The values a field takes over successive presses of one key, from `start`,
// with the switch `on` cleared first; and whether the key switched it on.
std::vector<int> cycle(int key, std::uint8_t& field, int start, int presses,
                       std::uint8_t* on = nullptr, bool* switched_on = nullptr)
{
    field = static_cast<std::uint8_t>(start);
    if (on)
        *on = 0;
    std::vector<int> out;
    for (int i = 0; i < presses; ++i) {
        press(key);
        out.push_back(field);
    }
    if (switched_on)
        *switched_on = on && *on == 1;
    return out;
}

}  // namespace

TEST(TextCommands, Switches)
{
    reset_state();
    const struct {
        int key;
        std::uint8_t* flag;
    } cases[] = {
        {key::f(2), &vs.params_on},
        {'.', &vs.params_inverse},
        {key::alt('t'), &vs.show_24h_clock},
        {key::f(4), &vs.messier_on},
        {key::alt_f(4), &vs.deep_sky_labels_on},
        {key::f(8), &vs.star_labels_on},
        {key::f(9), &vs.con_labels_on},
    };
    for (const auto& c : cases) {
        const std::uint8_t before = *c.flag;
        press(c.key);
        EXPECT_EQ(*c.flag, 1 - before) << c.key;
        press(c.key);
        EXPECT_EQ(*c.flag, before) << c.key;
    }
    // Alt-F4 also switches the marks on.
    vs.messier_on = 0;
    press(key::alt_f(4));
    EXPECT_EQ(vs.messier_on, 1);
}

TEST(TextCommands, CyclesAndStops)
{
    reset_state();
    using v = std::vector<int>;
    bool on = false;
    EXPECT_EQ(cycle(key::shift_f(2), vs.params_depth, 3, 3, &vs.params_on, &on), (v{4, 1, 2}));
    EXPECT_TRUE(on);
    EXPECT_EQ(cycle(key::alt_f(2), vs.params_depth, 4, 1), (v{1}));
    EXPECT_EQ(cycle(key::ctrl_f(2), vs.params_depth, 3, 3, &vs.params_on, &on), (v{2, 1, 1}));
    EXPECT_TRUE(on);
    EXPECT_EQ(cycle(key::shift_f(4), vs.messier_level, 3, 3, &vs.messier_on, &on), (v{4, 1, 2}));
    EXPECT_TRUE(on);
    EXPECT_EQ(cycle(key::ctrl_f(4), vs.messier_level, 2, 2, &vs.messier_on, &on), (v{1, 1}));
    EXPECT_TRUE(on);
    EXPECT_EQ(cycle(key::alt_f(8), vs.star_label_style, 2, 3, &vs.star_labels_on, &on),
              (v{3, 1, 2}));
    EXPECT_FALSE(on);  // the style key leaves the labels as they are
    EXPECT_EQ(cycle(key::ctrl_f(8), vs.star_label_style, 2, 3, &vs.star_labels_on, &on),
              (v{1, 3, 2}));
    EXPECT_TRUE(on);
    EXPECT_EQ(cycle(key::shift_f(9), vs.con_label_style, 2, 3, &vs.con_labels_on, &on),
              (v{3, 1, 2}));
    EXPECT_TRUE(on);
    EXPECT_EQ(cycle(key::alt_f(9), vs.con_label_style, 3, 1), (v{1}));
    EXPECT_EQ(cycle(key::ctrl_f(9), vs.con_label_style, 2, 3, &vs.con_labels_on, &on),
              (v{1, 3, 2}));
    EXPECT_TRUE(on);
}

TEST(TextCommands, StarLabelLevels)
{
    reset_state();
    using v = std::vector<int>;
    std::uint8_t names[1] = {0x80};
    buffers.names_block = names;  // the names block is there
    bool on = false;
    EXPECT_EQ(cycle(key::F12, vs.star_label_level, 9, 3, &vs.star_labels_on, &on), (v{10, 11, 11}));
    EXPECT_TRUE(on);
    EXPECT_EQ(cycle(key::shift_f(8), vs.star_label_level, 4, 2), (v{5, 6}));
    EXPECT_EQ(cycle(key::SHIFT_F12, vs.star_label_level, 1, 2, &vs.star_labels_on, &on), (v{0, 0}));
    EXPECT_TRUE(on);
    buffers.names_block = nullptr;  // without it the labels stop at level 5
    EXPECT_EQ(cycle(key::F12, vs.star_label_level, 4, 2), (v{5, 5}));
    EXPECT_EQ(cycle(key::shift_f(8), vs.star_label_level, 9, 1), (v{5}));
    EXPECT_EQ(cycle(key::SHIFT_F12, vs.star_label_level, 9, 1), (v{8}));
}
