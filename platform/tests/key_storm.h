// A seeded storm of input for the whole-program runs: random keys with any
// modifiers, typed text, pointer moves and button presses, as a headless
// input script. The caller leaves out the keys that would end the run or open
// a screen the storm cannot leave, and adds its own ending.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

struct key_storm {
    std::uint32_t seed = 1;
    int events = 3000;
    std::uint64_t start_ms = 3000;
    int width = 640, height = 480;   // pointer positions within
    std::set<std::string> left_out;  // script key forms never sent ("q", "shift+q", ...)
    std::string left_out_chars;      // characters never typed as text
    bool buttons = true;
    // Pointer rectangle (x0, y0, x1, y1) where no button is pressed.
    int keep_clear[4] = {-1, -1, -1, -1};
};

inline const char* const storm_modifiers[] = {
    "", "shift+", "ctrl+", "alt+", "shift+ctrl+", "shift+alt+", "ctrl+alt+", "shift+ctrl+alt+"};

// Leaves out a key with every combination of modifiers.
inline void leave_out_key(key_storm& s, const std::string& name)
{
    for (const char* m : storm_modifiers)
        s.left_out.insert(std::string(m).append(name));
}

// Every key name the script knows.
inline std::vector<std::string> storm_key_names()
{
    std::vector<std::string> names;
    for (char c = 'a'; c <= 'z'; ++c)
        names.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c)
        names.emplace_back(1, c);
    for (int f = 1; f <= 12; ++f)
        names.push_back(std::string("f").append(std::to_string(f)));
    for (const char* k : {"esc",   "enter", "tab", "backspace", "space",   "up",  "down", "left",
                          "right", "home",  "end", "pgup",      "pgdn",    "ins", "del",  "kp+",
                          "kp-",   "kp*",   "kp/", "kp.",       "kpenter", "-",   "=",    "[",
                          "]",     ";",     "'",   ",",         ".",       "/",   "\\",   "`"})
        names.push_back(k);
    for (int k = 0; k <= 9; ++k)
        names.push_back(std::string("kp").append(std::to_string(k)));
    return names;
}

// The script of the storm; `end_ms` is the time of its last event.
inline std::string storm_script(const key_storm& s, std::uint64_t& end_ms)
{
    const std::vector<std::string> names = storm_key_names();
    std::mt19937 random(s.seed);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::string script;
    std::uint64_t at = s.start_ms;
    int x = s.width / 2, y = s.height / 2;
    for (int i = 0; i < s.events; ++i) {
        at += 1 + static_cast<std::uint64_t>(pick(40));
        const int kind = pick(100);
        if (kind < 70) {
            const std::string key =
                std::string(storm_modifiers[pick(8)]) + names[pick(static_cast<int>(names.size()))];
            if (s.left_out.count(key))
                continue;
            script += std::to_string(at) + " key " + key + "\n";
        } else if (kind < 75) {
            std::string text;
            for (int n = 1 + pick(6); n > 0; --n) {
                const char c = static_cast<char>(33 + pick(94));
                if (s.left_out_chars.find(c) == std::string::npos)
                    text += c;
            }
            if (text.empty())
                continue;
            script += std::to_string(at) + " text " + text + "\n";
        } else if (kind < 90 || !s.buttons) {
            x = pick(s.width);
            y = pick(s.height);
            script +=
                std::to_string(at) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        } else {
            const bool clear = x >= s.keep_clear[0] && x <= s.keep_clear[2] &&
                               y >= s.keep_clear[1] && y <= s.keep_clear[3];
            if (clear)
                continue;
            static const char* const buttons[] = {"left", "right", "middle"};
            const char* b = buttons[pick(3)];
            script += std::to_string(at) + " down " + b + "\n";
            at += 1 + static_cast<std::uint64_t>(pick(200));
            script += std::to_string(at) + " up " + b + "\n";
        }
    }
    end_ms = at;
    return script;
}
