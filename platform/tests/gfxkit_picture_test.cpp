// Picture display: small PCX and GIF files whose pixels an independent
// decoder confirmed, damaged variants of them, and the header reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/gfxkit/gfxkit.h"
#include "platform/gfxkit/picture.h"
#include "platform/tests/pc_support.h"

namespace {

using namespace pc_test;
using bytes = std::vector<std::uint8_t>;

bytes from_hex(const char* hex)
{
    bytes out;
    for (const char* p = hex; p[0] && p[1]; p += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(p, 2), nullptr, 16)));
    return out;
}

// 4x3, four colours (black, red, green, blue), pixel (x, y) = (x + y) mod 4.
const bytes small_gif = from_hex(
    "47494638396104000300810000000000ff000000ff000000ff2c00000000040003000002054434378056003b");

// 3x9 interlaced; row y is (28 y, 0, 255 - 28 y) on every column.
const bytes interlaced_gif = from_hex(
    "47494638396103000900f30000e0001fc4003ba800578c007370008f5400ab3800c71c00e30000ff00000000000000"
    "00000000"
    "0000000000000000000021f90400000000002c000000000300090040040d104940893558e8c38b1f602046003b");

// 4x3 PCX, 8 bits: pixel (x, y) = 50 x + 7 y; palette entry i = (i, 255 - i, 3 i mod 256).
bytes small_pcx()
{
    bytes b(128, 0);
    b[0] = 0x0A;
    b[1] = 5;
    b[2] = 1;
    b[3] = 8;
    b[8] = 3;
    b[10] = 2;  // xmax 3, ymax 2
    b[65] = 1;
    b[66] = 4;  // one plane, 4 bytes a line
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const auto v = static_cast<std::uint8_t>(50 * x + 7 * y);
            if (v >= 0xC0)
                b.push_back(0xC1);
            b.push_back(v);
        }
    b.push_back(0x0C);
    for (int i = 0; i < 256; ++i) {
        b.push_back(static_cast<std::uint8_t>(i));
        b.push_back(static_cast<std::uint8_t>(255 - i));
        b.push_back(static_cast<std::uint8_t>(3 * i));
    }
    return b;
}

// A colour as the 6-bit DAC shows it.
std::uint32_t dac(int r, int g, int b)
{
    auto six = [](int c) { return static_cast<std::uint32_t>(((c >> 2) << 2) | (c >> 6)); };
    return six(r) << 16 | six(g) << 8 | six(b);
}

class Pictures : public PcTest {
protected:
    void SetUp() override
    {
        start(options("svga"));
        gfx_set_mode(19);
    }
};

TEST_F(Pictures, GifPixelsAndColours)
{
    ASSERT_EQ(gfx_show_picture(gfx_picture_kind::gif, small_gif.data(), small_gif.size()), 0);
    const std::uint32_t colours[4] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    const host_frame f = scan();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(rgb_at(f, x, y), colours[(x + y) % 4]) << x << "," << y;
}

TEST_F(Pictures, InterlacedGifRowsInPlace)
{
    ASSERT_EQ(gfx_show_picture(gfx_picture_kind::gif, interlaced_gif.data(), interlaced_gif.size()),
              0);
    const host_frame f = scan();
    for (int y = 0; y < 9; ++y)
        EXPECT_EQ(rgb_at(f, 2, y), dac(28 * y, 0, 255 - 28 * y)) << y;
}

TEST_F(Pictures, PcxPixelsAndColours)
{
    const bytes pcx = small_pcx();
    ASSERT_EQ(gfx_show_picture(gfx_picture_kind::pcx, pcx.data(), pcx.size()), 0);
    const host_frame f = scan();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const int i = 50 * x + 7 * y;
            EXPECT_EQ(rgb_at(f, x, y), dac(i, 255 - i, (3 * i) % 256)) << x << "," << y;
        }
}

TEST_F(Pictures, SixteenColourModeUsesTheLowColours)
{
    gfx_set_mode(18);
    ASSERT_EQ(gfx_show_picture(gfx_picture_kind::gif, small_gif.data(), small_gif.size()), 0);
    EXPECT_EQ(rgb_at(scan(), 1, 0), 0xFF0000u);
    EXPECT_EQ(rgb_at(scan(), 3, 0), 0x0000FFu);
}

TEST_F(Pictures, CutShortShowsWhatIsThere)
{
    // Every prefix: never a crash; once the image descriptor is in, shown.
    for (std::size_t n = 0; n < small_gif.size(); ++n) {
        const int r = gfx_show_picture(gfx_picture_kind::gif, small_gif.data(), n);
        EXPECT_EQ(r, n >= 35 ? 0 : 2) << n;
    }
    const bytes pcx = small_pcx();
    for (std::size_t n = 0; n < pcx.size(); ++n) {
        const int r = gfx_show_picture(gfx_picture_kind::pcx, pcx.data(), n);
        EXPECT_EQ(r, n >= 128 ? 0 : 2) << n;
    }
    // PCX cut after the first line: that line is there, the rest black.
    gfx_set_mode(19);
    ASSERT_EQ(gfx_show_picture(gfx_picture_kind::pcx, pcx.data(), 128 + 4), 0);
    const host_frame f = scan();
    EXPECT_EQ(f.pixels[1], 50);
    EXPECT_EQ(f.pixels[320 + 1], 0);
}

TEST_F(Pictures, DamagedHeadersAreRefused)
{
    bytes huge = small_pcx();
    huge[8] = huge[9] = 0xFF;  // 65536 pixels wide
    EXPECT_EQ(gfx_show_picture(gfx_picture_kind::pcx, huge.data(), huge.size()), 2);
    bytes gif = small_gif;
    gif[26 + 5] = gif[26 + 6] = 0xFF;  // image 65535 wide
    EXPECT_EQ(gfx_show_picture(gfx_picture_kind::gif, gif.data(), gif.size()), 2);
    gif = small_gif;
    gif[0] = 'J';
    EXPECT_EQ(gfx_show_picture(gfx_picture_kind::gif, gif.data(), gif.size()), 2);
    EXPECT_EQ(gfx_show_picture(gfx_picture_kind::gif, small_pcx().data(), small_pcx().size()), 2);
}

TEST_F(Pictures, FilesAndTheHeaderReader)
{
    const std::string path = temp_path("p.pcx");
    const bytes pcx = small_pcx();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(pcx.data()), static_cast<std::streamsize>(pcx.size()));
    std::uint8_t header[128];
    ASSERT_EQ(gfx_read_pcx_header(path.c_str(), header), 0);
    EXPECT_EQ(header[3], 8);
    EXPECT_EQ(header[8] | header[9] << 8, 3);
    EXPECT_EQ(gfx_read_pcx_header("no-such-file.pcx", header), 1);
    EXPECT_EQ(gfx_show_pcx(path.c_str(), 0), 0);
    EXPECT_EQ(gfx_show_gif(path.c_str(), 0), 2);
    EXPECT_EQ(gfx_show_gif("no-such-file.gif", 0), 1);
}

// A file is read header first and no further than its picture can use; a
// file larger than any picture the kit shows can use is no picture, however
// well its header reads (files sparse past their picture). The largest PCX:
// 128 header bytes, lines of 2048 + 16 bytes in 4 planes, 2048 of them, each
// byte at worst two in the file, then 769 of palette: 33 817 473 bytes.
TEST_F(Pictures, FilesLargerThanAnyPictureCanUseAreNoPicture)
{
    const struct {
        bool pcx;
        std::uintmax_t size;  // 0: the picture's own
        int status;
    } cases[] = {
        {true, 0, 0},        {true, 1u << 20, 0}, {true, 33817473, 0},  {true, 33817474, 2},
        {true, 1u << 30, 2}, {false, 0, 0},       {false, 1u << 20, 0}, {false, 1u << 30, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pcx) + " " + std::to_string(c.size));
        const std::string path = temp_path("sparse");
        const bytes picture = c.pcx ? small_pcx() : small_gif;
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(picture.data()),
                   static_cast<std::streamsize>(picture.size()));
        if (c.size)
            std::filesystem::resize_file(path, c.size);
        gfx_set_mode(19);
        EXPECT_EQ(c.pcx ? gfx_show_pcx(path.c_str(), 0) : gfx_show_gif(path.c_str(), 0), c.status);
        if (c.status == 0) {  // pixel (1, 2) as the picture has it
            const host_frame f = scan();
            EXPECT_EQ(rgb_at(f, 1, 2), c.pcx ? dac(64, 191, 192) : 0x0000FFu);
        }
        std::filesystem::remove(path);
    }
}

}  // namespace
