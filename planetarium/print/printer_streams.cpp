// Printer control strings and the raster of each printer kind, sent byte by
// byte through the printer BIOS.
#include "planetarium/print/printer_streams.h"

#include "planetarium/devices/key_input.h"
#include "planetarium/state/state.h"

#include "platform/pc/printer.h"

namespace {

constexpr std::uint8_t ESC = 0x1B, FF = STRING_END;

// Dot matrix: line spacing 24 and page length 11 inches; ESC K with 480
// columns before each pass.
constexpr std::uint8_t dot_matrix_start[] = {ESC, '3', 24, ESC, 'C', 0, 11, FF};
constexpr std::uint8_t dot_matrix_pass[] = {ESC, 'K', 0xE0, 0x01, FF};
constexpr std::uint8_t end_cr[] = {0x0D, FF};
constexpr std::uint8_t end_lf_cr[] = {0x0A, 0x0D, FF};
// Form feed, then a reset (9-pin, LQ) or the ProPrinter's 12/72 spacing.
constexpr std::uint8_t dot_matrix_end[] = {0x0C, 0x0D, ESC, '@', 0x0D, FF};
constexpr std::uint8_t proprinter_end[] = {0x0C, ESC, 'A', 12, ESC, '2', ESC, 'C', 0, 11, FF};

// PCL: reset, portrait, top margin 0, 50 dots down, 75 dpi raster.
constexpr std::uint8_t laser_start[] = {ESC, 'E', ESC, '&', 'l', '0', 'O', ESC, '&', 'l', '0', 'E',
                                        ESC, '*', 'p', '5', '0', 'Y', ESC, '*', 't', '7', '5', 'R',
                                        ESC, '*', 'r', '0', 'F', ESC, '*', 'r', '0', 'A', FF};
constexpr std::uint8_t laser_row[] = {ESC, '*', 'b', '7', '5', 'W', FF};
// The colour ink-jet adds three CMY planes a row.
constexpr std::uint8_t colour_start[] = {ESC, 'E', ESC, '&', 'l', '0', 'O', ESC, '&', 'l', '0', 'E',
                                         ESC, '*', 'p', '5', '0', 'Y', ESC, '*', 'r', '-', '3', 'U',
                                         ESC, '*', 't', '7', '5', 'R', ESC, '*', 'r', '0', 'A', FF};
constexpr std::uint8_t colour_plane[] = {0x0D, ESC, '*', 'b', '6', '0', 'V', FF};
constexpr std::uint8_t colour_last_plane[] = {0x0D, ESC, '*', 'b', '6', '0', 'W', FF};
constexpr std::uint8_t pcl_end[] = {ESC, '*', 'r', 'b', 'C', 0x0C, ESC, 'E', FF};

// Time-out, I/O error or out of paper: the byte did not reach the paper.
constexpr std::uint8_t LPT_FAILURE_BITS = 0x01 | 0x08 | 0x20;

bool send_byte(std::uint8_t b)
{
    return (lpt_print_char(static_cast<std::uint16_t>(run.printer_port), b) & LPT_FAILURE_BITS) ==
           0;
}

bool dot_matrix(int kind) { return kind >= PRINTER_9_PIN && kind <= PRINTER_EPSON_LQ; }

// Eight pixels of one window column, from `bottom_row` upward, the first in
// bit 7: bit (column mod 8) of the plane byte in each row.
std::uint8_t column_byte(const std::uint8_t* plane, int column, int bottom_row)
{
    const std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> (column % 8));
    std::uint8_t out = 0;
    for (int k = 0; k < 8; ++k) {
        const int offset = disp.window_start + BITMAP_ROW_BYTES * (bottom_row - k) + column / 8;
        if (plane[offset] & mask)
            out = static_cast<std::uint8_t>(out | (0x80 >> k));
    }
    return out;
}

const std::uint8_t* plane_of_header(int plane_type)
{
    return plane_type == PLANE_B_HEADER   ? disp.plane_b
           : plane_type == PLANE_C_HEADER ? disp.plane_c
                                          : disp.plane_a;
}

// A key waiting ends the job; reading it takes it from the dispatcher.
bool key_stops_job() { return read_key(0) != 0; }

bool send_columns(int line, int count, int kind);

// One pass or raster row: its header (a header per plane on the colour
// ink-jet), its data bytes and, on a dot matrix, the line end.
bool send_line(int kind, int line)
{
    if (kind == PRINTER_COLOUR) {
        for (int plane : {PLANE_B_HEADER, PLANE_C_HEADER, PLANE_A_HEADER})
            if (!printer_row_header(plane) || !send_columns(line, 60, plane))
                return false;
        return true;
    }
    if (!printer_row_header(kind) || !send_columns(line, kind == PRINTER_LASER ? 75 : 480, kind))
        return false;
    return !dot_matrix(kind) || printer_row_end();
}

bool send_columns(int line, int count, int kind)
{
    for (int b = 0; b < count; ++b)
        if (!send_printer_column(line, b, kind))
            return false;
    return true;
}

}  // namespace

bool send_printer_string(const std::uint8_t* s)
{
    for (; *s != STRING_END; ++s)
        if (!send_byte(*s))
            return false;
    return true;
}

bool printer_page_start(int kind)
{
    if (dot_matrix(kind))
        return send_printer_string(dot_matrix_start);
    return send_printer_string(kind == PRINTER_LASER ? laser_start : colour_start);
}

bool printer_row_header(int kind)
{
    if (dot_matrix(kind))
        return send_printer_string(dot_matrix_pass);
    if (kind == PRINTER_LASER)
        return send_printer_string(laser_row);
    return send_printer_string(kind == PLANE_A_HEADER ? colour_last_plane : colour_plane);
}

bool printer_row_end() { return send_printer_string(vs.line_feeds ? end_lf_cr : end_cr); }

bool printer_page_end(int kind)
{
    if (kind == PRINTER_PROPRINTER)
        return send_printer_string(proprinter_end);
    return send_printer_string(dot_matrix(kind) ? dot_matrix_end : pcl_end);
}

bool send_printer_column(int line, int byte_index, int kind)
{
    std::uint8_t b;
    if (dot_matrix(kind))
        // Eight pixels of a row side by side, sent unchanged: bit 7 (window
        // x 8 line) drives the top pin.
        b = disp.plane_a[disp.window_start + BITMAP_ROW_BYTES * (479 - byte_index) + line];
    else if (kind == PRINTER_LASER)
        b = column_byte(disp.plane_a, line, 599 - 8 * byte_index);
    else
        b = column_byte(plane_of_header(kind), line, 479 - 8 * byte_index);
    return send_byte(b);
}

print_result print_bitmap(int kind)
{
    if (!printer_page_start(kind))
        return print_result::port_failed;
    const int lines = kind == PRINTER_LASER      ? 800
                      : kind == PRINTER_COLOUR   ? 640
                      : kind == PRINTER_EPSON_LQ ? 75
                                                 : 90;
    bool stopped = false;
    for (int line = 0; line < lines; ++line) {
        if (key_stops_job()) {
            stopped = true;
            if (dot_matrix(kind) && !printer_row_end())
                return print_result::port_failed;
            break;
        }
        if (!send_line(kind, line))
            return print_result::port_failed;
    }
    if (!printer_page_end(kind))
        return print_result::port_failed;
    return stopped ? print_result::stopped_by_key : print_result::done;
}
