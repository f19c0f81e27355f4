// Whole scripted runs of the program.
#include "program_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "explorer/startup.h"
#include "explorer/state.h"
#include "platform/pc/mouse.h"
#include "platform/pc/pc.h"

namespace {

// The run being recorded, set only while run_program is at work. recording_main has the fixed
// signature of a main function, so it reaches the result through this pointer.
program_run* current = nullptr;

int recording_main(int argc, char** argv)
{
    // The destructor runs once explorer_main has returned but before pc_run does, so the end time,
    // viewer and pointer are read ahead of the state reset in run_program.
    struct at_end {
        ~at_end()
        {
            current->end_ms = host_now_ms();
            current->end_frame = viewer.viewer_frame;
            current->end_position = viewer.viewer_position;
            std::uint16_t buttons = 0;
            mouse_get_state(current->end_pointer_x, current->end_pointer_y, buttons);
        }
    } guard;
    return explorer_main(argc, argv);
}

}  // namespace

program_run run_program(const std::string& script, const char* cpu,
                        const std::function<void(const host_frame&)>& on_frame)
{
    const std::string path =
        std::string(SUITE_BINARY_DIR) + "/explorer_run_script_" + std::to_string(getpid()) + ".txt";
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before pc_run starts.
    std::ofstream(path) << "0 key backspace\n" << script;
    setenv("PCHOST_BACKEND", "headless", 1);
    setenv("PCHOST_ADAPTER", "vga", 1);
    setenv("PCHOST_CPU", cpu, 1);
    setenv("PCHOST_SCRIPT", path.c_str(), 1);
    // Values inherited from the caller's environment would otherwise carry over into the run.
    unsetenv("PCHOST_MEMORY");
    unsetenv("PCHOST_SCREENSHOT");
    unsetenv("PCHOST_MOUSE");
    program_run out;
    current = &out;
    reset_explorer_state();
    host_set_frame_hook([&out, &on_frame](const host_frame& f) {
        out.frames.push_back({host_now_ms(), viewer.viewer_position, viewer.viewer_frame});
        out.last_picture = f;
        if (on_frame)
            on_frame(f);
    });
    char name[] = "nearvoyager";
    char* argv[] = {name, nullptr};
    out.exit_code = pc_run(1, argv, recording_main);
    // The hook holds references to the local `out` and to `on_frame`, so it must be gone before
    // this function returns.
    host_set_frame_hook(nullptr);
    current = nullptr;
    reset_explorer_state();
    std::remove(path.c_str());
    return out;
}
