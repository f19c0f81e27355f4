// Picture display from memory: the part of gfx_show_pcx / gfx_show_gif after
// the file is read, open to tests and the fuzz target.
#pragma once

#include <cstddef>
#include <cstdint>

enum class gfx_picture_kind { pcx, gif };

// 0 shown, 2 not a picture of that kind.
int gfx_show_picture(gfx_picture_kind kind, const std::uint8_t* data, std::size_t size);
