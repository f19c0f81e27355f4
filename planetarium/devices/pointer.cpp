// The mouse driver calls, the pointer position from the motion counts, and
// the cross cursor in video memory.
#include "planetarium/devices/pointer.h"

#include "planetarium/state/state.h"

#include "platform/pc/memory.h"
#include "platform/pc/mouse.h"
#include "platform/pc/ports.h"

const screen_point pointer_limits[5] = {
    {634, 474},  // VGA
    {794, 594},  // SVGA
    {634, 344},  // EGA
    {634, 194},  // CGA
    {714, 342},  // Hercules
};

namespace {

struct offset {
    int dx, dy;
};
// The four arms, outward, in the order the pixels are saved.
constexpr offset cross_pixels[12] = {
    {-2, -2}, {-3, -3}, {-4, -4}, {2, -2}, {3, -3}, {4, -4},
    {2, 2},   {3, 3},   {4, 4},   {-2, 2}, {-3, 3}, {-4, 4},
};
// What counts as "on an object": the centre and six of its neighbours.
constexpr offset centre_pixels[7] = {{0, 0}, {0, -1}, {-1, 0}, {-1, -1}, {0, 1}, {1, 0}, {1, 1}};

void graphics(std::uint8_t index, std::uint8_t value)
{
    port_out8(0x3CE, index);
    port_out8(0x3CF, value);
}

bool planar() { return disp.screen_kind <= SCREEN_EGA; }

std::uint16_t pixel_segment()
{
    return disp.screen_kind == SCREEN_CGA        ? 0xB800
           : disp.screen_kind == SCREEN_HERCULES ? 0xB000
                                                 : 0xA000;
}

std::uint16_t pixel_offset(int x, int y)
{
    const int column = x / 8;
    switch (disp.screen_kind) {
        case SCREEN_SVGA:
            return static_cast<std::uint16_t>(100 * y + column);
        case SCREEN_CGA:
            return static_cast<std::uint16_t>((y % 2) * 0x2000 + 80 * (y / 2) + column);
        case SCREEN_HERCULES:
            return static_cast<std::uint16_t>((y % 4) * 0x2000 + 90 * (y / 4) + column);
        default:
            return static_cast<std::uint16_t>(80 * y + column);
    }
}

std::uint8_t pixel_bit(int x) { return static_cast<std::uint8_t>(0x80 >> (x % 8)); }

// The cross colour: white on the planar kinds, a set pixel on the others.
void paint_pixel(int x, int y)
{
    if (planar())
        write_screen_pixel(x, y, 15);
    else
        write_screen_pixel(x, y, pixel_bit(x));
}

void test_under_cross()
{
    hit.on_object = 0;
    for (const offset& o : centre_pixels)
        if (read_screen_pixel(pointer.cross.x + o.dx, pointer.cross.y + o.dy) != 0) {
            hit.on_object = 1;
            return;
        }
}

void draw_cross_at(screen_point p)
{
    pointer.cross.painting = 1;
    pointer.cross.x = p.x;
    pointer.cross.y = p.y;
    for (int i = 0; i < 12; ++i) {
        const int x = p.x + cross_pixels[i].dx, y = p.y + cross_pixels[i].dy;
        pointer.cross.saved[i] = read_screen_pixel(x, y);
        paint_pixel(x, y);
    }
    pointer.cross.painting = 0;
    pointer.cross.drawn = 1;
    test_under_cross();
}

}  // namespace

std::uint8_t read_screen_pixel(int x, int y)
{
    const std::uint16_t segment = pixel_segment(), at = pixel_offset(x, y);
    const std::uint8_t bit = pixel_bit(x);
    if (!planar())
        return static_cast<std::uint8_t>(mem_read8(segment, at) & bit);
    std::uint8_t value = 0;
    for (int plane = 3; plane >= 0; --plane) {
        graphics(4, static_cast<std::uint8_t>(plane));
        value = static_cast<std::uint8_t>(value << 1 | ((mem_read8(segment, at) & bit) ? 1 : 0));
    }
    return value;
}

void write_screen_pixel(int x, int y, std::uint8_t value)
{
    const std::uint16_t segment = pixel_segment(), at = pixel_offset(x, y);
    const std::uint8_t bit = pixel_bit(x);
    if (!planar()) {
        const std::uint8_t old = mem_read8(segment, at);
        mem_write8(segment, at, static_cast<std::uint8_t>((old & ~bit) | (value & bit)));
        return;
    }
    // Write mode 2 under a one-pixel bit mask; the read loads the latches so
    // the byte's other pixels stay.
    graphics(8, bit);
    graphics(5, 2);
    mem_read8(segment, at);
    mem_write8(segment, at, value);
    graphics(8, 0xFF);
    graphics(5, 0);
}

std::uint16_t moved_coordinate(std::uint16_t position, std::int16_t delta, std::uint16_t largest)
{
    const std::uint16_t sum = static_cast<std::uint16_t>(position + delta);
    if (sum & 0x8000)
        return 4;
    if (sum < 4)
        return 4;
    return sum > largest ? largest : sum;
}

void reset_mouse()
{
    pointer.cross = {};
    run.have_mouse = static_cast<std::uint8_t>(mouse_reset() & 0xFF);
    set_mouse_position(static_cast<std::uint16_t>(disp.screen_centre_x),
                       static_cast<std::uint16_t>(disp.screen_centre_y));
}

// The driver is told too, so the host's pointer (the one the user moves)
// stays on the cross.
void set_mouse_position(std::uint16_t x, std::uint16_t y)
{
    pointer.x = x;
    pointer.y = y;
    if (run.have_mouse)
        mouse_set_position(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
}

screen_point accumulate_mouse_motion()
{
    if (!run.have_mouse)
        return {pointer.x, pointer.y};
    mouse_read_motion(pointer.last_motion.dx, pointer.last_motion.dy);
    const screen_point& limit =
        pointer_limits[disp.screen_kind <= SCREEN_HERCULES ? disp.screen_kind : 0];
    const std::uint16_t x = moved_coordinate(pointer.x, pointer.last_motion.dx, limit.x);
    const std::uint16_t y = moved_coordinate(pointer.y, pointer.last_motion.dy, limit.y);
    // Held at a limit: the driver's pointer is held there too, so motion back
    // starts from the cross, not from where the host pointer went on to.
    const bool held =
        x != pointer.x + pointer.last_motion.dx || y != pointer.y + pointer.last_motion.dy;
    pointer.x = x;
    pointer.y = y;
    if (held)
        mouse_set_position(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    return {pointer.x, pointer.y};
}

screen_point read_mouse_position() { return accumulate_mouse_motion(); }

std::uint16_t button_press_count(int button)
{
    return run.have_mouse ? mouse_button_presses(static_cast<std::uint16_t>(button)) : 0;
}

std::uint16_t button_release_count(int button)
{
    return run.have_mouse ? mouse_button_releases(static_cast<std::uint16_t>(button)) : 0;
}

bool button_held(int button)
{
    if (!run.have_mouse)
        return false;
    std::int16_t x = 0, y = 0;
    std::uint16_t buttons = 0;
    mouse_get_state(x, y, buttons);
    return (buttons >> button) & 1;
}

void show_mouse_cursor()
{
    if (!run.have_mouse)
        return;
    // Never over itself: the pixels saved must be the picture's.
    hide_mouse_cursor();
    draw_cross_at(read_mouse_position());
}

void hide_mouse_cursor()
{
    if (!run.have_mouse || !pointer.cross.drawn)
        return;
    for (int i = 0; i < 12; ++i)
        write_screen_pixel(pointer.cross.x + cross_pixels[i].dx,
                           pointer.cross.y + cross_pixels[i].dy, pointer.cross.saved[i]);
    pointer.cross.drawn = 0;
}

void move_mouse_cursor()
{
    if (!run.have_mouse)
        return;
    const screen_point p = read_mouse_position();
    // Not moved: the same pixels would be written again; only the test
    // under the centre is repeated.
    if (pointer.cross.drawn && p.x == pointer.cross.x && p.y == pointer.cross.y) {
        test_under_cross();
        return;
    }
    hide_mouse_cursor();
    draw_cross_at(p);
}

void forget_mouse_cursor() { pointer.cross.drawn = 0; }
