// Key names, PC set-1 scan codes and code page 437 text, shared by the
// back ends: the script names keys, the window reports them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host_keys {

struct key_info {
    std::uint8_t scan = 0;  // set-1 make code
    char plain = 0;         // the character it types (US layout), 0 if none
    char shifted = 0;       // the character with Shift held
    bool keypad = false;
};

// A key by its script name ("a", "f3", "esc", "pgup", "kp5", ";"); case of
// multi-letter names is ignored.
std::optional<key_info> by_name(std::string_view name);

// Code page 437 for one Unicode code point; nullopt when it has none or when
// it falls on 252-255 (never typed: those codes are reserved for clicks).
std::optional<std::uint8_t> cp437_from_unicode(char32_t cp);

// Decodes UTF-8 into typed code page 437 characters, dropping what has none.
// Returns false on malformed UTF-8.
bool cp437_from_utf8(std::string_view text, std::vector<std::uint8_t>& out);

}  // namespace host_keys
