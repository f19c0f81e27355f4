// The single instances of the explorer's global state blocks.
#include "explorer/state.h"

#include "explorer/star_catalogue.h"

viewer_block viewer;
program_block prog;
memory_block work;
star_field_block starfield;
display_block disp;
characters_block chars;
command_block cmd;
exploring_block tour;
titles_block labels;
status_block panel;
mouse_block mouse;

void reset_explorer_state()
{
    viewer = viewer_block{};
    prog = program_block{};
    work = memory_block{};
    starfield = star_field_block{};
    disp = display_block{};
    chars = characters_block{};
    cmd = command_block{};
    tour = exploring_block{};
    labels = titles_block{};
    panel = status_block{};
    mouse = mouse_block{};
    // The blocks do not hold the choice of catalogue data, so the assignments above leave it
    // alone. Without this call, a catalogue that one test had switched to would still be in use in
    // the next.
    point_catalogue_at_data();
}
