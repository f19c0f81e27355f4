// Printer stream decoders for the print tests: they play the printer, reading
// a byte stream as the printer languages define it and putting down the dots
// it would print. Nothing here knows how halvorin builds its streams.
//
// Dot matrix (ESC/P and the IBM ProPrinter set): CR returns the carriage, LF
// feeds the line spacing, FF ends the page; ESC 3 n sets the spacing in
// n/216 inch (n/180 on a 24-pin LQ), ESC A n in n/72 (n/60 on the LQ; the
// ProPrinter keeps it until ESC 2 takes it up), ESC 2 is 1/6 inch (Epson),
// ESC C 0 n the page length in inches, ESC @ a reset. ESC K nL nH sends
// nL + 256 nH columns of 8-dot bit image at 60 columns an inch, bit 7 the
// top dot; its dots lie 1/72 inch apart (1/60 on the LQ, which fires every
// third pin), so an 8-dot band is 24/216 inch (24/180 on the LQ) high.
//
// PCL: ESC, a parameterised character, a group character, then value and
// parameter pairs; a lower-case parameter continues the sequence and an
// upper-case one ends it (so ESC * r b C is ESC * r B then ESC * r C).
// ESC E resets, ESC * r # A starts raster graphics and ESC * r B or C ends
// them, ESC * b # W sends a row's last (or only) plane and moves down a row,
// ESC * b # V sends one plane and stays on the row. ESC * r -3 U selects
// three planes of the CMY palette: the first plane sent is bit 0 (cyan),
// then magenta, then yellow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace printer_decoder {

// Inks of a dot: cyan 1, magenta 2, yellow 4; a black dot is all three.
enum : std::uint8_t { CYAN = 1, MAGENTA = 2, YELLOW = 4, BLACK = 7 };

// The dots of the first page, with the extent the stream's graphics cover
// (every column and row sent, inked or not).
struct paper {
    int width = 0, height = 0;
    std::vector<std::vector<std::uint8_t>> dots;  // dots[row][column]
    int form_feeds = 0;
    int resets = 0;     // ESC @ or ESC E
    int bands = 0;      // dot matrix: ESC K bands; PCL: raster rows
    std::string error;  // the first thing the decoder could not read; empty when none

    std::uint8_t at(int column, int row) const
    {
        if (row < 0 || column < 0 || row >= static_cast<int>(dots.size()) ||
            column >= static_cast<int>(dots[row].size()))
            return 0;
        return dots[row][column];
    }
    void put(int column, int row, std::uint8_t ink)
    {
        if (form_feeds > 0)
            return;
        if (row >= static_cast<int>(dots.size()))
            dots.resize(row + 1);
        if (column >= static_cast<int>(dots[row].size()))
            dots[row].resize(column + 1);
        dots[row][column] |= ink;
    }
    void cover(int column, int row)
    {
        if (form_feeds > 0)
            return;
        width = std::max(width, column + 1);
        height = std::max(height, row + 1);
    }
};

enum class dot_matrix { epson_9_pin, ibm_proprinter, epson_lq };

// auto_line_feed: the printer's switch that feeds a line on every CR.
inline paper decode_dot_matrix(const std::vector<std::uint8_t>& s, dot_matrix family,
                               bool auto_line_feed)
{
    const bool lq = family == dot_matrix::epson_lq;
    const int inch = lq ? 180 : 216;  // vertical units an inch
    const int dot_pitch = 3;          // units between two dots of a band
    const int default_spacing = inch / 6;
    paper p;
    int column = 0, y = 0, spacing = default_spacing, stored_a = default_spacing;
    int page_length = 11 * inch;
    std::size_t i = 0;
    const auto need = [&](std::size_t n) {
        if (i + n > s.size()) {
            p.error = "stream ends inside a command";
            return false;
        }
        return true;
    };
    while (i < s.size() && p.error.empty()) {
        const std::uint8_t b = s[i++];
        if (b == 0x0D) {
            column = 0;
            if (auto_line_feed)
                y += spacing;
        } else if (b == 0x0A) {
            y += spacing;
        } else if (b == 0x0C) {
            ++p.form_feeds;
            y = 0;
            column = 0;
        } else if (b == 0x1B) {
            if (!need(1))
                break;
            const std::uint8_t c = s[i++];
            if (c == '3') {
                if (!need(1))
                    break;
                spacing = s[i++];
            } else if (c == 'A') {
                if (!need(1))
                    break;
                const int n = s[i++] * (lq ? inch / 60 : inch / 72);
                if (family == dot_matrix::ibm_proprinter)
                    stored_a = n;
                else
                    spacing = n;
            } else if (c == '2') {
                spacing = family == dot_matrix::ibm_proprinter ? stored_a : default_spacing;
            } else if (c == 'C') {
                if (!need(1))
                    break;
                const int n = s[i++];
                if (n == 0) {
                    if (!need(1))
                        break;
                    page_length = s[i++] * inch;
                } else {
                    page_length = n * spacing;
                }
            } else if (c == '@') {
                ++p.resets;
                spacing = stored_a = default_spacing;
            } else if (c == 'K') {
                if (!need(2))
                    break;
                const int n = s[i] | s[i + 1] << 8;
                i += 2;
                if (!need(static_cast<std::size_t>(n)))
                    break;
                if (y % dot_pitch != 0 || y + 8 * dot_pitch > page_length) {
                    p.error = "bit image off the dot grid or the page";
                    break;
                }
                const int top = y / dot_pitch;
                for (int k = 0; k < n; ++k, ++column) {
                    const std::uint8_t d = s[i++];
                    for (int bit = 0; bit < 8; ++bit) {
                        p.cover(column, top + bit);
                        if (d & (0x80 >> bit))
                            p.put(column, top + bit, BLACK);
                    }
                }
                ++p.bands;
            } else {
                p.error = "unknown command ESC " + std::to_string(c);
            }
        } else {
            p.error = "text byte " + std::to_string(b);
        }
    }
    return p;
}

// PCL raster. `planes` comes from ESC * r # U: 1 black, -3 CMY.
inline paper decode_pcl(const std::vector<std::uint8_t>& s)
{
    paper p;
    int planes = 1, plane = 0, row = 0;
    bool raster = false;
    std::size_t i = 0;
    const auto raster_bytes = [&](int n, bool last) {
        if (!raster) {
            p.error = "raster data outside raster graphics";
            return;
        }
        if (i + static_cast<std::size_t>(n) > s.size()) {
            p.error = "stream ends inside raster data";
            return;
        }
        const int count = planes < 0 ? -planes : planes;
        if (last != (plane == count - 1)) {
            p.error = "row with the wrong number of planes";
            return;
        }
        const std::uint8_t ink = static_cast<std::uint8_t>(planes == 1 ? BLACK : 1 << plane);
        for (int k = 0; k < n; ++k) {
            const std::uint8_t d = s[i++];
            for (int bit = 0; bit < 8; ++bit) {
                p.cover(8 * k + bit, row);
                if (d & (0x80 >> bit))
                    p.put(8 * k + bit, row, ink);
            }
        }
        if (last) {
            plane = 0;
            ++row;
            ++p.bands;
        } else {
            ++plane;
        }
    };
    while (i < s.size() && p.error.empty()) {
        const std::uint8_t b = s[i++];
        if (b == 0x0C) {
            ++p.form_feeds;
            continue;
        }
        if (b == 0x0D)
            continue;  // carriage return: the raster rows begin at the margin anyway
        if (b != 0x1B) {
            p.error = "text byte " + std::to_string(b);
            break;
        }
        if (i >= s.size()) {
            p.error = "stream ends after ESC";
            break;
        }
        const std::uint8_t c = s[i++];
        if (c == 'E') {
            ++p.resets;
            planes = 1;
            raster = false;
            continue;
        }
        if (c < '!' || c > '/' || i >= s.size()) {
            p.error = "unknown command ESC " + std::to_string(c);
            break;
        }
        const std::uint8_t group = s[i++];
        bool more = true;
        while (more && p.error.empty()) {
            std::string value;
            while (i < s.size() &&
                   (s[i] == '-' || s[i] == '+' || s[i] == '.' || (s[i] >= '0' && s[i] <= '9')))
                value += static_cast<char>(s[i++]);
            if (i >= s.size()) {
                p.error = "stream ends inside a command";
                break;
            }
            const std::uint8_t param = s[i++];
            more = param >= 'a' && param <= 'z';
            const char command = static_cast<char>(more ? param - 32 : param);
            const int n = value.empty() ? 0 : std::stoi(value);
            const std::string name{static_cast<char>(c), static_cast<char>(group), command};
            if (name == "*rA") {
                raster = true;
                plane = 0;
            } else if (name == "*rB" || name == "*rC") {
                raster = false;
            } else if (name == "*rU") {
                planes = n;
            } else if (name == "*bW" || name == "*bV") {
                raster_bytes(n, command == 'W');
            } else if (name == "&lO" || name == "&lE" || name == "*pY" || name == "*tR" ||
                       name == "*rF") {
                // page set-up: orientation, top margin, position, resolution, presentation
            } else {
                p.error = "unknown command " + name;
            }
        }
    }
    return p;
}

}  // namespace printer_decoder
