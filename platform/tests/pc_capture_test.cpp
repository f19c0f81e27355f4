// Known patterns drawn through the adapter registers, presented by the
// headless host, written as PNG and read back with libpng: every pixel as
// the hardware would show it.
#include <gtest/gtest.h>
#include <png.h>

#include <functional>
#include <vector>

#include "platform/pc/memory.h"
#include "platform/pc/ports.h"
#include "platform/pc/video_bios.h"
#include "platform/tests/pc_support.h"

namespace {

using namespace pc_test;

// Pixels are three bytes each, red first, with no padding between rows.
struct rgb_image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    // Gives 0xRRGGBB. Nothing checks the range, so x and y must lie inside the image; an image
    // that failed to load is empty and must not be asked.
    std::uint32_t at(int x, int y) const
    {
        const std::uint8_t* p = &rgb[3 * (static_cast<std::size_t>(y) * width + x)];
        return static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
    }
};

// Failures here use EXPECT and ADD_FAILURE because gtest's ASSERT macros need a function returning
// void. If the file cannot be opened as PNG, the result is a 0x0 image, which the size checks in
// expect_every_pixel stop.
rgb_image present_and_read_back(const std::string& path)
{
    host_present();
    std::string error;
    EXPECT_TRUE(host_write_png(host_last_frame(), path, error)) << error;
    png_image image{};
    // libpng refuses the image structure unless its version is set before the read begins.
    image.version = PNG_IMAGE_VERSION;
    rgb_image out;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << image.message;
        return out;
    }
    // Has to come between begin and finish: it makes libpng convert to plain RGB, and
    // PNG_IMAGE_SIZE below computes the buffer size from it.
    image.format = PNG_FORMAT_RGB;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr))
        << image.message;
    return out;
}

void expect_every_pixel(const rgb_image& img, int width, int height,
                        const std::function<std::uint32_t(int, int)>& expected)
{
    // The sizes are asserted before any pixel is read, which keeps at() within the buffer. A
    // failure leaves only this function; the calling test goes on.
    ASSERT_EQ(img.width, width);
    ASSERT_EQ(img.height, height);
    // Counts each mismatch but prints just the first five, so a wholly wrong picture does not
    // flood the log.
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (img.at(x, y) != expected(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") " << std::hex << img.at(x, y)
                              << " expected " << expected(x, y);
    EXPECT_EQ(wrong, 0);
}

// One step right adds 1, one row down 3 and one page 5, so a picture shifted by a pixel or a row,
// or taken from the other page, has wrong colours. At (2, 1), page 0 gives 5 and page 1 gives 10.
int colour_of(int x, int y, int page) { return (x + 3 * y + 5 * page) & 15; }

// Write mode 2, one pixel at a time through the bit mask, as a plotter does.
void draw_planar(std::uint16_t segment, int width, int height, int row_bytes, int page)
{
    port_out16(0x3CE, 0x0205);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The largest offset used is 599 * 100 + 99 = 59999 for 800x600, which fits 16 bits.
            const auto offset = static_cast<std::uint16_t>(y * row_bytes + x / 8);
            // Index 8 is the bit mask: x = 10 lies in byte 1 and gives 2008h, which lets only bit
            // 5 change.
            port_out16(0x3CE, static_cast<std::uint16_t>((0x80 >> (x & 7)) << 8 | 8));
            // The value is not wanted; the read loads the latches, from which the write fills the
            // seven masked-off pixels. Without it they would take whatever byte was latched
            // before.
            mem_read8(segment, offset);
            mem_write8(segment, offset, static_cast<std::uint8_t>(colour_of(x, y, page)));
        }
    // Back to write mode 0 and a full bit mask, so later writes store whole bytes again.
    port_out16(0x3CE, 0x0005);
    port_out16(0x3CE, 0xFF08);
}

// A checkerboard of cells 3 wide and 2 high. As 3 does not divide 8, the pattern shifts from byte
// to byte, so misplaced bytes or reversed bits show up.
bool two_colour_bit(int x, int y) { return ((x / 3) ^ (y / 2)) & 1; }

class Capture : public PcTest {
protected:
    std::string png(const char* name) { return temp_path(name); }
};

TEST_F(Capture, OnePagePlanarModes)
{
    struct {
        const char* adapter;
        std::uint8_t mode;
        int width, height, row_bytes;
    } cases[] = {{"vga", 0x12, 640, 480, 80}, {"svga", 0x6A, 800, 600, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adapter);
        start(options(c.adapter));
        bios_set_video_mode(c.mode);
        draw_planar(0xA000, c.width, c.height, c.row_bytes, 0);
        expect_every_pixel(present_and_read_back(png(c.adapter)), c.width, c.height,
                           [](int x, int y) { return standard_colours[colour_of(x, y, 0)]; });
        host_stop();
    }
}

TEST_F(Capture, Mode10hBothPages)
{
    start(options("ega"));
    bios_set_video_mode(0x10);
    draw_planar(0xA000, 640, 350, 80, 0);
    // A page takes 350 * 80 = 28000 bytes, so the second one, 8000h bytes further on, does not
    // overlap it. Both are drawn before either is checked.
    draw_planar(0xA800, 640, 350, 80, 1);
    for (int page : {1, 0}) {
        bios_select_page(static_cast<std::uint8_t>(page));
        expect_every_pixel(
            present_and_read_back(png(page ? "10h_1.png" : "10h_0.png")), 640, 350,
            [page](int x, int y) { return standard_colours[colour_of(x, y, page)]; });
    }
}

// Fills a two-colour screen byte by byte; row_address gives a row's offset.
void draw_two_colour(std::uint16_t segment, int width, int height,
                     const std::function<int(int)>& row_address)
{
    for (int y = 0; y < height; ++y)
        for (int xb = 0; xb < width / 8; ++xb) {
            std::uint8_t b = 0;
            // Bit 7 is the leftmost pixel, so i = 0 shifts by 7.
            for (int i = 0; i < 8; ++i)
                b |= static_cast<std::uint8_t>(two_colour_bit(xb * 8 + i, y) << (7 - i));
            mem_write8(segment, static_cast<std::uint16_t>(row_address(y) + xb), b);
        }
}

TEST_F(Capture, Mode06h)
{
    start(options("cga"));
    bios_set_video_mode(0x06);
    // Even rows start at 0, odd rows at 2000h: row 3 is at 2000h + 80.
    draw_two_colour(0xB800, 640, 200, [](int y) { return (y & 1) * 0x2000 + 80 * (y / 2); });
    expect_every_pixel(present_and_read_back(png("06h.png")), 640, 200,
                       [](int x, int y) { return two_colour_bit(x, y) ? 0xFFFFFFu : 0u; });
}

TEST_F(Capture, HerculesGraphics)
{
    start(options("hercules"));
    // The configuration switch comes first, since the card ignores the graphics bit until it is
    // allowed there. Then 0Ah sets graphics (02h) and video on (08h), with the page bit clear, so
    // the picture is at B000h.
    port_out8(0x3BF, 0x03);
    port_out8(0x3B8, 0x0A);
    // Four banks of 90-byte rows: row 5 is at 2000h + 90.
    draw_two_colour(0xB000, 720, 348, [](int y) { return 0x2000 * (y & 3) + 90 * (y / 4); });
    expect_every_pixel(present_and_read_back(png("herc.png")), 720, 348,
                       [](int x, int y) { return two_colour_bit(x, y) ? 0xE8E8E8u : 0u; });
}

}  // namespace
