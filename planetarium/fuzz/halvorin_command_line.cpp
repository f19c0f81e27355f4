// Arbitrary bytes as halvorin's arguments (split at NUL bytes and blanks,
// empty words kept), on an adapter chosen by the first byte: the slot is one
// the program can open and the screen kind one it can show.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "planetarium/program/program.h"
#include "planetarium/render/display.h"
#include "planetarium/state/state.h"
#include "planetarium/view/settings.h"

#include "platform/fuzz/arguments.h"
#include "platform/host/host.h"
#include "platform/pc/pc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const adapters[] = {"vga", "svga", "ega", "cga", "hercules"};
    // A new machine only when the adapter changes: resetting it is slow.
    static int last_adapter = -1;
    const int adapter = size ? data[0] % 5 : 0;
    if (adapter != last_adapter) {
        host_options o;
        o.backend = "headless";
        o.adapter = adapters[adapter];
        pc_reset(o);
        last_adapter = adapter;
    }
    reset_state();
    detect_video_adapter();

    fuzz_arguments args("halvorin", size ? data + 1 : data, size ? size - 1 : 0);
    const int slot = parse_command_line(args.argc(), args.argv.data());
    if (!((slot >= 0 && slot <= 9) || slot == SLOT_NONE || slot == SLOT_U))
        std::abort();
    if (disp.screen_kind > SCREEN_HERCULES || run.KeyType > 1)
        std::abort();
    return 0;
}
