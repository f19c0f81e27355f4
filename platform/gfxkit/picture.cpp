// PCX and GIF display into the current mode.
#include "platform/gfxkit/picture.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/gfxkit/gfxkit.h"

namespace {

bool read_file(const char* path, std::vector<std::uint8_t>& data) {
    std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return false;
    std::uint8_t chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + n);
    std::fclose(f);
    return true;
}

int show_file(gfx_picture_kind kind, const char* path) {
    std::vector<std::uint8_t> data;
    if (!read_file(path, data)) return 1;
    return gfx_show_picture(kind, data.data(), data.size());
}

}  // namespace

int gfx_show_picture(gfx_picture_kind, const std::uint8_t*, std::size_t) { return 2; }

int gfx_read_pcx_header(const char* path, std::uint8_t header[128]) {
    std::memset(header, 0, 128);
    std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return 1;
    std::uint8_t buffer[128] = {};
    const std::size_t n = std::fread(buffer, 1, 128, f);
    std::fclose(f);
    if (n < 128 || buffer[0] != 0x0A) return 2;
    std::memcpy(header, buffer, 128);
    return 0;
}

int gfx_show_pcx(const char* path, int /*options*/) { return show_file(gfx_picture_kind::pcx, path); }

int gfx_show_gif(const char* path, int /*options*/) { return show_file(gfx_picture_kind::gif, path); }
