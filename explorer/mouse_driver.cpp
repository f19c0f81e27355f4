// Mouse driver layer: not built yet; without it no mouse is used.
#include "explorer/mouse_driver.h"

void init_mouse() {}
void move_pointer(std::int16_t, std::int16_t) {}
std::int16_t button_presses(std::int16_t) { return 0; }
void show_pointer() {}
void hide_pointer() {}
