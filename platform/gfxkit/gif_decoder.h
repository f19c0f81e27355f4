// GIF decoding of the first image of a file, bounded by the data: a file
// cut short or damaged decodes to what its data holds, the rest stays 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct gif_image {
    int width = 0, height = 0;                // of the image (at most gif_max_side each)
    std::vector<std::uint8_t> pixels;         // width * height colour indices, rows top down
    std::array<std::uint8_t, 768> palette{};  // R, G, B 0-255; missing entries black
    int colours = 0;                          // entries of the colour table in use
};

constexpr int gif_max_side = 2048;

// False when the data is not a GIF or holds no image of a size we accept.
bool gif_decode(const std::uint8_t* data, std::size_t size, gif_image& out);
