// Mouse driver layer over interrupt 33h.
#include "explorer/mouse_driver.h"

#include "explorer/key_codes.h"
#include "explorer/state.h"
#include "platform/pc/mouse.h"

const std::uint16_t pointer_masks[32] = {
    // screen mask
    0xFFFF,
    0xFFFF,
    0xFFFF,
    0xEFF7,
    0xF7EF,
    0xFBDF,
    0xFFFF,
    0xFFFF,
    0xFFFF,
    0xFFFF,
    0xFBDF,
    0xF7EF,
    0xEFF7,
    0xFFFF,
    0xFFFF,
    0xFFFF,
    // cursor mask
    0x0000,
    0x0000,
    0x0000,
    0x1008,
    0x0810,
    0x0420,
    0x0000,
    0x0000,
    0x0000,
    0x0000,
    0x0420,
    0x0810,
    0x1008,
    0x0000,
    0x0000,
    0x0000,
};

namespace {

constexpr std::int16_t across_mickeys = 40;
constexpr std::int16_t up_down_mickeys = 5;

}  // namespace

// A button already up has been released, even when another read took that
// release's count.
void wait_for_release(std::int16_t button)
{
    auto held = [button] {
        std::int16_t x = 0, y = 0;
        std::uint16_t buttons = 0;
        mouse_get_state(x, y, buttons);
        return ((buttons >> button) & 1) != 0;
    };
    while (button_releases(button) == 0 && held() && cmd.window_closed == 0) {
    }
}

void init_mouse()
{
    mouse.has_mouse = static_cast<std::int16_t>(mouse_reset());
    if (mouse.has_mouse != 0)
        mouse_set_graphics_pointer(8, 8, pointer_masks);
}

void read_mouse(std::int16_t& x, std::int16_t& y, std::int16_t& buttons)
{
    std::uint16_t held = 0;
    mouse_get_state(x, y, held);
    buttons = static_cast<std::int16_t>(held);
}

void move_pointer(std::int16_t x, std::int16_t y) { mouse_set_position(x, y); }

std::int16_t button_presses(std::int16_t button)
{
    return static_cast<std::int16_t>(mouse_button_presses(static_cast<std::uint16_t>(button)));
}

std::int16_t button_releases(std::int16_t button)
{
    return static_cast<std::int16_t>(mouse_button_releases(static_cast<std::uint16_t>(button)));
}

void show_pointer() { mouse_show(); }
void hide_pointer() { mouse_hide(); }

std::int16_t picker_mouse_key()
{
    for (std::int16_t button = 0; button < 2; ++button) {
        if (button_presses(button) != 0) {
            wait_for_release(button);
            return key_enter;
        }
    }
    std::int16_t h = 0, v = 0;
    mouse_read_motion(h, v);
    if (h != 0) {
        const int sum = mouse.picker_motion_x + h;
        if (sum >= across_mickeys || sum <= -across_mickeys) {
            mouse.picker_motion_x = mouse.picker_motion_y = 0;
            return sum > 0 ? key_right : key_left;  // the vertical motion of this read is dropped
        }
        mouse.picker_motion_x = static_cast<std::int16_t>(sum);
    }
    if (v == 0)
        return 0;
    // At a key the sum is taken back rather than reset: slow motion builds
    // up once, then every further read in the same direction gives a key.
    const int sum = mouse.picker_motion_y + v;
    if (sum >= up_down_mickeys)
        return key_down;
    if (sum <= -up_down_mickeys)
        return key_up;
    mouse.picker_motion_y = static_cast<std::int16_t>(sum);
    return 0;
}
