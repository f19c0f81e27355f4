// The star picker: five lists on a full screen; the star chosen or -1.
#pragma once

#include <cstdint>

std::int16_t pick_star();
