// The driver calls the start-up needs; the cross cursor itself is not drawn
// yet.
#include "planetarium/pointer.h"

#include "planetarium/state.h"

#include "platform/pc/mouse.h"

namespace {
// Holds the pointer position and relays button counts from the mouse driver. reset_mouse has to
// run first, after the screen centre is set, because the counts stay 0 until it finds a mouse.
std::uint16_t pointer_x = 0, pointer_y = 0;
}

void reset_mouse()
{
    // Only the low byte is kept, so a result of 0xFFFF is stored as 0xFF and still counts as a
    // mouse.
    run.have_mouse = static_cast<std::uint8_t>(mouse_reset() & 0xFF);
    set_mouse_position(static_cast<std::uint16_t>(disp.screen_centre_x),
                       static_cast<std::uint16_t>(disp.screen_centre_y));
}

void set_mouse_position(std::uint16_t x, std::uint16_t y)
{
    pointer_x = x;
    pointer_y = y;
}

std::uint16_t button_press_count(int button)
{
    return run.have_mouse ? mouse_button_presses(static_cast<std::uint16_t>(button)) : 0;
}

std::uint16_t button_release_count(int button)
{
    return run.have_mouse ? mouse_button_releases(static_cast<std::uint16_t>(button)) : 0;
}

void show_mouse_cursor() {}
void hide_mouse_cursor() {}
void move_mouse_cursor() {}
