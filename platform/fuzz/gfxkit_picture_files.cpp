// Arbitrary bytes as PCX and GIF files read from a path, the file stretched
// (sparse) to a size the input picks, from its own length to past the
// largest a picture can use: the header is read first and never more than
// a showable picture needs. No crash, leak or access outside the data.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include "platform/fuzz/picture_machine.h"
#include "platform/gfxkit/gfxkit.h"
#include "platform/gfxkit/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const int file = [] {
        start_picture_machine();
        gfx_set_mode(19);
        return memfd_create("picture", MFD_CLOEXEC);
    }();
    static const std::string path = "/proc/self/fd/" + std::to_string(file);
    if (file < 0 || size < 5)
        return 0;
    // Byte 0 picks the format; bytes 1-4 how far past its bytes the file
    // reaches (up to 64 MiB, beyond the PCX limit of about 34 MB).
    const bool gif = data[0] & 1, stretched = data[0] & 2;
    const std::uint32_t stretch =
        (data[1] | data[2] << 8 | data[3] << 16 | static_cast<std::uint32_t>(data[4]) << 24) &
        ((1u << 26) - 1);
    data += 5;
    size -= 5;
    if (ftruncate(file, 0) != 0 || pwrite(file, data, size, 0) != static_cast<ssize_t>(size) ||
        ftruncate(file, static_cast<off_t>(size + (stretched ? stretch : 0))) != 0)
        return 0;
    static std::uint8_t work[1024];
    gfx_set_image_buffer(work, sizeof work);
    if (gif)
        gfx_show_gif(path.c_str(), 0);
    else
        gfx_show_pcx(path.c_str(), 0);
    return 0;
}
