// DOS services (interrupt 21h) and the run-time calls that stand on them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// AH=2Ah / AH=2Ch: date and time of the host's local clock (plus the virtual
// time passed in headless mode).
struct dos_date {
    std::uint16_t year;
    std::uint8_t month;        // 1-12
    std::uint8_t day;          // 1-31
    std::uint8_t day_of_week;  // 0 Sunday
};
struct dos_time {
    std::uint8_t hour, minute, second, hundredths;
};
dos_date dos_get_date();
dos_time dos_get_time();

// The environment (the host process's). Null when the variable is not set.
const char* dos_getenv(const char* name);

// Looks for file in the current directory, then in each directory of the
// ';'-separated list in environment variable `variable`. Names are matched
// without regard to case, as DOS does. Answers the path found, or "".
std::string dos_search_env(const std::string& file, const char* variable);

// Ctrl-Break: AX=2523h installs the handler, AX=3301h switches checking. A
// break (or the window's close) is delivered at the next poll of the machine
// (any keyboard, mouse, timer or console call). A handler
// answering 0 ends the program with exit code 0; any other answer goes on.
// Without a handler a break ends the program with exit code 0.
void dos_set_break_handler(int (*handler)());
void dos_set_break_checking(bool on);

// AH=48h / AH=49h: far memory from the pool (PCHOST_MEMORY bytes). Null when
// the pool cannot give the size; blocks are 16-byte aligned and zeroed.
std::uint8_t* dos_alloc_far(std::uint32_t bytes);
void dos_free_far(std::uint8_t* block);
std::uint32_t dos_far_free_bytes();  // largest block the pool could give

// AH=4Ch: end the program with an exit code.
[[noreturn]] void dos_exit(int code);

// AH=40h on standard output: text to the console (the text screen, or the
// graphics screen by teletype); headless, it is copied to stdout as well.
void dos_write(std::string_view text);

// AH=08h: console input without echo (Ctrl-Break checked).
int dos_read_char();
