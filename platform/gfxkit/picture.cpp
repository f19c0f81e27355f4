// PCX and GIF display into the current mode, drawn at the top left and
// clipped to the screen. PCX: the header is checked (sizes bounded) and the
// data decoded with SDL2_image, padded so a file cut short ends in black.
// GIF: our own bounded decoder (SDL2_image's frees a wild pointer on some
// damaged files).
#include "platform/gfxkit/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "platform/gfxkit/gfxkit.h"
#include "platform/gfxkit/gif_decoder.h"
#include "platform/gfxkit/kit_state.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace {

using namespace pc;

// Larger pictures are refused rather than decoded: the largest mode is
// 1024x768 and the decoder would allocate whatever the header asks for.
constexpr int max_side = 2048;

// The most of a file a picture can use. PCX: every decoded byte costs at
// worst two (a count and the value), then the 256-colour palette. GIF: the
// tables, then at worst two 12-bit codes a pixel in blocks of 255 bytes,
// and room for extension blocks. A larger file is no picture.
constexpr std::size_t pcx_header_bytes = 128, pcx_palette_bytes = 769;
constexpr std::size_t pcx_bytes_for(std::size_t decoded)
{
    return pcx_header_bytes + 2 * decoded + pcx_palette_bytes;
}
constexpr std::size_t pcx_max_decoded = std::size_t{max_side + 16} * 4 * max_side;
constexpr std::size_t pcx_max_file = pcx_bytes_for(pcx_max_decoded);
constexpr std::size_t gif_max_file =
    13 + 2 * 768 + 10 + std::size_t{3} * max_side * max_side / 255 * 256 + 65536;

int le16(const std::uint8_t* p) { return p[0] | p[1] << 8; }

// PCX: checks the header; `needed` is the decoded size its lines promise.
bool check_pcx(const std::uint8_t* data, std::size_t size, std::size_t& needed)
{
    if (size < 128 || data[0] != 0x0A || data[2] != 1)
        return false;
    const int bits = data[3], planes = data[65], line = le16(data + 66);
    const int w = le16(data + 8) - le16(data + 4) + 1, h = le16(data + 10) - le16(data + 6) + 1;
    if (w < 1 || h < 1 || w > max_side || h > max_side)
        return false;
    if (!(bits == 1 || bits == 2 || bits == 4 || bits == 8) || planes < 1 || planes > 4 || line < 1)
        return false;
    const long least = (static_cast<long>(w) * bits + 7) / 8;
    if (line < least || line > least + 16)
        return false;
    needed = static_cast<std::size_t>(line) * planes * h;
    return true;
}

// Colours of the current mode's palette the picture is drawn with.
int mode_colours()
{
    const mode_info& mode = *the().mode;
    switch (mode.layout) {
        case mode_layout::linear256:
            return 256;
        case mode_layout::planar16:
            return 16;
        case mode_layout::cga2:
        case mode_layout::hercules:
            return 2;
        default:
            return 0;
    }
}

// Loads the picture's colours: the DAC in VGA modes (16-colour modes use
// registers 0-15 through an identity attribute palette), the nearest EGA
// palette values on an EGA.
void load_palette(const SDL_Palette* palette, int colours)
{
    machine& m = the();
    const bool dac = m.adapter == adapter_kind::vga || m.adapter == adapter_kind::svga;
    const int n = std::min(palette->ncolors, colours);
    if (colours == 16 && dac) {
        std::uint8_t regs[17];
        for (int i = 0; i < 16; ++i)
            regs[i] = static_cast<std::uint8_t>(i);
        regs[16] = 0;
        bios_set_all_palette_registers(regs);
    }
    for (int i = 0; i < n; ++i) {
        const SDL_Color c = palette->colors[i];
        if (dac) {
            const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(c.r >> 2),
                                         static_cast<std::uint8_t>(c.g >> 2),
                                         static_cast<std::uint8_t>(c.b >> 2)};
            bios_set_dac_block(static_cast<std::uint16_t>(i), 1, rgb);
        } else if (colours == 16) {
            gfx_set_rgb(i, c.r / 64, c.g / 64, c.b / 64);
        }
    }
}

// A colour index of the mode for a true-colour pixel: 256-colour modes get
// a 3-3-2 palette, the others the nearest grey level they can show.
std::uint8_t true_colour_index(std::uint8_t r, std::uint8_t g, std::uint8_t b, int colours)
{
    if (colours == 256)
        return static_cast<std::uint8_t>((r & 0xE0) | (g & 0xE0) >> 3 | b >> 6);
    const int level = (r * 30 + g * 59 + b * 11) / 100;
    return static_cast<std::uint8_t>(colours == 16 ? level * 16 / 256 : level >= 128);
}

void draw_surface(SDL_Surface* surface)
{
    const int colours = mode_colours();
    if (colours == 0)
        return;
    const mode_info& mode = *the().mode;
    const int w = std::min(surface->w, mode.width), h = std::min(surface->h, mode.height);
    const bool indexed = surface->format->BytesPerPixel == 1 && surface->format->palette;
    SDL_Surface* rgb = nullptr;
    if (indexed) {
        load_palette(surface->format->palette, colours);
    } else {
        rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        if (!rgb)
            return;
        if (colours == 256) {
            SDL_Color cube[256];
            for (int i = 0; i < 256; ++i)
                cube[i] = {
                    static_cast<std::uint8_t>((i & 0xE0) | (i & 0xE0) >> 3 | (i & 0xE0) >> 6),
                    static_cast<std::uint8_t>((i & 0x1C) << 3 | (i & 0x1C) | (i & 0x1C) >> 3),
                    static_cast<std::uint8_t>((i & 3) * 0x55), 255};
            SDL_Palette p{256, cube, 0, 0};
            load_palette(&p, 256);
        } else if (colours == 16) {
            SDL_Color greys[16];
            for (int i = 0; i < 16; ++i)
                greys[i] = {static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(i * 17),
                            static_cast<std::uint8_t>(i * 17), 255};
            SDL_Palette p{16, greys, 0, 0};
            load_palette(&p, 16);
        }
    }
    SDL_Surface* source = rgb ? rgb : surface;
    if (SDL_MUSTLOCK(source))
        SDL_LockSurface(source);
    const auto* pixels = static_cast<const std::uint8_t*>(source->pixels);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * source->pitch;
        // The caller's work buffer holds the line being drawn, as the kit's did.
        if (gfxkit::work_buffer && gfxkit::work_size > 0)
            std::memcpy(gfxkit::work_buffer, row,
                        std::min<std::size_t>(gfxkit::work_size, source->pitch));
        for (int x = 0; x < w; ++x) {
            std::uint8_t c;
            if (rgb)
                c = true_colour_index(row[3 * x], row[3 * x + 1], row[3 * x + 2], colours);
            else
                c = static_cast<std::uint8_t>(row[x] & (colours - 1));
            put_mode_pixel(x, y, c);
        }
    }
    if (SDL_MUSTLOCK(source))
        SDL_UnlockSurface(source);
    if (rgb)
        SDL_FreeSurface(rgb);
    pc::display_changed();
}

// Reads at most `limit` more bytes of `f` onto `data`.
void read_up_to(std::FILE* f, std::size_t limit, std::vector<std::uint8_t>& data)
{
    std::uint8_t chunk[65536];
    while (limit > 0) {
        const std::size_t n = std::fread(chunk, 1, std::min(limit, sizeof chunk), f);
        if (n == 0)
            break;
        data.insert(data.end(), chunk, chunk + n);
        limit -= n;
    }
}

// The header first, then no more of the file than the picture it promises
// can use: a huge or sparse file costs only what a picture would.
int read_picture(gfx_picture_kind kind, std::FILE* f, std::vector<std::uint8_t>& data)
{
    const bool pcx = kind == gfx_picture_kind::pcx;
    struct stat st {};
    if (::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uintmax_t>(st.st_size) > (pcx ? pcx_max_file : gif_max_file))
        return 2;
    if (!pcx) {
        read_up_to(f, 3, data);
        for (std::size_t i = 0; i < 3; ++i)
            if (i >= data.size() || std::toupper(data[i]) != "GIF"[i])
                return 2;
        read_up_to(f, gif_max_file - 3, data);
        return 0;
    }
    read_up_to(f, pcx_header_bytes, data);
    std::size_t decoded = 0;
    if (!check_pcx(data.data(), data.size(), decoded))
        return 2;
    read_up_to(f, pcx_bytes_for(decoded) - pcx_header_bytes, data);
    return 0;
}

int show_file(gfx_picture_kind kind, const char* path)
{
    std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f)
        return 1;
    std::vector<std::uint8_t> data;
    const int status = read_picture(kind, f, data);
    std::fclose(f);
    return status != 0 ? status : gfx_show_picture(kind, data.data(), data.size());
}

}  // namespace

int gfx_show_picture(gfx_picture_kind kind, const std::uint8_t* data, std::size_t size)
{
    if (!data)
        return 2;
    std::vector<std::uint8_t> copy;
    if (kind == gfx_picture_kind::pcx) {
        std::size_t needed = 0;
        if (!check_pcx(data, size, needed))
            return 2;
        // Zeros decode one byte each, so a picture cut short ends in black
        // lines; the grey palette after them serves an 8-bit picture whose
        // own palette was cut off (the decoder takes the first it finds).
        copy.assign(data, data + size);
        copy.resize(size + needed, 0);
        copy.push_back(0x0C);
        for (int i = 0; i < 256; ++i)
            copy.insert(copy.end(), 3, static_cast<std::uint8_t>(i));
    } else {
        gif_image image;
        if (!gif_decode(data, size, image))
            return 2;
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 8, SDL_PIXELFORMAT_INDEX8);
        if (!surface)
            return 2;
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i)
            colours[i] = {image.palette[3 * i], image.palette[3 * i + 1], image.palette[3 * i + 2],
                          255};
        SDL_SetPaletteColors(surface->format->palette, colours, 0,
                             std::clamp(image.colours, 1, 256));
        SDL_FillRect(surface, nullptr, 0);
        auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < image.height; ++y)
            std::copy_n(image.pixels.begin() + static_cast<std::size_t>(y) * image.width,
                        image.width, pixels + static_cast<std::size_t>(y) * surface->pitch);
        draw_surface(surface);
        SDL_FreeSurface(surface);
        return 0;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(copy.data(), static_cast<int>(copy.size()));
    if (!rw)
        return 2;
    // The format's own loader: the generic one guesses the format from the data.
    SDL_Surface* surface = IMG_LoadPCX_RW(rw);
    SDL_RWclose(rw);
    if (!surface)
        return 2;
    draw_surface(surface);
    SDL_FreeSurface(surface);
    return 0;
}

int gfx_read_pcx_header(const char* path, std::uint8_t header[128])
{
    std::memset(header, 0, 128);
    std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f)
        return 1;
    std::uint8_t buffer[128] = {};
    const std::size_t n = std::fread(buffer, 1, 128, f);
    std::fclose(f);
    if (n < 128 || buffer[0] != 0x0A)
        return 2;
    std::memcpy(header, buffer, 128);
    return 0;
}

int gfx_show_pcx(const char* path, int /*options*/)
{
    return show_file(gfx_picture_kind::pcx, path);
}

int gfx_show_gif(const char* path, int /*options*/)
{
    return show_file(gfx_picture_kind::gif, path);
}
