// The prompts and notices drawn straight to the screen, in every view: the
// solar-system view draws nothing in some colours, so a prompt there must not
// rely on a colour some sky layer chose before.
#include "planetarium/tests/support/whole_runs.h"
#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

namespace {

class prompts_run : public in_work_folder {
protected:
    prompts_run() : in_work_folder("prompts") {}
};

TEST_F(prompts_run, TurboAndModifierPromptsInTheSolarSystemView)
{
    viewing_state plan;
    plan.year = 2000;
    plan.view_mode = 0x41;
    plan.params_on = 0;
    plan.help_on = 0;
    plan.planets_on = 0;
    const char* const adapters[] = {"vga", "svga", "ega", "cga", "hercules"};
    // Each key that can end the opening pause, then TURBO asked in each
    // modifier form and left with Space; then the Home and End prompts.
    const char* const turbo_keys[] = {"space", "shift+space", "ctrl+space", "alt+space"};
    for (const char* adapter : adapters) {
        for (const char* turbo : turbo_keys) {
            SCOPED_TRACE(std::string(adapter) + " " + turbo);
            whole_runs::write_bytes(dir / "HALVORIN.CF3", whole_runs::slot_bytes(plan));
            std::filesystem::remove(dir / "HALVORIN.CFU");
            const std::string script = std::string("100 key a\n3000 key ") + turbo +
                                       "\n3500 key space\n4000 key home\n4500 key x\n"
                                       "5000 key end\n5500 key x\n6000 key q\n";
            const whole_runs::outcome o =
                whole_runs::run(dir, {"3"}, script, {{"PCHOST_ADAPTER", adapter}});
            EXPECT_EQ(o.code, 0);
            EXPECT_EQ(vs.view_mode, 0x41);
            EXPECT_TRUE(std::filesystem::exists(dir / "HALVORIN.CFU"));
        }
    }
}

}  // namespace
