// The single instances of halvorin's global state blocks.
#include "planetarium/state.h"

// Defines the global state blocks and puts them back to their starting values by assigning fresh
// ones.
viewing_state vs;
run_state run;
pass_flags pass;
program_state prog;
buffer_state buffers;
display_state disp;
point16 text_cursor;
point16 line_end;
settings_bytes settings_record{};
settings_bytes snapshot_slots[4]{};

void clear_pass_flags() { pass = pass_flags{}; }

void reset_state()
{
    vs = viewing_state{};
    run = run_state{};
    pass = pass_flags{};
    prog = program_state{};
    buffers = buffer_state{};
    disp = display_state{};
    text_cursor = point16{};
    line_end = point16{};
    // A byte array has no member initialisers to fall back on, so its zeros are written
    // explicitly.
    settings_record.fill(0);
    for (auto& s : snapshot_slots)
        s.fill(0);
}
