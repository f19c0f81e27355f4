// The value form: a text-mode screen where the time, date, view, a point to
// aim at, the zoom and a new place are typed exactly. Each answer is read
// into one value; a value that is left empty, does not match its pattern or
// lies outside its range keeps its not-entered mark and changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The typed values. The marks are those of a line left empty.
struct form_values {
    std::int16_t hour = -1;      // 0-23
    std::int16_t minute = -1;    // 0-59
    std::int16_t month = -1;     // 1-12, as typed
    std::int16_t day = -1;       // 1-31, as typed; checked against its month when applied
    std::int16_t year = -32760;  // -30000..30000
    float elevation = -1.0f;     // 0-90 degrees
    float direction = -1.0f;     // 0-360 degrees
    float ra = -1.0f;            // right ascension, 0-24 hours
    float dec = -100.0f;         // declination, -90..90 degrees
    float zoom = -1.0f;          // in the panel's units, 0.2-26
    std::string name;            // the Location line, cut to 15 characters; "" when empty
    float latitude = -100.0f;    // -90..90 degrees, north positive
    float longitude = -1000.0f;  // -180..180 degrees, west positive
    std::int16_t zone = -1;      // twice the hours west of Greenwich, 0-47
    bool daylight = false;       // the daylight answer began with y or Y
};

constexpr std::size_t FORM_ANSWER_MAX = 39;  // characters of one answer

// Rows of the form's lines, and the accept question's.
enum form_row : int {
    ROW_TIME = 3,
    ROW_DATE,
    ROW_ELEVATION,
    ROW_DIRECTION,
    ROW_RA,
    ROW_DEC,
    ROW_ZOOM,
    ROW_LOCATION,
    ROW_LATITUDE,
    ROW_LONGITUDE,
    ROW_ZONE,
    ROW_DAYLIGHT,
    ROW_ACCEPT = 16,
};

// One answer into its value(s) of v; nothing when it does not match or is
// out of range. Answers longer than FORM_ANSWER_MAX are cut first.
void read_time_answer(std::string_view answer, form_values& v);  // H:MM or HH:MM
void read_date_answer(std::string_view answer, form_values& v);  // M/D/Y with 1-2 digit M and D
// A decimal number inside [low, high] into `field`.
void read_decimal_answer(std::string_view answer, float& field, float low, float high);
void read_zone_answer(std::string_view answer, form_values& v);
bool is_yes(std::string_view answer);  // begins with y or Y

// Asks the lines in order through `ask` (given the row, it answers the
// line typed there), skipping the lines the earlier answers leave out: RA
// and Dec only without an elevation and a direction, the place's lines
// only after a Location line that was not left empty.
form_values fill_form(const std::function<std::string(int row)>& ask);

// Whether anything was entered that the accept question is asked for (a
// name, longitude or time zone alone does not count).
bool form_has_values(const form_values& v);

// The typed values onto the viewing state in the fixed order (view, zoom,
// place, date, clock), then the sidereal time, then the aim at a typed
// right ascension and declination.
void apply_form_values(const form_values& v);

// The Enter command: the form on the text screen, the question, and the
// graphics mode and palette back afterwards.
void enter_exact_values();
