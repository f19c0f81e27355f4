// Key words of the keyboard BIOS and console input over the key buffer.
#include <gtest/gtest.h>

#include "platform/pc/keyboard.h"
#include "platform/pc/timer.h"
#include "platform/tests/pc_support.h"

namespace {

using namespace pc_test;

constexpr std::uint8_t S = HOST_MOD_SHIFT, C = HOST_MOD_CTRL, A = HOST_MOD_ALT;

TEST(KeyWords, StandardPcCodes)
{
    // scan, modifiers, key word (scan << 8 | character) from the PC keyboard tables.
    struct {
        std::uint8_t scan, mods;
        std::uint16_t word;
    } cases[] = {
        {0x3B, 0, 0x3B00},      // F1
        {0x3B, S, 0x5400},      // Shift-F1
        {0x3D, A, 0x6A00},      // Alt-F3
        {0x44, C, 0x6700},      // Ctrl-F10
        {0x57, 0, 0x8500},      // F11
        {0x58, A, 0x8C00},      // Alt-F12
        {0x48, C, 0x8D00},      // Ctrl-Up
        {0x50, C, 0x9100},      // Ctrl-Down
        {0x4B, C, 0x7300},      // Ctrl-Left
        {0x4D, A, 0x9D00},      // Alt-Right
        {0x49, C, 0x8400},      // Ctrl-PgUp
        {0x47, C, 0x7700},      // Ctrl-Home
        {0x0F, S, 0x0F00},      // Shift-Tab
        {0x0F, 0, 0x0F09},      // Tab
        {0x19, C, 0x1910},      // Ctrl-P: character 16
        {0x2E, C, 0x2E03},      // Ctrl-C
        {0x1E, A, 0x1E00},      // Alt-A
        {0x02, A, 0x7800},      // Alt-1
        {0x01, 0, 0x011B},      // Esc
        {0x1C, 0, 0x1C0D},      // Enter
        {0x1C, C, 0x1C0A},      // Ctrl-Enter
        {0x0E, 0, 0x0E08},      // Backspace
        {0x19, C | S, 0x1910},  // Ctrl wins over Shift
        {0x04, C, 0x0000},      // Ctrl-3 has no code
        {0x5A, 0, 0x0000},      // no such key
    };
    for (const auto& c : cases)
        EXPECT_EQ(kbd_key_word(c.scan, c.mods), c.word)
            << std::hex << int(c.scan) << " mods " << int(c.mods);
}

TEST(KeyWords, TypedText)
{
    struct {
        std::uint8_t ch;
        bool caps;
        std::uint16_t word;
    } cases[] = {
        {'a', false, 0x1E61}, {'A', false, 0x1E41}, {'a', true, 0x1E41},  {'A', true, 0x1E61},
        {'1', true, 0x0231},  {'!', false, 0x0221}, {' ', false, 0x3920}, {'~', false, 0x297E},
        {130, false, 0x0082},                        // code page 437, no US key
        {251, false, 0x00FB}, {252, false, 0x0000},  // 252-255 never reach the program
        {255, false, 0x0000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kbd_text_word(c.ch, c.caps), c.word) << int(c.ch);
}

TEST_F(PcTest, ConsoleInputGivesZeroThenTheScanCode)
{
    start(options(), "10 key f1\n20 key ctrl+p\n30 text Ab\n40 key shift+tab\n");
    EXPECT_EQ(kbhit(), 0);
    const int expected[] = {0, 0x3B, 16, 'A', 'b', 0, 0x0F};
    for (int e : expected)
        EXPECT_EQ(getch(), e);
}

TEST_F(PcTest, BiosReadsTheSameBuffer)
{
    start(options(), "10 key alt+f3\n10 key f11\n10 text z\n");
    pit_delay_ms(20);
    std::uint16_t word = 0;
    ASSERT_TRUE(kbd_peek_enhanced(word));
    EXPECT_EQ(word, 0x6A00);
    EXPECT_EQ(kbd_read_enhanced(), 0x6A00);
    ASSERT_TRUE(kbd_peek(word));
    EXPECT_EQ(word, 0x8500);
    EXPECT_EQ(kbd_read(), 0x8500);
    EXPECT_EQ(kbhit(), 1);
    EXPECT_EQ(getch(), 'z');
    EXPECT_FALSE(kbd_peek(word));
}

TEST_F(PcTest, CapsLockIsTheMachinesOwn)
{
    start(options(), "10 text q\n");
    kbd_set_caps_lock(true);
    EXPECT_EQ(getch(), 'Q');
    EXPECT_EQ(kbd_shift_flags() & KBD_CAPS_LOCK, KBD_CAPS_LOCK);
}

TEST_F(PcTest, ShiftStateFollowsTheModifiers)
{
    // Read after the key: the state it was typed with, held or not by now.
    start(options(), "10 key ctrl+up\n20 key shift+f2\n30 key f3\n");
    EXPECT_EQ(kbd_read(), 0x8D00);
    EXPECT_EQ(kbd_shift_flags() & (KBD_CTRL | KBD_ALT | KBD_LEFT_SHIFT), KBD_CTRL);
    EXPECT_EQ(kbd_read(), 0x5500);
    EXPECT_EQ(kbd_shift_flags() & (KBD_CTRL | KBD_ALT | KBD_LEFT_SHIFT), KBD_LEFT_SHIFT);
    EXPECT_EQ(kbd_read(), 0x3D00);
    EXPECT_EQ(kbd_shift_flags() & (KBD_CTRL | KBD_ALT | KBD_LEFT_SHIFT), 0);
}

TEST_F(PcTest, FullBufferDropsFurtherKeys)
{
    std::string script;
    for (int i = 0; i < 20; ++i)
        script += "10 key f1\n";
    script += "10 key f2\n";
    start(options(), script);
    pit_delay_ms(20);
    int keys = 0;
    std::uint16_t word = 0;
    while (kbd_peek(word)) {
        EXPECT_EQ(kbd_read(), 0x3B00);
        ++keys;
    }
    EXPECT_EQ(keys, 15);
}

}  // namespace
