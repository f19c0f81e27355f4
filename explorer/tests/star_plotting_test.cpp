// Star plotting into the VGA planes and straight into the EGA page: pixel
// addressing, the near class in colour 0, the plotting order on a shared
// pixel per display kind, and the 8-colour planes.
#include "explorer/star_plotting.h"

#include "explorer/frame.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "fixture_catalogue.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"
#include "test_machine.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Planes of ordinary memory for the VGA kinds; on 8 colours slot 3 holds
// plane 0, as start-up leaves it.
struct planes {
    std::array<std::vector<std::uint8_t>, 4> memory;
    explicit planes(std::uint8_t fill = 0)
    {
        for (int p = 0; p < 4; ++p) {
            memory[p].assign(plane_bytes, fill);
            work.off_screen_planes[p] = memory[p].data();
        }
        if (prog.display_kind == 2)
            work.off_screen_planes[3] = work.off_screen_planes[0];
    }
    int colour_at(int x, int y) const
    {
        int colour = 0;
        for (int p = 0; p < 4; ++p)
            if (work.off_screen_planes[p][y * 80 + x / 8] & (0x80 >> (x & 7)))
                colour |= 1 << p;
        return colour;
    }
};

// The EGA page at segment, read back plane by plane.
int ega_colour_at(std::uint16_t segment, int x, int y)
{
    int colour = 0;
    port_out16(0x3CE, 0x0005);  // read mode 0
    for (int p = 0; p < 4; ++p) {
        port_out16(0x3CE, static_cast<std::uint16_t>(0x0004 | p << 8));
        if (mem_read8(segment, static_cast<std::uint16_t>(y * 80 + x / 8)) & (0x80 >> (x & 7)))
            colour |= 1 << p;
    }
    port_out16(0x3CE, 0x0205);
    return colour;
}

void star(int i, std::int16_t x, std::int16_t y, std::uint8_t c)
{
    work.screen_x[i] = x;
    work.screen_y[i] = y;
    work.brightness_class[i] = c;
}

void set_up(const char* adapter, std::int16_t kind)
{
    test_power_on(adapter);
    prog.display_kind = kind;
    if (kind == 0) {
        setup_ega();
    } else {
        setup_vga();
    }
}

TEST(StarPlotting, PixelAddressingInThePlanes)
{
    for (std::int16_t cpu : {1, 0}) {
        fixture_catalogue f({{}, {}, {}}, cpu);
        set_up("vga", 1);
        planes pl;
        star(0, 639, 479, 7);
        star(1, 0, 0, 5);
        star(2, 100, 3, 0);  // class 0: not drawn
        plot_stars();
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(pl.memory[p][38399], 0x01) << p;  // colour 7
        EXPECT_EQ(pl.memory[3][38399], 0);
        EXPECT_EQ(pl.memory[0][0], 0x80);  // colour 5: planes 0 and 2
        EXPECT_EQ(pl.memory[1][0], 0);
        EXPECT_EQ(pl.memory[2][0], 0x80);
        EXPECT_EQ(pl.colour_at(100, 3), 0);
    }
}

TEST(StarPlotting, TheNearClassIsColourZeroAndClassZeroChangesNothing)
{
    fixture_catalogue f({{}, {}});
    set_up("vga", 1);
    planes pl(0xFF);
    star(0, 10, 10, 255);
    star(1, 20, 10, 0);
    plot_stars();
    EXPECT_EQ(pl.colour_at(10, 10), 0);
    EXPECT_EQ(pl.colour_at(11, 10), 15);
    EXPECT_EQ(pl.colour_at(9, 10), 15);
    EXPECT_EQ(pl.colour_at(20, 10), 15);
}

TEST(StarPlotting, DirectPlotterOnEgaSetsOnePixelInAllPlanes)
{
    fixture_catalogue f({{}, {}, {}}, 1, 0);
    set_up("ega", 0);
    // Colour 15 around the stars first, through write mode 2 and a full mask.
    port_out16(0x3CE, 0xFF08);
    for (std::uint16_t offset : {10 * 80 + 1, 11 * 80 + 1}) {
        mem_read8(ega_page0_segment, offset);
        mem_write8(ega_page0_segment, offset, 15);
    }
    star(0, 10, 10, 255);
    star(1, 12, 10, 4);
    star(2, 14, 11, 0);
    plot_stars();
    EXPECT_EQ(ega_colour_at(ega_page0_segment, 10, 10), 0);
    EXPECT_EQ(ega_colour_at(ega_page0_segment, 11, 10), 15);
    EXPECT_EQ(ega_colour_at(ega_page0_segment, 12, 10), disp.colour_map[4]);
    EXPECT_EQ(ega_colour_at(ega_page0_segment, 14, 11), 15);
    EXPECT_EQ(ega_colour_at(ega_page1_segment, 12, 10), 0);  // page 1 untouched
}

TEST(StarPlotting, SharedPixelShowsLowerStarOnVgaAndHigherOnEga)
{
    // Stars 0 (class 3) and 1 (class 6) on one pixel.
    struct Case {
        const char* adapter;
        std::int16_t kind;
        int colour;
    };
    const Case cases[] = {
        {"vga", 1, 3},   // the 16-colour map is the identity: class 3
        {"vga", 2, 2},   // the 8-colour map gives class 3 colour 2
        {"ega", 0, 15},  // the EGA map gives class 6 colour 15
    };
    for (std::int16_t cpu : {1, 0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.adapter << " kind " << c.kind << " cpu " << cpu);
            fixture_catalogue f({{}, {}}, cpu, c.kind);
            set_up(c.adapter, c.kind);
            planes pl;
            star(0, 300, 200, 3);
            star(1, 300, 200, 6);
            plot_stars();
            EXPECT_EQ(c.kind == 0 ? ega_colour_at(ega_page0_segment, 300, 200)
                                  : pl.colour_at(300, 200),
                      c.colour);
        }
    }
}

TEST(StarPlotting, EightColoursLeaveOutThePlaneThatIsNotThere)
{
    fixture_catalogue f({{}, {}});
    set_up("vga", 2);
    planes pl;
    star(0, 8, 0, 7);  // colour 3: planes 0 and 1; plane 3 would clear plane 0
    plot_stars();
    EXPECT_EQ(pl.memory[0][1], 0x80);
    EXPECT_EQ(pl.memory[1][1], 0x80);
    EXPECT_EQ(pl.memory[3][1], 0);  // the fourth plane of memory is not plane 3 here
    clear_planes();
    EXPECT_EQ(pl.memory[0][1], 0);
}

TEST(StarPlotting, TheLastStarOfEachRangeIsPlotted)
{
    for (std::int16_t cpu : {1, 0}) {
        fixture_catalogue f({{}}, cpu);
        set_up("vga", 1);
        prog.star_count = cpu == 1 ? 7780 : 3003;
        planes pl;
        star(prog.star_count - 1, 50, 60, 7);
        star(prog.star_count, 51, 60, 7);  // beyond the range
        plot_stars();
        EXPECT_EQ(pl.colour_at(50, 60), 7) << cpu;
        EXPECT_EQ(pl.colour_at(51, 60), 0) << cpu;
    }
}

}  // namespace
