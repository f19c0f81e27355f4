// Drawing colours: a colour is chosen once with set_colour and held as seven
// plane choices in disp.plane_slots; the primitives OR a pixel into slots 1-3,
// AND it out of slots 4-6 and OR it into slot 0 last.
#pragma once

#include <cstdint>

// Colours 1-15 give that colour index; 16 sets plane D over what is there.
// Any other value leaves the slots as they are. While printing for the
// colour ink-jet (run.printer_type 5) the printable table is used.
void set_colour(int colour);
