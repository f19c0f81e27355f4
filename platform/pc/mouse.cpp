// Mouse driver: position, buttons with press/release records, motion
// counters, the show counter and the graphics pointer, drawn at scan-out.
#include "platform/pc/mouse.h"

#include <algorithm>

#include "platform/pc/machine.h"

namespace {

using namespace pc;

// The driver's default pointer: an arrow with its hot spot at the tip.
constexpr std::uint16_t default_arrow[32] = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF,
    0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC7F, 0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
    0x7E00, 0x7F00, 0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000,
};

std::int16_t clamp_to(int v, int size)
{
    return static_cast<std::int16_t>(std::clamp(v, 0, size - 1));
}

std::uint16_t take_count(std::uint16_t& count)
{
    const std::uint16_t n = count;
    count = 0;
    return n;
}

// A driver call takes the host's events first.
mouse_driver* driver()
{
    machine& m = the();
    if (!m.mouse.installed)
        return nullptr;
    poll();
    return &m.mouse;
}

// A count that answers nothing lets the host idle, so loops that wait on the
// driver cost no CPU (and move the virtual clock on).
std::uint16_t answer(std::uint16_t n)
{
    if (n == 0)
        host_idle();
    return n;
}

bool text_mode() { return the().mode->layout == mode_layout::text; }

// Text modes have two frame rows per driver row (the driver counts 640x200
// there).
int frame_row(const mouse_driver& d)
{
    if (!text_mode())
        return d.y;
    return d.frame_y / 2 == d.y ? d.frame_y : d.y * 2;
}

// The host's pointer follows the driver's wherever the driver puts it.
void warp_host_pointer(mouse_driver& d)
{
    d.frame_y = text_mode() ? d.y * 2 : d.y;
    host_warp_mouse(d.x, d.frame_y);
}

}  // namespace

namespace pc {

void mouse_reset_state()
{
    mouse_driver& d = the().mouse;
    const bool installed = d.installed;
    d = mouse_driver{};
    d.installed = installed;
    d.x = static_cast<std::int16_t>(screen_width() / 2);
    d.y = static_cast<std::int16_t>(screen_height() / 2);
    std::copy(std::begin(default_arrow), std::end(default_arrow), d.masks.begin());
}

void mouse_event(const host_event& e)
{
    machine& m = the();
    mouse_driver& d = m.mouse;
    if (!d.installed)
        return;
    // The host reports frame pixels.
    const bool text = text_mode();
    if (e.kind == host_event_kind::mouse_move) {
        // A move to a pixel counts the way there from the driver's pointer,
        // which may be held at an edge the host's pointer went past.
        d.mickeys_x += e.absolute ? e.x - d.x : e.dx;
        d.mickeys_y += e.absolute ? e.y - frame_row(d) : e.dy;
        d.x = clamp_to(e.x, screen_width());
        d.y = clamp_to(text ? e.y / 2 : e.y, screen_height());
        d.frame_y = e.y;
        if (d.show_counter >= 0)
            m.dirty = true;
        return;
    }
    if (e.button > 2)
        return;
    button_counter& c = d.counts[e.button];
    const std::uint16_t bit = static_cast<std::uint16_t>(1u << e.button);
    if (e.down) {
        d.buttons |= bit;
        if (c.presses < 0xFFFF)
            ++c.presses;
        c.press_x = d.x;
        c.press_y = d.y;
    } else {
        d.buttons &= static_cast<std::uint16_t>(~bit);
        if (c.releases < 0xFFFF)
            ++c.releases;
        c.release_x = d.x;
        c.release_y = d.y;
    }
}

void mouse_overlay_row(std::uint8_t* row, int y, int width, std::uint8_t all_bits)
{
    const mouse_driver& d = the().mouse;
    const int r = y - (d.y - d.hot_y);
    if (r < 0 || r >= 16)
        return;
    for (int c = 0; c < 16; ++c) {
        const int x = d.x - d.hot_x + c;
        if (x < 0 || x >= width)
            continue;
        const std::uint16_t bit = static_cast<std::uint16_t>(0x8000u >> c);
        std::uint8_t& p = row[x];
        if (!(d.masks[r] & bit))
            p = 0;
        if (d.masks[16 + r] & bit)
            p ^= all_bits;
    }
}

void mouse_overlay(std::vector<std::uint8_t>& colours, int width, int height, std::uint8_t all_bits)
{
    const mouse_driver& d = the().mouse;
    for (int y = std::max(0, d.y - d.hot_y); y < std::min(height, d.y - d.hot_y + 16); ++y)
        mouse_overlay_row(colours.data() + static_cast<std::size_t>(y) * width, y, width, all_bits);
}

}  // namespace pc

std::uint16_t mouse_reset(std::uint16_t* buttons)
{
    machine& m = the();
    if (buttons)
        *buttons = m.mouse.installed ? 2 : 0;
    if (!m.mouse.installed)
        return 0;
    mouse_reset_state();
    host_take_mouse();
    warp_host_pointer(m.mouse);
    m.dirty = true;
    return 0xFFFF;
}

void mouse_show()
{
    if (mouse_driver* d = driver()) {
        if (d->show_counter < 0)
            ++d->show_counter;
        the().dirty = true;
    }
}

void mouse_hide()
{
    if (mouse_driver* d = driver()) {
        --d->show_counter;
        the().dirty = true;
    }
}

void mouse_get_state(std::int16_t& x, std::int16_t& y, std::uint16_t& buttons)
{
    mouse_driver* d = driver();
    x = d ? d->x : 0;
    y = d ? d->y : 0;
    buttons = d ? d->buttons : 0;
}

void mouse_set_position(std::int16_t x, std::int16_t y)
{
    if (mouse_driver* d = driver()) {
        d->x = clamp_to(x, screen_width());
        d->y = clamp_to(y, screen_height());
        warp_host_pointer(*d);
        the().dirty = true;
    }
}

namespace {

// Functions 5 and 6: one button's count since the last call, and where the
// pointer was at the last such event.
std::uint16_t button_events(std::uint16_t button, bool presses, std::int16_t* x, std::int16_t* y)
{
    mouse_driver* d = driver();
    if (!d || button > 2)
        return 0;
    button_counter& c = d->counts[button];
    if (x)
        *x = presses ? c.press_x : c.release_x;
    if (y)
        *y = presses ? c.press_y : c.release_y;
    return answer(take_count(presses ? c.presses : c.releases));
}

}  // namespace

std::uint16_t mouse_button_presses(std::uint16_t button, std::int16_t* x, std::int16_t* y)
{
    return button_events(button, true, x, y);
}

std::uint16_t mouse_button_releases(std::uint16_t button, std::int16_t* x, std::int16_t* y)
{
    return button_events(button, false, x, y);
}

void mouse_set_graphics_pointer(std::int16_t hot_x, std::int16_t hot_y,
                                const std::uint16_t masks[32])
{
    if (mouse_driver* d = driver()) {
        d->hot_x = hot_x;
        d->hot_y = hot_y;
        std::copy(masks, masks + 32, d->masks.begin());
        the().dirty = true;
    }
}

void mouse_read_motion(std::int16_t& horizontal, std::int16_t& vertical)
{
    mouse_driver* d = driver();
    if (!d) {
        horizontal = vertical = 0;
        return;
    }
    // The driver's counters are 16 bits and wrap.
    horizontal = static_cast<std::int16_t>(static_cast<std::uint16_t>(d->mickeys_x & 0xFFFF));
    vertical = static_cast<std::int16_t>(static_cast<std::uint16_t>(d->mickeys_y & 0xFFFF));
    d->mickeys_x = d->mickeys_y = 0;
    if (horizontal == 0 && vertical == 0)
        host_idle();
}

void mouse_set_crt_page(std::uint16_t page)
{
    if (mouse_driver* d = driver()) {
        d->crt_page = page;
        the().dirty = true;
    }
}
