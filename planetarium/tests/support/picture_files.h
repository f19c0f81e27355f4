// Small PCX and GIF files written by the tests: a picture of w x h pixels
// whose pixel (x, y) has colour index pixel(x, y), with a colour table of
// pure colours that the 6-bit DAC shows exactly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace picture_files {

using bytes = std::vector<std::uint8_t>;
using pixel_fn = std::function<int(int x, int y)>;

// Colour i of the fixtures' tables: eight pure colours, then repeated.
inline std::uint32_t table_colour(int i)
{
    static constexpr std::uint32_t pure[8] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF,
                                              0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return pure[i % 8];
}

inline void put16(bytes& b, std::size_t at, int v)
{
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8 & 0xFF);
}

inline void push_rgb(bytes& b, std::uint32_t c)
{
    b.push_back(static_cast<std::uint8_t>(c >> 16));
    b.push_back(static_cast<std::uint8_t>(c >> 8));
    b.push_back(static_cast<std::uint8_t>(c));
}

// Run-length coded bytes of one PCX line: single bytes below C0h as they
// are, the rest as a run of one.
inline void push_pcx_line(bytes& b, const bytes& line)
{
    for (const std::uint8_t v : line) {
        if (v >= 0xC0)
            b.push_back(0xC1);
        b.push_back(v);
    }
}

// 256 colours: 8 bits a pixel in one plane and the palette at the end;
// 16 colours: four planes of one bit and the palette in the header.
inline bytes pcx(int w, int h, bool colours256, const pixel_fn& pixel)
{
    bytes b(128, 0);
    b[0] = 0x0A;
    b[1] = 5;
    b[2] = 1;
    b[3] = colours256 ? 8 : 1;
    put16(b, 8, w - 1);
    put16(b, 10, h - 1);
    b[65] = colours256 ? 1 : 4;
    const int line = colours256 ? w : (w + 7) / 8 + ((w + 7) / 8) % 2;
    put16(b, 66, line);
    if (!colours256)
        for (int i = 0; i < 16; ++i) {
            const std::uint32_t c = table_colour(i);
            b[16 + 3 * i] = static_cast<std::uint8_t>(c >> 16);
            b[17 + 3 * i] = static_cast<std::uint8_t>(c >> 8);
            b[18 + 3 * i] = static_cast<std::uint8_t>(c);
        }
    for (int y = 0; y < h; ++y) {
        if (colours256) {
            bytes row(static_cast<std::size_t>(w));
            for (int x = 0; x < w; ++x)
                row[x] = static_cast<std::uint8_t>(pixel(x, y));
            push_pcx_line(b, row);
            continue;
        }
        for (int plane = 0; plane < 4; ++plane) {
            bytes row(static_cast<std::size_t>(line), 0);
            for (int x = 0; x < w; ++x)
                if (pixel(x, y) >> plane & 1)
                    row[x / 8] = static_cast<std::uint8_t>(row[x / 8] | 0x80 >> (x % 8));
            push_pcx_line(b, row);
        }
    }
    if (colours256) {
        b.push_back(0x0C);
        for (int i = 0; i < 256; ++i)
            push_rgb(b, table_colour(i));
    }
    return b;
}

// A GIF87a with a global table of `colours` (a power of two, 2-256) and one
// image. The codes are written at the starting width, with a clear code
// before the table would grow, so the data needs no compression.
inline bytes gif(int w, int h, int colours, const pixel_fn& pixel)
{
    int bits = 1;
    while ((1 << bits) < colours)
        ++bits;
    bytes b = {'G', 'I', 'F', '8', '7', 'a', 0, 0, 0, 0, 0, 0, 0};
    put16(b, 6, w);
    put16(b, 8, h);
    b[10] = static_cast<std::uint8_t>(0x80 | (bits - 1));
    for (int i = 0; i < (1 << bits); ++i)
        push_rgb(b, table_colour(i));
    b.push_back(',');
    for (int i = 0; i < 4; ++i)
        b.push_back(0);
    b.push_back(static_cast<std::uint8_t>(w & 0xFF));
    b.push_back(static_cast<std::uint8_t>(w >> 8));
    b.push_back(static_cast<std::uint8_t>(h & 0xFF));
    b.push_back(static_cast<std::uint8_t>(h >> 8));
    b.push_back(0);
    const int min_size = bits < 2 ? 2 : bits;
    const int clear = 1 << min_size, width = min_size + 1;
    bytes data;
    std::uint32_t acc = 0;
    int count = 0;
    auto emit = [&](int code) {
        acc |= static_cast<std::uint32_t>(code) << count;
        count += width;
        while (count >= 8) {
            data.push_back(static_cast<std::uint8_t>(acc & 0xFF));
            acc >>= 8;
            count -= 8;
        }
    };
    // Each code after the first adds a table entry; clear before the width grows.
    const int run = (1 << width) - clear - 2;
    int since_clear = run;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (since_clear == run) {
                emit(clear);
                since_clear = 0;
            }
            emit(pixel(x, y));
            ++since_clear;
        }
    emit(clear + 1);
    if (count > 0)
        data.push_back(static_cast<std::uint8_t>(acc & 0xFF));
    b.push_back(static_cast<std::uint8_t>(min_size));
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        b.push_back(static_cast<std::uint8_t>(n));
        b.insert(b.end(), data.begin() + static_cast<long>(at),
                 data.begin() + static_cast<long>(at + n));
    }
    b.push_back(0);
    b.push_back(';');
    return b;
}

inline void write(const std::filesystem::path& path, const bytes& b)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace picture_files
