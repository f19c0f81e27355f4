// The command bindings: the range commands that Home and End modify, and the
// other commands, each a small step of the viewing state.
#include "planetarium/input/commands.h"

#include "planetarium/base/star_levels.h"
#include "planetarium/devices/key_input.h"
#include "planetarium/devices/pointer.h"
#include "planetarium/input/body_commands.h"
#include "planetarium/input/layer_commands.h"
#include "planetarium/input/pick_commands.h"
#include "planetarium/input/picture_commands.h"
#include "planetarium/input/text_commands.h"
#include "planetarium/print/print_sky.h"
#include "planetarium/render/display.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/text.h"
#include "planetarium/screens/value_form.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/sky/locations.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/state/state.h"
#include "planetarium/view/aiming.h"
#include "planetarium/view/settings.h"
#include "planetarium/view/sky_state.h"

namespace {

// Ends the TURBO repeat by clearing the flag key_of_pass tests. The step commands call it on
// passing a limit, because otherwise the key would be repeated at every idle pass with nothing
// left to change.
void turbo_off() { vs.turbo_on = 0; }

// ---- range commands ----------------------------------------------------------

void elevation_up()
{
    vs.elevation = static_cast<float>(vs.elevation + 5.0);
    // Landing exactly on 90 does not end TURBO; only the next step, which overshoots, is cut back
    // and stops it. From 85 the first step gives 90 and the second gives 95, which becomes 90 with
    // TURBO off.
    if (vs.elevation > 90.0f) {
        vs.elevation = 90.0f;
        turbo_off();
    }
}
void elevation_down()
{
    vs.elevation = static_cast<float>(vs.elevation - 5.0);
    if (vs.elevation < 0.0f) {
        vs.elevation = 0.0f;
        turbo_off();
    }
}
void elevation_45() { vs.elevation = 45.0f; }
void elevation_90() { vs.elevation = 90.0f; }
void elevation_0() { vs.elevation = 0.0f; }

// To be called after every change of vs.zoom: run.zoom_scale is derived from it, a zoom of 25
// giving 2.5, and would otherwise keep the old scale.
void zoom_changed()
{
    run.zoom_scale = static_cast<float>(vs.zoom * 0.1);
    pass.frame_update_level = 1;
}
// The step grows with the zoom and is chosen from the value before the step, so both directions
// share the thresholds: 7.0 goes in to 7.5, and 7.5 goes in to 8.75. At exactly 20 the step is
// already 2.5.
double zoom_step(float zoom) { return zoom < 7.5f ? 0.5 : zoom < 20.0f ? 1.25 : 2.5; }
void zoom_in()
{
    vs.zoom = static_cast<float>(vs.zoom + zoom_step(vs.zoom));
    if (vs.zoom >= 130.1f) {
        vs.zoom = 130.0f;
        turbo_off();
    }
    zoom_changed();
}
void zoom_out()
{
    vs.zoom = static_cast<float>(vs.zoom - zoom_step(vs.zoom));
    if (vs.zoom <= 1.0f) {
        vs.zoom = 1.0f;
        turbo_off();
    }
    zoom_changed();
}
void zoom_5()
{
    vs.zoom = 5.0f;
    zoom_changed();
}
void zoom_in_last()
{
    const float z = vs.zoom;
    // The strict comparisons make a repeated End climb: from 25 it goes to 50, then 75, 100 and
    // 130. With "<=" it would stay at 25.
    vs.zoom = z < 25.0f    ? 25.0f
              : z < 50.0f  ? 50.0f
              : z < 75.0f  ? 75.0f
              : z < 100.0f ? 100.0f
                           : 130.0f;
    zoom_changed();
}
void zoom_out_last()
{
    const float z = vs.zoom;
    // The mirror of zoom_in_last, moving down one mark at a time: 130 goes to 100, 100 to 75, and
    // so on to 10 and 5. Everything at or below 10 gives 5, so a zoom of 3 is raised to 5.
    vs.zoom = z > 100.0f  ? 100.0f
              : z > 75.0f ? 75.0f
              : z > 50.0f ? 50.0f
              : z > 25.0f ? 25.0f
              : z > 10.0f ? 10.0f
                          : 5.0f;
    zoom_changed();
}

// Every star level command ends here. The level is cut to prog.star_level_max before it indexes
// star_count_table, so callers may ask for a level above the maximum, as more_stars_last does with
// 80 when the maximum is lower.
void star_level_changed()
{
    if (vs.star_level > prog.star_level_max)
        vs.star_level = static_cast<std::uint8_t>(prog.star_level_max);
    run.stars_shown = star_count_table[vs.star_level];
    pass.frame_update_level = 1;
}
void more_stars()
{
    if (vs.star_level >= prog.star_level_max) {
        // At the maximum a single key press changes nothing, so no redraw is asked. When TURBO was
        // running the redraw is left in place. The test must come before turbo_off, which clears
        // the flag it reads.
        if (!vs.turbo_on)
            ask_no_redraw();
        turbo_off();
    } else {
        ++vs.star_level;
    }
    star_level_changed();
}
void fewer_stars()
{
    if (vs.star_level > 0)
        --vs.star_level;
    star_level_changed();
}
void stars_first(std::uint8_t level)
{
    vs.star_level = level;
    star_level_changed();
}
void more_stars_first() { stars_first(35); }
void fewer_stars_first() { stars_first(25); }
void more_stars_last()
{
    std::uint8_t next = 80;
    // The list must stay in ascending order, because the first level above the present one is
    // taken: 61 gives 67, and 74 or more finds none and keeps 80.
    for (std::uint8_t level : {35, 45, 55, 61, 67, 74})
        if (level > vs.star_level) {
            next = level;
            break;
        }
    stars_first(next);
}
void fewer_stars_last()
{
    const int l = vs.star_level;
    // Each bound is one above the level it leads to, so a repeated End moves on down: 80 gives 67,
    // then 55, 35, 25, 15 and 5. Levels of 15 or less all give 5, so level 0 rises to 5.
    stars_first(l >= 68 ? 67 : l >= 56 ? 55 : l >= 36 ? 35 : l >= 26 ? 25 : l >= 16 ? 15 : 5);
}

// Time keys step the moment exactly; a set value needs only the carry of
// the fields after it.
void minute_up()
{
    time_place();
    step_minutes(1.0);
}
void minute_first()
{
    time_place();
    vs.minute = 0.0f;
}
void minute_last()
{
    time_place();
    vs.minute = 30.0f;
}
void hour_up()
{
    time_place();
    step_hours(1);
}
void hour_first()
{
    time_place();
    vs.hour = 0;
}
void hour_last()
{
    time_place();
    vs.hour = 12;
}
void day_up()
{
    time_place();
    step_days(1);
}
void day_first()
{
    time_place();
    vs.day = 0;
}
void day_last()
{
    time_place();
    vs.day = 14;
}
void month_up()
{
    time_place();
    ++vs.month;
    // The month is brought into range, with its carry into the year, before the day is checked,
    // since the length of a month depends on both.
    carry_months();
    carry_days();
}
void set_month(std::int16_t month)
{
    time_place();
    vs.month = month;
    carry_days();
}
void month_first() { set_month(0); }
void month_last() { set_month(6); }

// Every year change keeps the date real: 29 February becomes 1 March in a
// common year.
void set_year(int year)
{
    time_place();
    // The sum arrives as an int, so it can be limited before it is narrowed to 16 bits: 32000 plus
    // 1000 gives 32767 instead of wrapping to a negative year.
    vs.year = static_cast<std::int16_t>(year < -32768 ? -32768 : year > 32767 ? 32767 : year);
    carry_days();
}
void add_years(int n) { set_year(vs.year + n); }
void year_up() { add_years(1); }
void year_down() { add_years(-1); }
void year_now() { set_year(run.system_year); }
void year_2100() { set_year(2100); }
void year_1900() { set_year(1900); }
void century_up() { add_years(100); }
void year_0() { set_year(0); }
void year_2500() { set_year(2500); }
void millennium_up() { add_years(1000); }
void millennium_down() { add_years(-1000); }
void year_min() { set_year(-30000); }
void year_max() { set_year(30000); }

void slower()
{
    // AutoType chooses which speed the key changes, just as automatic_step chooses which one it
    // uses: 0 is AutoTSpeed in minutes, otherwise AutoDSpeed in whole days. Above 1 minute the
    // speed falls by 1, from there on by tenths.
    if (vs.AutoType == 0) {
        if (vs.AutoTSpeed > 1.0f)
            vs.AutoTSpeed = static_cast<float>(vs.AutoTSpeed - 1.0);
        else if (vs.AutoTSpeed > 0.1f)
            vs.AutoTSpeed = static_cast<float>(vs.AutoTSpeed - 0.1);
    } else if (vs.AutoDSpeed > 1) {
        --vs.AutoDSpeed;
    }
}
void faster()
{
    if (vs.AutoType == 0) {
        // The fraction is dropped before 1 is added, so a speed in tenths returns to whole
        // minutes: 0.3 becomes 1, and 1 becomes 2. The result is limited to 60.
        const float next = static_cast<float>(static_cast<int>(vs.AutoTSpeed) + 1);
        vs.AutoTSpeed = next > 60.0f ? 60.0f : next;
    } else if (vs.AutoDSpeed < 30) {
        ++vs.AutoDSpeed;
    }
}

// Shared by the south and north keys, with negative degrees for south. The place no longer matches
// its table entry, so location_from_table is cleared. A step past a pole is cut back to it and
// ends TURBO.
void latitude_step(double degrees)
{
    time_place();
    vs.location_from_table = 0;
    vs.latitude = static_cast<float>(vs.latitude + degrees);
    if (vs.latitude < -90.0f || vs.latitude > 90.0f) {
        vs.latitude = vs.latitude < 0 ? -90.0f : 90.0f;
        turbo_off();
    }
}
void latitude_south() { latitude_step(-0.25); }
void latitude_north() { latitude_step(0.25); }

// Tried by run_command_key before the command table, with the same key then looked up there too,
// so a key entered in both would run two commands in one pass. Null Home and End entries make
// run_range_binding use the step.
const range_binding range_table[] = {
    {key::UP, elevation_up, elevation_45, elevation_90},
    {key::DOWN, elevation_down, elevation_45, elevation_0},
    {'z', zoom_in, zoom_5, zoom_in_last},
    {'Z', zoom_out, zoom_5, zoom_out_last},
    {'+', more_stars, more_stars_first, more_stars_last},
    {'-', fewer_stars, fewer_stars_first, fewer_stars_last},
    {'t', minute_up, minute_first, minute_last},
    {'h', hour_up, hour_first, hour_last},
    {'d', day_up, day_first, day_last},
    {'m', month_up, month_first, month_last},
    {'y', year_up, year_now, year_2100},
    {'Y', year_down, year_now, year_1900},
    {'j', century_up, year_0, year_2500},
    {'u', millennium_up, year_min, year_max},
    {'U', millennium_down, year_min, year_max},
    {'<', slower, nullptr, nullptr},
    {'>', faster, nullptr, nullptr},
    {static_cast<std::int16_t>(key::alt('s')), latitude_south, nullptr, nullptr},
    {static_cast<std::int16_t>(key::alt('n')), latitude_north, nullptr, nullptr},
};

// ---- other commands ----------------------------------------------------------

void elevation_by(int key)
{
    // A step of 0 marks the fine keys, which move by 1 degree in the branches below. Page Up and
    // Page Down move by 15 and are held to 0 through 90, without ending TURBO.
    const double step = key == key::PGUP ? 15.0 : key == key::PGDN ? -15.0 : 0.0;
    if (step != 0.0) {
        vs.elevation = static_cast<float>(vs.elevation + step);
        if (vs.elevation > 90.0f)
            vs.elevation = 90.0f;
        if (vs.elevation < 0.0f)
            vs.elevation = 0.0f;
    } else if (key == key::CTRL_UP || key == key::ALT_UP) {
        if (vs.elevation < 90.0f)
            vs.elevation = static_cast<float>(vs.elevation + 1.0);
    } else if (vs.elevation >= 1.0f) {
        vs.elevation = static_cast<float>(vs.elevation - 1.0);
    }
}

// Turns the view by 10 degrees, or by 1 with Ctrl or Alt, and wraps round the circle: 355 goes
// right to 5, and 5 goes left to 355. The default case serves Ctrl-Left and Alt-Left.
void direction_by(int key)
{
    switch (key) {
        case key::RIGHT:
            vs.direction = static_cast<float>(vs.direction + 10.0);
            if (vs.direction > 360.0f)
                vs.direction = static_cast<float>(vs.direction - 360.0);
            break;
        case key::LEFT:
            vs.direction = static_cast<float>(vs.direction - 10.0);
            if (vs.direction < 0.0f)
                vs.direction = static_cast<float>(vs.direction + 360.0);
            break;
        case key::CTRL_RIGHT:
        case key::ALT_RIGHT:
            vs.direction = static_cast<float>(vs.direction + 1.0);
            if (vs.direction >= 360.0f)
                vs.direction = static_cast<float>(vs.direction - 360.0);
            break;
        default:
            vs.direction = static_cast<float>(vs.direction - 1.0);
            if (vs.direction < 0.0f)
                vs.direction = static_cast<float>(vs.direction + 360.0);
            break;
    }
}

void face(int key)
{
    // Setting bit 0x20 turns an ASCII capital into its small letter, so 'E' (0x45) becomes 'e'
    // (0x65). The default case is west, which holds only while the table binds no letters but e,
    // n, s and w here.
    switch (key | 0x20) {  // either case
        case 'e':
            vs.direction = 90.0f;
            break;
        case 'n':
            vs.direction = 0.0f;
            break;
        case 's':
            vs.direction = 180.0f;
            break;
        default:
            vs.direction = 270.0f;
            break;
    }
}

void fine_zoom(int key)
{
    if (key == key::ctrl('z')) {
        vs.zoom = static_cast<float>(vs.zoom - 0.05);
        if (vs.zoom <= 1.0f)
            vs.zoom = 1.0f;
    } else {
        vs.zoom = static_cast<float>(vs.zoom + 0.05);
        if (vs.zoom > 130.1f)
            vs.zoom = 130.0f;
    }
    zoom_changed();
}

void mirror(int) { toggle(vs.mirror_on); }

void set_aspect(int index)
{
    // The mask wraps the index in both directions: 15 + 1 gives 0, and 0 - 1 gives 15. It also
    // keeps the index within 0 to 15 for aspect_table. The factor is derived from the index, so
    // the two must be changed together.
    vs.aspect_index = static_cast<std::uint8_t>(index & 15);
    run.aspect_factor = static_cast<float>(aspect_table[vs.aspect_index] / 16000.0);
}
void aspect(int key) { set_aspect(vs.aspect_index + (key == '=' ? 1 : -1)); }
void aspect_reset(int) { set_aspect(7); }

void time_back(int key)
{
    time_place();
    switch (key) {
        case 'T':
            step_minutes(-1.0);
            break;
        case 'H':
            step_hours(-1);
            break;
        case 'D':
            step_days(-1);
            break;
        default:
            --vs.month;
            carry_months();
            carry_days();
            break;
    }
}

// J goes back 100 years, Ctrl-J goes back 10 and Alt-J goes forward 10. The limits and the day
// correction come from set_year.
void centuries(int key) { add_years(key == 'J' ? -100 : key == key::ctrl('j') ? -10 : 10); }

void precession(int)
{
    time_place();
    toggle(vs.PrecessFlag);
}

void auto_toggle(int)
{
    toggle(vs.auto_on);
    // Both special modes are dropped, because automatic_step tests them before the ordinary
    // speeds. While either runs auto_on is normally 1, so this key then stops the stepping
    // altogether.
    vs.real_time_on = 0;
    vs.sidereal_step_on = 0;
}
void auto_reverse(int)
{
    // Reversing also starts the stepping, so the key has a visible effect when automatic stepping
    // was off. AutoDir 1 is backward in automatic_step.
    vs.auto_on = 1;
    toggle(vs.AutoDir);
}
void auto_type(int) { toggle(vs.AutoType); }

// Real time and sidereal steps exclude each other; each switches automatic
// stepping on while it runs and gives back the setting it found. True when
// the mode is now on.
bool switch_stepping_mode(std::uint8_t& mode, std::uint8_t& other)
{
    turbo_off();
    toggle(mode);
    // Real time is tested first in automatic_step; left on, it would keep the sidereal steps from
    // ever running.
    other = 0;
    if (mode) {
        vs.saved_auto = vs.auto_on;
        vs.auto_on = 1;
    } else {
        vs.auto_on = vs.saved_auto;
    }
    return mode != 0;
}
void real_time(int)
{
    if (switch_stepping_mode(vs.real_time_on, vs.sidereal_step_on)) {
        // Entering the mode sets the clock at once. The later passes call sync_clock(0), whose
        // zero result lets automatic_step skip the redraw.
        sync_clock(1);
        time_place();
    }
}
void sidereal_steps(int) { switch_stepping_mode(vs.sidereal_step_on, vs.real_time_on); }

void go_to_location(int index)
{
    time_place();
    vs.location_index = static_cast<std::uint16_t>(index);
    select_location(static_cast<std::int16_t>(index));
}
void swap_location(int)
{
    // The old value is read before it is overwritten, so pressing the key again returns to the
    // first place.
    const int previous = vs.previous_location;
    vs.previous_location = static_cast<std::int16_t>(vs.location_index);
    go_to_location(previous);
}
// Entry 119 is the chooser's page switch, not a place.
void location_back(int)
{
    vs.previous_location = static_cast<std::int16_t>(vs.location_index);
    int n = vs.location_index - 1;
    // Going back from 120 lands on 119 and is moved on to 118; going back from 0 wraps to 238.
    // location_on skips the same entry from the other side, 118 to 120, and wraps 238 to 0.
    if (n == 119)
        n = 118;
    if (n < 0)
        n = 238;
    go_to_location(n);
}
void location_on(int)
{
    vs.previous_location = static_cast<std::int16_t>(vs.location_index);
    int n = vs.location_index + 1;
    if (n == 119)
        n = 120;
    if (n > 238)
        n = 0;
    go_to_location(n);
}

void longitude_by(int key)
{
    time_place();
    vs.location_from_table = 0;
    const bool east = key == key::ctrl('e') || key == key::alt('e');
    // Longitude counts positive to the west, so a step east subtracts a quarter of a degree.
    vs.longitude = static_cast<float>(vs.longitude + (east ? -0.25 : 0.25));
}
void flip_latitude(int)
{
    time_place();
    vs.location_from_table = 0;
    vs.latitude = -vs.latitude;
}
void daylight_saving(int)
{
    time_place();
    toggle(vs.dst_on);
    // Switching daylight saving off also drops the forced setting, so it cannot remain set behind
    // the switch. The reverse does not hold: daylight_forced leaves dst_on as it is.
    if (!vs.dst_on)
        vs.dst_forced = 0;
}
void daylight_forced(int)
{
    time_place();
    toggle(vs.dst_forced);
}

void brighter(int)
{
    if (vs.star_brightness < 7)
        ++vs.star_brightness;
}
void dimmer(int)
{
    // A brightness above 7 is left alone here, as it is by brighter and star_palette_step, so none
    // of these keys leaves such a setting.
    if (vs.star_brightness >= 1 && vs.star_brightness <= 7)
        --vs.star_brightness;
}
void star_palette_step(int key)
{
    if (vs.star_brightness < 8) {
        if (key == key::ctrl('b')) {
            if (vs.star_palette > 0)
                --vs.star_palette;
        } else if (vs.star_palette < 7) {
            ++vs.star_palette;
        }
        // The palette is set directly, since the command asks for no redraw that could show the
        // change.
        set_palette();
    }
    ask_no_redraw();
}

void legend_toggle(int) { toggle(vs.help_on); }
void legend_longer(int)
{
    ++vs.help_length;
    // The length runs from 1 to 4, or to 2 on a CGA screen, and then starts again at 1.
    // legend_shorter stops at 1 instead of wrapping.
    if (vs.help_length > (disp.screen_kind == SCREEN_CGA ? 2 : 4))
        vs.help_length = 1;
    vs.help_on = 1;
}
void legend_shorter(int)
{
    vs.help_on = 1;
    if (vs.help_length > 1)
        --vs.help_length;
}

void background(int)
{
    vs.Background = static_cast<std::uint8_t>(vs.Background >= 7 ? 0 : vs.Background + 1);
    set_palette();
}

void panel_colour(int)
{
    int c = vs.panel_text_colour + 1;
    // Colours 7 and 13 are passed over and 14 is followed by 6, so the cycle is 6, 8, 9, 10, 11,
    // 12, 14 and back to 6.
    if (c == 7 || c == 13)
        ++c;
    if (c >= 15)
        c = 6;
    vs.panel_text_colour = static_cast<std::uint8_t>(c);
}

void reduced_view(int)
{
    toggle(vs.reduced_view);
    if (vs.reduced_view) {
        // The copy must be taken before the layers are switched off below, or leaving the reduced
        // view would bring back an empty sky. Leaving restores the whole record, so other settings
        // changed meanwhile also return to their saved values.
        snapshot_slots[3] = settings_record;
        vs.milky_way_on = vs.con_line_set = vs.star_labels_on = vs.con_labels_on = 0;
        vs.ecliptic_on = vs.ra_dec_on = vs.guidelines_on = vs.messier_on = 0;
    } else {
        settings_record = snapshot_slots[3];
        apply_settings();
        // A record saved in the reduced view must not hold us in it.
        vs.reduced_view = 0;
    }
}

void pointer_mode(int key)
{
    if (!run.have_mouse)
        return;
    if (key == key::SHIFT_F11) {
        // The first test keeps the unsigned mode from wrapping below 0. The cursor is hidden only
        // on reaching 0; stepping down from 3 to 2 or from 2 to 1 leaves it shown.
        if (vs.cursor_mode > 0 && --vs.cursor_mode == 0)
            hide_mouse_cursor();
        return;
    }
    vs.cursor_mode = static_cast<std::uint8_t>(vs.cursor_mode >= 3 ? 0 : vs.cursor_mode + 1);
    if (vs.cursor_mode == 1)
        show_mouse_cursor();
    else if (vs.cursor_mode == 0)
        hide_mouse_cursor();
}

void key_type(int) { toggle(run.KeyType); }

void turbo(int)
{
    const bool was_off = vs.turbo_on == 0;
    toggle(vs.turbo_on);
    if (was_off) {
        show_message(disp.screen_centre_x - 88, disp.bottom_text_y + 16, message_table[0], 22);
        // The key read here is the one key_of_pass returns whenever a pass has no input of its
        // own.
        vs.turbo_key = static_cast<std::int16_t>(read_key(1));
        ask_no_redraw();
    }
    // Reached when TURBO was just switched off, or when Space was chosen as the key to repeat.
    // Space is refused because repeating it would switch TURBO itself.
    if (vs.turbo_key == key::SPACE || !vs.turbo_on) {
        show_message(disp.screen_centre_x - 104, disp.bottom_text_y + 16, message_table[8], 26);
        vs.turbo_on = 0;
    }
}

void modifier(int key)
{
    // TURBO would otherwise supply the next key and use up the modifier before the user could type
    // one.
    turbo_off();
    // Holds for one key only: run_command_key clears the modifier after the range lookup and
    // before it runs this command, so the value set here reaches the next key. That key uses it up
    // even if it is no range command. The value also picks the prompt in message_table.
    dispatch.value_modifier = key == key::HOME ? 1 : 2;
    ask_no_redraw();
}

// Backspace is the one key for which run_command_key saves no snapshot; saving one would replace
// the state to be restored with the present one.
void undo(int) { restore_snapshot(); }
void start_state(int)
{
    settings_record = snapshot_slots[1];
    apply_settings();
}
void default_state(int)
{
    settings_record = snapshot_slots[2];
    apply_settings();
    sync_clock(1);
}

void exact_values(int)
{
    enter_exact_values();
    time_place();
    pass.frame_update_level = 2;
}

// The keys bound to this command are exactly those slot_of_load_key knows, so -1 does not arise
// here. A new load key must be added in both places.
void load_slot(int key) { load_settings_file(slot_of_load_key(key)); }

void print(int)
{
    time_place();
    // Printing ends TURBO whatever key it repeats, which goes further than the modal flag in the
    // table.
    turbo_off();
    print_sky();
}
void line_feeds(int) { toggle(vs.line_feeds); }

void quit(int)
{
    pass.quit_flag = 1;
    // run_command_key asked for a redraw before running the command, so that request is withdrawn
    // here.
    pass.redraw_wanted = 0;
}
// The zero vector stands for no lock; dispatch_command makes the same test before it follows one.
bool locked() { return run.lock_vector.x || run.lock_vector.y || run.lock_vector.z; }
void escape(int key)
{
    if (locked()) {
        run.lock_vector = {0, 0, 0};
        // The body must be released with the vector, because sky_lock writes locked_body only when
        // it finds a body. A stale one would make follow_lock replace the next locked point with
        // that body's position. The first Escape ends a lock, and only the next one quits.
        vs.locked_body = 20;
    } else {
        quit(key);
    }
}

// A left click on the sky centres the view there, moving the clock on when
// the point is below the horizon.
void sky_click(int)
{
    // A repeated left click would aim at the same screen point again at every pass, and after each
    // aim that point shows another part of the sky.
    if (vs.turbo_key == key::LEFT_CLICK)
        turbo_off();
    screen_to_sky(dispatch.click_x, dispatch.click_y);
    // The 1 allows the clock to be moved, whereas follow_lock passes 0. show_aim_notice displays a
    // notice for results 1 and 2.
    pass.aim_result = static_cast<std::uint8_t>(aim_view(hit.vector, 1));
}

// A right click locks the view on the point (or the body) under it, or
// ends a lock.
void sky_lock(int)
{
    if (locked()) {
        run.lock_vector = {0, 0, 0};
        vs.locked_body = 20;
        return;
    }
    screen_to_sky(dispatch.click_x, dispatch.click_y);
    // follow_lock runs later in the same pass, since the vector is now set. With a body locked it
    // replaces this vector by the body's current position at each pass; without one the direction
    // stays as clicked.
    run.lock_vector = hit.vector;
    const std::int16_t body = find_body_at(dispatch.click_x, dispatch.click_y);
    if (body != 20)
        vs.locked_body = static_cast<std::uint8_t>(body);
}

// The shifted digits of a US keyboard, for slots 1-9 and then 0.
constexpr char slot_load_keys[] = "!@#$%^&*()";

constexpr std::int16_t k(int code) { return static_cast<std::int16_t>(code); }

// Digits are taken by run_command_key as slot saves before this table is searched, so a digit
// entered here would never run.
const command_binding command_table[] = {
    // view
    {key::PGUP, elevation_by},
    {key::PGDN, elevation_by},
    {key::CTRL_UP, elevation_by},
    {key::ALT_UP, elevation_by},
    {key::CTRL_DOWN, elevation_by},
    {key::ALT_DOWN, elevation_by},
    {key::RIGHT, direction_by},
    {key::LEFT, direction_by},
    {key::CTRL_RIGHT, direction_by},
    {key::ALT_RIGHT, direction_by},
    {key::CTRL_LEFT, direction_by},
    {key::ALT_LEFT, direction_by},
    {'e', face},
    {'E', face},
    {'n', face},
    {'N', face},
    {'s', face},
    {'S', face},
    {'w', face},
    {'W', face},
    {k(key::ctrl('z')), fine_zoom},
    {k(key::alt('z')), fine_zoom},
    {'x', mirror},
    {'=', aspect},
    {'\\', aspect},
    // time
    {'T', time_back},
    {'H', time_back},
    {'D', time_back},
    {'M', time_back},
    {'J', centuries},
    {k(key::ctrl('j')), centuries},
    {k(key::alt('j')), centuries},
    {'[', precession},
    // automatic stepping and clock
    {'a', auto_toggle},
    {'A', auto_reverse},
    {k(key::alt('a')), auto_type},
    {'r', real_time},
    {'R', sidereal_steps},
    // place
    {'L', swap_location},
    {k(key::ctrl('l')), location_back},
    {k(key::alt('l')), location_on},
    {k(key::ctrl('e')), longitude_by},
    {k(key::alt('e')), longitude_by},
    {k(key::ctrl('w')), longitude_by},
    {k(key::alt('w')), longitude_by},
    {k(key::alt('f')), flip_latitude},
    {'v', daylight_saving},
    {'V', daylight_forced},
    // stars, legend, colours, pointer
    {'b', brighter},
    {'B', dimmer},
    {k(key::ctrl('b')), star_palette_step},
    {k(key::alt('b')), star_palette_step},
    {key::F1, legend_toggle},
    {k(key::shift_f(1)), legend_longer},
    {k(key::alt_f(1)), legend_longer},
    {k(key::ctrl_f(1)), legend_shorter},
    {k(key::ctrl('g')), background},
    {'/', panel_colour},
    {k(key::ctrl('n')), reduced_view},
    {key::F11, pointer_mode},
    {key::INS, pointer_mode},
    {key::SHIFT_F11, pointer_mode},
    {']', key_type},
    // modes, slots and the rest
    {key::SPACE, turbo},
    {key::HOME, modifier},
    {key::END, modifier},
    {key::BACKSPACE, undo},
    {'i', start_state},
    {key::ENTER, exact_values, true},
    {'I', default_state},
    {'!', load_slot},
    {'@', load_slot},
    {'#', load_slot},
    {'$', load_slot},
    {'%', load_slot},
    {'^', load_slot},
    {'&', load_slot},
    {'*', load_slot},
    {'(', load_slot},
    {')', load_slot},
    {k(key::alt('u')), load_slot},
    {k(key::alt('i')), load_slot},
    {'p', print, true},
    {'P', line_feeds},
    {k(key::ctrl('p')), line_feeds},
    {k(key::alt('p')), line_feeds},
    {'q', quit},
    {'Q', quit},
    {k(key::ctrl('q')), quit},
    {k(key::alt('x')), quit},
    {key::ESC, escape},
    {key::ASPECT_RESET, aspect_reset},
    {key::LEFT_CLICK, sky_click},
    {key::RIGHT_CLICK, sky_lock},
};

}  // namespace

namespace {

template <typename binding>
const binding* find_in(std::span<const binding> table, int key)
{
    for (const binding& b : table)
        if (b.key == key)
            return &b;
    return nullptr;
}

}  // namespace

const range_binding* find_range_binding(int key)
{
    // The template argument is named because the binding type cannot be deduced from a plain
    // array; the layer and pick tables already come as spans. The tables are searched in order, so
    // an earlier one wins if a key is in two.
    if (const range_binding* b = find_in<range_binding>(range_table, key))
        return b;
    if (const range_binding* b = find_in(layer_range_bindings(), key))
        return b;
    return find_in(pick_range_bindings(), key);
}

const command_binding* find_command_binding(int key)
{
    if (const command_binding* b = find_in<command_binding>(command_table, key))
        return b;
    if (const command_binding* b = find_in(layer_command_bindings(), key))
        return b;
    if (const command_binding* b = find_in(body_command_bindings(), key))
        return b;
    if (const command_binding* b = find_in(picture_command_bindings(), key))
        return b;
    if (const command_binding* b = find_in(pick_command_bindings(), key))
        return b;
    return find_in(text_command_bindings(), key);
}

void run_range_binding(const range_binding& b, std::uint8_t modifier)
{
    // Without a modifier, or when the wanted Home or End entry is null, the choice falls through
    // to the step.
    void (*f)() = modifier == 1 && b.first ? b.first : modifier == 2 && b.last ? b.last : b.step;
    f();
}

void run_command_binding(const command_binding& b, int key)
{
    b.run(key);
    // Tested after the command has run. The key is already the one Ditto stands for, so
    // end_turbo_repeating also looks at turbo_key_pass, which was set from the key before that
    // replacement.
    if (b.modal)
        end_turbo_repeating(key);
}

int slot_of_load_key(int key)
{
    for (int i = 0; slot_load_keys[i]; ++i)
        if (key == slot_load_keys[i])
            return (i + 1) % 10;
    return key == key::alt('u') || key == key::alt('i') ? SLOT_U : -1;
}
