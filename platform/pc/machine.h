// The one machine that owns every emulated device. Private to platform/pc
// and platform/gfxkit: programs use the service headers.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace pc {

enum class adapter_kind : std::uint8_t { vga, svga, ega, cga, hercules };

// How a display mode lays out video memory and what the monitor shows.
enum class mode_layout : std::uint8_t { text, cga2, hercules, planar16, linear256 };

struct mode_info {
    std::uint8_t bios;  // BIOS mode number (Hercules: 0xFF, no BIOS mode)
    mode_layout layout;
    int width, height;  // pixels (text: cells are 8x16, 80x25)
    int row_bytes;      // bytes of one row in a plane / linear memory
    int char_height;    // teletype cell height in graphics modes
};

// Looks a BIOS mode up; null when no adapter has it.
const mode_info* find_mode(std::uint8_t bios_mode);
const mode_info& hercules_mode();
bool adapter_has_mode(adapter_kind adapter, const mode_info& mode);

constexpr std::size_t plane_bytes = 128 * 1024;  // enough for 1024x768 planar
constexpr std::size_t linear_bytes = 1024 * 768;

// EGA/VGA core: planes, latches and the register files.
struct vga_core {
    std::array<std::vector<std::uint8_t>, 4> planes;
    std::array<std::uint8_t, 4> latch{};
    std::uint8_t seq_index = 0;
    std::array<std::uint8_t, 8> seq{};
    std::uint8_t gc_index = 0;
    std::array<std::uint8_t, 16> gc{};
    std::uint8_t attr_index = 0;
    bool attr_flip = false;               // false: next 3C0h write is an index
    std::array<std::uint8_t, 21> attr{};  // 0-15 palette, 10h mode, 11h overscan, 12h plane enable,
                                          // 13h pan, 14h colour select
    std::array<std::array<std::uint8_t, 3>, 256> dac{};
    std::uint8_t dac_write = 0, dac_read = 0, dac_phase_w = 0, dac_phase_r = 0;
    std::uint8_t pel_mask = 0xFF;
    std::uint8_t crtc_index = 0;
    std::array<std::uint8_t, 32> crtc{};
    std::vector<std::uint8_t> linear;  // 256-colour modes
    bool retrace = false;              // toggles on every status read
};

// B000h-BFFFh: monochrome/Hercules and colour text/CGA memory.
struct legacy_video {
    std::vector<std::uint8_t> ram;   // 64 KiB, offset = (segment - B000h) * 16 + offset
    std::uint8_t herc_mode = 0;      // 3B8h: bit 1 graphics, bit 3 video on, bit 7 page 1
    std::uint8_t herc_config = 0;    // 3BFh: bit 0 allow graphics, bit 1 allow page 1
    std::uint8_t cga_mode = 0;       // 3D8h
    std::uint8_t cga_colour = 0x0F;  // 3D9h
};

struct key_buffer {
    std::deque<std::uint16_t> keys;      // BIOS words, oldest first
    std::deque<std::uint8_t> key_shift;  // the shift state each key was pressed with
    std::uint8_t shift = 0;              // 40h:17h
    // Shift, Ctrl and Alt of the key read last, reported with the live state
    // until newer keyboard events arrive: a program that reads a key and then
    // the shift state sees the modifiers the key was typed with.
    std::uint8_t read_shift = 0;
    bool read_shift_valid = false;
    int pending_scan = -1;  // second byte of an extended key read as characters
    static constexpr std::size_t capacity = 15;
};

struct button_counter {
    std::uint16_t presses = 0, releases = 0;
    std::int16_t press_x = 0, press_y = 0, release_x = 0, release_y = 0;
};

struct mouse_driver {
    bool installed = true;
    int show_counter = -1;  // shown when 0
    std::int16_t x = 0, y = 0;
    // The host's frame row of the pointer: in text modes, which of the two
    // rows of the driver's row the last move went to.
    int frame_y = 0;
    std::uint16_t buttons = 0;
    std::array<button_counter, 3> counts{};
    std::int32_t mickeys_x = 0, mickeys_y = 0;
    std::array<std::uint16_t, 32> masks{};
    std::int16_t hot_x = 0, hot_y = 0;
    std::uint16_t crt_page = 0;
};

// Rows [top, bottom) of the shown picture that may differ from the last
// scan-out; none when top >= bottom.
struct changed_rows {
    static constexpr int all_rows = 1 << 20;
    int top = 0, bottom = all_rows;
    bool empty() const { return top >= bottom; }
    void add(int first, int end);
    void all() { *this = changed_rows{}; }
    void clear() { top = bottom = 0; }
};

// The mouse driver's pointer as a scan-out drew it.
struct pointer_look {
    bool shown = false;
    std::int16_t x = 0, y = 0, hot_x = 0, hot_y = 0;
    std::array<std::uint16_t, 32> masks{};
    bool operator==(const pointer_look&) const = default;
};

struct far_block {
    std::vector<std::uint8_t> storage;  // with room to align to 16
    std::uint32_t paragraphs = 0;
};

struct machine {
    host_options options;
    adapter_kind adapter = adapter_kind::svga;
    const mode_info* mode = nullptr;  // current display mode
    std::uint8_t page = 0;            // active display page
    std::array<std::uint8_t, 8> cursor_col{}, cursor_row{};
    vga_core vga;
    legacy_video legacy;
    key_buffer kbd;
    mouse_driver mouse;
    std::uint8_t text_attr = 0x07;  // console attribute
    // The program drew since the last scan-out, so a frame is due (that
    // paces it); what it drew changed these rows of the picture. Writes that
    // leave the picture as it was count only for the first.
    bool dirty = true;
    changed_rows changed;
    pointer_look scanned_pointer;
    // DOS
    int (*break_handler)() = nullptr;
    bool break_checking = false;
    bool break_pending = false;
    bool close_pending = false;
    bool in_break = false;
    void (*close_handler)() = nullptr;
    std::uint32_t pool_paragraphs = 0, used_paragraphs = 0;
    std::map<std::uint8_t*, far_block> far_blocks;
    std::array<std::function<void(std::uint8_t)>, 2> lpt_sinks;
    std::array<int, 2> lpt_fds{-1, -1};                   // the printer outputs, opened at need
    std::array<std::vector<std::uint8_t>, 2> lpt_queued;  // bytes not yet written
    std::array<std::uint8_t, 2> lpt_failed{};  // status of a failed write, for the next byte
    long long clock_base_ms = 0;               // local wall time at reset, ms since the epoch
    bool running = false;                      // inside pc_run
};

machine& the();

// Takes the host's events into the devices. When `console` is set the call
// is console input, where DOS always looks for Ctrl-Break.
void poll(bool console = false);
// A poll that found nothing: pump, then let the host idle.
void idle_poll(bool console = false);

// The unwinding dos_exit uses, caught by pc_run.
struct program_exit {
    int code;
};

// Device resets and helpers shared between the device files.
void vga_reset_core();
void vga_mode_registers(const mode_info& mode);  // BIOS register defaults for a mode
void vga_default_dac(const mode_info& mode);
std::uint8_t vga_read(std::uint32_t address);  // address within a plane
void vga_write(std::uint32_t address, std::uint8_t value);
void set_mode(const mode_info& mode, bool clear);  // switch the display, as the BIOS does
void mouse_reset_state();
void mouse_event(const host_event& event);
void mouse_overlay(std::vector<std::uint8_t>& colours, int width, int height,
                   std::uint8_t all_bits);
void mouse_overlay_row(std::uint8_t* row, int y, int width, std::uint8_t all_bits);
// Change tracking for the scan-out (scanout.cpp). display_changed: anything
// may look different now (a mode, a palette, BIOS output). The others take
// bytes that did change, at an address within a plane or linear memory.
void display_changed();
void plane_bytes_changed(std::uint32_t address, std::size_t count);
void linear_bytes_changed(std::uint32_t address, std::size_t count);
void legacy_bytes_changed();
// The scan-out the machine registers with the host: only when drawn, and
// only the rows that changed.
void scanout_changes(host_frame& frame, bool& dirty);
bool kbd_push(std::uint16_t word);
int console_read_char(bool check_break);  // DOS-style: 0 then scan code for extended keys
void lpt_close_all();
void lpt_flush_all();
void text_scanout(host_frame& frame);
std::uint32_t palette_rgb(std::uint8_t r6, std::uint8_t g6, std::uint8_t b6);
std::uint32_t ega_rgb(std::uint8_t value);  // 6-bit EGA palette value
int screen_width();
int screen_height();

}  // namespace pc
