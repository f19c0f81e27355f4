// The value form's answers: the patterns of the time and date lines, the
// decimal and integer lines, the ranges each value must meet, and which
// lines are asked.
#include "planetarium/screens/value_form.h"

#include "planetarium/data/locations.h"
#include "planetarium/stars/text_scan.h"

namespace {

// Turns the typed answers of a form into a form_values, row by row. fill_form hands most answers
// to a reader, which writes a field only when its text parses and lies in range, so a rejected
// answer leaves the earlier value standing. Later questions depend on that: right ascension and
// declination are asked only while elevation and direction are both still negative, and the place
// rows only after a non-empty location. form_has_values then tests the fields against the
// thresholds that mark them as given.
std::string_view cut(std::string_view answer) { return answer.substr(0, FORM_ANSWER_MAX); }

// The whole of `s` (after leading blanks) as a decimal integer.
bool whole_int(std::string_view s, long& value)
{
    std::size_t at = 0;
    // Text left over after the number fails the whole part, so the hour of "1x:30" is refused.
    return scan_int(s, at, value) && at == s.size();
}

bool in_range(long v, long low, long high) { return v >= low && v <= high; }

}  // namespace

void read_time_answer(std::string_view answer, form_values& v)
{
    answer = cut(answer);
    std::size_t colon = 0;
    // The length is tested before each index. A colon in any other place, as in " 12:30" with its
    // leading blank, drops the whole answer.
    if (answer.size() > 1 && answer[1] == ':')
        colon = 1;
    else if (answer.size() > 2 && answer[2] == ':')
        colon = 2;
    else
        return;
    long hour = 0;
    if (!whole_int(answer.substr(0, colon), hour))
        return;
    // An hour out of range is skipped without ending the read: "25:30" keeps the old hour and
    // still sets minute 30.
    if (in_range(hour, 0, 23))
        v.hour = static_cast<std::int16_t>(hour);
    std::size_t at = colon + 1;
    long minute = 0;
    if (scan_int(answer, at, minute, 2) && in_range(minute, 0, 59))
        v.minute = static_cast<std::int16_t>(minute);
}

void read_date_answer(std::string_view answer, form_values& v)
{
    answer = cut(answer);
    // Places of the two slashes (from 0), tried in this order.
    static constexpr std::size_t slashes[][2] = {{2, 5}, {1, 4}, {2, 4}, {1, 3}};
    for (const auto& s : slashes) {
        // The second slash is the later one, so this length test covers both indices. "12/5/99"
        // fails {2, 5} and {1, 4} and matches {2, 4}.
        if (answer.size() <= s[1] || answer[s[0]] != '/' || answer[s[1]] != '/')
            continue;
        long month = 0, day = 0, year = 0;
        // Each part is judged alone: "13/05/1999" leaves the month as it was but sets day 5 and
        // year 1999.
        if (whole_int(answer.substr(0, s[0]), month) && in_range(month, 1, 12))
            v.month = static_cast<std::int16_t>(month);
        const std::string_view day_text = answer.substr(s[0] + 1, s[1] - s[0] - 1);
        if (whole_int(day_text, day) && in_range(day, 1, 31))
            v.day = static_cast<std::int16_t>(day);
        std::size_t at = s[1] + 1;
        if (scan_int(answer, at, year) && in_range(year, -30000, 30000))
            v.year = static_cast<std::int16_t>(year);
        return;
    }
}

void read_decimal_answer(std::string_view answer, float& field, float low, float high)
{
    answer = cut(answer);
    std::size_t at = 0;
    float value = 0.0f;
    // Both bounds are inclusive, and a NaN fails the comparisons, so it never reaches the field.
    if (scan_float(answer, at, value) && value >= low && value <= high)
        field = value;
}

void read_zone_answer(std::string_view answer, form_values& v)
{
    answer = cut(answer);
    std::size_t at = 0;
    long zone = 0;
    if (scan_int(answer, at, zone) && in_range(zone, 0, 47))
        v.zone = static_cast<std::int16_t>(zone);
}

// Setting bit 0x20 folds 'Y' (0x59) onto 'y' (0x79); an empty answer counts as no.
bool is_yes(std::string_view answer) { return !answer.empty() && (answer[0] | 0x20) == 'y'; }

form_values fill_form(const std::function<std::string(int row)>& ask)
{
    form_values v;
    read_time_answer(ask(ROW_TIME), v);
    read_date_answer(ask(ROW_DATE), v);
    read_decimal_answer(ask(ROW_ELEVATION), v.elevation, 0.0f, 90.0f);
    read_decimal_answer(ask(ROW_DIRECTION), v.direction, 0.0f, 360.0f);
    // Accepted values start at 0, so a negative one means no usable answer. Either value alone is
    // enough to skip the two rows.
    if (v.elevation < 0.0f && v.direction < 0.0f) {
        read_decimal_answer(ask(ROW_RA), v.ra, 0.0f, 24.0f);
        read_decimal_answer(ask(ROW_DEC), v.dec, -90.0f, 90.0f);
    }
    read_decimal_answer(ask(ROW_ZOOM), v.zoom, 0.2f, 26.0f);
    // cut returns a view into the temporary string from ask, which dies at the end of this
    // statement, so the text must be copied here.
    const std::string location = std::string(cut(ask(ROW_LOCATION)));
    if (!location.empty()) {
        v.name = location.substr(0, location_name_max);
        read_decimal_answer(ask(ROW_LATITUDE), v.latitude, -90.0f, 90.0f);
        read_decimal_answer(ask(ROW_LONGITUDE), v.longitude, -180.0f, 180.0f);
        read_zone_answer(ask(ROW_ZONE), v);
        v.daylight = is_yes(ask(ROW_DAYLIGHT));
    }
    return v;
}

// A negative declination does not count here, though it can be applied
// with a right ascension.
bool form_has_values(const form_values& v)
{
    // Each threshold lies below the accepted range: years go down to -30000 and latitudes to -90,
    // so 0 cannot mark them as unset.
    return v.hour >= 0 || v.minute >= 0 || v.month >= 0 || v.day >= 0 || v.year > -32760 ||
           v.elevation >= 0.0f || v.direction >= 0.0f || v.ra >= 0.0f || v.dec >= 0.0f ||
           v.zoom > 0.0f || v.latitude > -99.0f;
}
