// Panel, label and deep-sky switches and their levels and styles.
#include "planetarium/input/text_commands.h"

#include "planetarium/base/key_codes.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/state/state.h"

namespace {

// 1, 2, 3, 1, ... and 3, 2, 1, 3, ...
std::uint8_t next_of_three(std::uint8_t v) { return static_cast<std::uint8_t>(v >= 3 ? 1 : v + 1); }
// Undoes next_of_three for the values 1 to 3; a 0 is treated like 1 and gives 3.
std::uint8_t previous_of_three(std::uint8_t v)
{
    return static_cast<std::uint8_t>(v <= 1 ? 3 : v - 1);
}

// ---- Params panel ----------------------------------------------------------------

void panel_toggle(int) { toggle(vs.params_on); }
void panel_deeper(int)
{
    // Runs 1 to 4 and wraps to 1, whereas the step down below stops at 1.
    vs.params_depth = static_cast<std::uint8_t>(vs.params_depth >= 4 ? 1 : vs.params_depth + 1);
    vs.params_on = 1;
}
void panel_shallower(int)
{
    // The panel is turned on even when the depth is already 1 and cannot drop further.
    vs.params_on = 1;
    if (vs.params_depth > 1)
        --vs.params_depth;
}
// Flips the flag alone and does not open a closed panel.
void panel_inverse(int) { toggle(vs.params_inverse); }
void clock_form(int) { toggle(vs.show_24h_clock); }

// ---- Messier and NGC -------------------------------------------------------------

void deep_sky_toggle(int) { toggle(vs.messier_on); }
void deep_sky_more(int)
{
    // Level 4 goes back to 1, so repeated presses pass through all four levels.
    vs.messier_level = static_cast<std::uint8_t>(vs.messier_level >= 4 ? 1 : vs.messier_level + 1);
    vs.messier_on = 1;
}
void deep_sky_fewer(int)
{
    vs.messier_on = 1;
    // Stops at 1; hiding the marks altogether is left to the toggle.
    if (vs.messier_level > 1)
        --vs.messier_level;
}
void deep_sky_numbers(int)
{
    // The numbers flip even when the marks were hidden: with the layer off and numbers on, one
    // press shows the marks without numbers, and a second press adds them.
    toggle(vs.deep_sky_labels_on);
    vs.messier_on = 1;
}

// ---- star labels -----------------------------------------------------------------

void star_labels_toggle(int) { toggle(vs.star_labels_on); }
// Past level 5 the labels need the names block's names.
void star_labels_more(int)
{
    vs.star_labels_on = 1;
    // The top level is 11, and the step stops there without wrapping.
    if (vs.star_label_level < 11)
        ++vs.star_label_level;
    // Tested after the step, so without the names 5 goes to 6 and straight back to 5. A higher
    // level left from earlier, such as 9, also drops to 5.
    if (!names_present() && vs.star_label_level > 5)
        vs.star_label_level = 5;
}
void star_labels_fewer(int)
{
    vs.star_labels_on = 1;
    // The lowest level is 0 here, not 1 as for the panel depth and the deep-sky marks.
    if (vs.star_label_level > 0)
        --vs.star_label_level;
}
// Leaves the labels' switch as it is, while the step down turns the labels on.
void star_label_style_up(int) { vs.star_label_style = next_of_three(vs.star_label_style); }
void star_label_style_down(int)
{
    vs.star_labels_on = 1;
    vs.star_label_style = previous_of_three(vs.star_label_style);
}

// ---- constellation names ---------------------------------------------------------

void con_labels_toggle(int) { toggle(vs.con_labels_on); }
void con_label_style_up(int)
{
    vs.con_label_style = next_of_three(vs.con_label_style);
    vs.con_labels_on = 1;
}
void con_label_style_down(int)
{
    vs.con_labels_on = 1;
    vs.con_label_style = previous_of_three(vs.con_label_style);
}

constexpr std::int16_t k(int code) { return static_cast<std::int16_t>(code); }

// Shift and Alt with a function key do not always match: they do for F2 and F9, but with F4 and F8
// they differ. Ctrl-F8 steps the label style, so the label level goes down by Shift-F12 only.
const command_binding command_table[] = {
    {k(key::f(2)), panel_toggle},
    {k(key::shift_f(2)), panel_deeper},
    {k(key::alt_f(2)), panel_deeper},
    {k(key::ctrl_f(2)), panel_shallower},
    {'.', panel_inverse},
    {k(key::alt('t')), clock_form},
    {k(key::f(4)), deep_sky_toggle},
    {k(key::shift_f(4)), deep_sky_more},
    {k(key::ctrl_f(4)), deep_sky_fewer},
    {k(key::alt_f(4)), deep_sky_numbers},
    {k(key::f(8)), star_labels_toggle},
    {k(key::shift_f(8)), star_labels_more},
    {key::F12, star_labels_more},
    {key::SHIFT_F12, star_labels_fewer},
    {k(key::alt_f(8)), star_label_style_up},
    {k(key::ctrl_f(8)), star_label_style_down},
    {k(key::f(9)), con_labels_toggle},
    {k(key::shift_f(9)), con_label_style_up},
    {k(key::alt_f(9)), con_label_style_up},
    {k(key::ctrl_f(9)), con_label_style_down},
};

}  // namespace

std::span<const command_binding> text_command_bindings() { return command_table; }
