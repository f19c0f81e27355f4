// Mouse driver (interrupt 33h). Coordinates are screen pixels of the current
// mode; motion is counted in mickeys, one per host pixel moved. With
// PCHOST_MOUSE=0 no driver is installed: reset answers 0 and the other
// functions do nothing and answer 0.
#pragma once

#include <cstdint>

// AX=0: reset. Answers FFFFh when a driver is installed (0 when not) and the
// button count. The pointer goes to the screen centre, hidden (counter -1),
// counts cleared, default arrow shape, page 0.
std::uint16_t mouse_reset(std::uint16_t* buttons = nullptr);

void mouse_show();  // AX=1: show counter + 1 (never above 0); shown at 0
void mouse_hide();  // AX=2: show counter - 1

// AX=3: position and buttons held (bit 0 left, 1 right, 2 middle).
void mouse_get_state(std::int16_t& x, std::int16_t& y, std::uint16_t& buttons);
// AX=4: move the pointer (clamped to the screen).
void mouse_set_position(std::int16_t x, std::int16_t y);

// AX=5 / AX=6: presses / releases of a button (0 left, 1 right, 2 middle)
// since the last such call for it, with the pointer position at the last one.
std::uint16_t mouse_button_presses(std::uint16_t button, std::int16_t* x = nullptr,
                                   std::int16_t* y = nullptr);
std::uint16_t mouse_button_releases(std::uint16_t button, std::int16_t* x = nullptr,
                                    std::int16_t* y = nullptr);

// AX=9: graphics pointer: 16 rows of screen (AND) mask then 16 rows of cursor
// (XOR) mask, bit 15 leftmost; hot spot in pointer pixels.
void mouse_set_graphics_pointer(std::int16_t hot_x, std::int16_t hot_y,
                                const std::uint16_t masks[32]);

// AX=0Bh: mickeys moved since the last call (right and down positive).
void mouse_read_motion(std::int16_t& horizontal, std::int16_t& vertical);

// AX=1Dh: the display page the pointer is drawn on.
void mouse_set_crt_page(std::uint16_t page);
