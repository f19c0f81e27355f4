// set_colour: the two slot tables, screen and colour printer.
#include "planetarium/render/colours.h"

#include "planetarium/state/state.h"

namespace {

// Planes by colour bit: A 8, B 4, C 2, D 1.
enum plane : std::uint8_t { A, B, C, D };

// Slot 0, slots 1-3 (OR), slots 4-6 (AND NOT), for colours 1-16.
constexpr plane screen_table[16][7] = {
    {D, D, D, D, A, B, C}, {C, C, C, C, A, B, D}, {C, D, D, D, A, B, B}, {B, B, B, B, A, C, D},
    {B, D, D, D, A, C, C}, {B, C, C, C, A, D, D}, {B, C, D, D, A, A, A}, {A, A, A, A, B, C, D},
    {A, D, D, D, B, B, C}, {A, C, C, C, B, B, D}, {A, C, D, D, B, B, B}, {A, B, B, B, C, C, D},
    {A, B, D, D, C, C, C}, {A, B, C, C, D, D, D}, {A, B, C, D, A, A, A}, {D, D, D, D, D, D, D},
};

// The printed planes are B (cyan), C (magenta) and A (yellow): reds print
// red, greys and white black, the Milky Way shades cyan and magenta.
constexpr plane printer_table[16][7] = {
    {C, A, C, C, B, B, D}, {B, B, B, B, A, C, D}, {C, C, C, C, A, B, D}, {B, B, B, B, A, C, D},
    {C, A, C, C, B, B, D}, {A, B, C, C, D, D, D}, {C, A, C, C, B, B, D}, {A, B, C, C, D, D, D},
    {A, B, C, C, D, D, D}, {A, B, C, C, D, D, D}, {A, B, C, C, D, D, D}, {A, B, C, C, D, D, D},
    {B, C, D, D, A, A, A}, {A, B, C, C, D, D, D}, {A, A, A, A, B, C, D}, {D, D, D, D, D, D, D},
};

}  // namespace

void set_colour(int colour)
{
    if (colour < 1 || colour > 16)
        return;
    const auto& row = (run.printer_type == 5 ? printer_table : screen_table)[colour - 1];
    std::uint8_t* const planes[4] = {disp.plane_a, disp.plane_b, disp.plane_c, disp.plane_d};
    for (int slot = 0; slot < 7; ++slot)
        disp.plane_slots[slot] = planes[row[slot]];
}
