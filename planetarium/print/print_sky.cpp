// The print command: menu, the view drawn for the printer, the stream, and
// the screen's settings put back.
#include "planetarium/print/print_sky.h"

#include "planetarium/devices/key_input.h"
#include "planetarium/devices/pointer.h"
#include "planetarium/print/printer_streams.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/text.h"
#include "planetarium/screens/redraw_sky.h"
#include "planetarium/state/state.h"
#include "planetarium/view/settings.h"
#include "planetarium/view/sky_state.h"

#include <algorithm>

namespace {

// Prints by turning the screen's own drawing state into the printer's for one redraw. print_sky
// asks for a printer, remembers the settings, lets set_up_printer change them, redraws the sky
// into the bitmap and sends that out, then restores the settings. The layers read the shared
// display, view and run state, so the steps must keep this order. A failed port is only flagged in
// pass.print_failed, and show_print_notice reports it later.
constexpr int MENU_X = 180, MENU_WIDTH = 38;
constexpr char blank_line[] = "                                      ";
// Fails the build if the blank row and the menu width drift apart; the extra one is the
// terminator.
static_assert(sizeof blank_line == MENU_WIDTH + 1);

// Menu rows from screen y 0 in steps of 8; the title's 39th character is
// beyond the width and not shown.
constexpr const char* menu_rows[] = {
    blank_line,
    " Please select type of printout.       ",
    blank_line,
    " 1-Dot matrix 9-pin              LPT1 ",
    " 2-Dot matrix 24-pin ProPrinter  LPT1 ",
    " 3-Dot matrix 24-pin Epson LQ    LPT1 ",
    " 4-Laser HP LJ-compatible        LPT1 ",
    " 5-Color DeskJet compatible      LPT1 ",
    blank_line,
    " 6-Dot matrix 9-pin              LPT2 ",
    " 7-Dot matrix 24-pin ProPrinter  LPT2 ",
    " 8-Dot matrix 24-pin Epson LQ    LPT2 ",
    " 9-Laser HP LJ-compatible        LPT2 ",
    " 0-Color DeskJet compatible      LPT2 ",
    blank_line,
};
constexpr char thanks_row[] = " Thank you, starting printing now.    ";
constexpr int THANKS_Y = 128;

void menu_row(int y, const char* s) { show_message(MENU_X, y, s, MENU_WIDTH); }

// What a print changes, as it was before.
struct screen_settings {
    // A setting newly changed by set_up_printer needs a field here and a line in both
    // remember_screen and restore_screen. The aspect factor and zoom_scale have none because they
    // are worked out again from aspect_index and zoom.
    float zoom;
    std::int16_t centre_x;
    std::uint8_t aspect_index, mono, screen_kind, milky_way_style, star_brightness;
    std::uint8_t *plane_b, *plane_c, *plane_d;
};

screen_settings remember_screen()
{
    // The values are matched to the fields by position, and the three planes share a type, so
    // swapping two of them would still compile.
    return {vs.zoom,          disp.centre_x,      vs.aspect_index,    disp.mono,
            disp.screen_kind, vs.milky_way_style, vs.star_brightness, disp.plane_b,
            disp.plane_c,     disp.plane_d};
}

void set_zoom(float zoom)
{
    // Zoom and its scale must change together, as the layers read both: zoom 50 goes with scale
    // 5.0.
    vs.zoom = zoom;
    run.zoom_scale = static_cast<float>(vs.zoom * 0.1);
}

// The printer's geometry, aspect, zoom, star scheme and planes; returns the
// offset of the drawing centre that centres the sky on the paper.
int set_up_printer(int kind)
{
    int centre_offset = 0;
    if (kind == PRINTER_9_PIN || kind == PRINTER_PROPRINTER) {
        run.aspect_factor = 0.84f;
        // Widening the zoom by the aspect factor keeps the vertical scale: zoom 42 becomes 50, and
        // 50 * 0.84 is 42 again.
        float zoom = static_cast<float>(vs.zoom / 0.84);
        // Tests the real screen kind, so it has to come before screen_kind is overwritten below.
        if (disp.screen_kind == SCREEN_SVGA)
            zoom = static_cast<float>(zoom * 0.8);
        set_zoom(zoom);
        centre_offset = 40;  // 90 passes cover window x 0-719
    } else {
        run.aspect_factor = 1.0f;
        if (kind == PRINTER_EPSON_LQ)
            centre_offset = -20;  // 75 passes cover window x 0-599
    }
    vs.star_brightness = 10;
    if (kind != PRINTER_COLOUR) {
        // With the planes all pointing at plane A, whatever is drawn in any colour lands in the
        // single plane of a one-colour print. The original pointers survive only in the remembered
        // settings.
        disp.plane_b = disp.plane_c = disp.plane_d = disp.plane_a;
        disp.mono = 1;
        // Style 1 returns before the Milky Way's filling, which ends by clearing planes D and A;
        // here those are the plane that holds the picture.
        if (vs.milky_way_on)
            vs.milky_way_style = 1;
    }
    if (kind != PRINTER_LASER) {
        disp.screen_kind = SCREEN_VGA;
    } else if (disp.screen_kind != SCREEN_SVGA) {
        disp.screen_kind = SCREEN_SVGA;
        // The larger SVGA drawing needs a larger zoom, up to a limit: 80 becomes 100, while 120
        // would give 150 and is held at 130. A screen already in SVGA keeps its zoom.
        set_zoom(std::min(static_cast<float>(vs.zoom * 1.25), 130.0f));
    }
    return centre_offset;
}

void restore_screen(const screen_settings& s)
{
    vs.aspect_index = s.aspect_index;
    // The factor is rebuilt from the table, where 16000 stands for 1.0.
    run.aspect_factor = static_cast<float>(aspect_table[vs.aspect_index] / 16000.0);
    disp.mono = s.mono;
    disp.screen_kind = s.screen_kind;
    vs.milky_way_style = s.milky_way_style;
    disp.plane_b = s.plane_b;
    disp.plane_c = s.plane_c;
    disp.plane_d = s.plane_d;
    set_display_geometry();
    // Comes after set_display_geometry so that the remembered centre is the one that stays.
    disp.centre_x = s.centre_x;
    set_zoom(s.zoom);
    vs.star_brightness = s.star_brightness;
    // Type 0 makes the frame follow the screen kind again.
    run.printer_type = 0;
    clear_bitmap();
}

}  // namespace

int ask_printer_type()
{
    // The mask is changed for the menu text only and put back before returning, whichever key was
    // pressed.
    const std::int16_t xor_mask = glyphs.xor_mask;
    glyphs.xor_mask = 255;
    int y = 0;
    for (const char* row : menu_rows) {
        menu_row(y, row);
        y += 8;
    }
    const int key = read_key(1);
    // The thanks appear only for a digit; another key is returned as it is, and print_sky takes it
    // as a cancel.
    if (key >= '0' && key <= '9')
        menu_row(THANKS_Y, thanks_row);
    glyphs.xor_mask = xor_mask;
    return key;
}

void print_sky()
{
    const std::uint8_t cursor_mode = vs.cursor_mode;
    // Layers such as the grid and the Milky Way move the cursor while cursor_mode is set, so it
    // stays off until the print is over or cancelled.
    if (cursor_mode) {
        hide_mouse_cursor();
        vs.cursor_mode = 0;
    }
    const int key = ask_printer_type();
    if (key < '0' || key > '9') {
        vs.cursor_mode = cursor_mode;
        if (vs.cursor_mode)
            show_mouse_cursor();
        return;
    }
    // Keys 1-5 are the five kinds on the first port and 6-0 the same kinds on the second: 7 gives
    // kind 2 on port 1, and 0 counts as 10 and gives kind 5 on port 1.
    int kind = key == '0' ? 10 : key - '0';
    run.printer_port = 0;
    if (kind > 5) {
        kind -= 5;
        run.printer_port = 1;
    }
    // Has to be taken before set_up_printer, which overwrites these settings.
    const screen_settings before = remember_screen();
    run.printer_type = static_cast<std::uint8_t>(kind);
    const int centre_offset = set_up_printer(kind);
    set_display_geometry();
    // The offset is added after the geometry is set for the printer's screen kind; restore_screen
    // later puts back the remembered centre.
    disp.centre_x = static_cast<std::int16_t>(disp.centre_x + centre_offset);

    clear_bitmap();
    pass.recompute_frames = 1;
    pass.frame_update_level = 2;
    update_frames();
    redraw_sky();
    // The result is held until the screen's settings are back, so a failed port goes through the
    // same restoring steps as a good print.
    const print_result result = print_bitmap(kind);

    restore_screen(before);
    vs.cursor_mode = cursor_mode;
    if (vs.cursor_mode)
        show_mouse_cursor();
    if (result == print_result::port_failed)
        pass.print_failed = 1;
}

void show_print_notice()
{
    // The flag is read but not cleared here, so the notice is shown on each call while it stays
    // set.
    if (!pass.print_failed)
        return;
    // 88 is half of 22 characters of 8 pixels, which centres the message box. The port is the one
    // the last print chose.
    show_message(disp.screen_centre_x - 88, disp.bottom_text_y + 8,
                 run.printer_port == 0 ? "Cannot Write To LPT1" : "Cannot Write To LPT2", 22);
    show_message(disp.screen_centre_x - 88, disp.bottom_text_y + 16, "Printing Stopped", 22);
}
