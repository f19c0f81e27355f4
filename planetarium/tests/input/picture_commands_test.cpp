// The picture keys: a double click is looked up among the commands and,
// like every command that opens a screen of its own, ends TURBO when TURBO
// repeats it.
#include "planetarium/input/picture_commands.h"

#include "planetarium/base/key_codes.h"
#include "planetarium/input/commands.h"
#include "planetarium/tests/support/machine_fixture.h"

#include <gtest/gtest.h>

namespace {

class picture_commands : public machine_test {};

TEST_F(picture_commands, DoubleClicksRunOnceUnderTurbo)
{
    for (const int k : {key::LEFT_DOUBLE, key::RIGHT_DOUBLE}) {
        start_screen(screen_kind_cases[0]);
        const command_binding* b = find_command_binding(k);
        ASSERT_NE(b, nullptr) << k;
        vs.turbo_on = 1;
        vs.turbo_key = 'z';
        dispatch.click_x = 20;  // no object in an empty sky
        dispatch.click_y = 100;
        run_command_binding(*b, k);
        EXPECT_EQ(vs.turbo_on, 1) << k;  // TURBO of another key goes on
        vs.turbo_key = static_cast<std::int16_t>(k);
        run_command_binding(*b, k);
        EXPECT_EQ(vs.turbo_on, 0) << k;
        EXPECT_EQ(object_under_click(20, 100), -1);
    }
}

}  // namespace
