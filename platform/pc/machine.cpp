// The machine: power-on reset, program start and end, and the poll that
// brings the host's events into the devices.
#include "platform/pc/machine.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/pc/keyboard.h"
#include "platform/pc/pc.h"

namespace pc {

namespace {

// Holds the single machine object that the whole emulation shares, builds its power-on state, runs
// the program inside it and feeds it the host's events. pc_run starts the host, resets the machine
// and calls the program; poll then turns host events into key words, shift bits, mouse changes and
// pending break or close flags. Those flags are acted on only after the event loop, and a break
// that nobody declines unwinds to pc_run as a program_exit exception, so a call that polls may not
// return.
machine the_machine;

adapter_kind adapter_from(const std::string& name)
{
    if (name == "vga")
        return adapter_kind::vga;
    if (name == "ega")
        return adapter_kind::ega;
    if (name == "cga")
        return adapter_kind::cga;
    if (name == "hercules")
        return adapter_kind::hercules;
    // A name not matched above, an empty or misspelt one too, gives the SVGA adapter.
    return adapter_kind::svga;
}

// Local wall-clock time in ms since the epoch, so DOS time follows the
// user's clock.
long long local_now_ms()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is seconds east of UTC, so two hours ahead adds 7200 * 1000 = 7,200,000 ms below.
    const long long offset_s = local.tm_gmtoff;
    return duration_cast<milliseconds>(now.time_since_epoch()).count() + offset_s * 1000;
}

// With no handler the answer is 0, which ends the program with exit code 0; a non-zero answer lets
// it go on. The pending flag is cleared before the call, so a break that arrives while the handler
// runs is kept for a later poll.
void deliver_break()
{
    machine& m = the_machine;
    m.break_pending = false;
    // The handler may itself poll; this flag makes that inner poll take events without starting a
    // second handler.
    m.in_break = true;
    const int answer = m.break_handler ? m.break_handler() : 0;
    m.in_break = false;
    if (answer == 0)
        throw program_exit{0};
}

}  // namespace

machine& the() { return the_machine; }

void poll(bool /*console*/)
{
    machine& m = the_machine;
    lpt_flush_all();
    for (const host_event& e : host_pump()) {
        if (e.kind == host_event_kind::key || e.kind == host_event_kind::modifiers)
            m.kbd.read_shift_valid = false;
        switch (e.kind) {
            case host_event_kind::key: {
                // Bit 7 is dropped, so the comparisons below see a plain code from 0 to 7Fh. Their
                // breaks leave only the switch, and the modifier update after it still runs.
                const std::uint8_t scan = e.scan & 0x7F;
                // Caps Lock is the machine's own: the host's already shapes its text.
                if (scan == 0x3A)
                    break;
                if (scan == 0x45) {
                    m.kbd.shift ^= KBD_NUM_LOCK;
                    break;
                }
                if (scan == 0x46) {
                    m.kbd.shift ^= KBD_SCROLL_LOCK;
                    break;
                }
                if (scan == 0x52 && !(e.mods & (HOST_MOD_CTRL | HOST_MOD_ALT)))
                    m.kbd.shift ^= KBD_INSERT;
                if (const std::uint16_t word = kbd_key_word(scan, e.mods))
                    kbd_push(word);
                break;
            }
            case host_event_kind::text:
                if (const std::uint16_t word =
                        kbd_text_word(e.character, m.kbd.shift & KBD_CAPS_LOCK))
                    kbd_push(word);
                break;
            case host_event_kind::mouse_move:
            case host_event_kind::mouse_button:
                mouse_event(e);
                break;
            case host_event_kind::break_key:
                m.break_pending = true;
                break;
            case host_event_kind::close:
                m.close_pending = true;
                break;
            case host_event_kind::modifiers:
                break;
        }
        if (e.kind == host_event_kind::key || e.kind == host_event_kind::modifiers) {
            // Only these three bits are rebuilt from the event; the lock and Insert bits stay.
            // With shift at 22h (Num Lock, left Shift) and an event holding just Ctrl, 22h becomes
            // 20h and then 24h. Either host Shift shows as the left one.
            std::uint8_t s = m.kbd.shift & ~(KBD_LEFT_SHIFT | KBD_CTRL | KBD_ALT);
            if (e.mods & HOST_MOD_SHIFT)
                s |= KBD_LEFT_SHIFT;
            if (e.mods & HOST_MOD_CTRL)
                s |= KBD_CTRL;
            if (e.mods & HOST_MOD_ALT)
                s |= KBD_ALT;
            m.kbd.shift = s;
        }
    }
    // Pending flags stay set here and are handled by a poll after the handler has returned.
    if (m.in_break)
        return;
    if (m.close_pending) {
        m.close_pending = false;
        if (m.close_handler) {
            m.in_break = true;
            m.close_handler();
            m.in_break = false;
        } else {
            // Without a close handler, closing the window counts as a break and is delivered just
            // below, so a break handler can still decline it.
            m.break_pending = true;
        }
    }
    if (m.break_pending)
        deliver_break();
}

void idle_poll(bool console)
{
    poll(console);
    host_idle();
}

}  // namespace pc

using namespace pc;

void pc_reset(const host_options& options)
{
    // Must come before the assignment below, which sets the printer descriptors to -1 and drops
    // the queued bytes.
    lpt_close_all();
    machine& m = the_machine;
    // This also forgets the break and close handlers, so a program has to install its own after
    // the reset.
    m = machine{};
    m.options = options;
    m.adapter = adapter_from(options.adapter);
    for (auto& plane : m.vga.planes)
        plane.assign(plane_bytes, 0);
    m.vga.linear.assign(linear_bytes, 0);
    m.legacy.ram.assign(64 * 1024, 0);
    m.mouse.installed = options.mouse;
    // A paragraph is 16 bytes: 655,360 bytes give 40,960 paragraphs.
    m.pool_paragraphs = options.memory_bytes / 16;
    m.clock_base_ms = local_now_ms();

    // The option chooses between modes 7 and 3 only where the adapter leaves a choice: Hercules is
    // forced to mono, CGA to colour.
    bool mono_text = options.text_mode == 7;
    if (m.adapter == adapter_kind::hercules)
        mono_text = true;
    if (m.adapter == adapter_kind::cga)
        mono_text = false;
    set_mode(*find_mode(mono_text ? 0x07 : 0x03), true);
    // Follows set_mode because the pointer is centred by the screen size; it keeps the installed
    // flag set above.
    mouse_reset_state();

    host_set_scanout(scanout_changes);
}

const host_options& pc_options() { return the_machine.options; }

void pc_set_close_handler(void (*handler)()) { the_machine.close_handler = handler; }

void pc_frame_done()
{
    host_present();
    poll();  // what came while it waited for the slot, a closed window too
}

// Every cpu option other than exactly "8086" counts as a 386.
bool pc_cpu_is_386() { return the_machine.options.cpu != "8086"; }

int pc_cpu_coprocessor_level() { return pc_cpu_is_386() ? 3 : 0; }

int pc_run(int argc, char** argv, int (*program_main)(int, char**))
{
    host_options options;
    std::string error;
    if (!host_read_options(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!host_start(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    pc_reset(options);
    the_machine.running = true;
    int code = 0;
    try {
        code = program_main(argc, argv);
    } catch (const program_exit& e) {
        // dos_exit lands here from any call depth, so the shutdown below is the same as after a
        // normal return.
        code = e.code;
    }
    the_machine.running = false;
    host_silence();
    lpt_close_all();
    // A screenshot asked for and not written fails a run that went well.
    if (!host_stop() && code == 0)
        code = 2;
    return code;
}
