// The EGA/VGA core against the documented register behaviour, reached
// through ports and video memory as a program reaches them.
#include <gtest/gtest.h>

#include "platform/pc/memory.h"
#include "platform/pc/ports.h"
#include "platform/pc/video_bios.h"
#include "platform/tests/pc_support.h"

namespace {

using namespace pc_test;

// A word written to 0x3CE puts the low byte in the index port and the high byte in the data port,
// so gc(5, 2) sends 0x0205.
void gc(std::uint8_t index, std::uint8_t value)
{
    port_out16(0x3CE, static_cast<std::uint16_t>(value << 8 | index));
}
void map_mask(std::uint8_t mask) { port_out16(0x3C4, static_cast<std::uint16_t>(mask << 8 | 2)); }

// Reads one plane through read mode 0 and puts register 5 back afterwards. Register 4 stays at the
// plane read, and the read reloads the latches, so a call between a latching read and its write
// would spoil the test.
std::uint8_t plane_byte(int plane, std::uint16_t offset)
{
    const std::uint8_t mode = (port_out8(0x3CE, 5), port_in8(0x3CF));
    gc(5, 0);
    gc(4, static_cast<std::uint8_t>(plane));
    const std::uint8_t b = mem_read8(0xA000, offset);
    gc(5, mode);
    return b;
}

// Relies on write mode 0, a bit mask of 0xFF and no set/reset or function, as the mode set leaves
// them; call it before changing these. All four planes are enabled again on return.
void fill_planes(std::uint16_t offset, std::uint8_t p0, std::uint8_t p1, std::uint8_t p2,
                 std::uint8_t p3)
{
    const std::uint8_t v[4] = {p0, p1, p2, p3};
    for (int p = 0; p < 4; ++p) {
        map_mask(static_cast<std::uint8_t>(1 << p));
        mem_write8(0xA000, offset, v[p]);
    }
    map_mask(0x0F);
}

class Vga : public PcTest {
protected:
    void SetUp() override
    {
        start(options("vga"));
        bios_set_video_mode(0x12);
    }
};

TEST_F(Vga, WriteModeTwoWithOneBitMaskSetsOnePixel)
{
    fill_planes(0, 0xFF, 0x00, 0xFF, 0x00);
    gc(5, 2);
    // Only this bit comes from the colour; the other seven come from the latches. In plane 2 the
    // colour bit is 0, so 0xFF becomes 0xEF.
    gc(8, 0x10);
    mem_read8(0xA000, 0);         // latch what is there
    mem_write8(0xA000, 0, 0x0B);  // colour 1011b
    // Only bit 10h changes, to 1, 1, 0, 1 in planes 0-3.
    EXPECT_EQ(plane_byte(0, 0), 0xFF);
    EXPECT_EQ(plane_byte(1, 0), 0x10);
    EXPECT_EQ(plane_byte(2, 0), 0xEF);
    EXPECT_EQ(plane_byte(3, 0), 0x10);
}

TEST_F(Vga, EnableSetResetWithZeroClearsWhateverIsWritten)
{
    fill_planes(7, 0xFF, 0xFF, 0xFF, 0xFF);
    gc(0, 0x00);
    // With all four planes enabled here, set/reset supplies the value and the processor's byte is
    // ignored.
    gc(1, 0x0F);
    for (const std::uint8_t data : {0x00, 0xA5, 0xFF}) {
        mem_write8(0xA000, 7, data);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(plane_byte(p, 7), 0x00) << int(data);
    }
}

TEST_F(Vga, ReadModeOne)
{
    // Pixels of colour 5 at bits 80h and 01h, colour 7 elsewhere.
    fill_planes(3, 0xFF, 0x7E, 0xFF, 0x00);
    gc(5, 0x08);
    struct {
        // A 1 bit in dont_care means that the plane is compared, the reverse of what the name
        // suggests. The last case finds nothing because colour 15 needs plane 3, which is empty.
        std::uint8_t compare, dont_care, expected;
    } cases[] = {
        {0x05, 0x0F, 0x81},                      // exact match of colour 5
        {0x07, 0x0F, 0x7E}, {0x05, 0x00, 0xFF},  // no plane compared: everything matches
        {0x05, 0x05, 0xFF},                      // planes 0 and 2 only: both colours have them set
        {0x0F, 0x0F, 0x00},
    };
    for (const auto& c : cases) {
        gc(2, c.compare);
        gc(7, c.dont_care);
        EXPECT_EQ(mem_read8(0xA000, 3), c.expected) << int(c.compare) << " " << int(c.dont_care);
    }
}

TEST_F(Vga, MapMaskLimitsWriteModeZero)
{
    fill_planes(9, 0x11, 0x22, 0x33, 0x44);
    map_mask(0x05);
    mem_write8(0xA000, 9, 0xAA);
    EXPECT_EQ(plane_byte(0, 9), 0xAA);
    EXPECT_EQ(plane_byte(1, 9), 0x22);
    EXPECT_EQ(plane_byte(2, 9), 0xAA);
    EXPECT_EQ(plane_byte(3, 9), 0x44);
}

TEST_F(Vga, FunctionsCombineWithTheLatches)
{
    struct {
        // Bits 3-4 choose replace, AND, OR or XOR with the latch and bits 0-2 rotate the data.
        // With 0xF0 latched, 0x3C gives 0x3C, 0x30, 0xFC and 0xCC.
        std::uint8_t function, data, expected;
    } cases[] = {
        {0x00, 0x3C, 0x3C}, {0x08, 0x3C, 0x30}, {0x10, 0x3C, 0xFC},
        {0x18, 0x3C, 0xCC}, {0x04, 0x0F, 0xF0},  // rotate right by 4, replace
    };
    for (const auto& c : cases) {
        fill_planes(20, 0xF0, 0xF0, 0xF0, 0xF0);
        gc(3, c.function);
        mem_read8(0xA000, 20);
        mem_write8(0xA000, 20, c.data);
        // The next round's fill_planes needs plain replacing writes; a function or rotation left
        // on would alter the fill.
        gc(3, 0);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(plane_byte(p, 20), c.expected) << int(c.function);
    }
}

TEST_F(Vga, BitMaskKeepsLatchedBits)
{
    fill_planes(30, 0x0F, 0x0F, 0x0F, 0x0F);
    gc(8, 0xC0);
    mem_read8(0xA000, 30);
    mem_write8(0xA000, 30, 0xFF);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(plane_byte(p, 30), 0xCF);
}

TEST_F(Vga, WriteModeOneCopiesTheLatches)
{
    fill_planes(40, 0x12, 0x34, 0x56, 0x78);
    gc(5, 1);
    mem_read8(0xA000, 40);
    mem_write8(0xA000, 41, 0x00);
    gc(5, 0);
    const std::uint8_t expected[4] = {0x12, 0x34, 0x56, 0x78};
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(plane_byte(p, 41), expected[p]);
}

TEST_F(Vga, WriteModeThreeMasksTheSetResetColour)
{
    fill_planes(50, 0x00, 0x00, 0x00, 0x00);
    gc(5, 3);
    gc(0, 0x09);  // colour 1001b
    mem_read8(0xA000, 50);
    // Colour 1001b goes to planes 0 and 3 where the mask has ones; elsewhere the latched zeros
    // stay.
    mem_write8(0xA000, 50, 0x3C);  // the data is the bit mask
    EXPECT_EQ(plane_byte(0, 50), 0x3C);
    EXPECT_EQ(plane_byte(1, 50), 0x00);
    EXPECT_EQ(plane_byte(2, 50), 0x00);
    EXPECT_EQ(plane_byte(3, 50), 0x3C);
}

TEST_F(Vga, RewritingTheSameBytesChangesNoPicture)
{
    int frames = 0;
    host_set_frame_hook([&frames](const host_frame&) { ++frames; });
    host_present();
    const int settled = frames;
    auto write_and_present = [](std::uint8_t value) {
        gc(5, 2);
        gc(8, 0xFF);
        mem_read8(0xA000, 100);
        mem_write8(0xA000, 100, value);
        host_present();
    };
    write_and_present(0x0C);
    EXPECT_EQ(frames, settled + 1);
    write_and_present(0x0C);  // the same colour again: nothing to show
    EXPECT_EQ(frames, settled + 1);
    write_and_present(0x03);
    EXPECT_EQ(frames, settled + 2);
    // The hook holds a reference to the local counter and must be gone before the test returns.
    host_set_frame_hook(nullptr);
}

TEST_F(Vga, BlockCopyMatchesByteWrites)
{
    const std::uint8_t row[6] = {1, 2, 3, 250, 0, 7};
    map_mask(0x04);
    mem_copy_to(0xA000, 100, row, 6);
    // 250 is 0xFA, the one value in the row with high bits set, so it shows the mask at work: only
    // 0x0A arrives.
    gc(8, 0x0F);  // not a plain store: byte by byte
    mem_copy_to(0xA000, 200, row, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(plane_byte(2, static_cast<std::uint16_t>(100 + i)), row[i]);
        EXPECT_EQ(plane_byte(1, static_cast<std::uint16_t>(100 + i)), 0);
        EXPECT_EQ(plane_byte(2, static_cast<std::uint16_t>(200 + i)), row[i] & 0x0F);
    }
}

TEST_F(Vga, PaletteAndDacChangeTheScannedColour)
{
    fill_planes(0, 0x80, 0x00, 0x00, 0x00);  // pixel (0,0) colour 1
    EXPECT_EQ(rgb_at(scan(), 0, 0), standard_colours[1]);
    bios_set_palette_register(1, 0x3F);  // colour 1 shows DAC 63 (white)
    EXPECT_EQ(rgb_at(scan(), 0, 0), 0xFFFFFFu);
    port_out8(0x3C8, 63);
    port_out8(0x3C9, 63);
    port_out8(0x3C9, 0);
    // DAC levels run from 0 to 63, so 21 is a third of full scale: 0x55.
    port_out8(0x3C9, 21);
    EXPECT_EQ(rgb_at(scan(), 0, 0), 0xFF0055u);
    port_in8(0x3DA);  // reset the flip-flop, then index 1, value 2
    // Port 0x3C0 takes index and data in turn. Bit 20h added to index 1 leaves the palette
    // connected to the display; without it the screen would blank.
    port_out8(0x3C0, 0x21);
    port_out8(0x3C0, 0x02);
    EXPECT_EQ(rgb_at(scan(), 0, 0), standard_colours[2]);
}

TEST_F(Vga, ModeTenPageOneShownThroughTheStartAddress)
{
    bios_set_video_mode(0x10);
    mem_write8(0xA000, 0, 0x80);   // page 0: pixel (0,0) white
    // Page 1 starts 0x8000 bytes in, hence segment 0xA800 and a start address high byte of 0x80.
    // Offset 80 is the second row, and 0x40 its second pixel.
    mem_write8(0xA800, 80, 0x40);  // page 1: pixel (1,1) white
    host_frame f = scan();
    EXPECT_EQ(f.width, 640);
    EXPECT_EQ(f.height, 350);
    EXPECT_EQ(rgb_at(f, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(f, 1, 1), 0u);
    bios_select_page(1);
    port_out8(0x3D4, 0x0C);
    EXPECT_EQ(port_in8(0x3D5), 0x80);
    f = scan();
    EXPECT_EQ(rgb_at(f, 0, 0), 0u);
    EXPECT_EQ(rgb_at(f, 1, 1), 0xFFFFFFu);
}

// Rows of the two-colour adapters, from their memory maps.
struct bank_case {
    std::uint16_t segment, offset;
    int y;
};

// Sets one byte of each case alone and checks that exactly its row lights up
// in pixel column x.
template <std::size_t n>
void expect_rows(const bank_case (&cases)[n], std::uint8_t byte, int x, int height)
{
    for (const auto& c : cases) {
        mem_write8(c.segment, c.offset, byte);
        const host_frame f = scan();
        // A wrong height ends the check here, before the loop could read pixels outside the frame.
        ASSERT_EQ(f.height, height);
        for (int y = 0; y < height; ++y)
            EXPECT_EQ(rgb_at(f, x, y) != 0, y == c.y) << c.offset << " row " << y;
        mem_write8(c.segment, c.offset, 0);
    }
}

TEST_F(PcTest, CgaBanks)
{
    start(options("cga"));
    bios_set_video_mode(0x06);
    // Even rows lie in the first bank and odd rows 0x2000 higher, 80 bytes a row: row 199 is 99
    // rows into the second bank.
    const bank_case cases[] = {
        {0xB800, 0x0000, 0}, {0xB800, 0x2000, 1}, {0xB800, 80, 2}, {0xB800, 0x2000 + 99 * 80, 199}};
    expect_rows(cases, 0x80, 0, 200);
    EXPECT_EQ(mem_read8(0xA000, 0), 0xFF);  // no EGA memory on a CGA
}

TEST_F(PcTest, HerculesBanks)
{
    start(options("hercules"));
    // This port has to permit graphics and the second page before the mode port can turn them on.
    port_out8(0x3BF, 0x03);
    port_out8(0x3B8, 0x0A);  // graphics, video on, page 0
    // Four banks 0x2000 apart take the rows in turn, 90 bytes each: 347 = 4 * 86 + 3, hence bank 3
    // at 0x6000 and 86 * 90 within it.
    const bank_case cases[] = {{0xB000, 0, 0},
                               {0xB000, 0x2000, 1},
                               {0xB000, 90, 4},
                               {0xB000, 0x2000 + 90, 5},
                               {0xB000, 0x6000 + 86 * 90, 347}};
    expect_rows(cases, 0x01, 7, 348);
    mem_write8(0xB800, 0, 0x80);  // page 1
    EXPECT_EQ(rgb_at(scan(), 0, 0), 0u);
    // Bit 80h added to the earlier 0x0A shows the page at 0xB800.
    port_out8(0x3B8, 0x8A);
    EXPECT_NE(rgb_at(scan(), 0, 0), 0u);
}

}  // namespace

namespace {

TEST_F(PcTest, MonochromeMonitorShowsBrightness)
{
    host_options o = options("vga");
    o.mono = true;
    start(o);
    bios_set_video_mode(0x12);
    fill_planes(0, 0x80, 0x80, 0x00, 0x00);  // colour 3, cyan 00AAAA
    // Green weighs 59 and blue 11 out of 100; red, with weight 30, is zero in cyan. The 50 rounds
    // to nearest, and the result is 119, 0x77.
    const std::uint32_t grey = (59 * 0xAA + 11 * 0xAA + 50) / 100;
    EXPECT_EQ(rgb_at(scan(), 0, 0), grey << 16 | grey << 8 | grey);
}

}  // namespace
