// The system clock on the viewing state.
#pragma once

#include <cstdint>

// Takes the system date and time into the shown time when forced or when
// they differ, sets system_year, and always recomputes the time values.
// Returns 1 when the shown time changed.
std::int16_t sync_clock(std::int16_t force);
