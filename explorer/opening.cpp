// The opening of the 386 form: a fly-in from 10,000 light years toward the
// Sun under thirteen lines of text; any key cuts it short. It ends 1 au from
// the Sun with the menu and the status lines on.
#include "explorer/opening.h"

#include <cstring>

#include "explorer/characters.h"
#include "explorer/frame.h"
#include "explorer/key_codes.h"
#include "explorer/motion_switches.h"
#include "explorer/near_stars.h"
#include "explorer/pointer.h"
#include "explorer/star_field.h"
#include "explorer/state.h"
#include "platform/pc/keyboard.h"

// Plays the fly-in along the y axis and then hands over to the ordinary display. Each frame moves
// the viewer, projects and corrects the stars, plots them, lays the text over them and shows the
// result. A key or a closed window ends the loop early, but both ways out run the same closing
// steps, so the viewer, the panel and the pointer end up in the same state.
const char* const opening_lines[opening_line_count] = {
    "N E A R V O Y A G E R",
    "",
    "A flight among the stars around the Sun",
    "",
    "Arrow keys turn, w and W warp ahead and back",
    "The digits set the warp from 0.1 to 100 ly",
    "g flies to a star from the lists, f turns to it",
    "Space flies on its own, e explores star by star",
    "Click a star to face it, double-click to fly",
    "t, + and - choose the star names shown",
    "F1 to F9 switch the menu and status lines",
    "Esc or q asks before the program ends",
    "Press any key to skip the fly-in",
};

namespace {

constexpr float start_distance_ly = 10000.0f;
// The factor is applied before drawing, so the first frame is at 9,500 ly and the last of a full
// run at about 4.3 ly.
constexpr double approach_factor = 0.95;
constexpr float last_frame = 150.0f;
// Any value above last_frame works: setting f to it makes the loop condition fail once the current
// frame is done.
constexpr double frame_after_key = 1000.0;
constexpr int char_advance = 8, space_advance = 11;
constexpr std::int16_t first_line_y = 200, line_spacing = 10;

void draw_opening_lines()
{
    // opening_line_count must match the strings given. A larger count would leave null pointers at
    // the end of the array, and count_spaces reads through each one.
    for (int i = 0; i < opening_line_count; ++i) {
        const char* line = opening_lines[i];
        const int spaces = count_spaces(line);
        const int n = static_cast<int>(std::strlen(line));
        // Spaces are wider than letters, so they are counted apart. The title has 11 letters and
        // 10 spaces: 88 + 110 = 198 pixels, starting 99 left of the centre.
        const int width = (n - spaces) * char_advance + spaces * space_advance;
        int x = static_cast<int>(disp.projection_centre_x - width * 0.5);
        const auto y = static_cast<std::int16_t>(first_line_y + line_spacing * i);
        for (int c = 0; c < n; ++c) {
            // A space draws nothing, so the sky behind it stays visible.
            if (line[c] == ' ') {
                x += space_advance;
                continue;
            }
            put_char_large(static_cast<std::uint8_t>(line[c]), static_cast<std::int16_t>(x), y);
            x += char_advance;
        }
    }
}

// Three planes are enough for these frames, and copy faster.
void present_in_eight_colours()
{
    // The display kind is changed only for this one call and must be put back, since later drawing
    // reads it too.
    const std::int16_t kind = prog.display_kind;
    if (kind == 1)
        prog.display_kind = 2;
    present_frame();
    prog.display_kind = kind;
}

}  // namespace

std::int16_t count_spaces(const char* text)
{
    std::int16_t n = 0;
    for (; *text != '\0'; ++text)
        n = static_cast<std::int16_t>(n + (*text == ' ' ? 1 : 0));
    return n;
}

void play_opening()
{
    chars.text_background = 0;
    chars.text_colour = 3;
    stop_motions();
    viewer.viewer_position = dpoint3_make(0.0, -(start_distance_ly * one_ly), 0.0);
    reset_ahead_flags();

    for (double f = 0.0; f <= last_frame; f += 1.0) {
        viewer.viewer_position.y *= approach_factor;
        load_view();
        update_and_project();
        // The near stars and the special stars are corrected after the projection that sets their
        // classes and before plot_stars uses them.
        project_near_stars();
        brighten_special_stars();
        plot_stars();
        draw_opening_lines();
        present_in_eight_colours();
        if (kbhit()) {
            // The key is taken out of the buffer so that it does not act as a command after the
            // opening.
            read_key();
            f = frame_after_key;
        } else if (cmd.window_closed != 0) {
            f = frame_after_key;
        }
    }

    // x and z have stayed 0, so setting y alone puts the viewer 1 au from the Sun, however early
    // the fly-in ended.
    viewer.viewer_position.y = -one_au;
    panel.display_toggles[toggle_menu_mode] = 2;
    panel.display_toggles[toggle_status_lines] = 1;
    frame_update_draw();
    if (mouse.has_mouse != 0) {
        // Must be set first, because show_pointer_if_enabled tests it.
        mouse.use_mouse = 1;
        show_pointer_if_enabled();
    }
}
