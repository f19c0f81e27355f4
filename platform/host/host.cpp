#include "platform/host/host.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/host/backend.h"

// ---- options -------------------------------------------------------------

namespace {

bool env(const char* name, std::string& value)
{
    const char* v = std::getenv(name);
    if (!v)
        return false;
    value = v;
    return true;
}

template <typename T>
bool read_int(const char* name, T& out, long long lo, long long hi, std::string& error)
{
    std::string v;
    if (!env(name, v))
        return true;
    long long n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || p != v.data() + v.size() || n < lo || n > hi) {
        error = std::string(name) + "=\"" + v + "\": expected a whole number from " +
                std::to_string(lo) + " to " + std::to_string(hi);
        return false;
    }
    out = static_cast<T>(n);
    return true;
}

bool read_flag(const char* name, bool& out, std::string& error)
{
    std::string v;
    if (!env(name, v))
        return true;
    if (v == "0" || v == "1") {
        out = v == "1";
        return true;
    }
    error = std::string(name) + "=\"" + v + "\": expected 0 or 1";
    return false;
}

bool read_choice(const char* name, std::string& out, std::initializer_list<const char*> choices,
                 std::string& error)
{
    std::string v;
    if (!env(name, v))
        return true;
    std::string list;
    for (const char* c : choices) {
        if (v == c) {
            out = v;
            return true;
        }
        list += list.empty() ? "" : ", ";
        list += c;
    }
    error = std::string(name) + "=\"" + v + "\": expected one of " + list;
    return false;
}

bool read_file_name(const char* name, std::string& out, std::string& error)
{
    std::string v;
    if (!env(name, v))
        return true;
    if (v.empty()) {
        error = std::string(name) + " is set but empty: expected a file name";
        return false;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(v, ec)) {
        error = std::string(name) + "=\"" + v + "\" is a folder: expected a file name";
        return false;
    }
    out = v;
    return true;
}

}  // namespace

bool host_read_options(host_options& out, std::string& error)
{
    host_options o;
    bool ok = read_choice("PCHOST_BACKEND", o.backend, {"sdl", "headless"}, error) &&
              read_int("PCHOST_SCALE", o.scale, 1, 8, error) &&
              read_flag("PCHOST_FULLSCREEN", o.fullscreen, error) &&
              read_int("PCHOST_FPS", o.fps, 1, 1000, error) &&
              read_choice("PCHOST_ADAPTER", o.adapter, {"vga", "svga", "ega", "cga", "hercules"},
                          error) &&
              read_flag("PCHOST_MONO", o.mono, error);
    if (ok) {
        std::string v;
        if (env("PCHOST_TEXTMODE", v)) {
            if (v == "3" || v == "7")
                o.text_mode = v[0] - '0';
            else {
                error = "PCHOST_TEXTMODE=\"" + v + "\": expected 3 or 7";
                ok = false;
            }
        }
    }
    ok = ok && read_int("PCHOST_CHIPSET", o.chipset, 0, 255, error) &&
         read_flag("PCHOST_MOUSE", o.mouse, error) &&
         read_choice("PCHOST_CPU", o.cpu, {"386", "8086"}, error) &&
         read_int("PCHOST_MEMORY", o.memory_bytes, 0, 16LL * 1024 * 1024, error) &&
         read_file_name("PCHOST_LPT1", o.lpt1, error) &&
         read_file_name("PCHOST_LPT2", o.lpt2, error) &&
         read_file_name("PCHOST_SCRIPT", o.script, error) &&
         read_file_name("PCHOST_SCREENSHOT", o.screenshot, error);
    if (ok && !o.script.empty() && o.backend != "headless") {
        error = "PCHOST_SCRIPT needs PCHOST_BACKEND=headless";
        ok = false;
    }
    if (ok)
        out = o;
    return ok;
}

// ---- state ---------------------------------------------------------------

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void on_interrupt(int) { interrupted = 1; }

struct host_state {
    host_options options;
    std::unique_ptr<host_backend> backend;
    bool started = false;
    std::vector<host_event> pending;
    host_scanout_fn scanout;
    std::function<void(const host_frame&)> hook;
    std::function<void(int)> sound_hook;
    host_frame frame;
    bool presented = false;       // a frame slot has been used
    bool ever_presented = false;  // a frame has been shown
    std::uint64_t last_present_ms = 0;
    std::uint64_t last_scan_ms = 0;
    // What the break and the broken-pipe signals did before host_start.
    struct sigaction old_actions[4]{};
    bool signals_installed = false;
    bool screenshot_failed = false;  // one asked for was not written
};

// The terminal's interrupt, a polite kill and a closed terminal all reach the
// program as its break, at its next poll, so it ends in order (never in the
// middle of a save). A reader that goes away makes a write fail with EPIPE,
// an ordinary error, rather than ending the program.
constexpr int host_signals[4] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

void install_signals(host_state& s)
{
    for (int i = 0; i < 4; ++i) {
        struct sigaction sa {};
        sa.sa_handler = host_signals[i] == SIGPIPE ? SIG_IGN : on_interrupt;
        sa.sa_flags = SA_RESTART;
        sigemptyset(&sa.sa_mask);
        sigaction(host_signals[i], &sa, &s.old_actions[i]);
    }
    s.signals_installed = true;
}

void restore_signals(host_state& s)
{
    if (!s.signals_installed)
        return;
    for (int i = 0; i < 4; ++i)
        sigaction(host_signals[i], &s.old_actions[i], nullptr);
    s.signals_installed = false;
}

host_state& state()
{
    static host_state s;
    return s;
}

// Without host_start the host behaves as headless with an empty script, so
// unit tests of the layers above need no set-up.
host_backend& backend()
{
    auto& s = state();
    if (!s.backend) {
        s.backend = make_headless_backend();
        std::string ignored;
        host_options o = s.options;
        o.backend = "headless";
        o.script.clear();
        s.backend->start(o, ignored);
    }
    return *s.backend;
}

std::uint64_t frame_interval_ms()
{
    int fps = state().options.fps > 0 ? state().options.fps : 20;
    return (1000u + static_cast<unsigned>(fps) - 1u) / static_cast<unsigned>(fps);
}

void collect()
{
    auto& s = state();
    backend().poll(s.pending);
    if (interrupted) {
        interrupted = 0;
        s.pending.push_back(host_event{host_event_kind::break_key});
    }
}

// Scans the display out; true when the picture changed (or has to be shown).
bool scan(bool force)
{
    auto& s = state();
    if (!s.scanout)
        return false;
    bool dirty = true;
    s.frame.all_changed = true;
    s.frame.changed.clear();
    s.scanout(s.frame, dirty);
    s.last_scan_ms = backend().now_ms();
    return dirty || force || !s.ever_presented;
}

// A frame that is due but changed nothing uses its slot and reaches the hook
// (the programs and tests see every frame), but not the window.
void show()
{
    auto& s = state();
    s.last_present_ms = backend().now_ms();
    if (!s.ever_presented || s.frame.all_changed || !s.frame.changed.empty())
        backend().show(s.frame);
    s.presented = s.ever_presented = true;
    if (s.hook)
        s.hook(s.frame);
}

// Waits (or, headless, moves the clock on) until a frame may be shown.
void wait_for_slot()
{
    auto& s = state();
    auto& b = backend();
    if (!s.presented)
        return;
    const std::uint64_t slot = s.last_present_ms + frame_interval_ms();
    while (b.now_ms() < slot) {
        b.wait_until(slot);
        collect();
    }
}

// For polls inside long work: show a changed picture at the frame rate,
// looking at most once a frame interval.
void present_if_due()
{
    auto& s = state();
    const std::uint64_t now = backend().now_ms();
    const std::uint64_t looked = std::max(s.last_present_ms, s.last_scan_ms);
    if (s.presented && now < looked + frame_interval_ms())
        return;
    if (scan(false))
        show();
}

}  // namespace

bool host_start(const host_options& options, std::string& error)
{
    host_stop();
    auto& s = state();
    s.options = options;
    if (options.backend == "headless")
        s.backend = make_headless_backend();
    else if (options.backend == "sdl")
        s.backend = make_sdl_backend();
    else {
        error = "PCHOST_BACKEND=\"" + options.backend + "\": expected sdl or headless";
        return false;
    }
    if (!s.backend->start(options, error)) {
        s.backend.reset();
        return false;
    }
    s.started = true;
    install_signals(s);
    interrupted = 0;
    return true;
}

bool host_stop()
{
    auto& s = state();
    if (s.started && !s.options.screenshot.empty()) {
        std::string error;
        if (!host_capture(s.options.screenshot, false, error))
            std::fprintf(stderr, "PCHOST_SCREENSHOT: %s\n", error.c_str());
    }
    const bool shots_written = !s.screenshot_failed;
    restore_signals(s);
    if (s.backend)
        s.backend->stop();
    auto scanout = std::move(s.scanout);
    auto hook = std::move(s.hook);
    auto sound_hook = std::move(s.sound_hook);
    s = host_state{};
    // Registrations belong to the layers above and outlive a restart.
    s.scanout = std::move(scanout);
    s.hook = std::move(hook);
    s.sound_hook = std::move(sound_hook);
    return shots_written;
}

const host_options& host_config() { return state().options; }

// ---- input and time -------------------------------------------------------

std::vector<host_event> host_pump()
{
    auto& s = state();
    collect();
    present_if_due();
    std::vector<host_event> out;
    out.swap(s.pending);
    return out;
}

// The pace of the programs: a pass that changed the picture ends in an idle
// poll, which shows it no sooner than a frame interval after the last one, so
// the next pass starts only then. With nothing changed the poll just sleeps a
// little. Every idle poll asks, so the first change after a quiet spell is
// paced like the rest (an unchanged display is cheap for the machine to say).
void host_idle()
{
    if (scan(false)) {
        wait_for_slot();
        show();
    } else {
        backend().idle();
    }
    collect();
}

std::uint8_t host_modifiers() { return backend().modifiers(); }

std::uint64_t host_now_ms() { return backend().now_ms(); }

void host_delay_ms(std::uint32_t ms)
{
    auto& b = backend();
    const std::uint64_t end = b.now_ms() + ms;
    while (b.now_ms() < end) {
        b.wait_until(end);
        collect();
        present_if_due();
    }
    collect();
}

// ---- display --------------------------------------------------------------

void host_set_scanout(host_scanout_fn fn) { state().scanout = std::move(fn); }

void host_present()
{
    auto& s = state();
    wait_for_slot();
    if (scan(false)) {
        show();
    } else {  // unchanged: the slot is used all the same, so the pace holds
        s.last_present_ms = backend().now_ms();
        s.presented = true;
    }
}

bool host_window_size(int& width, int& height)
{
    return state().backend && backend().window_size(width, height);
}

void host_set_frame_hook(std::function<void(const host_frame&)> hook)
{
    state().hook = std::move(hook);
}

const host_frame& host_last_frame() { return state().frame; }

bool host_capture(const std::string& path, bool fresh, std::string& error)
{
    auto& s = state();
    if ((fresh || !s.ever_presented) && scan(true))
        show();
    if (!s.ever_presented)
        error = "nothing was shown, no picture written to " + path;
    else if (host_write_png(s.frame, path, error))
        return true;
    s.screenshot_failed = true;
    return false;
}

// ---- mouse ----------------------------------------------------------------

void host_warp_mouse(int x, int y)
{
    if (state().backend)
        backend().warp_mouse(x, y);
}

void host_take_mouse()
{
    if (state().backend)
        backend().take_mouse();
}

// ---- sound ----------------------------------------------------------------

void host_tone(int frequency_hz)
{
    if (state().sound_hook)
        state().sound_hook(frequency_hz);
    backend().tone(frequency_hz);
}

void host_silence()
{
    if (state().sound_hook)
        state().sound_hook(0);
    backend().silence();
}

void host_set_sound_hook(std::function<void(int)> hook) { state().sound_hook = std::move(hook); }
