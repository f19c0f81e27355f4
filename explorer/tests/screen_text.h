// Text the explorer drew, read back from a picture cell by cell against its
// two fonts, so a test sees what the user would read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/host/host.h"

// The colour number of the pixel at (x, y).
using pixel_reader = std::function<int(int x, int y)>;
pixel_reader frame_pixels(const host_frame& frame);
// The off-screen planes of the frame being built (VGA).
pixel_reader plane_pixels();

// n cells from (x, y), 8 pixels apart in the large font and 6 in the small
// one, each matched against every glyph drawn in `ink` on `paper`; '#' for a
// cell that matches none. Small cells are matched in their glyph columns
// 1-5 only, where no neighbouring box reaches. Small letters read as
// capitals, and the small font's blank glyphs as spaces.
std::string read_large_text(const pixel_reader& at, int x, int y, int n, int ink, int paper);
std::string read_small_text(const pixel_reader& at, int x, int y, int n, int ink, int paper);
