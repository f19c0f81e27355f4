/*
 * Checks that host_write_png and host_read_png carry a paletted frame through a file unchanged,
 * and that they fail with a message on input they can't handle. The written file is also decoded
 * with libpng directly, so matching mistakes in the writer and reader can't cancel out. The later
 * tests look at the file system around the write: what stood at the path after a failure, what a
 * symbolic link becomes, and whether stray files remain. They work on real files under the build
 * folder, and those that count files clear their own folder first.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include "platform/host/host.h"
#include "platform/tests/file_size_limit.h"

namespace {

std::string temp_path(const std::string& name)
{
    return std::string(SUITE_BINARY_DIR) + "/host_png_" + name;
}

TEST(HostPng, RoundTripKeepsIndicesAndPalette)
{
    host_frame f;
    f.width = 7;
    f.height = 3;
    // The values run 0, 12, 24 up to 240, so they fit a byte and no two pixels are alike; a
    // shifted or swapped pixel shows up.
    for (int i = 0; i < 21; ++i)
        f.pixels.push_back(static_cast<std::uint8_t>(i * 12));
    // The factor gives the channels different values: entry 12 is 0x0C1824, so swapped red and
    // blue would be noticed. The mask drops any carry above 24 bits.
    for (int i = 0; i < 256; ++i)
        f.palette[i] = static_cast<std::uint32_t>(i * 0x010203) & 0xFFFFFFu;
    f.palette[255] = 0xFEDCBAu;
    const auto path = temp_path("round.png");
    std::string error;
    ASSERT_TRUE(host_write_png(f, path, error)) << error;

    // Read back with libpng's own simple API, independently of host_read_png.
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&img, path.c_str())) << img.message;
    EXPECT_EQ(img.width, 7u);
    EXPECT_EQ(img.height, 3u);
    EXPECT_TRUE(img.format & PNG_FORMAT_FLAG_COLORMAP);
    EXPECT_EQ(img.colormap_entries, 256u);
    // The format must be chosen before the buffers are sized, because both size macros compute
    // from it. RGB gives three bytes per palette entry, hence idx * 3 below.
    img.format = PNG_FORMAT_RGB_COLORMAP;
    std::vector<png_byte> indices(PNG_IMAGE_SIZE(img)), colours(PNG_IMAGE_COLORMAP_SIZE(img));
    // A row stride of 0 means tightly packed rows, so the 21 indices can be compared in one run.
    ASSERT_TRUE(png_image_finish_read(&img, nullptr, indices.data(), 0, colours.data()))
        << img.message;
    for (int i = 0; i < 21; ++i) {
        const int idx = indices[static_cast<std::size_t>(i)];
        const std::uint32_t rgb = (std::uint32_t{colours[idx * 3]} << 16) |
                                  (colours[idx * 3 + 1] << 8) | colours[idx * 3 + 2];
        EXPECT_EQ(rgb, f.palette[f.pixels[static_cast<std::size_t>(i)]]) << i;
    }

    host_frame back;
    ASSERT_TRUE(host_read_png(path, back, error)) << error;
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.pixels, f.pixels);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(back.palette[i], f.palette[i]) << i;
}

TEST(HostPng, RefusesWhatItCannotWriteOrRead)
{
    std::string error;
    host_frame empty;
    EXPECT_FALSE(host_write_png(empty, temp_path("empty.png"), error));
    host_frame short_pixels;
    short_pixels.width = 4;
    short_pixels.height = 4;
    // One short of the 4 * 4 = 16 pixels that the size calls for.
    short_pixels.pixels.resize(15);
    EXPECT_FALSE(host_write_png(short_pixels, temp_path("short.png"), error));
    host_frame ok;
    ok.width = ok.height = 1;
    ok.pixels = {0};
    EXPECT_FALSE(host_write_png(ok, temp_path("no/such/dir/x.png"), error));
    EXPECT_NE(error.find("no/such/dir"), std::string::npos);

    const auto junk = temp_path("junk.png");
    // The signature is whole but no valid chunk follows, so a check of the first eight bytes alone
    // would accept this file.
    std::ofstream(junk) << "\x89PNG\r\n\x1a\n truncated";
    host_frame f;
    EXPECT_FALSE(host_read_png(junk, f, error));
    EXPECT_FALSE(host_read_png(temp_path("absent.png"), f, error));
}

}  // namespace

namespace {

host_frame one_pixel()
{
    host_frame f;
    f.width = f.height = 1;
    f.pixels = {0};
    return f;
}

// A screenshot that cannot be written leaves what stood at the path: a
// device stays a device, a file the user had keeps its bytes, a pipe that
// nobody reads is refused at once.
TEST(HostPng, AFailedWriteLeavesWhatStoodThere)
{
    std::string error;
    // On Linux, /dev/full opens normally and fails each write with "no space left", so the error
    // arises after a successful open.
    EXPECT_FALSE(host_write_png(one_pixel(), "/dev/full", error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

    const auto dir = std::filesystem::path(temp_path("kept"));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto kept = dir / "shot.png";
    std::ofstream(kept) << "the user's own";
    {
        // The inner braces end the limit's life before the file is read back and the folder is
        // counted.
        const file_size_limit full(4);
        EXPECT_FALSE(host_write_png(one_pixel(), kept.string(), error));
    }
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    std::ifstream in(kept);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the user's own");
    // Only shot.png may remain; a leftover temporary file would make this 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

    const auto fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A plain blocking open for writing would wait here for a reader that never comes, hanging the
    // test.
    EXPECT_FALSE(host_write_png(one_pixel(), fifo.string(), error));
    EXPECT_NE(error.find("nothing reads it"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// A link the user named stays a link; the picture replaces the file it names.
TEST(HostPng, ALinkStaysAndItsFileIsReplaced)
{
    const auto dir = std::filesystem::path(temp_path("linked"));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "real.png") << "old";
    // The relative target resolves against the link's own folder, not the working directory.
    std::filesystem::create_symlink("real.png", dir / "shot.png");
    host_frame f;
    f.width = f.height = 1;
    f.pixels = {0};
    std::string error;
    ASSERT_TRUE(host_write_png(f, (dir / "shot.png").string(), error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "shot.png"));
    host_frame back;
    // "old" is no PNG, so a successful read proves that the target was replaced.
    EXPECT_TRUE(host_read_png((dir / "real.png").string(), back, error)) << error;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
