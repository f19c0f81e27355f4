// Keyboard BIOS: the key words of the standard PC keyboard for every plain,
// Shift, Ctrl and Alt form, the key buffer, and console input over it.
#include "platform/pc/keyboard.h"

#include "platform/pc/machine.h"

namespace {

using namespace pc;

// One key: its words plain, with Shift, with Ctrl, with Alt (0: no code).
struct key_forms {
    std::uint8_t scan;
    // The low byte is the character, the high byte the key's code: 1E61h is key 1Eh with 'a'. The
    // high byte need not equal scan; plain F11 has scan 57h but the word 8500h.
    std::uint16_t plain, shift, ctrl, alt;
};

// clang-format off
constexpr key_forms key_table[] = {
    {0x01, 0x011B, 0x011B, 0x011B, 0x0100},   // Esc
    {0x02, 0x0231, 0x0221, 0x0000, 0x7800},   // 1 !
    {0x03, 0x0332, 0x0340, 0x0300, 0x7900},   // 2 @
    {0x04, 0x0433, 0x0423, 0x0000, 0x7A00},   // 3 #
    {0x05, 0x0534, 0x0524, 0x0000, 0x7B00},   // 4 $
    {0x06, 0x0635, 0x0625, 0x0000, 0x7C00},   // 5 %
    {0x07, 0x0736, 0x075E, 0x071E, 0x7D00},   // 6 ^
    {0x08, 0x0837, 0x0826, 0x0000, 0x7E00},   // 7 &
    {0x09, 0x0938, 0x092A, 0x0000, 0x7F00},   // 8 *
    {0x0A, 0x0A39, 0x0A28, 0x0000, 0x8000},   // 9 (
    {0x0B, 0x0B30, 0x0B29, 0x0000, 0x8100},   // 0 )
    {0x0C, 0x0C2D, 0x0C5F, 0x0C1F, 0x8200},   // - _
    {0x0D, 0x0D3D, 0x0D2B, 0x0000, 0x8300},   // = +
    {0x0E, 0x0E08, 0x0E08, 0x0E7F, 0x0E00},   // Backspace
    {0x0F, 0x0F09, 0x0F00, 0x9400, 0xA500},   // Tab
    {0x10, 0x1071, 0x1051, 0x1011, 0x1000},   // q
    {0x11, 0x1177, 0x1157, 0x1117, 0x1100},   // w
    {0x12, 0x1265, 0x1245, 0x1205, 0x1200},   // e
    {0x13, 0x1372, 0x1352, 0x1312, 0x1300},   // r
    {0x14, 0x1474, 0x1454, 0x1414, 0x1400},   // t
    {0x15, 0x1579, 0x1559, 0x1519, 0x1500},   // y
    {0x16, 0x1675, 0x1655, 0x1615, 0x1600},   // u
    {0x17, 0x1769, 0x1749, 0x1709, 0x1700},   // i
    {0x18, 0x186F, 0x184F, 0x180F, 0x1800},   // o
    {0x19, 0x1970, 0x1950, 0x1910, 0x1900},   // p
    {0x1A, 0x1A5B, 0x1A7B, 0x1A1B, 0x1A00},   // [ {
    {0x1B, 0x1B5D, 0x1B7D, 0x1B1D, 0x1B00},   // ] }
    {0x1C, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},   // Enter
    {0x1E, 0x1E61, 0x1E41, 0x1E01, 0x1E00},   // a
    {0x1F, 0x1F73, 0x1F53, 0x1F13, 0x1F00},   // s
    {0x20, 0x2064, 0x2044, 0x2004, 0x2000},   // d
    {0x21, 0x2166, 0x2146, 0x2106, 0x2100},   // f
    {0x22, 0x2267, 0x2247, 0x2207, 0x2200},   // g
    {0x23, 0x2368, 0x2348, 0x2308, 0x2300},   // h
    {0x24, 0x246A, 0x244A, 0x240A, 0x2400},   // j
    {0x25, 0x256B, 0x254B, 0x250B, 0x2500},   // k
    {0x26, 0x266C, 0x264C, 0x260C, 0x2600},   // l
    {0x27, 0x273B, 0x273A, 0x0000, 0x2700},   // ; :
    {0x28, 0x2827, 0x2822, 0x0000, 0x2800},   // ' "
    {0x29, 0x2960, 0x297E, 0x0000, 0x2900},   // ` ~
    {0x2B, 0x2B5C, 0x2B7C, 0x2B1C, 0x2B00},   // \ |
    {0x2C, 0x2C7A, 0x2C5A, 0x2C1A, 0x2C00},   // z
    {0x2D, 0x2D78, 0x2D58, 0x2D18, 0x2D00},   // x
    {0x2E, 0x2E63, 0x2E43, 0x2E03, 0x2E00},   // c
    {0x2F, 0x2F76, 0x2F56, 0x2F16, 0x2F00},   // v
    {0x30, 0x3062, 0x3042, 0x3002, 0x3000},   // b
    {0x31, 0x316E, 0x314E, 0x310E, 0x3100},   // n
    {0x32, 0x326D, 0x324D, 0x320D, 0x3200},   // m
    {0x33, 0x332C, 0x333C, 0x0000, 0x3300},   // , <
    {0x34, 0x342E, 0x343E, 0x0000, 0x3400},   // . >
    {0x35, 0x352F, 0x353F, 0x0000, 0x3500},   // / ?
    {0x37, 0x372A, 0x372A, 0x9600, 0x3700},   // keypad *
    {0x39, 0x3920, 0x3920, 0x3920, 0x3920},   // Space
    {0x3B, 0x3B00, 0x5400, 0x5E00, 0x6800},   // F1
    {0x3C, 0x3C00, 0x5500, 0x5F00, 0x6900},   // F2
    {0x3D, 0x3D00, 0x5600, 0x6000, 0x6A00},   // F3
    {0x3E, 0x3E00, 0x5700, 0x6100, 0x6B00},   // F4
    {0x3F, 0x3F00, 0x5800, 0x6200, 0x6C00},   // F5
    {0x40, 0x4000, 0x5900, 0x6300, 0x6D00},   // F6
    {0x41, 0x4100, 0x5A00, 0x6400, 0x6E00},   // F7
    {0x42, 0x4200, 0x5B00, 0x6500, 0x6F00},   // F8
    {0x43, 0x4300, 0x5C00, 0x6600, 0x7000},   // F9
    {0x44, 0x4400, 0x5D00, 0x6700, 0x7100},   // F10
    {0x47, 0x4700, 0x4700, 0x7700, 0x9700},   // Home
    {0x48, 0x4800, 0x4800, 0x8D00, 0x9800},   // Up
    {0x49, 0x4900, 0x4900, 0x8400, 0x9900},   // PgUp
    {0x4A, 0x4A2D, 0x4A2D, 0x8E00, 0x4A00},   // keypad -
    {0x4B, 0x4B00, 0x4B00, 0x7300, 0x9B00},   // Left
    {0x4C, 0x4C00, 0x4C00, 0x8F00, 0x0000},   // keypad 5
    {0x4D, 0x4D00, 0x4D00, 0x7400, 0x9D00},   // Right
    {0x4E, 0x4E2B, 0x4E2B, 0x9000, 0x4E00},   // keypad +
    {0x4F, 0x4F00, 0x4F00, 0x7500, 0x9F00},   // End
    {0x50, 0x5000, 0x5000, 0x9100, 0xA000},   // Down
    {0x51, 0x5100, 0x5100, 0x7600, 0xA100},   // PgDn
    {0x52, 0x5200, 0x5200, 0x9200, 0xA200},   // Ins
    {0x53, 0x5300, 0x5300, 0x9300, 0xA300},   // Del
    {0x57, 0x8500, 0x8700, 0x8900, 0x8B00},   // F11
    {0x58, 0x8600, 0x8800, 0x8A00, 0x8C00},   // F12
};
// clang-format on

const key_forms* find_key(std::uint8_t scan)
{
    // A scan code without a row gives null, which kbd_key_word turns into 0.
    for (const key_forms& k : key_table)
        if (k.scan == scan)
            return &k;
    return nullptr;
}

// Non-enhanced reads give 00h instead of E0h for the grey keys.
std::uint16_t standard_form(std::uint16_t word)
{
    // 48E0h becomes 4800h; the high byte is kept, so the key can still be told.
    return (word & 0xFF) == 0xE0 ? static_cast<std::uint16_t>(word & 0xFF00) : word;
}

// Takes the next key, with or without waiting; false when none.
bool take_key(bool wait, bool remove, std::uint16_t& word, bool console = false)
{
    // All reads and peeks come through here. With remove false the key stays in the buffer and
    // word is only a copy; word is left untouched when the answer is false.
    machine& m = the();
    for (;;) {
        // Each look at the buffer follows a poll. Breaks are delivered there too, so a waiting
        // read can end the program instead of returning.
        poll(console);
        if (!m.kbd.keys.empty()) {
            word = m.kbd.keys.front();
            if (remove) {
                // Keeps the Shift, Ctrl and Alt state the key was pushed with, for
                // kbd_shift_flags. keys and key_shift run in step, so both must lose their front
                // entry together.
                m.kbd.read_shift = m.kbd.key_shift.front();
                m.kbd.read_shift_valid = true;
                m.kbd.keys.pop_front();
                m.kbd.key_shift.pop_front();
            }
            return true;
        }
        // Idles after a failed peek as well, so a program that loops on kbhit also passes through
        // the host's idle call.
        host_idle();
        if (!wait)
            return false;
    }
}

// DOS-style character input: an extended key gives 0, then its scan code.
int read_console_char(bool console)
{
    machine& m = the();
    // The second half of an extended key comes first, without a poll or a look at the buffer. -1
    // means that none is owed, as 0 could be a real code.
    if (m.kbd.pending_scan >= 0) {
        const int scan = m.kbd.pending_scan;
        m.kbd.pending_scan = -1;
        return scan;
    }
    std::uint16_t word = 0;
    // A waiting call returns only with a key, so its answer needs no test.
    take_key(true, true, word, console);
    const std::uint8_t ch = word & 0xFF;
    // F1 is 3B00h: this call gives 0 and the next 3Bh. E0h marks an extended key only when the
    // high byte is set; the word 00E0h is character 224 and is returned as it is.
    if (ch == 0 || (ch == 0xE0 && (word >> 8) != 0)) {
        m.kbd.pending_scan = word >> 8;
        return 0;
    }
    return ch;
}

}  // namespace

namespace pc {

bool kbd_push(std::uint16_t word)
{
    key_buffer& k = the().kbd;
    // A refused key leaves both queues as they were, and the caller learns of it from false.
    if (k.keys.size() >= key_buffer::capacity)
        return false;  // full: the BIOS drops it
    k.keys.push_back(word);
    // Only the held keys are stored with the word; Caps Lock and the other flags are left out.
    k.key_shift.push_back(k.shift & (KBD_LEFT_SHIFT | KBD_RIGHT_SHIFT | KBD_CTRL | KBD_ALT));
    return true;
}

int console_read_char(bool check_break) { return read_console_char(check_break); }

}  // namespace pc

// Gives the buffer word of a key with its modifiers, or 0 when the table has no row or no code for
// the combination, as for Ctrl with 1.
std::uint16_t kbd_key_word(std::uint8_t scan, std::uint8_t mods)
{
    const key_forms* k = find_key(scan);
    if (!k)
        return 0;
    // Alt goes before Ctrl and Ctrl before Shift: Ctrl and Shift with the A key give 1E01h, the
    // same as Ctrl alone.
    if (mods & HOST_MOD_ALT)
        return k->alt;
    if (mods & HOST_MOD_CTRL)
        return k->ctrl;
    if (mods & HOST_MOD_SHIFT)
        return k->shift;
    return k->plain;
}

// Works back from a typed character to the word a key press would have put in the buffer, so
// programs that look at the scan code see a likely key. 0 means the character is not taken.
std::uint16_t kbd_text_word(std::uint8_t character, bool caps_lock)
{
    if (character >= 252)
        return 0;
    // These characters have no key in the table, so the word carries scan code 0.
    if (character >= 128)
        return character;
    // Control characters and Del are refused here; the table has words for them under their keys.
    if (character < 32 || character == 127)
        return 0;
    // Swaps the case of ASCII letters before the search, so 'a' with Caps Lock gives 1E41h, the
    // word of a capital A.
    if (caps_lock) {
        if (character >= 'a' && character <= 'z')
            character = static_cast<std::uint8_t>(character - 32);
        else if (character >= 'A' && character <= 'Z')
            character = static_cast<std::uint8_t>(character + 32);
    }
    // The keypad rows for *, - and + are passed over, so these characters get the words of the
    // main keys: 092Ah, 0C2Dh and 0D2Bh.
    for (const key_forms& k : key_table) {
        if ((k.plain & 0xFF) == character && k.scan != 0x37 && k.scan != 0x4A && k.scan != 0x4E)
            return k.plain;
        if ((k.shift & 0xFF) == character && k.scan != 0x37 && k.scan != 0x4A && k.scan != 0x4E)
            return k.shift;
    }
    return character;
}

std::uint16_t kbd_read()
{
    // Reads the buffer directly and ignores pending_scan, so a half-read extended key still waits
    // for the next getch.
    std::uint16_t word = 0;
    take_key(true, true, word);
    return standard_form(word);
}

bool kbd_peek(std::uint16_t& key)
{
    std::uint16_t word = 0;
    // key is written only when there is one.
    if (!take_key(false, false, word))
        return false;
    key = standard_form(word);
    return true;
}

std::uint16_t kbd_read_enhanced()
{
    std::uint16_t word = 0;
    take_key(true, true, word);
    // The word goes back unchanged, so the E0h of a grey key is still visible, unlike in kbd_read.
    return word;
}

bool kbd_peek_enhanced(std::uint16_t& key) { return take_key(false, false, key); }

std::uint8_t kbd_shift_flags()
{
    // Brings the state up to date before it is read.
    poll();
    const key_buffer& k = the().kbd;
    // Adds the modifiers stored with the last key read. A Shift let go between the key press and
    // this call therefore still shows, and a program that reads a key and then asks for the flags
    // gets a matching pair.
    return static_cast<std::uint8_t>(k.shift | (k.read_shift_valid ? k.read_shift : 0));
}

// Does not poll, so this is the state as of the last poll or kbd_set_caps_lock.
bool kbd_caps_lock() { return (the().kbd.shift & KBD_CAPS_LOCK) != 0; }

void kbd_set_caps_lock(bool on)
{
    std::uint8_t& s = the().kbd.shift;
    // Changes the one bit only; held keys and other flags stay.
    s = on ? (s | KBD_CAPS_LOCK) : (s & ~KBD_CAPS_LOCK);
}

int kbhit()
{
    // The owed half of an extended key counts as a key. Otherwise a program that tests kbhit
    // before each getch could leave the code behind and take it for the next key's character.
    if (the().kbd.pending_scan >= 0)
        return 1;
    std::uint16_t word = 0;
    return take_key(false, false, word) ? 1 : 0;
}

// Differs from dos_read_char only in the flag passed on to poll; both share pending_scan, so
// either can fetch the second half of a key the other began.
int getch() { return read_console_char(false); }
