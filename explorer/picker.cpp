// Star picker for now: shows nothing and picks nothing.
#include "explorer/picker.h"

std::int16_t pick_star() { return -1; }
