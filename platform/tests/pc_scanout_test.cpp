// Change tracking of the emulated display: what a program draws makes a
// frame due (that paces it), but only bytes that change what is shown make
// the host scan out and present, and then only the rows they changed. A frame
// scanned out row by row must equal a whole scan-out, pixel for pixel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/pc/memory.h"
#include "platform/pc/mouse.h"
#include "platform/pc/ports.h"
#include "platform/pc/video_bios.h"
#include "platform/tests/pc_support.h"

namespace {

using namespace pc_test;

struct seen_frame {
    bool all_changed;
    std::vector<host_rect> changed;
};

class PcScanout : public PcTest {
protected:
    void SetUp() override
    {
        start(options());
        host_set_frame_hook([this](const host_frame& f) {
            frames.push_back({f.all_changed, f.changed});
        });
        bios_set_video_mode(0x12);
        present();
    }
    void TearDown() override
    {
        host_set_frame_hook(nullptr);
        PcTest::TearDown();
    }
    // One frame slot; the frame it showed (none when nothing was drawn).
    const seen_frame* present()
    {
        frames.clear();
        host_present();
        return frames.empty() ? nullptr : &frames.back();
    }
    std::vector<seen_frame> frames;
};

void expect_same_picture(const host_frame& a, const host_frame& b)
{
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    EXPECT_EQ(a.pixels, b.pixels);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(a.palette[i], b.palette[i]) << i;
}

void plain_store(std::uint16_t offset, std::uint8_t value)
{
    mem_copy_to(0xA000, offset, &value, 1);
}

TEST_F(PcScanout, WritesThatLeaveThePictureAsItWasShowNothing)
{
    std::vector<std::uint8_t> row(80, 0x5A);
    mem_copy_to(0xA000, 80 * 100, row.data(), row.size());
    ASSERT_NE(present(), nullptr);
    const host_frame before = host_last_frame();
    // The same bytes again, a write mode 2 store of the colours already there,
    // a palette register and a DAC colour set to what they hold, register
    // set-up for reads, a hidden pointer moved: none changes the picture.
    const std::vector<std::function<void()>> same = {
        [&] { mem_copy_to(0xA000, 80 * 100, row.data(), row.size()); },
        [] {
            port_out16(0x3CE, 0x0205);  // write mode 2: colour 0 where every plane is 0
            mem_read8(0xA000, 80 * 200);
            mem_write8(0xA000, 80 * 200, 0x00);
            port_out16(0x3CE, 0x0005);
        },
        [] {
            port_in8(0x3DA);
            port_out8(0x3C0, 0x03);
            port_out8(0x3C0, 0x03);  // palette register 3 already holds 3
        },
        [] {
            port_out8(0x3C7, 0);
            const std::uint8_t r = port_in8(0x3C9), g = port_in8(0x3C9), b = port_in8(0x3C9);
            port_out8(0x3C8, 0);
            port_out8(0x3C9, r);
            port_out8(0x3C9, g);
            port_out8(0x3C9, b);
        },
        [] { mouse_set_position(10, 10); },  // the pointer is hidden
    };
    for (std::size_t i = 0; i < same.size(); ++i) {
        SCOPED_TRACE(i);
        present();
        same[i]();
        // Drawing may make a frame due (that paces the program), but one
        // that changed nothing.
        if (const seen_frame* f = present()) {
            EXPECT_FALSE(f->all_changed);
            EXPECT_TRUE(f->changed.empty());
        }
        expect_same_picture(host_last_frame(), before);
    }
}

TEST_F(PcScanout, ChangedRowsAloneAreScannedAndMatchAWholeScanout)
{
    struct change {
        const char* name;
        std::function<void()> draw;
        int top, bottom;  // rows that must be reported changed
    };
    const std::vector<change> changes = {
        {"one byte", [] { plain_store(80 * 123 + 7, 0xFF); }, 123, 124},
        {"two rows apart",
         [] {
             plain_store(80 * 10, 0x81);
             plain_store(80 * 20 + 79, 0x18);
         },
         10, 21},
        {"a pixel through the bit mask",
         [] {
             port_out16(0x3CE, 0x0205);
             port_out16(0x3CE, 0x1008);
             mem_read8(0xA000, 80 * 479 + 40);
             mem_write8(0xA000, 80 * 479 + 40, 0x0C);
             port_out16(0x3CE, 0xFF08);
             port_out16(0x3CE, 0x0005);
         },
         479, 480},
        {"the pointer shown",
         [] {
             mouse_set_position(320, 240);
             mouse_show();
         },
         240, 256},
        {"the pointer moved", [] { mouse_set_position(100, 50); }, 50, 256},
    };
    for (const change& c : changes) {
        SCOPED_TRACE(c.name);
        present();
        c.draw();
        const seen_frame* f = present();
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->all_changed);
        ASSERT_EQ(f->changed.size(), 1u);
        EXPECT_EQ(f->changed[0].x, 0);
        EXPECT_EQ(f->changed[0].width, 640);
        EXPECT_EQ(f->changed[0].y, c.top);
        EXPECT_EQ(f->changed[0].y + f->changed[0].height, c.bottom);
        expect_same_picture(host_last_frame(), scan());
    }
}

TEST_F(PcScanout, PaletteAndHiddenPagesAsTheyAffectThePicture)
{
    // A new DAC colour changes every pixel drawn in it.
    port_out8(0x3C8, 7);
    for (int c = 0; c < 3; ++c)
        port_out8(0x3C9, 0x3F);
    const seen_frame* f = present();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->all_changed);
    expect_same_picture(host_last_frame(), scan());
    // Mode 10h: drawing on the page not shown changes nothing until it is.
    bios_set_video_mode(0x10);
    present();
    plain_store(0x8000 + 80 * 5, 0xFF);
    f = present();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->all_changed);
    EXPECT_TRUE(f->changed.empty());
    bios_select_page(1);
    f = present();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->all_changed);
    expect_same_picture(host_last_frame(), scan());
    EXPECT_EQ(host_last_frame().pixels[5 * 640], 0x3F);  // colour 15 through its register
}

TEST_F(PcScanout, NothingDrawnNoFrame)
{
    plain_store(0, 0x01);
    present();
    EXPECT_EQ(present(), nullptr);
    EXPECT_EQ(present(), nullptr);
}

}  // namespace
