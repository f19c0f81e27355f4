// The host: the only layer that talks to the real machine. One narrow
// interface, two back ends chosen at start by PCHOST_BACKEND:
//   sdl       a real window, keyboard, mouse and speaker voice
//   headless  scripted input, a virtual clock, captured frames (tests)
// The emulated PC (platform/pc) and the Windows stand-in (platform/win) sit
// on top of this; nothing above them includes it directly except tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ---- configuration -------------------------------------------------------

// Machine facts the programs learn from the hardware, and the
// host's own settings, read once from the PCHOST_* environment variables.
struct host_options {
    std::string backend = "sdl";   // PCHOST_BACKEND: "sdl" or "headless"
    int scale = 0;                 // PCHOST_SCALE: window scale, 0 = fit the desktop
    bool fullscreen = false;       // PCHOST_FULLSCREEN
    int fps = 20;                  // PCHOST_FPS: presentation rate cap
    std::string adapter = "svga";  // PCHOST_ADAPTER: vga, svga, ega, cga, hercules
    bool mono = false;             // PCHOST_MONO: monochrome monitor
    int text_mode = 3;             // PCHOST_TEXTMODE: 3 or 7, the mode found at start
    int chipset = 1;               // PCHOST_CHIPSET: SVGA chipset number the kit reports
    bool mouse = true;             // PCHOST_MOUSE: a mouse driver is installed
    std::string cpu = "386";       // PCHOST_CPU: "386" (with coprocessor) or "8086"
    std::uint32_t memory_bytes = 560u * 1024u;  // PCHOST_MEMORY: free far memory
    std::string lpt1 = "lpt1.prn";              // PCHOST_LPT1: printer output file (appended)
    std::string lpt2 = "lpt2.prn";              // PCHOST_LPT2
    std::string script;                         // PCHOST_SCRIPT: input script (headless)
    std::string screenshot;                     // PCHOST_SCREENSHOT: PNG of the last frame, at exit
};

// Reads the environment; on a bad value fills `error` with a message naming
// the variable and returns false.
bool host_read_options(host_options& out, std::string& error);

// Starts the back end the options name (and parses the script). Returns false
// with a message in `error` when it cannot (bad script line, no display...).
bool host_start(const host_options& options, std::string& error);
// Writes PCHOST_SCREENSHOT if asked; false when a screenshot asked for (at
// exit or by the script) was not written, a failure of the run (status 2).
bool host_stop();
const host_options& host_config();

// ---- input -------------------------------------------------------------

// Modifier bits as the PC keyboard reports them.
enum : std::uint8_t { HOST_MOD_SHIFT = 1, HOST_MOD_CTRL = 2, HOST_MOD_ALT = 4 };

enum class host_event_kind : std::uint8_t {
    key,           // a key went down: PC set-1 `scan` code with `mods`
    text,          // a printable character (code page 437) from text input
    mouse_move,    // pointer now at (x, y) in screen pixels, moved by (dx, dy); see `absolute`
    mouse_button,  // `button` 0 left, 1 right, 2 middle; `down`
    break_key,     // Ctrl+Break
    close,         // the window's close button (or the script ended)
    modifiers,     // the held modifiers changed (for shift-state queries)
};

struct host_event {
    host_event_kind kind;
    std::uint8_t scan = 0;
    std::uint8_t mods = 0;       // modifiers held when the event happened
    std::uint8_t character = 0;  // for text
    std::uint8_t button = 0;
    bool down = false;
    int x = 0, y = 0, dx = 0, dy = 0;
    // mouse_move: put the pointer at (x, y), the motion counted from where
    // the emulated driver's pointer is (scripted moves); otherwise (dx, dy)
    // is the motion the hand made.
    bool absolute = false;
};

// Takes every waiting host event (for the headless back end: the scripted
// events due by its clock) and returns them in order. Every keyboard or mouse
// poll and every delay of the emulated PC goes through here. It never shows a
// frame: a poll in the middle of drawing would show the picture half made.
std::vector<host_event> host_pump();

// The emulated mouse driver put its pointer at frame pixel (x, y) (a reset,
// a position set by the program): the host's own pointer goes there too, so
// host and emulated pointer stay on the same pixel and a scripted move to a
// pixel puts the emulated pointer on it.
void host_warp_mouse(int x, int y);

// A program reset the mouse driver: it reads motion counts, so a window may
// take the mouse while it has the focus (motion unbounded by the window's
// edges, the desktop's pointer held in it).
void host_take_mouse();

// An idle poll: the program found no input. A picture drawn before the poll
// before this one, and nothing since, is whole: it is shown here, no sooner
// than 1/fps after the previous frame (that wait paces the programs). A poll
// that finds the picture still being drawn goes straight on. Many empty polls
// in a row with nothing drawn, shown or done sleep a little (sdl) or move the
// virtual clock on (headless) until the next frame boundary, so an unchanged
// screen costs no CPU.
void host_idle();

// The program did work the picture does not show (printer output): its next
// idle poll does not sleep.
void host_note_work();

// Modifiers held now.
std::uint8_t host_modifiers();

// ---- time --------------------------------------------------------------

std::uint64_t host_now_ms();  // since start; virtual in headless mode
// Pumps events while it waits, and shows what was drawn before it at its
// frame slot, so a delay takes just the time it asks for.
void host_delay_ms(std::uint32_t ms);

// ---- display -----------------------------------------------------------

struct host_rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// One picture of the emulated display: palette indices plus palette.
struct host_frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // width * height palette indices
    std::uint32_t palette[256] = {};   // 0xRRGGBB
    // What differs from the picture scanned out before: everything when
    // `all_changed`, else only the pixels inside `changed` (none: the picture
    // is as it was, and the window is not touched).
    bool all_changed = true;
    std::vector<host_rect> changed;
};

// The emulated machine registers how the current display is scanned out.
// The host calls it at idle polls, delays and presents; it sets `dirty` to
// say whether the program drew since the last call (a frame is due, which
// paces the program). Before each call the host marks the whole frame
// changed; a scan-out that knows better narrows that down, and may leave
// pixels it did not change as they are (the host keeps the frame), so a
// quiet screen costs nothing.
using host_scanout_fn = std::function<void(host_frame& frame, bool& dirty)>;
void host_set_scanout(host_scanout_fn fn);

// The size in pixels of the window the picture is shown in, as the desktop
// really gave it (a full screen asked for may have been refused). False,
// leaving the arguments alone, when there is no window (headless).
bool host_window_size(int& width, int& height);

// Waits for the next frame slot (at most `fps` frames a second; the headless
// back end moves its virtual clock there instead), then shows the picture if
// it changed.
void host_present();

// Tests: called with every presented frame.
void host_set_frame_hook(std::function<void(const host_frame&)> hook);
const host_frame& host_last_frame();
// PNG files with the palette kept (8-bit palette pictures).
bool host_write_png(const host_frame& frame, const std::string& path, std::string& error);
bool host_read_png(const std::string& path, host_frame& frame, std::string& error);

// ---- sound -------------------------------------------------------------

void host_tone(int frequency_hz);  // square wave until host_silence
void host_silence();
// Tests: called with every tone's frequency, and with 0 at every silence.
void host_set_sound_hook(std::function<void(int)> hook);
