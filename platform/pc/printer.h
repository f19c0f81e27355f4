// Printer BIOS (interrupt 17h) on LPT1 and LPT2. Each port's bytes go to a
// sink: by default appended to the file PCHOST_LPT1 / PCHOST_LPT2 names
// (opened at the first byte). The output is never waited on for long: a pipe
// nobody reads fails at once, one whose reader takes nothing for a second
// times out, one whose reader went away is an I/O error.
#pragma once

#include <cstdint>
#include <functional>

enum : std::uint8_t {
    LPT_STATUS_OK = 0x90,        // selected, not busy
    LPT_STATUS_TIME_OUT = 0x01,  // the output took nothing for a while
    LPT_STATUS_IO_ERROR = 0x08,  // the file could not be written
};

// AH=00h: print one byte on port 0 (LPT1) or 1 (LPT2); answers the status.
// Ports other than 0 and 1 answer a time-out (01h) and print nothing.
std::uint8_t lpt_print_char(std::uint16_t port, std::uint8_t byte);

// Tests: take a port's bytes instead of its file (an empty function restores
// the file).
void lpt_set_sink(std::uint16_t port, std::function<void(std::uint8_t)> sink);
