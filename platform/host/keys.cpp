/*
 * Looks up keys by name and turns Unicode text into code page 437 bytes, both from constant
 * tables. A name lookup and a text conversion do not depend on each other: by_name searches the
 * key table, while cp437_from_utf8 decodes a string and hands each code point to
 * cp437_from_unicode. Nothing here keeps state between calls, so the order of calls does not
 * matter. A missing key or character comes back as nullopt, whereas broken UTF-8 makes the whole
 * conversion return false.
 */
#include "platform/host/keys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace host_keys {
namespace {

// One row of the key table. The name must be in lower case, because by_name lowers what it is
// given before comparing; a row with a capital in it could not be found.
struct named_key {
    const char* name;
    // Scan codes are not unique across rows: "home" and "kp7" both have 0x47, and only the keypad
    // flag tells them apart.
    key_info info;
};

// Printable keys carry the characters they type on a US keyboard.
constexpr named_key key_table[] = {
    {"esc", {0x01}},
    {"1", {0x02, '1', '!'}},
    {"2", {0x03, '2', '@'}},
    {"3", {0x04, '3', '#'}},
    {"4", {0x05, '4', '$'}},
    {"5", {0x06, '5', '%'}},
    {"6", {0x07, '6', '^'}},
    {"7", {0x08, '7', '&'}},
    {"8", {0x09, '8', '*'}},
    {"9", {0x0A, '9', '('}},
    {"0", {0x0B, '0', ')'}},
    {"-", {0x0C, '-', '_'}},
    {"=", {0x0D, '=', '+'}},
    {"backspace", {0x0E}},
    {"tab", {0x0F}},
    {"q", {0x10, 'q', 'Q'}},
    {"w", {0x11, 'w', 'W'}},
    {"e", {0x12, 'e', 'E'}},
    {"r", {0x13, 'r', 'R'}},
    {"t", {0x14, 't', 'T'}},
    {"y", {0x15, 'y', 'Y'}},
    {"u", {0x16, 'u', 'U'}},
    {"i", {0x17, 'i', 'I'}},
    {"o", {0x18, 'o', 'O'}},
    {"p", {0x19, 'p', 'P'}},
    {"[", {0x1A, '[', '{'}},
    {"]", {0x1B, ']', '}'}},
    {"enter", {0x1C}},
    {"a", {0x1E, 'a', 'A'}},
    {"s", {0x1F, 's', 'S'}},
    {"d", {0x20, 'd', 'D'}},
    {"f", {0x21, 'f', 'F'}},
    {"g", {0x22, 'g', 'G'}},
    {"h", {0x23, 'h', 'H'}},
    {"j", {0x24, 'j', 'J'}},
    {"k", {0x25, 'k', 'K'}},
    {"l", {0x26, 'l', 'L'}},
    {";", {0x27, ';', ':'}},
    {"'", {0x28, '\'', '"'}},
    {"`", {0x29, '`', '~'}},
    {"\\", {0x2B, '\\', '|'}},
    {"z", {0x2C, 'z', 'Z'}},
    {"x", {0x2D, 'x', 'X'}},
    {"c", {0x2E, 'c', 'C'}},
    {"v", {0x2F, 'v', 'V'}},
    {"b", {0x30, 'b', 'B'}},
    {"n", {0x31, 'n', 'N'}},
    {"m", {0x32, 'm', 'M'}},
    {",", {0x33, ',', '<'}},
    {".", {0x34, '.', '>'}},
    {"/", {0x35, '/', '?'}},
    {"space", {0x39, ' ', ' '}},
    {"f1", {0x3B}},
    {"f2", {0x3C}},
    {"f3", {0x3D}},
    {"f4", {0x3E}},
    {"f5", {0x3F}},
    {"f6", {0x40}},
    {"f7", {0x41}},
    {"f8", {0x42}},
    {"f9", {0x43}},
    {"f10", {0x44}},
    {"f11", {0x57}},
    {"f12", {0x58}},
    {"home", {0x47}},
    {"up", {0x48}},
    {"pgup", {0x49}},
    {"left", {0x4B}},
    {"right", {0x4D}},
    {"end", {0x4F}},
    {"down", {0x50}},
    {"pgdn", {0x51}},
    {"ins", {0x52}},
    {"del", {0x53}},
    {"kp7", {0x47, 0, 0, true}},
    {"kp8", {0x48, 0, 0, true}},
    {"kp9", {0x49, 0, 0, true}},
    {"kp-", {0x4A, 0, 0, true}},
    {"kp4", {0x4B, 0, 0, true}},
    {"kp5", {0x4C, 0, 0, true}},
    {"kp6", {0x4D, 0, 0, true}},
    {"kp+", {0x4E, 0, 0, true}},
    {"kp1", {0x4F, 0, 0, true}},
    {"kp2", {0x50, 0, 0, true}},
    {"kp3", {0x51, 0, 0, true}},
    {"kp0", {0x52, 0, 0, true}},
    {"kp.", {0x53, 0, 0, true}},
    {"kp*", {0x37, 0, 0, true}},
    {"kp/", {0x35, 0, 0, true}},
    {"kpenter", {0x1C, 0, 0, true}},
};

// Code points of code page 437 characters 128-255.
constexpr std::array<char32_t, 128> cp437_high = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

// Single letters are lowered too, so "A" finds the same key as "a" and the result says nothing
// about Shift. Shifted characters are not names: "!" gives nullopt, although the key "1" carries
// it as its shifted character.
std::optional<key_info> by_name(std::string_view name)
{
    std::string lower(name);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 may have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& k : key_table)
        if (lower == k.name)
            return k.info;
    return std::nullopt;
}

// ASCII maps to itself and the rest is searched for in the high table, where the index plus 128 is
// the code: U+00E9 stands at index 2 and gives 130. Control characters and 127 are in neither
// range, so they give nullopt.
std::optional<std::uint8_t> cp437_from_unicode(char32_t cp)
{
    if (cp >= 32 && cp <= 126)
        return static_cast<std::uint8_t>(cp);
    for (std::size_t i = 0; i < cp437_high.size(); ++i) {
        if (cp437_high[i] == cp) {
            // Index 123 (U+221A, code 251) is the last one let through. U+00B2 is in the table at
            // index 125, but its code would be 253, so it is refused.
            if (i + 128 >= 252)
                return std::nullopt;
            return static_cast<std::uint8_t>(i + 128);
        }
    }
    return std::nullopt;
}

// Appends to `out` without clearing it. When it returns false, the characters decoded before the
// bad sequence are already in `out`, so a caller that wants all or nothing must discard them.
bool cp437_from_utf8(std::string_view text, std::vector<std::uint8_t>& out)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // Without the cast a signed char would make bytes from 0x80 up negative, and they would
        // pass the ASCII test below.
        auto b = static_cast<unsigned char>(text[i]);
        char32_t cp;
        int extra;
        // The lead byte gives the top bits of the code point and the number of bytes that follow.
        // A continuation byte (0x80-0xBF) in this place, or a byte from 0xF8 up, matches no
        // pattern and ends the decoding.
        if (b < 0x80) {
            cp = b;
            extra = 0;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else
            return false;
        // The last continuation byte is at i + extra and must lie inside the text, or the loop
        // below would read past its end. A lone 0xC3 fails here: 0 + 1 >= 1.
        if (i + extra >= text.size() && extra > 0)
            return false;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and (3 << 6) |
            // 0x29 is 0xE9.
            cp = (cp << 6) | (c & 0x3F);
        }
        i += extra + 1;
        // A code point with no usable code is skipped and decoding goes on, so `out` can grow by
        // fewer characters than the text holds. Tabs and line ends are dropped this way as well.
        if (auto ch = cp437_from_unicode(cp))
            out.push_back(*ch);
    }
    return true;
}

}  // namespace host_keys
