// The single instances of halvorin's global state blocks.
#include "planetarium/program/state.h"

#include "planetarium/input/dispatch.h"
#include "planetarium/input/pointer.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/text.h"
#include "planetarium/stars/star_pages.h"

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
    settings_record.fill(0);
    for (auto& s : snapshot_slots)
        s.fill(0);
    // The star drawing's own globals: no page loaded, opaque upright glyphs,
    // nothing under the pointer.
    reset_star_pages();
    glyph_opaque = 1;
    glyph_xor = 0;
    pointer_vector = star_point{0, 0, 0};
    hit_point = point16{};
    cursor_on_object = 0;
    reset_dispatch();
    reset_pointer();
}
