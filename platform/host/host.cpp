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
    // Drawn since the last frame shown, and where.
    bool unshown = false;
    bool unshown_all = false;
    std::vector<host_rect> unshown_rects;
    int drawing_polls = 0;  // idle polls in a row that found the picture drawn
    int quiet_polls = 0;    // empty idle polls since anything happened
    bool worked = false;    // host_note_work since the last idle poll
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

// Empty idle polls that go on at once after anything happened: a pass of a
// working program makes a few (keys, then each mouse count) and must not
// sleep in them; a program that only polls has made this many long before a
// frame interval is over.
constexpr int free_polls = 16;
// A program that draws between every two idle polls has no settled moment:
// after this many it is shown as it stands.
constexpr int drawing_polls_per_frame = 8;

void collect()
{
    auto& s = state();
    const std::size_t before = s.pending.size();
    backend().poll(s.pending);
    if (interrupted) {
        interrupted = 0;
        s.pending.push_back(host_event{host_event_kind::break_key});
    }
    if (s.pending.size() != before)
        s.quiet_polls = 0;
}

// Keeps what a scan changed until the frame is shown: the scans in between
// each report only their own changes. Past a limit, one box holds them all.
void add_unshown(const host_frame& f)
{
    constexpr std::size_t most_rects = 1024;
    auto& s = state();
    if (f.all_changed) {
        s.unshown_all = true;
        return;
    }
    s.unshown_rects.insert(s.unshown_rects.end(), f.changed.begin(), f.changed.end());
    if (s.unshown_rects.size() <= most_rects)
        return;
    host_rect box = s.unshown_rects.front();
    for (const host_rect& r : s.unshown_rects) {
        const int x1 = std::max(box.x + box.width, r.x + r.width);
        const int y1 = std::max(box.y + box.height, r.y + r.height);
        box.x = std::min(box.x, r.x);
        box.y = std::min(box.y, r.y);
        box.width = x1 - box.x;
        box.height = y1 - box.y;
    }
    s.unshown_rects = {box};
}

// Scans the display out; true when the program drew since the last scan.
// What it drew waits in the frame until a frame is shown.
bool scan()
{
    auto& s = state();
    if (!s.scanout)
        return false;
    bool dirty = true;
    s.frame.all_changed = true;
    s.frame.changed.clear();
    s.scanout(s.frame, dirty);
    if (dirty || !s.ever_presented) {
        add_unshown(s.frame);
        s.unshown = true;
    }
    return dirty;
}

// A frame that changed nothing uses its slot and reaches the hook (the
// programs and tests see every frame), but not the window.
void show()
{
    auto& s = state();
    s.frame.all_changed = s.unshown_all || !s.ever_presented;
    s.frame.changed.clear();
    if (!s.frame.all_changed)
        s.frame.changed.swap(s.unshown_rects);
    s.last_present_ms = backend().now_ms();
    if (s.frame.all_changed || !s.frame.changed.empty())
        backend().show(s.frame);
    s.presented = s.ever_presented = true;
    s.unshown = s.unshown_all = false;
    s.unshown_rects.clear();
    s.drawing_polls = 0;
    if (s.hook)
        s.hook(s.frame);
}

std::uint64_t next_slot_ms()
{
    auto& s = state();
    return s.presented ? s.last_present_ms + frame_interval_ms() : 0;
}

// Waits (or, headless, moves the clock on) until a frame may be shown. The
// wait is the program's pace, so the empty polls after it are free again.
void wait_for_slot()
{
    auto& b = backend();
    const std::uint64_t slot = next_slot_ms();
    while (b.now_ms() < slot) {
        b.wait_until(slot);
        collect();
    }
    state().quiet_polls = 0;
}

// A short sleep of a program that only polls: until the next frame boundary
// or input.
void sleep_a_little()
{
    auto& b = backend();
    const std::uint64_t interval = frame_interval_ms();
    b.wait_until((b.now_ms() / interval + 1) * interval);
    state().quiet_polls = 0;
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
    std::vector<host_event> out;
    out.swap(s.pending);
    return out;
}

// The pace of the programs. A frame is shown where the program is waiting:
// at an idle poll with nothing drawn since the poll before (the pass that
// drew is complete), no sooner than a frame interval after the last one,
// which paces the program; at a delay; or where it asks (host_present). An
// idle poll that finds the picture drawn since the last one goes straight
// on: the program is still at work and the picture may be half made. With
// nothing drawn, nothing shown and no other work, the poll sleeps a little
// once the free polls are used, so a still screen costs no CPU.
void host_idle()
{
    auto& s = state();
    const bool drew = scan();
    if (drew)
        s.quiet_polls = 0;
    if (drew && ++s.drawing_polls < drawing_polls_per_frame) {
        collect();
        return;
    }
    if (s.unshown) {
        wait_for_slot();
        show();
    } else if (s.worked) {
        s.quiet_polls = 0;
    } else if (++s.quiet_polls > free_polls) {
        sleep_a_little();
    }
    s.drawing_polls = 0;
    s.worked = false;
    collect();
}

void host_note_work() { state().worked = true; }

std::uint8_t host_modifiers() { return backend().modifiers(); }

std::uint64_t host_now_ms() { return backend().now_ms(); }

// The program waits, so what it drew is complete: shown at its slot within
// the delay, which it does not lengthen.
void host_delay_ms(std::uint32_t ms)
{
    auto& s = state();
    auto& b = backend();
    const std::uint64_t end = b.now_ms() + ms;
    scan();
    for (;;) {
        if (s.unshown && b.now_ms() >= next_slot_ms())
            show();
        if (b.now_ms() >= end)
            break;
        b.wait_until(s.unshown ? std::min(end, std::max(next_slot_ms(), b.now_ms())) : end);
        collect();
    }
    s.quiet_polls = 0;
    s.drawing_polls = 0;
    collect();
}

// ---- display --------------------------------------------------------------

void host_set_scanout(host_scanout_fn fn) { state().scanout = std::move(fn); }

void host_present()
{
    auto& s = state();
    wait_for_slot();
    scan();
    if (s.unshown) {
        show();
    } else {  // unchanged: the slot is used all the same, so the pace holds
        s.last_present_ms = backend().now_ms();
        s.presented = true;
        s.drawing_polls = 0;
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
    if (fresh || !s.ever_presented) {
        scan();
        if (s.unshown || !s.ever_presented)
            show();
    }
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
