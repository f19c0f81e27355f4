// Arbitrary bytes as PCX and GIF pictures shown in the kit's modes: no
// crash, leak or access outside the data or the video memory.
#include <cstddef>
#include <cstdint>

#include "platform/fuzz/picture_machine.h"
#include "platform/gfxkit/gfxkit.h"
#include "platform/gfxkit/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        start_picture_machine();
        return true;
    }();
    (void)ready;
    if (size < 1)
        return 0;
    // The first byte picks the format and the mode to show it in.
    static constexpr int modes[] = {18, 16, 6, 20, 25, 26, 27, 28, 29, 19, 3};
    const std::uint8_t pick = data[0];
    const auto kind = (pick & 0x80) ? gfx_picture_kind::gif : gfx_picture_kind::pcx;
    static int shown_mode = -1;
    const int mode = modes[(pick & 0x7F) % (sizeof modes / sizeof modes[0])];
    if (mode != shown_mode) {
        gfx_set_mode(mode);
        shown_mode = mode;
    }
    static std::uint8_t work[1024];
    gfx_set_image_buffer(work, sizeof work);
    gfx_show_picture(kind, data + 1, size - 1);
    return 0;
}
