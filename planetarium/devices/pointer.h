// The mouse: driver calls, the planetarium's own pointer position built from
// the driver's motion counts, and its cross cursor drawn straight into video
// memory over saved pixels.
#pragma once

#include <cstdint>

struct screen_point {
    std::uint16_t x = 0, y = 0;
};
// The largest pointer x and y per screen kind: every pixel of the cross
// (up to 4 from its centre) stays on the screen.
extern const screen_point pointer_limits[5];

// One coordinate after a motion: the 16-bit sum, 4 when it is negative,
// then held within 4 .. largest.
std::uint16_t moved_coordinate(std::uint16_t position, std::int16_t delta, std::uint16_t largest);

void reset_mouse();
// Puts the pointer at (x, y), unclamped (the clamp applies at the next
// motion read), and with a driver tells it too, so the host's pointer stays
// on the cross.
void set_mouse_position(std::uint16_t x, std::uint16_t y);
// Without a driver the position stays; with one the motion is read first.
screen_point read_mouse_position();
// Reads the motion counts into pointer.last_motion and moves the pointer by them;
// without a driver nothing is read and nothing moves.
screen_point accumulate_mouse_motion();
std::uint16_t button_press_count(int button);  // 0 left, 1 right; 0 without a driver
std::uint16_t button_release_count(int button);
bool button_held(int button);  // driver function 3: the button is down now

// The cross: an X of four 3-pixel arms around an open 3 x 3 centre. Showing
// it saves the 12 pixels under it and sets hit.on_object; hiding puts
// them back. Both do nothing without a driver.
void show_mouse_cursor();
void hide_mouse_cursor();
void move_mouse_cursor();
// Video memory was rewritten under the cross (the bitmap was copied to the
// screen): the saved pixels are stale and the cross is gone.
void forget_mouse_cursor();

// A screen pixel's value as the cross saves it, and the write that puts a
// saved value back (planar kinds: colour 0-15; CGA and Hercules: 0 or the
// pixel's bit).
std::uint8_t read_screen_pixel(int x, int y);
void write_screen_pixel(int x, int y, std::uint8_t value);
