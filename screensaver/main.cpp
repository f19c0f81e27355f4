// The saver on the hosted Windows: starts the host full screen (unless
// PCHOST_FULLSCREEN says otherwise), passes the arguments on as Windows'
// command line and ends with the saver's status.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/host/host.h"
#include "platform/win/hosted/win_hosted.h"
#include "screensaver/resources.h"
#include "screensaver/star_sphere.h"

int main(int argc, char** argv)
{
    host_options options;
    std::string error;
    if (!host_read_options(options, error)) {
        std::fprintf(stderr, "vesprin: %s\n", error.c_str());
        return 2;
    }
    if (!std::getenv("PCHOST_FULLSCREEN"))
        options.fullscreen = true;
    if (!host_start(options, error)) {
        std::fprintf(stderr, "vesprin: %s\n", error.c_str());
        return 2;
    }
    std::string cmd_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            cmd_line += ' ';
        cmd_line += argv[i];
    }
    // Full screen, the desktop is as large as the window the host really got
    // (the desktop may refuse a full screen); otherwise the window is made
    // for a 640 x 480 desktop.
    int width = 640, height = 480;
    if (options.fullscreen)
        host_window_size(width, height);
    win_start(width, height);
    win_show_on_host();
    const int status = WinMain(vesprin_module(), nullptr, cmd_line.data(), SW_SHOWNORMAL);
    win_stop();
    if (!host_stop() && status == 0)
        return 2;
    return status;
}
