// Start-up: the display and catalogue files, the command line, far memory
// for the bitmap and the tables, the video mode, the first view and the
// opening pause.
#include "planetarium/program/program.h"

#include "planetarium/base/star_levels.h"
#include "planetarium/devices/pointer.h"
#include "planetarium/input/dispatch.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/display.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/sky/locations.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/stars/extra_objects.h"
#include "planetarium/stars/grid_blocks.h"
#include "planetarium/state/state.h"
#include "planetarium/view/aiming.h"
#include "planetarium/view/settings.h"
#include "planetarium/view/sky_state.h"

#include "platform/gfxkit/gfxkit.h"
#include "platform/pc/dos.h"
#include "platform/pc/speaker.h"
#include "platform/pc/timer.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr const char* NO_COLOUR_MEMORY =
    "I'm sorry, there was insufficient free memory for a color display.";
constexpr const char* NO_MEMORY = "I'm sorry, there is insufficient memory to run Halvorin.\n";

// The tone lasts half a second; the two silent seconds after it keep the message just written
// readable before the caller goes on.
void tone_and_pause()
{
    speaker_tone(440);
    pit_delay_ms(500);
    speaker_off();
    pit_delay_ms(2000);
}

// Catalogue files are looked up without regard to case, as DOS did.
std::FILE* open_catalogue(const char* name)
{
    const std::string path = dos_search_env(name, "");
    // A name that is not found and a file that cannot be opened both come back as null, so callers
    // test one thing.
    return path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
}

// Reads `bytes` from `offset` of the file into a block; what the file does
// not hold stays zero.
void read_at(std::FILE* f, long offset, std::uint8_t* block, std::size_t bytes)
{
    // After a failed seek the block is left as it was, and a short read fills just its front; the
    // caller is told of neither.
    if (std::fseek(f, offset, SEEK_SET) == 0)
        std::fread(block, 1, bytes, f);
}

// Each file found raises the star level limit: 55 with the first, 67 with the second, 80 with all
// three. The third is tried just when the second opened. Without the first, both star level fields
// are left alone here.
void open_catalogue_files()
{
    prog.dt1_file = prog.dt2_file = nullptr;
    prog.data_file = open_catalogue("halvorin.dat");
    if (prog.data_file) {
        prog.star_level_max = 55;
        vs.star_level = 43;
        prog.dt1_file = open_catalogue("halvorin.dt1");
        if (prog.dt1_file) {
            prog.star_level_max = 67;
            prog.dt2_file = open_catalogue("halvorin.dt2");
            if (prog.dt2_file)
                prog.star_level_max = 80;
        }
        return;
    }
    speaker_tone(440);
    dos_write("HALVORIN.DAT was not found, so there will be no extended star names,\n");
    dos_write("only 3216 stars will be displayed, there will be no guidelines, and\n");
    dos_write("it will take me a moment to calculate the RA-Dec lines.");
    pit_delay_ms(500);
    speaker_off();
    pit_delay_ms(2000);
}

// The returned counts are dropped; the calls matter only for what reading does to the counts of
// buttons 0 and 1.
void discard_button_counts()
{
    for (int button = 0; button < 2; ++button) {
        button_press_count(button);
        button_release_count(button);
    }
}

}  // namespace

// Only the first character of an argument counts, and a later slot or usable screen kind replaces
// an earlier one. With no slot argument the answer is slot 0.
int parse_command_line(int argc, char** argv)
{
    // A monochrome monitor found by the detection stays mono unless the
    // command line names a colour kind; "m" always asks for one plane. A kind
    // whose mode this adapter cannot show is passed over.
    bool mono_asked = false, colour_kind_named = false;
    int slot = 0;
    // A refused kind changes neither variable, so the detected kind or an earlier accepted one
    // stands. An accepted kind also resets colour_kind_named: "v" followed by a usable "h" ends
    // with it false.
    auto choose = [&](std::uint8_t kind, bool colour) {
        if (gfx_test_mode(kit_mode_of(kind), 1)) {
            disp.screen_kind = kind;
            colour_kind_named = colour;
        }
    };
    for (int i = 1; i < argc; ++i) {
        const unsigned char c = static_cast<unsigned char>(argv[i][0]);
        if (c >= '0' && c <= '9') {
            slot = c - '0';
            continue;
        }
        // The low five bits fold upper and lower case together: 'v' (76h) and 'V' (56h) both give
        // 22. An empty argument gives 0 and is ignored.
        switch (c & 31) {
            case 3:
                choose(SCREEN_CGA, false);
                break;
            case 5:
                choose(SCREEN_EGA, true);
                break;
            case 8:
                choose(SCREEN_HERCULES, false);
                break;
            case 9:
            case 21:
                slot = SLOT_U;
                break;
            case 11:
                // This flips the setting, so naming it twice puts it back.
                run.KeyType = static_cast<std::uint8_t>(run.KeyType ^ 1);
                break;
            case 13:
                mono_asked = true;
                break;
            case 14:
                slot = SLOT_NONE;
                break;
            case 19:
                choose(SCREEN_SVGA, true);
                break;
            case 22:
                choose(SCREEN_VGA, true);
                break;
            default:
                break;
        }
    }
    // Order matters: a named colour kind first lifts the mono found by detection, then "m" or a
    // one-plane screen sets it again. "v m" therefore ends in mono on a VGA screen.
    if (colour_kind_named)
        disp.mono = 0;
    if (mono_asked || disp.screen_kind == SCREEN_CGA || disp.screen_kind == SCREEN_HERCULES)
        disp.mono = 1;
    return slot;
}

int allocate_buffers()
{
    // Held while everything below is allocated and freed at the end, so that the large blocks
    // cannot use up the last of far memory.
    std::uint8_t* reserve = dos_alloc_far(512);
    for (auto& page : buffers.page_cache)
        page = nullptr;

    if (!disp.mono) {
        std::uint8_t* block =
            dos_alloc_far(disp.screen_kind == SCREEN_SVGA ? COLOUR_BLOCK_SVGA : COLOUR_BLOCK_OTHER);
        // An SVGA screen without room for 259616 bytes drops to VGA and tries 237616. The kind has
        // to change before place_planes, which takes the distance between planes from it.
        if (!block && disp.screen_kind == SCREEN_SVGA) {
            disp.screen_kind = SCREEN_VGA;
            block = dos_alloc_far(COLOUR_BLOCK_OTHER);
        }
        if (block) {
            place_planes(block, true);
        } else {
            // Setting mono here sends control into the next block too, which is why that one is a
            // separate test and not an else.
            disp.mono = 1;
            dos_write(NO_COLOUR_MEMORY);
            tone_and_pause();
        }
    }
    if (disp.mono) {
        std::uint8_t* block = dos_alloc_far(MONO_BLOCK);
        if (!block)
            return 1;
        place_planes(block, false);
    }

    // Grid blocks: 1 and 4 go together, and 2, 3 only with 5.
    buffers.grid_blocks[0] = dos_alloc_far(3456);
    buffers.grid_blocks[3] = dos_alloc_far(4350);
    // The array counts from 0, so block 4 is entry 3. Without it block 1 is given back, and blocks
    // 2, 3 and 5 are not even tried.
    if (!buffers.grid_blocks[3]) {
        dos_free_far(buffers.grid_blocks[0]);
        buffers.grid_blocks[0] = nullptr;
    } else {
        buffers.grids_allocated[0] = 1;
        buffers.grid_blocks[1] = dos_alloc_far(3456);
        buffers.grid_blocks[2] = dos_alloc_far(3456);
        buffers.grid_blocks[4] = dos_alloc_far(5220);
        if (!buffers.grid_blocks[4]) {
            dos_free_far(buffers.grid_blocks[1]);
            dos_free_far(buffers.grid_blocks[2]);
            buffers.grid_blocks[1] = buffers.grid_blocks[2] = nullptr;
        } else {
            buffers.grids_allocated[1] = 1;
        }
    }

    load_ecliptic_and_names();

    buffers.guideline_table = dos_alloc_far(9780);
    // The table is kept only when there is a file to fill it from, so a null guideline_table
    // covers both missing memory and a missing file.
    if (buffers.guideline_table && prog.data_file) {
        read_at(prog.data_file, 195848, buffers.guideline_table, 9780);
    } else if (buffers.guideline_table) {
        dos_free_far(buffers.guideline_table);
        buffers.guideline_table = nullptr;
    }

    // Page n starts at byte 6000 * n, so page 25 covers bytes 150000 to 155999. A page that gets
    // no memory stays null and the loop goes on.
    for (int page = 0; page < 26; ++page) {
        buffers.page_cache[page] = dos_alloc_far(6000);
        if (buffers.page_cache[page] && prog.data_file)
            read_at(prog.data_file, 6000L * page, buffers.page_cache[page], 6000);
    }
    // With no memory even for page 0, this replaces the level 43 that open_catalogue_files chose.
    if (!buffers.page_cache[0])
        vs.star_level = 35;

    dos_free_far(reserve);
    return 0;
}

// Returns 1 only before the video mode is touched, so that path has nothing to restore. The order
// of steps counts throughout: detection, command line, buffers, geometry, mode, settings, first
// view.
int startup(int argc, char** argv)
{
    detect_video_adapter();
    prog.svga_chip = static_cast<std::int16_t>(gfx_init_svga(0));
    // Entry 0 stands for mode 25 and entry 4 for mode 29.
    for (int i = 0; i < 5; ++i)
        prog.mode_available[i] = gfx_test_mode(25 + i, 1) ? 1 : 0;
    open_catalogue_files();
    prog.start_slot = static_cast<std::int16_t>(parse_command_line(argc, argv));

    // The handler can be installed this early because it acts on graphics_on and video_saved,
    // which are set further down once there is something to undo.
    dos_set_break_handler(restore_and_exit);
    dos_set_break_checking(true);

    // Degrees to radians: about 0.40921.
    prog.obliquity = 23.445788 * 0.0174532925199;
    prog.earth_e_squared = 0.016708617 * 0.016708617;
    prog.sin_obliquity = std::sin(prog.obliquity);
    prog.cos_obliquity = std::cos(prog.obliquity);

    if (allocate_buffers() == 1) {
        dos_write(NO_MEMORY);
        tone_and_pause();
        return 1;
    }
    // Must follow allocate_buffers, which may have turned SVGA into VGA, and precede clear_bitmap,
    // which uses the clear range set here.
    set_display_geometry();

    // The old Caps Lock state and video mode are stored before either is changed, and video_saved
    // is set last, so a Ctrl-Break in between never restores values not yet read.
    prog.caps_lock_at_start = static_cast<std::int16_t>(gfx_get_caps_lock());
    gfx_set_caps_lock(0);
    prog.start_video_mode = static_cast<std::int16_t>(gfx_get_mode());
    prog.video_saved = 1;

    set_video_mode(kit_mode_of(disp.screen_kind));
    switch (disp.screen_kind) {
        case SCREEN_VGA:
        case SCREEN_SVGA:
            set_palette();
            break;
        case SCREEN_EGA:
            set_ega_palette();
            vs.star_brightness = 8;
            break;
        default:
            vs.star_brightness = 9;
            break;
    }
    prog.graphics_on = 1;
    clear_bitmap();

    if (disp.mono)
        vs.ra_dec_fine = 0;
    if (disp.screen_kind == SCREEN_SVGA)
        vs.zoom = 12.5f;
    // The usual factor is a tenth of the zoom: 12.5 on SVGA gives 1.25.
    run.zoom_scale = static_cast<float>(vs.zoom * 0.1);

    sync_clock(1);
    capture_settings();
    // Slot 2 receives the settings as they stand before any slot file is loaded.
    snapshot_slots[2] = settings_record;
    remove_stale_slot_temporaries();
    load_settings_file(prog.start_slot);
    load_extra_objects();
    // Looked up after the load, which may have changed the star level.
    run.stars_shown = star_count_table[vs.star_level];
    compute_sidereal_time();

    // Cursor mode is held at 0 until reset_mouse has run, since show_bitmap would otherwise show
    // the pointer or move it.
    const std::uint8_t cursor_mode = vs.cursor_mode;
    vs.cursor_mode = 0;
    apply_display_limits(vs, disp.screen_kind, disp.mono);
    if (vs.location_from_table)
        select_location(static_cast<std::int16_t>(vs.location_index));
    // A table entry of 16000 means a factor of 1.
    run.aspect_factor = static_cast<float>(aspect_table[vs.aspect_index] / 16000.0);
    solar.body_screen[3] = point16{1000, 1000};  // the Earth is never drawn
    load_grid_blocks();

    // The first view is built from nothing, whether or not a slot was
    // loaded (a load asks for it; a missing slot file would not).
    capture_settings();
    pass.recompute_frames = 1;
    pass.frame_update_level = 2;
    update_frames();
    redraw_sky();
    show_bitmap();

    reset_mouse();
    // The wanted cursor mode returns only if a mouse was found.
    vs.cursor_mode = run.have_mouse ? cursor_mode : 0;
    if (vs.cursor_mode)
        show_mouse_cursor();

    // The start-up state is also the first undo copy and the state a reduced
    // view returns to, so neither can bring back an empty record.
    capture_settings();
    snapshot_slots[1] = settings_record;
    snapshot_slots[0] = settings_record;
    snapshot_slots[3] = settings_record;
    // show_bitmap left the bitmap cleared, so the view is drawn again off screen and waits there
    // until the pause ends.
    redraw_sky();

    discard_button_counts();
    // At most 100 waits of 50 ms, five seconds in all; a key or mouse button ends them early.
    for (int poll = 0; poll < 100; ++poll) {
        if (read_key(0) != 0 || poll_mouse_buttons() != 0)
            break;
        pit_delay_ms(50);
    }
    discard_button_counts();
    show_bitmap();
    return 0;
}
