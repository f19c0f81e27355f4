// Start-up, working memory, start-up messages and the main loop.
#include "explorer/startup.h"

#include <cmath>
#include <cstring>

#include "explorer/commands.h"
#include "explorer/flights.h"
#include "explorer/frame.h"
#include "explorer/motion_switches.h"
#include "explorer/mouse_driver.h"
#include "explorer/opening.h"
#include "explorer/pointer.h"
#include "explorer/star_catalogue.h"
#include "explorer/star_field.h"
#include "explorer/state.h"
#include "explorer/status_lines.h"
#include "explorer/video.h"
#include "platform/pc/dos.h"
#include "platform/pc/pc.h"
#include "platform/pc/timer.h"

namespace {

// Closing the window quits at once, without the exit question; loops that
// wait for an answer or a button see window_closed and leave.
void quit_at_once()
{
    // Only sets flags; explorer_main leaves its loop at the next test of quit_requested and still
    // restores text mode.
    prog.quit_requested = 1;
    cmd.window_closed = 1;
}

void switch_pointer_on()
{
    if (mouse.has_mouse != 0) {
        mouse.use_mouse = 1;
        show_pointer_if_enabled();
    }
}

}  // namespace

std::int16_t display_kind_from(int argc, char** argv)
{
    // A missing argument means VGA with 16 colours, as does an unknown letter. Only the first
    // character counts, so "ega" and "E" are the same.
    if (argc < 2 || argv[1] == nullptr)
        return 1;
    switch (argv[1][0]) {
        case 'e':
        case 'E':
            return 0;
        case 'v':
        case 'V':
            return 1;
        case '8':
            return 2;
        default:
            return 1;
    }
}

// 2^27 / sqrt(i), truncated: entry 4 is 67108864. Entry 0 would divide by zero and takes the value
// of entry 1. unit_vector_386 relies on this scale, so changing it means changing the shifts
// there.
std::uint32_t reciprocal_root(int i)
{
    constexpr double two_27 = 134217728.0;
    if (i == 0)
        return 134217728u;
    return static_cast<std::uint32_t>(two_27 / std::sqrt(static_cast<double>(i)));
}

// Kinds 1 and 2 announce a fallback and return; any other value ends the program.
void report_memory_shortage(std::int16_t kind)
{
    if (kind == 1) {
        dos_write("Due to a lack of available memory, fewer colors will be displayed\n");
        dos_write("than is usual, but Nearvoyager will still operate normally otherwise.\n");
        delay(5000);
    } else if (kind == 2) {
        dos_write("Due to a lack of available memory, EGA video mode will be used,\n");
        dos_write("but Nearvoyager will still operate normally otherwise.\n");
        delay(5000);
    } else {
        dos_write("Due to a lack of available memory, Nearvoyager will not be able\n");
        dos_write("to run at all.  Sorry about that!\n");
        dos_exit(0);
    }
}

void refuse_without_ega()
{
    dos_write("Nearvoyager requires at least EGA video,\n");
    dos_write("so you will not be able to run the program.\n");
    dos_write("Sorry!\n");
    delay(10000);
    dos_exit(0);
}

void allocate_work_memory()
{
    // In this order; without any one of them the program cannot run.
    constexpr std::uint32_t sizes[6] = {star_slots * 3 * 2, star_slots * 4,
                                        star_slots * 2,     star_slots * 2,
                                        star_slots,         reciprocal_root_entries * 4};
    std::uint8_t* blocks[6];
    for (int i = 0; i < 6; ++i) {
        blocks[i] = dos_alloc_far(sizes[i]);
        // Kind 0 exits through dos_exit, and the memset below depends on that call not coming
        // back.
        if (!blocks[i])
            report_memory_shortage(0);
        std::memset(blocks[i], 0, sizes[i]);  // the 8086 passes read stars they never wrote
    }
    // Pool blocks are 16-byte aligned, so they hold the wider elements.
    work.unit_vector = reinterpret_cast<std::int16_t*>(blocks[0]);
    work.distance_squared = reinterpret_cast<std::uint32_t*>(blocks[1]);
    work.screen_x = reinterpret_cast<std::int16_t*>(blocks[2]);
    work.screen_y = reinterpret_cast<std::int16_t*>(blocks[3]);
    work.brightness_class = blocks[4];
    work.reciprocal_root_table = reinterpret_cast<std::uint32_t*>(blocks[5]);

    // Must be complete before a 386 star pass runs, since every unit vector is read through this
    // table.
    for (int i = 0; i < reciprocal_root_entries; ++i)
        work.reciprocal_root_table[i] = reciprocal_root(i);

    if (prog.display_kind == 0)
        return;  // EGA draws straight into video memory

    // Any of the first three planes missing: give back the others, use EGA.
    for (int p = 0; p < 3; ++p) {
        work.off_screen_planes[p] = dos_alloc_far(plane_bytes);
        if (!work.off_screen_planes[p]) {
            // Plane p itself is already null, so only the earlier ones are freed: a failure at p =
            // 2 frees 1, then 0.
            for (int q = p - 1; q >= 0; --q) {
                dos_free_far(work.off_screen_planes[q]);
                work.off_screen_planes[q] = nullptr;
            }
            // explorer_main reads display_kind again after this call and so sets up EGA instead of
            // VGA.
            prog.display_kind = 0;
            report_memory_shortage(2);
            return;
        }
    }
    // Plane 3 shares plane 0's memory unless a fourth block is found, so the pointer is valid in
    // 8-colour mode too. Freeing both entries would then free one block twice.
    work.off_screen_planes[3] = work.off_screen_planes[0];
    if (prog.display_kind == 1) {
        std::uint8_t* fourth = dos_alloc_far(plane_bytes);
        if (fourth) {
            work.off_screen_planes[3] = fourth;
        } else {
            // Kind 2 makes the plotting and clearing loops stop after three planes, so the shared
            // fourth pointer is not drawn through.
            prog.display_kind = 2;
            report_memory_shortage(1);
        }
    }
}

void advise_386_with_coprocessor()
{
    dos_write("Nearvoyager works better on a 386, but your coprocessor will help.\n");
    delay(5000);
    frame_update_draw();
    switch_pointer_on();
}

void advise_386_or_coprocessor()
{
    // No pause follows this message, unlike the coprocessor one.
    dos_write("Nearvoyager works better with a 386 or coprocessor, but I'll do the best I can.\n");
    frame_update_draw();
    switch_pointer_on();
}

std::int16_t has_386() { return pc_cpu_is_386() ? 1 : 0; }

// The order matters: processor, catalogue and display kind are settled first, then memory, then
// the video mode, and only then is a frame drawn.
int explorer_main(int argc, char** argv)
{
    pc_set_close_handler(quit_at_once);

    prog.cpu_is_386 = has_386();
    if (prog.cpu_is_386 == 0) {
        viewer.viewer_position.y = -one_au;
        // Covers stars 0 to 3002; the 8086 passes and the plotting loops all stop at this count.
        prog.star_count = 3003;
    }

    point_catalogue_at_data();

    prog.display_kind = display_kind_from(argc, argv);
    const std::int16_t adapter = detect_adapter();
    if (adapter == -1)
        refuse_without_ega();
    // An EGA adapter overrides the command line. This comes before allocate_work_memory, which
    // would otherwise ask for planes that EGA does not use.
    if (adapter == 0)
        prog.display_kind = 0;

    allocate_work_memory();

    // Tested only after the allocation, which may have changed the kind to 0 for lack of memory.
    if (prog.display_kind != 0) {
        clear_planes();
        setup_vga();
        blit_planes();
    } else {
        setup_ega();
        show_ega_page();
        panel.bottom_line_y = 342;
    }
    // Applies to EGA and to 8-colour VGA, including a fallback to either.
    if (prog.display_kind != 1)
        panel.status_colour = 6;

    set_step_parameters();  // fast_mode starts at 1: the Fast values

    init_mouse();
    if (mouse.has_mouse != 0) {
        button_presses(0);
        button_presses(1);
    }

    present_frame();

    // A 386 gets the opening; otherwise any coprocessor level other than 0 selects the first
    // message.
    if (prog.cpu_is_386 == 1)
        play_opening();
    else if (pc_cpu_coprocessor_level() != 0)
        advise_386_with_coprocessor();
    else
        advise_386_or_coprocessor();

    while (prog.quit_requested == 0) {
        process_input();
        // process_input may itself ask to quit, so the flag is tested again to avoid drawing a
        // whole new frame on the way out.
        if (prog.quit_requested == 0 && prog.view_changed != 0) {
            // The integer view has to be renewed before the frame is refreshed, or the stars would
            // be projected with the old axes.
            load_view();
            refresh_frame();
        } else if (prog.view_changed == 0) {
            // Nothing changed: only the Mouse line, straight on the screen.
            chars.draw_to_screen = 1;
            draw_mouse_line();
            // Raised for this one line only; left set, later text would also go straight to the
            // screen.
            chars.draw_to_screen = 0;
        }
    }

    set_text_mode();
    return 0;
}
