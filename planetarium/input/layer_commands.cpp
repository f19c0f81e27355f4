// Layer switches and styles. A changed horizon setting rebuilds the ring,
// which the frame update only does while the horizon is on.
#include "planetarium/input/layer_commands.h"

#include "planetarium/base/key_codes.h"
#include "planetarium/render/display.h"
#include "planetarium/state/state.h"
#include "planetarium/view/horizon_ring.h"

namespace {

// 1, 3, 5, 6, 7 .. 15, 1: colours 2 and 4 are passed over.
std::uint8_t next_line_colour(std::uint8_t colour)
{
    // From 15 the sum wraps to 0, which the loop below moves on to 1; from 1 it gives 2, which
    // becomes 3, and from 3 it gives 4, which becomes 5.
    int c = (colour + 1) % 16;
    // No two of the skipped values are neighbours, so one pass is enough and the result stays
    // within 1 to 15.
    while (c == 0 || c == 2 || c == 4)
        ++c;
    return static_cast<std::uint8_t>(c);
}

// ---- constellation lines -------------------------------------------------------

// The group count only: the projection stays as it is.
void line_set_changed()
{
    vs.con_lines_on = 1;
    pass.frame_update_level = 0;
}
void more_line_sets()
{
    // Steps 1 to 8 and then back to 1. The test is >= and not ==, so a count above 8 also returns
    // to 1, and a count of 0 goes to 1.
    vs.con_line_set = static_cast<std::uint8_t>(vs.con_line_set >= 8 ? 1 : vs.con_line_set + 1);
    line_set_changed();
}
void line_sets_first()
{
    // The lines' switch is left as it is here, while the step and the jump to the last set also
    // turn the lines on.
    vs.con_line_set = 1;
    pass.frame_update_level = 0;
}
void line_sets_last()
{
    vs.con_line_set = 8;
    line_set_changed();
}
// From 0 (the reduced view) as from 1: round to all eight.
void fewer_line_sets(int)
{
    vs.con_lines_on = 1;
    // The wrap is tested before the subtraction, so the count never passes below 1: 8 gives 7, 2
    // gives 1, and 1 gives 8.
    vs.con_line_set = static_cast<std::uint8_t>(vs.con_line_set <= 1 ? 8 : vs.con_line_set - 1);
}
void line_sets_toggle(int) { toggle(vs.con_lines_on); }

// ---- horizon ---------------------------------------------------------------------

void horizon_toggle(int)
{
    // The ring is rebuilt on each press, whichever way the switch is about to go, because the call
    // does not test horizon_on here.
    update_horizon_ring();
    toggle(vs.horizon_on);
}
void horizon_style_up(int)
{
    // Runs 1, 2, 3, 1. The new style and the switch are both stored before the ring is rebuilt, so
    // the rebuild finds them in place.
    vs.horizon_style = static_cast<std::uint8_t>(vs.horizon_style >= 3 ? 1 : vs.horizon_style + 1);
    vs.horizon_on = 1;
    update_horizon_ring();
}
void horizon_style_down(int)
{
    vs.horizon_on = 1;
    update_horizon_ring();
    // Stops at style 1 and does not wrap to 3, unlike the step up.
    if (vs.horizon_style > 1)
        --vs.horizon_style;
}

// ---- grid and ecliptic -----------------------------------------------------------

void ecliptic_toggle(int) { toggle(vs.ecliptic_on); }
// Changes the dotted flag alone: with the ecliptic off the press does not turn it on, whereas the
// two grid style keys below do turn the grid on.
void ecliptic_dots(int) { toggle(vs.ecliptic_dotted); }
void grid_toggle(int) { toggle(vs.ra_dec_on); }
void grid_fine(int)
{
    // The grid is forced on and the spacing still flips, so a press while the grid is off brings
    // it back with the other spacing, not the one last seen.
    vs.ra_dec_on = 1;
    toggle(vs.ra_dec_fine);
}
void grid_dots(int)
{
    vs.ra_dec_on = 1;
    toggle(vs.ra_dec_dotted);
}

// ---- Milky Way -------------------------------------------------------------------

void milky_way_toggle(int) { toggle(vs.milky_way_on); }
// Monochrome shows styles 0 and 1, EGA 1 and 2, the rest 1 to 3.
void milky_way_style_step(int)
{
    vs.milky_way_on = 1;
    // Worked out as an int and stored only after the three wraps, so vs never holds a style that
    // the screen kind does not show. On a monochrome screen 1 gives 2 and then 0; on EGA 2 gives 3
    // and then 1; elsewhere 3 gives 4 and then 1.
    int style = vs.milky_way_style + 1;
    if (disp.mono && style == 2)
        style = 0;
    if (disp.screen_kind == SCREEN_EGA && style == 3)
        style = 1;
    // Also catches a style 3 carried over to a monochrome or EGA screen: it becomes 4, which
    // passes both tests above, and ends as 1.
    if (style >= 4)
        style = 1;
    // Stored ahead of the palette reload, so that the reload can work from the new style.
    vs.milky_way_style = static_cast<std::uint8_t>(style);
    set_palette();
    // Styles 2 and 3 draw the same pixels; only the palette differs.
    if (style == 3)
        ask_no_redraw();
}
// Six values, 0 to 5; anything from 5 up returns to 0.
std::uint8_t next_of_six(std::uint8_t v) { return static_cast<std::uint8_t>(v >= 5 ? 0 : v + 1); }
void milky_way_step_up(int)
{
    // The step takes effect through the palette reload alone, so the picture already drawn is
    // kept. It does not turn the Milky Way on.
    vs.milky_way_step = next_of_six(vs.milky_way_step);
    set_palette();
    ask_no_redraw();
}
void milky_way_level_up(int)
{
    vs.milky_way_level = next_of_six(vs.milky_way_level);
    set_palette();
    ask_no_redraw();
}

// ---- guidelines, frame and circles -----------------------------------------------

void guidelines_toggle(int) { toggle(vs.guidelines_on); }
void guideline_colour_step(int) { vs.guideline_colour = next_line_colour(vs.guideline_colour); }
void guideline_dots(int) { toggle(vs.guidelines_dotted); }
// Four modes, 0 to 3, with 3 going back to 0.
void outline_step(int) { vs.outline_mode = static_cast<std::uint8_t>((vs.outline_mode + 1) % 4); }
void outline_colour_step(int) { vs.outline_colour = next_line_colour(vs.outline_colour); }
void circle_set_step(int)
{
    // Runs 1 to 7 and round again: 7 gives 0 from the modulo, which is replaced by 1, so this key
    // never selects set 0.
    const int set = (vs.circle_set + 1) % 8;
    vs.circle_set = static_cast<std::uint8_t>(set == 0 ? 1 : set);
}
void circles_toggle(int) { toggle(vs.circles_on); }

// An explicit cast to 16 bits, because the braces of the tables below refuse an implicit narrowing
// unless the value is a constant that fits.
constexpr std::int16_t k(int code) { return static_cast<std::int16_t>(code); }

// Each row holds a key, then the functions for one step on, the first choice and the last choice,
// in that order. The three keys here act alike.
const range_binding range_table[] = {
    {'c', more_line_sets, line_sets_first, line_sets_last},
    {k(key::shift_f(10)), more_line_sets, line_sets_first, line_sets_last},
    {k(key::alt_f(10)), more_line_sets, line_sets_first, line_sets_last},
};

// Case matters: 'k' switches the Milky Way and 'K' steps its style. 'C' steps the line sets back,
// while its partner 'c' is in range_table because it also has a first and a last choice.
const command_binding command_table[] = {
    {'C', fewer_line_sets},
    {k(key::ctrl_f(10)), fewer_line_sets},
    {k(key::f(10)), line_sets_toggle},
    {k(key::f(5)), horizon_toggle},
    {k(key::shift_f(5)), horizon_style_up},
    {k(key::alt_f(5)), horizon_style_up},
    {k(key::ctrl_f(5)), horizon_style_down},
    {k(key::f(6)), ecliptic_toggle},
    {k(key::shift_f(6)), ecliptic_toggle},
    {k(key::ctrl_f(6)), ecliptic_toggle},
    {k(key::alt_f(6)), ecliptic_dots},
    {k(key::f(7)), grid_toggle},
    {k(key::shift_f(7)), grid_fine},
    {k(key::ctrl_f(7)), grid_fine},
    {k(key::alt_f(7)), grid_dots},
    {'k', milky_way_toggle},
    {'K', milky_way_style_step},
    {k(key::ctrl('k')), milky_way_step_up},
    {k(key::alt('k')), milky_way_level_up},
    {'g', guidelines_toggle},
    {'G', guideline_colour_step},
    {k(key::alt('g')), guideline_dots},
    {'o', outline_step},
    {'O', outline_colour_step},
    {k(key::ctrl('o')), circle_set_step},
    {k(key::alt('o')), circles_toggle},
};

}  // namespace

// The span only points at the table, which has static storage, so a caller may keep it for the
// whole run.
std::span<const range_binding> layer_range_bindings() { return range_table; }
std::span<const command_binding> layer_command_bindings() { return command_table; }
