// Whole runs of the program on the headless machine: display choice and
// detection, the refusal below EGA, the memory fallbacks and their messages,
// the 8086 form, presented frames and the text mode at the end.
#include "explorer/startup.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "platform/pc/dos.h"
#include "platform/pc/pc.h"
#include "platform/pc/video_bios.h"

#include "test_machine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// What a run leaves behind, read just as the program ends.
struct Outcome {
    int exit_code = -1;
    std::string output;
    int frames = 0;
    int frame_width = 0, frame_height = 0;
    std::uint64_t end_ms = 0;
    std::uint32_t free_bytes = 0;
    int end_mode = -1;
    std::int16_t kind = -9, bottom = 0, count = 0;
    std::uint8_t status = 0;
    double viewer_y = 0;
    bool planes[4] = {};
};

// Where record_end writes. A main function gets only argc and argv, so the target is handed over
// through this global; it must be set before pc_run.
Outcome* current = nullptr;

void record_end()
{
    current->end_ms = host_now_ms();
    current->free_bytes = dos_far_free_bytes();
    current->end_mode = bios_get_video_mode().mode;
    current->kind = prog.display_kind;
    current->bottom = panel.bottom_line_y;
    current->status = panel.status_colour;
    current->count = prog.star_count;
    current->viewer_y = viewer.viewer_position.y;
    for (int p = 0; p < 4; ++p)
        current->planes[p] = work.off_screen_planes[p] != nullptr;
}

// Runs the program and records the state at its end, also when it ends
// through the DOS exit call.
int recording_main(int argc, char** argv)
{
    // The destructor runs on a normal return and when the stack unwinds, so the DOS exit is
    // recorded only if it leaves by unwinding; an exit that skipped destructors would leave the
    // Outcome at its defaults.
    struct at_end {
        ~at_end() { record_end(); }
    } guard;
    return explorer_main(argc, argv);
}

struct Machine {
    std::string adapter = "vga";
    std::string cpu = "386";
    std::string memory;  // empty: the default pool
    std::string script = "200 close\n";
};

// Runs the program once from a clean state. The hook, the globals and the script file are put back
// at the end; the environment variables stay, and the next call sets or unsets each of them again.
Outcome run(const std::vector<std::string>& args, const Machine& m = {})
{
    // ctest runs each test in a process of its own, side by side.
    const std::string script_path = std::string(SUITE_BINARY_DIR) + "/explorer_startup_script_" +
                                    std::to_string(getpid()) + ".txt";
    std::ofstream(script_path) << m.script;
    setenv("PCHOST_BACKEND", "headless", 1);
    setenv("PCHOST_ADAPTER", m.adapter.c_str(), 1);
    setenv("PCHOST_CPU", m.cpu.c_str(), 1);
    setenv("PCHOST_SCRIPT", script_path.c_str(), 1);
    // Runs in the same process inherit the variable, so a small pool from an earlier run would
    // otherwise limit a default machine.
    if (m.memory.empty())
        unsetenv("PCHOST_MEMORY");
    else
        setenv("PCHOST_MEMORY", m.memory.c_str(), 1);
    unsetenv("PCHOST_SCREENSHOT");

    Outcome out;
    current = &out;
    reset_explorer_state();
    // Keeps the size of the last frame only. The lambda holds a reference to out, so the hook must
    // be removed before this function returns.
    host_set_frame_hook([&out](const host_frame& f) {
        ++out.frames;
        out.frame_width = f.width;
        out.frame_height = f.height;
    });
    std::vector<std::string> words = {"nearvoyager"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings' own buffers, so words must not grow or change from here on.
    for (std::string& w : words)
        argv.push_back(w.data());
    // argv ends in a null as in C, so argc comes from words.size(): with one argument, words has 2
    // entries and argv 3.
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    out.exit_code = pc_run(static_cast<int>(words.size()), argv.data(), recording_main);
    out.output = testing::internal::GetCapturedStdout();
    host_set_frame_hook(nullptr);
    current = nullptr;
    reset_explorer_state();
    std::remove(script_path.c_str());
    return out;
}

const std::string refusal = "Nearvoyager requires at least EGA video,\n"
                            "so you will not be able to run the program.\n"
                            "Sorry!\n";
const std::string no_memory = "Due to a lack of available memory, Nearvoyager will not be able\n"
                              "to run at all.  Sorry about that!\n";
const std::string ega_instead = "Due to a lack of available memory, EGA video mode will be used,\n"
                                "but Nearvoyager will still operate normally otherwise.\n";
const std::string fewer_colours =
    "Due to a lack of available memory, fewer colors will be displayed\n"
    "than is usual, but Nearvoyager will still operate normally otherwise.\n";

TEST(Startup, DisplayChoiceFromTheFirstCharacter)
{
    struct Case {
        std::vector<std::string> args;
        const char* adapter;
        int kind;
        int height;
    };
    const Case cases[] = {
        {{}, "vga", 1, 480},    {{"e"}, "vga", 0, 350}, {{"Ego"}, "vga", 0, 350},
        {{"v"}, "vga", 1, 480}, {{"V"}, "vga", 1, 480}, {{"8"}, "vga", 2, 480},
        {{"x"}, "vga", 1, 480}, {{"v"}, "ega", 0, 350},  // an EGA card overrules the choice
        {{"8"}, "ega", 0, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.args.empty() ? "(none)" : c.args[0]) << " on " << c.adapter);
        Machine m;
        m.adapter = c.adapter;
        const Outcome o = run(c.args, m);
        EXPECT_EQ(o.exit_code, 0);
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_GT(o.frames, 0);
        EXPECT_EQ(o.frame_height, c.height);
        // The bottom line starts 8 pixels above the lower edge: 350 - 8 = 342 on EGA, 480 - 8 =
        // 472 on VGA.
        EXPECT_EQ(o.bottom, c.kind == 0 ? 342 : 472);
        EXPECT_EQ(o.status, c.kind == 1 ? 5 : 6);
        EXPECT_EQ(o.end_mode, 3);
        EXPECT_EQ(o.output, "");
    }
}

TEST(Startup, BelowEgaTheProgramRefusesAndEnds)
{
    for (const char* adapter : {"cga", "hercules"}) {
        SCOPED_TRACE(adapter);
        Machine m;
        m.adapter = adapter;
        // A known pool size gives free_bytes something to be measured against: 299000 of the
        // 300000 must still be free at the end.
        m.memory = "300000";
        const Outcome o = run({"v"}, m);
        EXPECT_EQ(o.exit_code, 0);
        EXPECT_EQ(o.output, refusal);
        EXPECT_GE(o.end_ms, 10000u);
        EXPECT_GE(o.free_bytes, 299000u);  // nothing was allocated
    }
}

TEST(Startup, MemoryShortagesFallBackOrEnd)
{
    // The star arrays and root table take 133,400 bytes, each plane 38,400;
    // the pool sizes leave wide margins for the pool's own bookkeeping.
    struct Case {
        const char* memory;
        std::string message;
        int kind;
        bool pause;
        bool planes;
        std::uint32_t min_free;  // a plane given back shows as free memory
    };
    // What is left after the 133,400 bytes decides the case: 150000 leaves 16,600, too little for
    // a plane; 190000 leaves 56,600, enough for one; 265000 leaves 131,600, enough for three;
    // 400000 leaves 266,600, enough for all four, which take 153,600. 100000 does not even hold
    // the arrays.
    const Case cases[] = {
        {"100000", no_memory, 1, false, false, 0},
        {"150000", ega_instead, 0, true, false, 0},      // the first plane is missing
        {"190000", ega_instead, 0, true, false, 38400},  // the second: the first is given back
        {"265000", fewer_colours, 2, true, true, 0},     // only the fourth is missing
        {"400000", "", 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        Machine m;
        m.memory = c.memory;
        // With the close set this late instead of at the default 200, a no-memory run that ends
        // before 5000 ms has ended by itself.
        m.script = "20000 close\n";
        const Outcome o = run({}, m);
        EXPECT_EQ(o.exit_code, 0);
        EXPECT_EQ(o.output, c.message);
        EXPECT_EQ(o.kind, c.kind);
        if (c.pause) {
            EXPECT_GE(o.end_ms, 5000u);
        }
        if (c.message == no_memory) {
            EXPECT_LT(o.end_ms, 5000u);
        }
        // With 190000 bytes about 56,600 are free once the first plane is given back; if it were
        // kept, only about 18,200 would be, below the 38,400 asked for.
        EXPECT_GE(o.free_bytes, c.min_free);
        EXPECT_EQ(o.planes[0], c.planes);
        // Slot 3 is filled even in the 265000 case, where the fourth plane is missing: in 8
        // colours it holds plane 0 again.
        EXPECT_EQ(o.planes[3], c.planes);
    }
}

TEST(Startup, The8086FormStartsOneAuFromTheSunWithTheNamedStars)
{
    Machine m;
    m.cpu = "8086";
    const Outcome o = run({}, m);
    EXPECT_EQ(o.exit_code, 0);
    EXPECT_EQ(o.output,
              "Nearvoyager works better with a 386 or coprocessor, but I'll do the best I can.\n");
    EXPECT_EQ(o.count, 3003);
    // One light year is 2^-23 position units and holds 63279.5 au, so 1 au is about 1.88e-12
    // units; the viewer stands on the negative y axis.
    EXPECT_DOUBLE_EQ(o.viewer_y, -1.0 / (8388608.0 * 63279.5));
    EXPECT_GT(o.frames, 0);
    EXPECT_EQ(o.end_mode, 3);
}

TEST(Startup, The386FormUsesAllStarsAndItsOpeningEndsOneAuFromTheSun)
{
    const Outcome o = run({});
    EXPECT_EQ(o.count, 7780);
    EXPECT_DOUBLE_EQ(o.viewer_y, -1.0 / (8388608.0 * 63279.5));
}

// The form between the two: no 386 but a coprocessor. The machine offers
// no such processor, so the advice routine runs on its own.
int coprocessor_advice_main(int, char**)
{
    struct at_end {
        ~at_end() { record_end(); }
    } guard;
    // Stands in for explorer_main: work memory and the VGA screen are set up by hand before the
    // advice is called, and the guard notes the time after it returns.
    allocate_work_memory();
    setup_vga();
    advise_386_with_coprocessor();
    return 0;
}

TEST(Startup, CoprocessorAdviceStaysFiveSeconds)
{
    setenv("PCHOST_BACKEND", "headless", 1);
    setenv("PCHOST_ADAPTER", "vga", 1);
    // Without a script no scripted close can end the pause early.
    unsetenv("PCHOST_SCRIPT");
    unsetenv("PCHOST_MEMORY");
    Outcome out;
    current = &out;
    reset_explorer_state();
    host_set_frame_hook([&](const host_frame&) { ++out.frames; });
    char name[] = "nearvoyager";
    char* argv[] = {name, nullptr};
    testing::internal::CaptureStdout();
    EXPECT_EQ(pc_run(1, argv, coprocessor_advice_main), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Nearvoyager works better on a 386, but your coprocessor will help.\n");
    host_set_frame_hook(nullptr);
    current = nullptr;
    reset_explorer_state();
    EXPECT_GE(out.end_ms, 5000u);
    EXPECT_GT(out.frames, 0);
}

TEST(ReciprocalRootTable, ValuesByHand)
{
    // The values are 2^27 / sqrt(n) with the fraction dropped: 4 gives 2^26, and 2 gives
    // 94906265.62, kept as 94906265. Zero has no reciprocal and shares the value of 1.
    EXPECT_EQ(reciprocal_root(0), 134217728u);
    EXPECT_EQ(reciprocal_root(1), 134217728u);
    EXPECT_EQ(reciprocal_root(4), 67108864u);
    EXPECT_EQ(reciprocal_root(4099), 2096384u);
    EXPECT_EQ(reciprocal_root(2), 94906265u);  // 2^27 / 1.41421356...
}

}  // namespace
