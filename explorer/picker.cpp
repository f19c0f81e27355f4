// Star picker: not built yet; nothing is picked.
#include "explorer/picker.h"

std::int16_t pick_star() { return -1; }
