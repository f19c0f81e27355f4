// The star picker: five scrolling columns of star names over the whole
// screen, drawn straight onto it; keys or the mouse move through them.
#include "explorer/picker.h"

#include <cstdio>

#include "explorer/key_codes.h"
#include "explorer/mouse_driver.h"
#include "explorer/star_catalogue.h"
#include "explorer/state.h"
#include "explorer/titles.h"
#include "platform/pc/keyboard.h"

namespace {

// Lets the user scroll through the star lists and returns the star in the top row of the current
// column. pick_star keeps one position for each column and loops: it waits for a key, moves the
// position or changes column, and redraws. Mouse motion and clicks arrive as the same key codes as
// the keyboard, so one loop serves both. Drawing goes straight to the screen while the picker
// runs, and each way out passes through leave_picker, which ends that.
constexpr std::int16_t column_width = 128;  // 16 cells of the large font
constexpr std::int16_t row_height = 8;
constexpr std::uint8_t picker_text = 7, plain_background = 8, current_column_background = 9,
                       current_row_background = 11;
// Sixteen cells of 8 pixels fill the 128-pixel column, so a redrawn row covers the old one
// completely.
constexpr int row_chars = 16;

int picker_rows() { return prog.display_kind == 0 ? 44 : 60; }

// The next key from the mouse (while in use) or the keyboard; 0 when the
// window closed while waiting.
std::int16_t wait_for_key()
{
    for (;;) {
        // Tested on every pass, so closing the window ends the wait even when no key ever comes.
        if (cmd.window_closed != 0)
            return 0;
        if (mouse.use_mouse != 0) {
            const std::int16_t key = picker_mouse_key();
            if (key != 0)
                return key;
        }
        if (kbhit())
            return read_key();
    }
}

// The new position of a column for a key; the column's own list bounds hold.
std::int16_t moved(std::int16_t key, int p, const picker_column& list)
{
    // A page is one row less than the screen, so one entry carries over. With 60 rows and position
    // 100 the bottom row is 159, and Page Down brings 159 to the top.
    const int page = picker_rows() - 1;
    switch (key) {
        case key_home:
            return list.start;
        case key_end:
            // end is one past the last entry of the list.
            return static_cast<std::int16_t>(list.end - 1);
        case key_up:
            return static_cast<std::int16_t>(p == list.start ? p : p - 1);
        case key_down:
            return static_cast<std::int16_t>(p + 1 == list.end ? p : p + 1);
        case key_pgup:
            p -= page;
            if (p < 0)
                p = 0;
            return static_cast<std::int16_t>(p < list.start ? list.start : p);
        case key_pgdn:
            p += page;
            return static_cast<std::int16_t>(p >= list.end ? list.end - 1 : p);
        default:
            // An unknown key leaves the position alone; the column is simply drawn again.
            return static_cast<std::int16_t>(p);
    }
}

void leave_picker()
{
    // Drawing goes back to the frame being built. Without this, later text would still be written
    // straight onto the screen.
    chars.draw_to_screen = 0;
    if (mouse.use_mouse != 0)
        move_pointer(disp.projection_centre_x, disp.projection_centre_y);
}

}  // namespace

void draw_picker_row(std::int16_t p, std::int16_t x, std::int16_t y)
{
    const std::uint16_t k = picker_lists[p];
    // The trailing spaces clear what the row showed before.
    char text[40];
    // Numbers from star_name_entries up have no name and are shown by number: 1234 becomes "Anon
    // 1234" and seven spaces after the cut to 16 cells.
    if (k < star_name_entries)
        std::snprintf(text, sizeof text, "%s%s", star_name_table[k], "                   ");
    else
        std::snprintf(text, sizeof text, "Anon %i%s", int{k}, "              ");
    text[row_chars] = '\0';
    draw_text_large(x, y, text);
}

void draw_picker_column(std::int16_t c, std::int16_t p, std::int16_t highlight)
{
    chars.text_colour = picker_text;
    const std::uint8_t background = highlight ? current_column_background : plain_background;
    const auto x = static_cast<std::int16_t>(column_width * c);
    for (int r = 0; r < picker_rows(); ++r) {
        // Only the top row of the current column is marked, because that is the entry Enter takes.
        chars.text_background = (highlight && r == 0) ? current_row_background : background;
        draw_picker_row(static_cast<std::int16_t>(p + r), x,
                        static_cast<std::int16_t>(row_height * r));
    }
    // Sideways motion starts again from 0 at each redraw, so small drifts while scrolling up or
    // down do not add up to a change of column.
    mouse.picker_motion_x = 0;
}

std::int16_t pick_star()
{
    mouse.picker_motion_x = mouse.picker_motion_y = 0;
    // The result is thrown away on purpose: a press counted before the picker opened would
    // otherwise choose a star at once.
    if (mouse.use_mouse != 0)
        picker_mouse_key();
    // Positions are indices into picker_lists, which all columns share, not offsets within a
    // column.
    std::int16_t position[picker_list_count];
    for (int c = 0; c < picker_list_count; ++c)
        position[c] = picker_columns[c].start;
    std::int16_t current = 0;

    chars.draw_to_screen = 1;
    for (std::int16_t c = 0; c < picker_list_count; ++c)
        draw_picker_column(c, position[c], c == current);

    for (;;) {
        const std::int16_t key = wait_for_key();
        if (key == key_enter) {
            draw_picker_column(current, position[current], 1);
            break;
        }
        // Key 0 is how wait_for_key reports a closed window, and it is treated like Esc.
        if (key == key_esc || key == 0) {
            leave_picker();
            return -1;
        }
        if (key == key_left || key == key_right) {
            // The old column loses its highlight before current changes. It keeps its position for
            // when the user comes back.
            draw_picker_column(current, position[current], 0);
            // Left adds one less than the column count instead of subtracting 1, which keeps the
            // remainder from going negative: from column 0 of five, (0 + 4) % 5 gives 4.
            const int step = key == key_left ? picker_list_count - 1 : 1;
            current = static_cast<std::int16_t>((current + step) % picker_list_count);
        } else {
            position[current] = moved(key, position[current], picker_columns[current]);
        }
        draw_picker_column(current, position[current], 1);
    }
    leave_picker();
    return static_cast<std::int16_t>(picker_lists[position[current]]);
}
