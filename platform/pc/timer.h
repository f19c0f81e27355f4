// Interval timer: millisecond delays (pumping the host while they wait; no
// wall time in headless mode) and the BIOS tick count (18.2 ticks a second).
#pragma once

#include <cstdint>

void pit_delay_ms(std::uint32_t ms);
std::uint32_t pit_bios_ticks();  // interrupt 1Ah AH=00h, since midnight

// C run time name for pit_delay_ms.
inline void delay(unsigned ms) { pit_delay_ms(ms); }
