// Mouse actions for now: clicks make no key; the pointer is shown and hidden
// while the mouse is used.
#include "explorer/mouse_actions.h"

#include "explorer/mouse_driver.h"
#include "explorer/state.h"

std::int16_t handle_mouse(std::uint8_t) { return 0; }

void show_pointer_if_enabled()
{
    if (mouse.use_mouse)
        show_pointer();
}

void hide_pointer_if_enabled()
{
    if (mouse.use_mouse)
        hide_pointer();
}
