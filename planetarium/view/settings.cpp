// The settings record: packing the viewing state field by field, bringing a
// loaded record into range, and the slot files.
#include "planetarium/view/settings.h"

#include "planetarium/base/star_levels.h"
#include "planetarium/render/display.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/sky/locations.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/view/sky_state.h"

#include "platform/pc/dos.h"
#include "platform/pc/files.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// The record's layout, once: each field with its byte offset. The same list
// drives packing and unpacking, so the two cannot drift apart.
template <class State, class Visit>
void for_each_field(State& s, Visit&& f)
{
    // Offsets are fixed by hand and each field's type sets how many bytes it takes: one for
    // std::uint8_t, two for the 16-bit types, four for float. The minute at 8 is a float and fills
    // 8 to 11, so star_level starts at 12. Changing a field's type or offset moves it in slot
    // files already written.
    f(0, s.year);
    f(2, s.month);
    f(4, s.day);
    f(6, s.hour);
    f(8, s.minute);
    f(12, s.star_level);
    f(13, s.star_brightness);
    f(14, s.star_palette);
    f(15, s.con_labels_on);
    f(16, s.con_label_style);
    f(17, s.star_labels_on);
    f(18, s.star_label_level);
    f(19, s.star_label_style);
    f(20, s.ecliptic_on);
    f(21, s.ecliptic_dotted);
    f(22, s.ra_dec_on);
    f(23, s.ra_dec_fine);
    f(24, s.ra_dec_dotted);
    f(25, s.con_lines_on);
    f(26, s.con_line_set);
    f(27, s.params_on);
    f(28, s.params_depth);
    f(29, s.help_on);
    f(30, s.help_length);
    f(31, s.view_mode);
    f(32, s.horizon_on);
    f(33, s.horizon_style);
    f(34, s.milky_way_on);
    f(35, s.milky_way_style);
    f(36, s.planets_on);
    f(37, s.planet_labels_on);
    f(38, s.messier_on);
    f(39, s.messier_level);
    f(40, s.deep_sky_labels_on);
    f(41, s.milky_way_level);
    f(42, s.milky_way_step);
    f(43, s.show_24h_clock);
    f(44, s.AutoDir);
    f(45, s.auto_on);
    f(46, s.AutoType);
    f(47, s.AutoDSpeed);  // byte 48 is reserved
    f(49, s.line_feeds);
    f(50, s.Background);
    f(51, s.Twilight);
    f(52, s.aspect_index);
    f(53, s.cursor_mode);
    f(54, s.PrecessFlag);
    f(55, s.outline_mode);
    f(56, s.outline_colour);
    f(57, s.params_inverse);
    f(58, s.panel_text_colour);
    f(59, s.mirror_on);
    f(60, s.dst_on);
    f(61, s.dst_forced);
    f(62, s.dst_rule);
    f(63, s.real_time_on);
    f(64, s.sidereal_step_on);
    f(65, s.turbo_on);
    f(66, s.turbo_key);
    f(68, s.saved_auto);
    f(69, s.location_item);
    f(70, s.location_page);
    f(71, s.object_item);
    f(72, s.object_page);
    f(73, s.guidelines_on);
    f(74, s.guideline_colour);
    f(75, s.guidelines_dotted);
    f(76, s.circles_on);
    f(77, s.circle_set);
    f(78, s.reduced_view);
    f(79, s.location_index);
    f(81, s.last_key);
    f(83, s.previous_location);
    f(85, s.location_from_table);
    f(86, s.lock_wanted);
    f(87, s.locked_body);
    // From here on the fields are floats at odd offsets, 89 to 112, so they are handled byte by
    // byte and not through a float pointer.
    f(88, s.flat_projection);
    f(89, s.direction);
    f(93, s.elevation);
    f(97, s.latitude);
    f(101, s.longitude);
    f(105, s.zoom);
    f(109, s.AutoTSpeed);
}

// Starts at the highest byte and shifts it up as lower ones join: bytes 39 30 (hex) with width 2
// give 0x30, then 0x3039, which is 12345.
std::uint32_t get_le(const settings_bytes& b, int at, int width)
{
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | b[at + i];
    return v;
}

// Stores the low byte first and touches exactly width bytes, so neighbouring fields and the
// reserved byte keep their values.
void put_le(settings_bytes& b, int at, int width, std::uint32_t v)
{
    for (int i = 0; i < width; ++i) {
        b[at + i] = static_cast<std::uint8_t>(v & 0xFF);
        v >>= 8;
    }
}

// The overload matching the field's own type picks the stored width. A field of another arithmetic
// type, such as int or double, makes the call ambiguous and fails to compile.
struct packer {
    settings_bytes& out;
    void operator()(int at, std::uint8_t v) const { out[at] = v; }
    void operator()(int at, std::int16_t v) const
    {
        // A negative value is stored as its 16-bit pattern: -2 becomes 0xFFFE, written as FE FF.
        put_le(out, at, 2, static_cast<std::uint16_t>(v));
    }
    void operator()(int at, std::uint16_t v) const { put_le(out, at, 2, v); }
    void operator()(int at, float v) const { put_le(out, at, 4, std::bit_cast<std::uint32_t>(v)); }
};

// Takes fields by non-const reference, so a field binds only to the overload of exactly its type,
// and the widths stay the same as in packer.
struct unpacker {
    const settings_bytes& in;
    void operator()(int at, std::uint8_t& v) const { v = in[at]; }
    void operator()(int at, std::int16_t& v) const
    {
        // Goes through the unsigned 16-bit value so that the sign comes back: 0xFFFE reads as -2,
        // not 65534.
        v = static_cast<std::int16_t>(static_cast<std::uint16_t>(get_le(in, at, 2)));
    }
    void operator()(int at, std::uint16_t& v) const
    {
        v = static_cast<std::uint16_t>(get_le(in, at, 2));
    }
    // Every bit pattern is accepted here, NaN and infinity included; clamp_float deals with those
    // afterwards.
    void operator()(int at, float& v) const { v = std::bit_cast<float>(get_le(in, at, 4)); }
};

// Compares as int and narrows the result, so lo and hi must both fit in T, and lo must not exceed
// hi.
template <class T>
void clamp_to(T& v, int lo, int hi)
{
    v = static_cast<T>(std::clamp<int>(v, lo, hi));
}

// The finite test comes first because std::clamp hands a NaN straight back. An infinity also takes
// the fallback, not the nearer limit.
void clamp_float(float& v, float lo, float hi, float fallback)
{
    v = std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

void flag(std::uint8_t& v) { v = v ? 1 : 0; }

bool is_location_row(int n) { return n >= 0 && n <= 238 && n != 119; }

// A colour the frame and guideline keys can reach: 1-15 except 2 and 4.
bool is_outline_colour(int c) { return c >= 1 && c <= 15 && c != 2 && c != 4; }

// A set with gaps: 7 and 13 lie inside its span but are refused.
bool is_panel_colour(int c)
{
    return c == 6 || c == 8 || c == 9 || c == 10 || c == 11 || c == 12 || c == 14;
}

// Zero passes, which suits turbo_key; clamp_settings refuses it separately for last_key.
bool is_key_code(int k) { return (k >= 0 && k <= 511) || k == 900; }

// The last item the finder can store on each page (page 1 has nothing in
// 10-24).
bool is_object_item(int page, int item)
{
    // Indexed by page without a check, so page must already be 0 to 9.
    static const int last[10] = {0, 113, 108, 111, 99, 99, 99, 99, 99, 99};
    if (page == 1 && item >= 10 && item <= 24)
        return false;
    return item >= 0 && item <= last[page];
}

}  // namespace

// apply_settings divides an entry by 16000, so index 0 gives 0.78125 and index 15 gives 1.25.
const std::int16_t aspect_table[16] = {12500, 13000, 13500, 14000, 14500, 15000, 15500, 16000,
                                       16500, 17000, 17500, 18000, 18500, 19000, 19500, 20000};

void encode_settings(const viewing_state& s, settings_bytes& out)
{
    for_each_field(s, packer{out});
}

// Copies values without checking them. Run clamp_settings before using a decoded field as a table
// index.
void decode_settings(const settings_bytes& in, viewing_state& s)
{
    for_each_field(s, unpacker{in});
}

void apply_display_limits(viewing_state& s, std::uint8_t screen_kind, bool mono)
{
    if (screen_kind == SCREEN_CGA && s.help_length > 2)
        s.help_length = 2;
    // Runs before the EGA test: on a mono EGA screen style 3 becomes 1 here, and the next test no
    // longer applies. Style 0 stays 0.
    if (mono && s.milky_way_style != 0)
        s.milky_way_style = 1;
    if (screen_kind == SCREEN_EGA && s.milky_way_style == 3)
        s.milky_way_style = 2;
    // These kinds overwrite whatever scheme the record held; other screen kinds keep theirs.
    if (screen_kind == SCREEN_EGA)
        s.star_brightness = 8;
    else if (screen_kind == SCREEN_CGA || screen_kind == SCREEN_HERCULES)
        s.star_brightness = 9;
}

// The order matters in places: year and month come before day, object_page before object_item, and
// the display limits last.
void clamp_settings(viewing_state& s, const settings_limits& lim)
{
    // A default-constructed state supplies the fallback values.
    const viewing_state initial;

    clamp_to(s.year, -30000, 30000);
    clamp_to(s.month, 0, 11);
    // The month must be in range before the length is asked for. Days count from 0, so in a 28-day
    // month a stored day of 30 becomes 27, the last one.
    const int days = lim.days_in_month ? lim.days_in_month(s.year, s.month) : 31;
    clamp_to(s.day, 0, days - 1);
    clamp_to(s.hour, 0, 23);
    // The upper limit is the largest float below 60, so a stored 60 becomes just under 60 and does
    // not carry into the hour.
    clamp_float(s.minute, 0.0f, std::nextafter(60.0f, 0.0f), 0.0f);

    // The limit is itself held to 0-80, which keeps the bounds in order even if it is negative.
    // With a limit of 35, a stored 60 becomes 35.
    clamp_to(s.star_level, 0, std::clamp(lim.star_level_max, 0, 80));
    clamp_to(s.star_brightness, 0, 10);
    clamp_to(s.star_palette, 0, 7);
    clamp_to(s.con_label_style, 1, 3);
    clamp_to(s.star_label_level, 0, lim.names_present ? 11 : 5);
    clamp_to(s.star_label_style, 1, 3);
    clamp_to(s.con_line_set, 0, 8);
    clamp_to(s.params_depth, 1, 4);
    clamp_to(s.help_length, 1, 4);
    // Only bit 0x40 survives and bit 0 is forced on: 0x43 becomes 0x41, and 0 becomes 1.
    s.view_mode = (s.view_mode & 0x40) ? 0x41 : 1;
    clamp_to(s.horizon_style, 1, 3);
    clamp_to(s.milky_way_style, 0, 3);
    clamp_to(s.messier_level, 1, 4);
    clamp_to(s.milky_way_level, 0, 5);
    clamp_to(s.milky_way_step, 0, 5);
    clamp_to(s.AutoDSpeed, 1, 30);
    clamp_to(s.Background, 0, 7);
    clamp_to(s.aspect_index, 0, 15);
    clamp_to(s.cursor_mode, 0, 3);
    clamp_to(s.outline_mode, 0, 3);
    // Clamping would let the excluded 2 and 4 through, so a colour outside the set falls back to
    // the initial one.
    if (!is_outline_colour(s.outline_colour))
        s.outline_colour = initial.outline_colour;
    if (!is_panel_colour(s.panel_text_colour))
        s.panel_text_colour = initial.panel_text_colour;
    clamp_to(s.dst_rule, 0, 2);
    if (!is_key_code(s.turbo_key))
        s.turbo_key = initial.turbo_key;
    if (s.location_page != 10 && s.location_page != 11)
        s.location_page = initial.location_page;
    if (s.location_item > 118)
        s.location_item = 0;
    // The page is clamped first because is_object_item uses it as an index. On page 1, item 12
    // then becomes 0 while item 25 stays.
    clamp_to(s.object_page, 1, 9);
    if (!is_object_item(s.object_page, s.object_item))
        s.object_item = 0;
    if (!is_outline_colour(s.guideline_colour))
        s.guideline_colour = initial.guideline_colour;
    clamp_to(s.circle_set, 1, 7);
    if (!is_location_row(s.location_index))
        s.location_index = 0;
    if (!is_key_code(s.last_key) || s.last_key == 0)
        s.last_key = initial.last_key;
    if (!is_location_row(s.previous_location))
        s.previous_location = 0;
    // 0 to 10 are body_index values and 20 is BODY_NONE, so a stored 15 means no locked body.
    if (s.locked_body > 10 && s.locked_body != 20)
        s.locked_body = 20;

    // On/off fields are reduced to 0 or 1. A new one needs an entry here as well as in
    // for_each_field, or its raw byte is kept.
    for (std::uint8_t* f :
         {&s.con_labels_on,     &s.star_labels_on,   &s.ecliptic_on,   &s.ecliptic_dotted,
          &s.ra_dec_on,         &s.ra_dec_fine,      &s.ra_dec_dotted, &s.con_lines_on,
          &s.params_on,         &s.help_on,          &s.horizon_on,    &s.milky_way_on,
          &s.planets_on,        &s.planet_labels_on, &s.messier_on,    &s.deep_sky_labels_on,
          &s.show_24h_clock,    &s.AutoDir,          &s.auto_on,       &s.AutoType,
          &s.line_feeds,        &s.Twilight,         &s.PrecessFlag,   &s.params_inverse,
          &s.mirror_on,         &s.dst_on,           &s.dst_forced,    &s.real_time_on,
          &s.sidereal_step_on,  &s.turbo_on,         &s.saved_auto,    &s.guidelines_on,
          &s.guidelines_dotted, &s.circles_on,       &s.reduced_view,  &s.location_from_table,
          &s.lock_wanted,       &s.flat_projection})
        flag(*f);

    // Limits are inclusive and nothing wraps: a direction of 365 becomes 360, not 5.
    clamp_float(s.direction, 0.0f, 360.0f, initial.direction);
    clamp_float(s.elevation, 0.0f, 90.0f, initial.elevation);
    clamp_float(s.latitude, -90.0f, 90.0f, 0.0f);
    if (!std::isfinite(s.longitude))
        s.longitude = 0.0f;
    clamp_float(s.zoom, 1.0f, 130.0f, initial.zoom);
    clamp_float(s.AutoTSpeed, 0.05f, 60.0f, initial.AutoTSpeed);

    apply_display_limits(s, lim.screen_kind, lim.mono);
}

std::string settings_file_name(int slot)
{
    std::string name = "HALVORIN.CF0";
    name.back() = static_cast<char>('0' + slot);
    return name;
}

// Reads into a local buffer and copies it out only after the length check, which is what leaves
// out untouched on failure.
bool read_settings_file(const std::string& path, settings_bytes& out)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    settings_bytes tmp{};
    const std::size_t got = std::fread(tmp.data(), 1, tmp.size(), f);
    // One more read after the full record tells an exact length from a longer file.
    const bool longer = std::fgetc(f) != EOF;
    std::fclose(f);
    if (got != tmp.size() || longer)
        return false;
    out = tmp;
    return true;
}

bool write_settings_file(const std::string& path, const settings_bytes& data, std::string* error)
{
    std::string why;
    const bool ok = replace_file(path, data.data(), data.size(), why);
    if (!ok && error)
        *error = why;
    return ok;
}

// ---- over the global state --------------------------------------------------

void capture_settings() { encode_settings(vs, settings_record); }

// Copies the packed record, not vs, so changes to vs are included only after capture_settings.
void save_snapshot() { snapshot_slots[0] = settings_record; }

// Decoding and clamping come first because the steps below index tables with the results.
void apply_settings()
{
    decode_settings(settings_record, vs);
    settings_limits limits;
    limits.star_level_max = prog.star_level_max;
    limits.names_present = names_present();
    limits.screen_kind = disp.screen_kind;
    limits.mono = disp.mono != 0;
    limits.days_in_month = month_length;
    clamp_settings(vs, limits);
    run.zoom_scale = static_cast<float>(vs.zoom * 0.1);
    run.stars_shown = star_count_table[vs.star_level];
    run.aspect_factor = static_cast<float>(aspect_table[vs.aspect_index] / 16000.0);
    // Latitude, longitude, time zone and daylight-saving rule now come from the table row,
    // replacing those the record held. This must precede compute_sidereal_time, which reads them.
    select_location(static_cast<std::int16_t>(vs.location_index));
    compute_sidereal_time();
    pass.recompute_frames = 1;
    pass.frame_update_level = 2;
    set_palette();
}

void restore_snapshot()
{
    settings_record = snapshot_slots[0];
    apply_settings();
    pass.recompute_frames = 1;
}

namespace {

// Slot files live in the current directory; an existing one is found
// whatever the case of its name.
std::string slot_path(int slot)
{
    const std::string name = settings_file_name(slot);
    const std::string found = dos_search_env(name, "");
    // With no match the plain name is returned, so a load fails at the file check and a save
    // creates the file under that name.
    return found.empty() ? name : found;
}

}  // namespace

// A slot such as SLOT_NONE skips the read and applies settings_record as it already stands.
int load_settings_file(int slot)
{
    if (slot == SLOT_U || (slot >= 0 && slot <= 9)) {
        if (!read_settings_file(slot_path(slot), settings_record))
            return -1;
    }
    apply_settings();
    // Slot 0 also calls sync_clock with force set, after the record's own date and time have been
    // applied.
    if (slot == 0)
        sync_clock(1);
    pass.recompute_frames = 1;
    return 0;
}

// Writes the packed record, so capture_settings must run first for the current vs to be saved. A
// slot outside 0-9 and SLOT_U writes nothing and still returns true.
bool save_settings_file(int slot, std::string* error)
{
    if (slot == SLOT_U || (slot >= 0 && slot <= 9))
        return write_settings_file(slot_path(slot), settings_record, error);
    return true;
}

void remove_stale_slot_temporaries()
{
    for (int slot = 0; slot <= 9; ++slot)
        remove_stale_temporaries(slot_path(slot));
    remove_stale_temporaries(slot_path(SLOT_U));
}
