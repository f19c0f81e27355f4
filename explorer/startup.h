// Start-up and the main loop of nearvoyager: the processor test, the display
// choice and test, the working memory with its fallbacks, the first frame,
// the loop, and the text mode at the end.
#pragma once

#include <cstdint>

// The program: only the first character of the first argument is read
// ("e"/"E" EGA, "v"/"V" VGA, "8" VGA with 8 colours). Exit code 0.
int explorer_main(int argc, char** argv);
// The display kind the arguments choose: 0 EGA, 1 VGA, 2 VGA with 8 colours.
std::int16_t display_kind_from(int argc, char** argv);

// Allocates the star arrays, the root table and the planes; falls back from
// VGA 16 to VGA 8 to EGA when planes are missing; ends the program when the
// star arrays cannot be had.
void allocate_work_memory();
// 1: fewer colours, 2: EGA instead; both pause 5 s and return. Any other
// kind: no memory at all, the program ends.
void report_memory_shortage(std::int16_t kind);
[[noreturn]] void refuse_without_ega();
void advise_386_with_coprocessor();
void advise_386_or_coprocessor();

// The processor test: 1 on a 386 or later, else 0.
std::int16_t has_386();

// Entry i of the root table: 2^27 / sqrt(i) truncated, entry 0 = 2^27.
std::uint32_t reciprocal_root(int i);
