// Video memory as a DOS program addresses it, segment:offset.
//
//   A000h-AFFFh  EGA/VGA memory through the graphics logic (planar in the
//                16-colour modes: map mask, set/reset, write modes 0-3, read
//                modes 0-1, latches, bit mask); linear in the 256-colour modes
//   B000h-B7FFh  monochrome text (mode 7) and Hercules page 0 (4 banks)
//   B800h-BFFFh  colour text (mode 3), CGA graphics (2 banks), Hercules page 1
// Addresses outside video memory read as FFh and ignore writes. Words are
// little-endian: the low byte goes to the lower address first.
#pragma once

#include <cstddef>
#include <cstdint>

std::uint8_t mem_read8(std::uint16_t segment, std::uint16_t offset);
std::uint16_t mem_read16(std::uint16_t segment, std::uint16_t offset);
void mem_write8(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);
void mem_write16(std::uint16_t segment, std::uint16_t offset, std::uint16_t value);

// REP MOVSB from ordinary memory to video memory (bytes through the graphics
// logic one by one, with a fast path when it is a plain store).
void mem_copy_to(std::uint16_t segment, std::uint16_t offset, const std::uint8_t* source,
                 std::size_t count);
// REP STOSW: count words of value from segment:offset.
void mem_fill16(std::uint16_t segment, std::uint16_t offset, std::uint16_t value,
                std::size_t count);
