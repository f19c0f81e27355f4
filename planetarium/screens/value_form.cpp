// The value form on the text screen: its labels, the line editor of each
// answer, the accept question, and applying the values to the viewing state.
#include "planetarium/screens/value_form.h"

#include <cstring>

#include "planetarium/base/star_point.h"
#include "planetarium/render/display.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/state/state.h"
#include "planetarium/view/aiming.h"
#include "planetarium/view/sky_state.h"

#include "platform/pc/console.h"
#include "platform/pc/keyboard.h"

namespace {

constexpr int answer_column = 24;

constexpr const char* form_labels[] = {
    "Time (HH:MM)          :", "Date (MM/DD/YYYY)     :", "Elevation             :",
    "Direction             :", "RA                    :", "Dec                   :",
    "Zoom                  :", "Location              :", "Latitude              :",
    "Longitude             :", "Time zone 0-47        :", "Daylight time? (Y/N)  :",
};
static_assert(std::size(form_labels) == ROW_DAYLIGHT - ROW_TIME + 1);

// One answer typed at column 24 of `row`: printable characters are echoed
// up to the answer's length, Backspace takes back the last one, Esc clears
// the line, Enter ends it. Extended keys do nothing.
std::string read_answer(int row)
{
    con_goto_xy(answer_column, row);
    std::string line;
    for (;;) {
        const int c = getch();
        if (c == 0) {
            getch();  // the scan code of an extended key
        } else if (c == '\r') {
            return line;
        } else if (c == '\b') {
            if (!line.empty()) {
                line.pop_back();
                con_write("\b \b");
            }
        } else if (c == 27) {
            for (std::size_t i = 0; i < line.size(); ++i)
                con_write("\b \b");
            line.clear();
        } else if (c >= 32 && c != 127 && line.size() < FORM_ANSWER_MAX) {
            line.push_back(static_cast<char>(c));
            con_write(std::string_view(&line.back(), 1));
        }
    }
}

void print_form()
{
    con_goto_xy(1, 1);
    con_write("Enter Exact Value Menu");
    for (int row = ROW_TIME; row <= ROW_DAYLIGHT; ++row) {
        con_goto_xy(1, row);
        con_write(form_labels[row - ROW_TIME]);
    }
}

location_entry typed_place(const form_values& v)
{
    const double latitude = v.latitude, longitude = v.longitude;
    int flags = v.zone;
    if (v.daylight)
        flags += 64;
    if (latitude < 0.0)
        flags += 128;
    int longitude_word = static_cast<int>(60.0 * longitude);
    if (longitude < 0.0)
        longitude_word += 21600;
    return {static_cast<std::int16_t>(flags),
            static_cast<std::int16_t>(60.0 * (latitude < 0.0 ? -latitude : latitude)),
            static_cast<std::int16_t>(longitude_word)};
}

}  // namespace

void apply_form_values(const form_values& v)
{
    if (v.elevation >= 0.0f)
        vs.elevation = v.elevation;
    if (v.direction >= 0.0f)
        vs.direction = v.direction;
    if (v.zoom > 0.0f) {
        vs.zoom = static_cast<float>(5.0 * v.zoom);
        run.zoom_scale = static_cast<float>(vs.zoom * 0.1);
    }
    if (!v.name.empty() && v.name[0] != ' ' && v.latitude > -99.0f && v.longitude > -999.0f &&
        v.zone >= 0) {
        places.table[2] = typed_place(v);
        std::memset(places.user_names[2], 0, sizeof places.user_names[2]);
        v.name.copy(places.user_names[2], location_name_max);
        select_location(2);
    }
    if (v.month >= 0)
        vs.month = static_cast<std::int16_t>(v.month - 1);
    // The day must exist in the month and year the form leaves.
    const int year = v.year > -32760 ? v.year : vs.year;
    if (v.day >= 0 && v.day <= month_length(year, vs.month))
        vs.day = static_cast<std::int16_t>(v.day - 1);
    if (v.year > -32760)
        vs.year = v.year;
    if (v.minute >= 0)
        vs.minute = static_cast<float>(v.minute);
    if (v.hour >= 0)
        vs.hour = v.hour;
    // A day kept from before may not exist in the new month or year.
    carry_days();
    compute_sidereal_time();
    if (v.ra >= 0.0f && v.dec > -100.0f) {
        // The aim is taken from the horizon of the time and place just typed.
        pass.recompute_frames = 1;
        pass.frame_update_level = 2;
        update_frames();
        pass.aim_result =
            static_cast<std::uint8_t>(aim_view(star_point_truncated_from_ra_dec(v.ra, v.dec), 1));
    }
}

void enter_exact_values()
{
    const int graphics_mode = disp.current_video_mode;
    set_video_mode(prog.start_video_mode);
    print_form();
    const form_values v = fill_form(read_answer);
    if (!form_has_values(v)) {
        restore_graphics_mode(graphics_mode);
        return;
    }
    con_goto_xy(1, ROW_ACCEPT);
    con_write("Accept changes? (Y/N) :");
    const bool yes = is_yes(read_answer(ROW_ACCEPT));
    restore_graphics_mode(graphics_mode);
    if (yes)
        apply_form_values(v);
}
