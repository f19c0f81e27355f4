// Where a command's key comes from: the keyboard in either reading mode, the
// mouse buttons with double clicks, the screen edges, and clicks on the key
// legend.
#include "planetarium/devices/key_input.h"

#include "planetarium/devices/pointer.h"
#include "planetarium/state/state.h"

#include "platform/pc/keyboard.h"
#include "platform/pc/timer.h"

#include <cstring>

int read_key(std::uint8_t wait)
{
    for (;;) {
        // DOS and the BIOS read the same buffer, so one look tells both
        // whether a key is waiting.
        std::uint16_t word = 0;
        if (kbd_peek_enhanced(word)) {
            if ((word & 0xFF) == 16) {  // Ctrl-P, always through the BIOS
                kbd_read_enhanced();
                return 16;
            }
            if (run.KeyType == 0) {
                const int c = getch();
                return c == 0 ? 256 + getch() : c;
            }
            word = kbd_read_enhanced();
            const int c = word & 0xFF;
            return (c == 0 || c == 0xE0) ? 256 + (word >> 8) : c;
        }
        if (!wait)
            return 0;
    }
}

namespace {

// After a press: wait for the release, then 225 ms for a second press. A
// button already up has been released, even when that release was counted
// and discarded in the pass before.
bool pressed_again(int button)
{
    while (button_release_count(button) == 0 && button_held(button)) {
    }
    pit_delay_ms(225);
    return button_press_count(button) != 0;
}

}  // namespace

std::int16_t poll_mouse_buttons()
{
    std::int16_t result = 0;
    if (button_press_count(0))
        result = pressed_again(0) ? 3 : 1;
    else if (button_press_count(1))
        result = pressed_again(1) ? 4 : 2;
    // Releases are discarded on every pass, so a late release of one click
    // cannot cut the double-click wait of the next one short.
    button_release_count(0);
    button_release_count(1);
    return result;
}

int edge_pan_key()
{
    if (vs.cursor_mode == 0)
        return 0;
    const int right = disp.screen_kind == SCREEN_SVGA       ? 782
                      : disp.screen_kind == SCREEN_HERCULES ? 702
                                                            : 632;
    const int legend_height =
        vs.help_on ? 8 * legend_row_counts[vs.help_length <= 4 ? vs.help_length : 4] : 24;
    const int x = pointer.x, y = pointer.y;
    if (x < 8)
        return key::ALT_LEFT;
    if (y < 8 && x < right - 80)
        return key::ALT_UP;
    if (y > disp.bottom_text_y)
        return key::ALT_DOWN;
    if (x > right && y > legend_height)
        return key::ALT_RIGHT;
    return 0;
}

// ---- the key legend's click map ------------------------------------------------

namespace {

// How a legend row turns the four click kinds into keys. The usual rule is
// plain, Shift, Alt and Ctrl form; the other patterns are the rows that
// differ from it.
enum class legend_pattern : std::uint8_t {
    usual,          // plain, Shift, Alt, Ctrl
    same,           // the row's key for every click
    plus_minus,     // the key, its opposite, the key, its opposite
    a_row,          // plain, Shift, Alt, Alt
    case_pair,      // plain, Shift, plain, Shift
    alt_after,      // plain, Alt, Alt, Alt
    alt_then_ctrl,  // plain, Alt, Alt, Ctrl
    shift_after,    // plain, Shift, Shift, Shift
};

struct legend_row {
    int plain, shifted, alt_form, ctrl_form;
    legend_pattern pattern;
};

constexpr int letter_shift(char c) { return c - 'a' + 'A'; }

legend_row letter_row(char c)
{
    legend_pattern p = legend_pattern::usual;
    if (std::strchr("pqx", c))
        p = legend_pattern::same;
    else if (c == 'a')
        p = legend_pattern::a_row;
    else if (std::strchr("cdhrvy", c))
        p = legend_pattern::case_pair;
    else if (std::strchr("efsw", c))
        p = legend_pattern::alt_after;
    else if (std::strchr("ln", c))
        p = legend_pattern::alt_then_ctrl;
    else if (c == 'm')
        p = legend_pattern::shift_after;
    return {c, letter_shift(c), key::alt(c), key::ctrl(c), p};
}

int key_of(const legend_row& r, int kind)
{
    const int usual[4] = {r.plain, r.shifted, r.alt_form, r.ctrl_form};
    switch (r.pattern) {
        case legend_pattern::usual:
            return usual[kind];
        case legend_pattern::same:
            return r.plain;
        case legend_pattern::plus_minus:
            return kind % 2 ? r.shifted : r.plain;
        case legend_pattern::a_row:
            return kind == 0 ? r.plain : kind == 1 ? r.shifted : r.alt_form;
        case legend_pattern::case_pair:
            return kind % 2 ? r.shifted : r.plain;
        case legend_pattern::alt_after:
            return kind == 0 ? r.plain : r.alt_form;
        case legend_pattern::alt_then_ctrl:
            return kind == 0 ? r.plain : kind == 3 ? r.ctrl_form : r.alt_form;
        case legend_pattern::shift_after:
            return kind == 0 ? r.plain : r.shifted;
    }
    return 0;
}

legend_table build_legend_table()
{
    legend_row rows[LEGEND_ROWS];
    int n = 0;
    auto f_row = [](int i) {
        return legend_row{key::f(i), key::shift_f(i), key::alt_f(i), key::ctrl_f(i),
                          legend_pattern::usual};
    };
    auto same = [](int k) { return legend_row{k, k, k, k, legend_pattern::same}; };
    rows[n++] = f_row(1);
    rows[n++] = f_row(2);
    rows[n++] = same('q');  // ESC: quit, as Q
    rows[n++] = same(' ');
    rows[n++] = {'+', '-', '+', '-', legend_pattern::plus_minus};
    rows[n++] = {'-', '+', '-', '+', legend_pattern::plus_minus};
    for (char c = 'a'; c <= 'z'; ++c)
        rows[n++] = letter_row(c);
    for (int i = 3; i <= 10; ++i)
        rows[n++] = f_row(i);
    rows[n++] = {key::F11, key::SHIFT_F11, 0, 0, legend_pattern::shift_after};
    rows[n++] = {key::F12, key::SHIFT_F12, 0, 0, legend_pattern::shift_after};
    for (char c : {'"', '[', ']', '>', '<', '/'})
        rows[n++] = same(c);
    rows[n++] = {'=', '\\', key::ASPECT_RESET, key::ASPECT_RESET, legend_pattern::usual};
    legend_table t{};
    for (int kind = 0; kind < 4; ++kind)
        for (int row = 0; row < LEGEND_ROWS; ++row)
            t[kind][row] = static_cast<std::int16_t>(key_of(rows[row], kind));
    return t;
}

}  // namespace

const legend_table legend_key_table = build_legend_table();

int legend_key_at(int x, int y, int click_kind)
{
    if (click_kind < 1 || click_kind > 4)
        return 0;
    const int edge = disp.screen_kind == SCREEN_SVGA       ? 696
                     : disp.screen_kind == SCREEN_HERCULES ? 616
                                                           : 546;
    if (!vs.help_on)
        return (y < 24 && x > edge) ? key::F1 : 0;
    if (x < edge || y < 0)
        return 0;
    const int row = y / 8;
    const int shown =
        legend_row_counts[vs.help_length >= 1 && vs.help_length <= 4 ? vs.help_length : 1];
    return row < shown ? legend_key_table[click_kind - 1][row] : 0;
}
