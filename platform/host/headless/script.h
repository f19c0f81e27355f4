// The headless input script: one timed event a line.
//   <ms> key [shift+|ctrl+|alt+]<name>   <ms> text <characters>
//   <ms> move <x> <y>    <ms> down|up left|right|middle
//   <ms> screenshot <file.png>    <ms> break    <ms> close
// '#' starts a comment (except inside the characters of `text`).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host.h"

struct script_event {
    std::uint64_t at_ms = 0;
    host_event event{host_event_kind::key};
    std::string screenshot;  // non-empty: write a picture instead of an event
    int line = 0;
};

// The latest time an event may have: an idle program moves the virtual
// clock a few milliseconds a poll, so a day is already many seconds of wall
// time and later events would never come.
constexpr std::uint64_t script_last_ms = 24ull * 60 * 60 * 1000;

// Parses a whole script. On the first malformed line returns false with
// "line N: what is wrong" in `error`.
bool script_parse(std::string_view text, std::vector<script_event>& out, std::string& error);
