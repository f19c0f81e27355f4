// Keyboard BIOS (interrupt 16h) and the C run time's console input on one
// key buffer of 15 keys (when it is full, further keys are dropped, as the
// BIOS does). A key word is scan code << 8 | character; extended keys have
// character 0. Every call pumps the host, so a poll loop sees new keys; a
// look that finds none lets the host idle.
#pragma once

#include <cstdint>

std::uint16_t kbd_read();                    // AH=00h: wait for a key, remove it
bool kbd_peek(std::uint16_t& key);           // AH=01h: next key without removing it
std::uint8_t kbd_shift_flags();              // AH=02h: shift state (see below)
std::uint16_t kbd_read_enhanced();           // AH=10h: as 00h, also F11/F12
bool kbd_peek_enhanced(std::uint16_t& key);  // AH=11h

// Shift state bits (BIOS data area 40h:17h).
enum : std::uint8_t {
    KBD_RIGHT_SHIFT = 0x01,
    KBD_LEFT_SHIFT = 0x02,
    KBD_CTRL = 0x04,
    KBD_ALT = 0x08,
    KBD_SCROLL_LOCK = 0x10,
    KBD_NUM_LOCK = 0x20,
    KBD_CAPS_LOCK = 0x40,
    KBD_INSERT = 0x80,
};

// Caps Lock in the BIOS data area: the emulated BIOS keeps its own, the
// host's is never touched.
bool kbd_caps_lock();
void kbd_set_caps_lock(bool on);

// The BIOS key word for a key the host reports: set-1 scan code with the
// HOST_MOD_* held, and for typed text the character (0 when neither gives a
// key). Caps Lock turns letters of text to the other case, as the BIOS does.
std::uint16_t kbd_key_word(std::uint8_t scan, std::uint8_t mods);
std::uint16_t kbd_text_word(std::uint8_t character, bool caps_lock);

// C run time (conio): a key waiting? Read one without echo: extended keys
// come as 0 and then their scan code.
int kbhit();
int getch();
