// The printer side of a print: each printer kind's control strings and the
// raster it sends from plane A (or planes B, C, A for the colour ink-jet),
// one byte at a time through the printer BIOS on run.printer_port.
//
// Kinds: 1 dot matrix 9-pin, 2 dot matrix 24-pin ProPrinter, 3 dot matrix
// 24-pin Epson LQ (8-dot bit image, one pass per 8 window columns), 4 PCL
// laser (one raster row per window column), 5 PCL colour ink-jet (three
// planes a row). The picture goes out turned a quarter turn clockwise: the
// window's bottom row runs down the paper's left edge.
#pragma once

#include <cstdint>

enum : std::uint8_t {
    PRINTER_NONE = 0,
    PRINTER_9_PIN = 1,
    PRINTER_PROPRINTER = 2,
    PRINTER_EPSON_LQ = 3,
    PRINTER_LASER = 4,
    PRINTER_COLOUR = 5,
};

// The colour ink-jet's row header before plane B, C and A of a row.
enum : int { PLANE_B_HEADER = 5, PLANE_C_HEADER = 6, PLANE_A_HEADER = 7 };

// How a job ended.
enum class print_result { done, stopped_by_key, port_failed };

// A control string is kept with a closing FFh that is never sent.
constexpr std::uint8_t STRING_END = 0xFF;

// Sends the bytes of a control string; false once the port reports an error
// (the rest is not sent).
bool send_printer_string(const std::uint8_t* s);

// The strings of a kind (row header: a plane header type for kind 5).
bool printer_page_start(int kind);
bool printer_row_header(int kind);
bool printer_row_end();  // CR, or LF CR with line_feeds; dot matrix only
bool printer_page_end(int kind);

// Assembles data byte `byte_index` of pass or raster row `line` from the
// bitmap's visible window and sends it.
bool send_printer_column(int line, int byte_index, int kind);

// The whole stream of a kind from the bitmap. A key (consumed) before a pass
// or raster row ends the job after the line end (dot matrix) and the end
// string; a port error ends it at once.
print_result print_bitmap(int kind);
