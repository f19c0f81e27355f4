// The video BIOS answers by adapter kind, and what a mode set resets.
#include <gtest/gtest.h>

#include "platform/gfxkit/gfxkit.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"
#include "platform/pc/video_bios.h"
#include "platform/tests/pc_support.h"

namespace {

using namespace pc_test;

// One row of the table. The adapter, text mode and mono flag start the machine; the remaining
// fields are the answers expected from it. The active display is compared only when the
// combination call returns 1Ah, so rows without that answer leave it at 0.
struct adapter_case {
    const char* adapter;
    int text_mode;
    bool mono;
    std::uint8_t start_mode;      // 0Fh at start
    std::uint8_t combination_al;  // 1A00h
    std::uint8_t active_display;
    bool ega_info;  // 12h BL=10h changes BL
    int chipset;    // gfx_init_svga
};

class Detection : public PcTest, public ::testing::WithParamInterface<adapter_case> {};

TEST_P(Detection, AnswersAsTheAdapter)
{
    const adapter_case& c = GetParam();
    host_options o = options(c.adapter);
    o.text_mode = c.text_mode;
    o.mono = c.mono;
    // Each adapter gets the same chipset option, so the expected 0 on all but "svga" shows that
    // the option counts for that adapter alone.
    o.chipset = 5;
    start(o);
    EXPECT_EQ(bios_get_video_mode().mode, c.start_mode);
    const bios_display_combination dc = bios_read_display_combination();
    EXPECT_EQ(dc.al, c.combination_al);
    // AL returning 1Ah is the sign that the call exists; without it BL holds no display code to
    // compare.
    if (dc.al == 0x1A) {
        EXPECT_EQ(dc.bl, c.active_display);
    }
    // The call goes in with BL=10h, and a BIOS that lacks it leaves BL as it was.
    EXPECT_EQ(bios_get_ega_info().bl != 0x10, c.ega_info);
    EXPECT_EQ(gfx_init_svga(0), c.chipset);
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, Detection,
    ::testing::Values(adapter_case{"svga", 3, false, 0x03, 0x1A, 0x08, true, 5},
                      adapter_case{"vga", 3, false, 0x03, 0x1A, 0x08, true, 0},
                      adapter_case{"vga", 7, true, 0x07, 0x1A, 0x07, true, 0},
                      adapter_case{"ega", 3, false, 0x03, 0x00, 0, true, 0},
                      adapter_case{"cga", 3, false, 0x03, 0x00, 0, false, 0},
                      adapter_case{"hercules", 7, true, 0x07, 0x00, 0, false, 0}),
    [](const auto& info) {
        // The text mode is part of the name because "vga" occurs twice and gtest needs unique
        // names: vga_mode3 and vga_mode7.
        return std::string(info.param.adapter) + "_mode" + std::to_string(info.param.text_mode);
    });

TEST_F(PcTest, KitModesExistByAdapter)
{
    struct {
        const char* adapter;
        std::vector<int> present, absent;
    } cases[] = {
        {"svga", {3, 6, 16, 18, 19, 20, 25, 26, 27, 28, 29}, {11}},
        {"vga", {3, 6, 16, 18, 19, 20}, {11, 25, 28}},
        {"ega", {3, 6, 16}, {18, 19, 28}},
        {"cga", {3, 6}, {7, 11, 16, 18}},
        {"hercules", {7, 11}, {3, 6, 16}},
    };
    for (const auto& c : cases) {
        start(options(c.adapter));
        for (int m : c.present)
            EXPECT_EQ(gfx_test_mode(m, 1), 1) << c.adapter << " mode " << m;
        for (int m : c.absent)
            EXPECT_EQ(gfx_test_mode(m, 1), 0) << c.adapter << " mode " << m;
        // The next pass starts another adapter, so this machine is stopped first.
        host_stop();
    }
}

TEST_F(PcTest, ModeSetResetsTheRegisters)
{
    start(options("vga"));
    bios_set_video_mode(0x12);
    // Each word carries the register index in its low byte and the value in its high byte. These
    // three select write mode 2, enable set/reset on all four planes and limit the map mask to
    // planes 0 and 1.
    port_out16(0x3CE, 0x0205);
    port_out16(0x3CE, 0x0F01);
    port_out16(0x3C4, 0x0302);
    bios_set_palette_register(3, 0x3F);
    mem_write8(0xA000, 0, 0xFF);
    // The same mode is set again on purpose: the registers, palette and memory must be reset even
    // when the mode number does not change.
    bios_set_video_mode(0x12);
    port_out8(0x3CE, 5);
    EXPECT_EQ(port_in8(0x3CF), 0x00);
    port_out8(0x3CE, 1);
    EXPECT_EQ(port_in8(0x3CF), 0x00);
    port_out8(0x3C4, 2);
    EXPECT_EQ(port_in8(0x3C5), 0x0F);
    EXPECT_EQ(mem_read8(0xA000, 0), 0x00);  // memory cleared
    // Default palette: colour 3 is cyan again, colour 6 brown.
    for (int p = 0; p < 4; ++p) {
        // Opens one plane at a time: p = 2 gives 0402h, map mask 4. Colour 3 (0011) sets bit 7 in
        // planes 0 and 1 of byte 0, colour 6 (0110) in planes 1 and 2 of byte 1, whose first pixel
        // is x = 8.
        port_out16(0x3C4, static_cast<std::uint16_t>((1 << p) << 8 | 2));
        mem_write8(0xA000, 0, (3 >> p & 1) ? 0x80 : 0x00);
        mem_write8(0xA000, 1, (6 >> p & 1) ? 0x80 : 0x00);
    }
    const host_frame f = scan();
    EXPECT_EQ(rgb_at(f, 0, 0), standard_colours[3]);
    EXPECT_EQ(rgb_at(f, 8, 0), standard_colours[6]);
}

TEST_F(PcTest, ModesTheAdapterLacksAreIgnored)
{
    start(options("ega"));
    bios_set_video_mode(0x12);
    EXPECT_EQ(bios_get_video_mode().mode, 0x03);
    // A mode the EGA does have still goes through, so the refusal above is not just a mode set
    // that does nothing.
    bios_set_video_mode(0x10);
    EXPECT_EQ(bios_get_video_mode().mode, 0x10);
    // An EGA has no DAC: the block call leaves the colours alone.
    const std::uint8_t red[3] = {63, 0, 0};
    // Entry 0 would turn the empty screen full red, 63 being the highest 6-bit value, so the black
    // pixel below proves that nothing was loaded.
    bios_set_dac_block(0, 1, red);
    mem_write8(0xA000, 0, 0x00);
    EXPECT_EQ(rgb_at(scan(), 0, 0), 0u);
}

TEST_F(PcTest, KitPaletteRegisterFromTwoBitComponents)
{
    struct {
        const char* adapter;
        int mode;
    } cases[] = {{"ega", 16}, {"vga", 16}, {"vga", 18}};
    for (const auto& c : cases) {
        start(options(c.adapter));
        gfx_set_mode(c.mode);
        // The drawing below relies on planar graphics memory, so a failed mode set ends the whole
        // test here, remaining cases included.
        ASSERT_EQ(gfx_get_mode(), c.mode);
        // Components run from 0 to 3, in steps of 55h: 2 becomes AAh and 1 becomes 55h.
        gfx_set_rgb(1, 2, 1, 0);      // 2/3 red, 1/3 green: 0xAA5500
        mem_write8(0xA000, 0, 0x80);  // map mask 0Fh: colour 15 ...
        port_out16(0x3C4, 0x0E02);
        mem_write8(0xA000, 0, 0x00);  // ... less planes 1-3: colour 1
        EXPECT_EQ(rgb_at(scan(), 0, 0), 0xAA5500u) << c.adapter << " " << c.mode;
        host_stop();
    }
}

TEST_F(PcTest, KitCapsLockIsTheBiosState)
{
    start(options());
    EXPECT_EQ(gfx_get_caps_lock(), 0);
    gfx_set_caps_lock(1);
    EXPECT_EQ(gfx_get_caps_lock(), 1);
    gfx_set_caps_lock(0);
    EXPECT_EQ(gfx_get_caps_lock(), 0);
}

TEST_F(PcTest, KitHerculesModeThroughItsPorts)
{
    start(options("hercules"));
    EXPECT_EQ(gfx_get_mode(), 7);
    gfx_set_mode(11);
    EXPECT_EQ(gfx_get_mode(), 11);
    // Hercules graphics keeps rows in four banks of 2000h bytes, chosen by the row number modulo
    // 4. Offset 2000h is therefore the start of row 1, and bit 7 its leftmost pixel.
    mem_write8(0xB000, 0x2000, 0x80);
    const host_frame f = scan();
    EXPECT_EQ(f.width, 720);
    EXPECT_NE(rgb_at(f, 0, 1), 0u);
    gfx_set_mode(7);
    // The scan is 640 wide in text and 720 in graphics, so the width shows that the display itself
    // went back, not just the reported mode.
    EXPECT_EQ(scan().width, 640);
}

}  // namespace
