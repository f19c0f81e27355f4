// The single instances of halvorin's global state blocks, and their reset.
#include "planetarium/state/state.h"

#include <cstring>

// Defines the global state blocks and restores them by assigning value-initialised temporaries, so
// the starting values stay in the member initialisers alone. The location table is the exception:
// its constructor copies them from constant tables.
viewing_state vs;
run_state run;
pass_flags pass;
program_state prog;
buffer_state buffers;
catalogue_storage catalogue_memory;
display_state disp;
extra_objects_state extras;
picture_state pictures;
horizon_block horizon;
point16 text_cursor;
point16 line_end;
sky_time sky;
frame_vectors_block frames;
projection_setup proj;
location_state places;
dispatch_state dispatch;
pointer_state pointer;
hit_state hit;
solar_system_state solar;
glyph_state glyphs;
star_page_state star_page;
settings_bytes settings_record{};
settings_bytes snapshot_slots[4]{};

// The built-in tables are constant data, ready before any of this runs.
location_state::location_state()
{
    std::memcpy(table, location_table_initial, sizeof table);
    for (int i = 0; i < 3; ++i) {
        std::strncpy(user_names[i], location_names_initial[i], location_name_max);
        // strncpy writes no terminator when the name fills all location_name_max characters, so
        // the last byte is set separately.
        user_names[i][location_name_max] = '\0';
    }
}

// This does not zero everything: frame_update_level returns to 2, so a cleared pass asks for the
// full view rebuild.
void clear_pass_flags() { pass = pass_flags{}; }

void reset_state()
{
    vs = viewing_state{};
    run = run_state{};
    pass = pass_flags{};
    // The file pointers become null without being closed, so files still open must be closed
    // before the reset.
    prog = program_state{};
    buffers = buffer_state{};
    catalogue_memory = catalogue_storage{};
    disp = display_state{};
    extras = extra_objects_state{};
    pictures = picture_state{};
    horizon = horizon_block{};
    text_cursor = point16{};
    line_end = point16{};
    sky = sky_time{};
    frames = frame_vectors_block{};
    proj = projection_setup{};
    // The temporary runs the constructor, which brings back the built-in places and drops a typed
    // one.
    places = location_state{};
    dispatch = dispatch_state{};
    pointer = pointer_state{};
    hit = hit_state{};
    solar = solar_system_state{};
    glyphs = glyph_state{};
    star_page = star_page_state{};
    settings_record.fill(0);
    for (auto& s : snapshot_slots)
        s.fill(0);
}
