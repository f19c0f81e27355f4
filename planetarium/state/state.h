// halvorin's global state, declared once: the viewing state that the
// settings record packs, the run-time values beside it, the flags of one
// main-loop pass, the program's start-up globals, the display/bitmap block,
// the sky model's time values and frames, the location table, the input's
// dispatcher and pointer, and what the drawing modules keep between calls.
// Each block is a struct with one global instance; default member
// initialisers are the values at program start, and reset_state() puts every
// block back to them (tests start from a fresh program this way). No module
// keeps a changeable global of its own.
//
// Units: angles in degrees, times in the calendar fields below, bitmap
// coordinates in pixels (x 0-831, y 0-623), plane offsets in bytes.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

#include "planetarium/base/screen_kinds.h"
#include "planetarium/base/star_point.h"
#include "planetarium/data/locations.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/sky/vectors.h"

// ---- viewing state ---------------------------------------------------------
// Everything the settings record holds, in the record's order. Flags are 0/1.
// The ranges are those the commands keep; a loaded record is clamped to them.
struct viewing_state {
    std::int16_t year = 0;         // shown year, -30000..30000 (set from the clock)
    std::int16_t month = 0;        // 0 = January .. 11
    std::int16_t day = 0;          // day of the month, 0-based
    std::int16_t hour = 0;         // 0..23
    float minute = 0.0f;           // minute with fraction, 0 up to 60
    std::uint8_t star_level = 35;  // index into star_count_table, 0..star_level_max
    std::uint8_t star_brightness =
        6;  // brightness scheme: 0-7 keys, 8 EGA, 9 CGA/Hercules, 10 printing
    std::uint8_t star_palette = 6;      // stored palette in use, 0..7
    std::uint8_t con_labels_on = 1;     // constellation names
    std::uint8_t con_label_style = 1;   // 1 abbreviations, 2-3 full names in two sizes
    std::uint8_t star_labels_on = 1;    // star labels
    std::uint8_t star_label_level = 3;  // how many stars get labels, 0..11 (5 without names block)
    std::uint8_t star_label_style = 2;  // 1 numbers, 2 small names, 3 large names
    std::uint8_t ecliptic_on = 1;       // ecliptic drawn
    std::uint8_t ecliptic_dotted = 1;   // ecliptic dotted
    std::uint8_t ra_dec_on = 1;         // RA-Dec grid
    std::uint8_t ra_dec_fine = 1;       // fine grid (0 when monochrome)
    std::uint8_t ra_dec_dotted = 1;     // grid dotted
    std::uint8_t con_lines_on = 1;      // constellation lines
    std::uint8_t con_line_set = 8;      // constellation line groups drawn, 1..8 (0 reduced view)
    std::uint8_t params_on = 1;         // Params panel
    std::uint8_t params_depth = 3;      // Params panel lines, 1..4
    std::uint8_t help_on = 1;           // key legend
    std::uint8_t help_length = 1;       // legend of 7/32/42/49 rows: 1..4 (1..2 on CGA)
    std::uint8_t view_mode = 1;         // 1 normal; bit 0x40: solar-system plan (1 or 0x41)
    std::uint8_t horizon_on = 1;        // horizon
    std::uint8_t horizon_style = 3;     // 1..3
    std::uint8_t milky_way_on = 1;      // Milky Way
    std::uint8_t milky_way_style = 3;   // 0..3 outlines/filled; 0..1 mono; at most 2 on EGA
    std::uint8_t planets_on = 1;        // Sun, Moon and planets
    std::uint8_t planet_labels_on = 1;  // body names
    std::uint8_t messier_on = 1;        // Messier, NGC and extra objects
    std::uint8_t messier_level = 2;     // 1: 12, 2: 24 bright Messier; 3 all; 4 all + NGC
    std::uint8_t deep_sky_labels_on = 0;   // numbers and extra-object names
    std::uint8_t milky_way_level = 2;      // brightness of the first Milky Way colour, 0..5
    std::uint8_t milky_way_step = 3;       // step to the second Milky Way colour, 0..5
    std::uint8_t show_24h_clock = 0;       // 24-hour clock in the panel
    std::uint8_t AutoDir = 0;              // automatic stepping: 0 forward, 1 backward
    std::uint8_t auto_on = 0;              // automatic stepping on
    std::uint8_t AutoType = 0;             // 0 time steps (T), 1 day steps (D)
    std::uint8_t AutoDSpeed = 1;           // days per automatic day step, 1..30
    std::uint8_t line_feeds = 1;           // printer rows end with LF CR
    std::uint8_t Background = 0;           // background brightness, 0..7
    std::uint8_t Twilight = 0;             // twilight sky colours
    std::uint8_t aspect_index = 7;         // index into aspect_table, 0..15 (7 = factor 1.0)
    std::uint8_t cursor_mode = 3;          // 0 off, 1 cross + readout, 2 with RA-Dec, 3 with Alt-Az
    std::uint8_t PrecessFlag = 1;          // precession of the frames
    std::uint8_t outline_mode = 0;         // bit 0 frame around the view, bit 1 ellipse; 0..3
    std::uint8_t outline_colour = 14;      // frame and circles colour, 1..15 except 2 and 4
    std::uint8_t params_inverse = 0;       // panel drawn inverted
    std::uint8_t panel_text_colour = 10;   // panel/legend text: 6, 8, 9, 10, 11, 12 or 14
    std::uint8_t mirror_on = 0;            // east-west mirror
    std::uint8_t dst_on = 1;               // daylight saving switched on
    std::uint8_t dst_forced = 0;           // daylight saving forced
    std::uint8_t dst_rule = 1;             // 0 none, 1 northern, 2 southern (from the location)
    std::uint8_t real_time_on = 0;         // time follows the system clock
    std::uint8_t sidereal_step_on = 0;     // automatic steps of one sidereal day
    std::uint8_t turbo_on = 0;             // TURBO repeat
    std::int16_t turbo_key = 0;            // key code TURBO repeats
    std::uint8_t saved_auto = 0;           // auto_on kept while real time / sidereal stepping runs
    std::uint8_t location_item = 0;        // last item of the location chooser
    std::uint8_t location_page = 10;       // page of the location chooser, 10 or 11
    std::uint8_t object_item = 0;          // last item of the object finder
    std::uint8_t object_page = 1;          // page of the object finder, 1..9
    std::uint8_t guidelines_on = 0;        // guidelines
    std::uint8_t guideline_colour = 15;    // 1..15 except 2 and 4
    std::uint8_t guidelines_dotted = 1;    // guidelines dotted
    std::uint8_t circles_on = 0;           // field circles
    std::uint8_t circle_set = 7;           // bits 1, 2, 4 choose the three circles; 1..7
    std::uint8_t reduced_view = 0;         // reduced view (Ctrl-N)
    std::uint16_t location_index = 0;      // selected location entry, 0..238
    std::int16_t last_key = 65;            // last command key, repeated by Ditto ('A')
    std::int16_t previous_location = 0;    // location chosen before the current one, 0..238
    std::uint8_t location_from_table = 1;  // latitude/longitude are the location entry's
    std::uint8_t lock_wanted = 0;          // the object finder's choice was L
    std::uint8_t locked_body = 20;         // body_index of a locked body, 0..10, 20 none
    std::uint8_t flat_projection = 0;      // zoom above 65 (set by the frame update)
    float direction = 180.0f;              // view azimuth, degrees, 0 north, 90 east, 0..360
    float elevation = 45.0f;               // view altitude, degrees, 0..90
    float latitude = 0.0f;                 // degrees, north positive (set from location 0)
    float longitude = 0.0f;                // degrees, west positive (set from location 0)
    float zoom = 10.0f;                    // zoom factor 1..130 (12.5 on SVGA, set at start)
    float AutoTSpeed = 5.0f;               // minutes per automatic time step, about 0.1..60
};
extern viewing_state vs;

// ---- run-time values outside the record ------------------------------------
struct run_state {
    std::uint8_t KeyType = 0;            // 1: keys read through the BIOS, 0: through DOS
    std::int16_t printer_port = 0;       // 0 LPT1, 1 LPT2
    std::uint8_t printer_type = 0;       // printer being drawn for; 0 the screen, 5 colour ink-jet
    float time_zone = 0.0f;              // hours west of Greenwich, from the location entry
    std::int16_t system_year = 0;        // the system clock's year
    std::uint8_t have_mouse = 0;         // 255 when a mouse driver answered the reset, else 0
    std::uint8_t sky_level = 0;          // DAC level of the sky colour (twilight), 0..63
    std::int32_t stars_shown = 3216;     // star_count_table[star_level]
    float zoom_scale = 1.0f;             // zoom x 0.1
    float aspect_factor = 1.0f;          // aspect_table[aspect_index] / 16000
    star_point lock_vector = {0, 0, 0};  // locked direction; all zero when nothing is locked
};
extern run_state run;

// ---- flags of one main-loop pass -------------------------------------------
// Cleared at the start of every pass by the dispatcher (clear_pass_flags).
struct pass_flags {
    std::uint8_t recompute_frames =
        0;  // time or place changed: rebuild time values and horizon frame
    std::uint8_t frame_update_level =
        2;                           // 2 rebuild view frame and projection, 1 projection, 0 nothing
    std::uint8_t quit_flag = 0;      // the main loop runs while 0
    std::uint8_t redraw_wanted = 0;  // draw the view again this pass
    std::uint8_t centre_pointer = 0;  // put the pointer at the screen centre at the next show
    std::uint8_t aim_result = 0;      // 1 never visible from this latitude, 2 time was changed
    std::int16_t found_star = 0;      // 1-based star to label after the redraw, 0 none
    std::uint8_t print_failed = 0;    // the printer port failed: its notice after the redraw
};
extern pass_flags pass;
void clear_pass_flags();

// ---- program globals of start-up -------------------------------------------
struct program_state {
    std::FILE* data_file = nullptr;       // "halvorin.dat", open for reading, or none
    std::FILE* dt1_file = nullptr;        // "halvorin.dt1"
    std::FILE* dt2_file = nullptr;        // "halvorin.dt2"
    std::int16_t star_level_max = 35;     // 35 without files, 55, 67, 80 with .dat, .dt1, .dt2
    std::int16_t svga_chip = 0;           // chipset number the graphics kit reported
    std::uint8_t mode_available[5] = {};  // kit modes 25..29 exist with one page
    std::int16_t caps_lock_at_start = 0;  // Caps Lock state found at start, restored at exit
    std::int16_t start_video_mode = 0;    // kit mode found at start, restored at exit
    std::int16_t start_slot = 0;          // slot loaded at start: 0-9, 10 none, 37 slot U
    double obliquity = 0.0;               // obliquity of the ecliptic, radians
    double sin_obliquity = 0.0;
    double cos_obliquity = 1.0;
    double earth_e_squared = 0.0;  // square of the Earth orbit's eccentricity
    // How far start-up got, so a Ctrl-Break undoes only what was set up.
    std::uint8_t video_saved = 0;  // start mode and Caps Lock have been read
    std::uint8_t graphics_on = 0;  // the graphics mode is set
};
extern program_state prog;

// ---- far memory buffers ----------------------------------------------------
// Pointers into blocks of the emulated DOS memory pool; null when absent.
struct buffer_state {
    std::uint8_t* grid_blocks[5] = {};  // meridians (1-3: 3456 bytes), parallels (4: 4350, 5: 5220)
    std::uint8_t grids_allocated[2] = {};     // blocks 1 and 4 / blocks 2, 3 and 5 present
    std::uint8_t* guideline_table = nullptr;  // 4890 little-endian 16-bit words
    std::uint8_t* page_cache[26] = {};        // star pages 0..25, 6000 bytes each
    std::uint8_t* names_block = nullptr;      // extended star names, 19040 bytes
    star_point* ecliptic_ring = nullptr;      // 145 points of the ecliptic
};
extern buffer_state buffers;

// ---- names block and ecliptic ring -----------------------------------------
// Memory of their own, not the DOS pool, so reloading them after a picture
// costs a read and nothing else; buffers.names_block and
// buffers.ecliptic_ring point here once they are loaded.
constexpr int NAMES_BLOCK_BYTES = 19040;
constexpr int ECLIPTIC_POINTS = 145;  // longitude 0, 2.5 .. 357.5, and 0 again

struct catalogue_storage {
    std::uint8_t names[NAMES_BLOCK_BYTES] = {};  // extended star names
    star_point ring[ECLIPTIC_POINTS] = {};       // the ecliptic
};
extern catalogue_storage catalogue_memory;

// ---- horizon ring ----------------------------------------------------------
// Rebuilt from the north and east points whenever the observer frame
// changes while the horizon is on (sky/horizon_ring.h).
constexpr int HORIZON_POINTS = 145;  // azimuth 2.5 k from north through east; 144 = 0
struct horizon_block {
    std::int16_t north[3] = {};  // north point of the horizon x 16380
    std::int16_t east[3] = {};   // east point x 16380
    star_point ring[HORIZON_POINTS] = {};
};
extern horizon_block horizon;

// ---- display and off-screen bitmap -----------------------------------------
constexpr int BITMAP_WIDTH = 832;  // pixels of a bitmap row
constexpr int BITMAP_ROW_BYTES = 104;
constexpr int BITMAP_ROWS = 624;    // rows of one plane's addressing
constexpr int TEXT_BAND_ROW = 616;  // first of the 8 text band rows

struct display_state {
    std::uint8_t screen_kind = SCREEN_VGA;  // SCREEN_*
    std::uint8_t mono = 0;                  // one bitmap plane stands for all four
    std::int16_t current_video_mode = 255;  // kit mode last set; 255 none yet
    // Planes A, B, C, D (colour bits 8, 4, 2, 1). Each points at the start of
    // its own 624-row addressing; below SVGA neighbouring planes overlap in
    // their margin rows. In mono all four are the same plane.
    std::uint8_t* plane_a = nullptr;
    std::uint8_t* plane_b = nullptr;
    std::uint8_t* plane_c = nullptr;
    std::uint8_t* plane_d = nullptr;
    // Drawing colour as plane choices: a pixel is ORed into slots 1-3, ANDed
    // out of slots 4-6 and ORed into slot 0 last (see set_colour).
    std::uint8_t* plane_slots[7] = {};
    // Geometry of the screen kind (set_display_geometry).
    std::uint16_t screen_row_bytes = 80;  // bytes of one screen row
    std::uint16_t screen_row_words = 40;
    std::uint16_t screen_rows = 480;     // rows copied to the screen
    std::uint16_t buffer_row_skip = 24;  // bitmap bytes skipped after each copied row
    std::int16_t window_x = 96;          // bitmap x of the visible window's left edge
    std::int16_t window_y = 72;          // bitmap y of its top edge
    std::uint16_t window_start = 7500;   // plane offset of its first byte
    std::int16_t centre_x = 416;         // bitmap x of the drawing centre
    std::int16_t centre_y = 312;         // bitmap y of the drawing centre
    std::int16_t screen_centre_x = 320;  // screen pixels
    std::int16_t screen_centre_y = 240;
    std::int16_t bottom_text_y = 456;         // screen y of the bottom text line
    std::uint16_t text_band_offset = 64064;   // plane offset of the text band
    std::uint16_t plane_clear_start = 3744;   // first plane offset clear_plane zeroes
    std::uint16_t plane_clear_words = 28704;  // 16-bit words clear_plane zeroes
    std::uint8_t panel_to_screen = 0;         // the readout writes straight to the screen
};
extern display_state disp;

// Bitmap coordinates shared by the line routines and the glyph writer.
struct point16 {
    std::int16_t x = 0, y = 0;
};
extern point16 text_cursor;  // first end of a line; glyph position
extern point16 line_end;     // second end of a line

// ---- sky model ---------------------------------------------------------------
// The time values last computed for the viewing state: sky_time of
// sky/sidereal_time.h, all zero at program start.
extern sky_time sky;

// The observer's frame vectors, all (0, 0, 0) at program start.
struct frame_vectors_block {
    vec3 zenith;             // zenith, catalogue frame (precessed)
    vec3 north_point;        // north point of the horizon, catalogue frame
    vec3 east_point;         // east point of the horizon, catalogue frame
    vec3 view_left;          // toward the screen's left edge (right edge when mirrored)
    vec3 view_up;            // toward the top of the screen
    vec3 view_centre;        // direction of the view centre
    vec3 view_left_of_date;  // the same three in the equator of the date
    vec3 view_up_of_date;
    vec3 view_centre_of_date;
    vec3 view_heading;          // horizontal direction of the view azimuth, catalogue frame
    vec3 view_heading_of_date;  // working vector of the date frame, left negated
    vec3 zenith_of_date;        // zenith, north and east points in the equator of the date
    vec3 north_point_of_date;
    vec3 east_point_of_date;
};
extern frame_vectors_block frames;

// view_matrix, depth_limit and depth_limit_lines as set_projection left
// them: projection_setup of sky/observer_frames.h, all zero at program
// start; vs.flat_projection carries the flat switch.
extern projection_setup proj;

// ---- the location table ------------------------------------------------------
// The program's writable copy of the built-in places: the value form stores a
// typed place in entry 2 and its name in user_names[2]. At program start the
// rows are location_table_initial's and the three user names (places 0-2)
// are location_names_initial's.
struct location_state {
    location_entry table[location_count];
    char user_names[3][location_name_max + 1];
    location_state();
};
extern location_state places;

// ---- dispatcher --------------------------------------------------------------
struct dispatch_state {
    // 0 none, 1 Home pending, 2 End pending: the next range command takes its
    // first or last value.
    std::uint8_t value_modifier = 0;
    // Within one pass, for the commands:
    std::uint8_t no_first_command = 0;      // no range command ran
    std::uint8_t no_second_command = 0;     // no other command ran
    std::int16_t click_x = 0, click_y = 0;  // click position, bitmap coordinates
    std::uint8_t image_wanted = 0;          // the object finder's choice was I (pictures)
    std::uint8_t turbo_key_pass = 0;        // the pass's key (before Ditto) is turbo_key
};
extern dispatch_state dispatch;

// ---- mouse pointer -----------------------------------------------------------
struct mouse_motion {
    std::int16_t dx = 0, dy = 0;  // mickeys of the last motion read
};

// The cross cursor in video memory.
struct cross_record {
    std::uint16_t x = 0, y = 0;   // where it was last drawn
    std::uint8_t saved[12] = {};  // the pixels under its arms
    std::uint8_t painting = 0;    // set while the cross is being drawn
    std::uint8_t drawn = 0;       // on the screen now, over the saved pixels
};

struct pointer_state {
    std::uint16_t x = 0, y = 0;  // screen pixels, within 4 .. the screen kind's pointer limit
    mouse_motion last_motion;
    cross_record cross;
};
extern pointer_state pointer;

// ---- what lies under the pointer ---------------------------------------------
// Set by the hit tests and by screen_to_sky.
struct hit_state {
    star_point vector = {0, 0, 0};  // direction the hit tests compare with
    point16 point;                  // bitmap position the hit tests compare with
    std::uint8_t on_object = 0;     // something lies under the cross cursor
    // Right ascension in hours (-1.0: the last point was off the sky) and
    // declination in degrees under the last converted point.
    double ra = -1.0;
    double dec = 0.0;
};
extern hit_state hit;

// ---- Sun, Moon and planets ---------------------------------------------------
constexpr int BODY_COUNT = 11;  // by body_index: 0 Sun, 1-9 Mercury to Pluto, 10 Moon

// What one body's computation leaves for the next: the Sun's longitude and
// anomaly for the Moon, the Earth's longitude and distance for the planets,
// and per body its direction and plan angles.
struct body_model {
    double sun_longitude = 0.0;  // true longitude, equinox of 2000, radians
    double sun_anomaly = 0.0;    // true anomaly, radians
    double earth_longitude = 0.0;
    double earth_radius = 1.0;           // astronomical units
    star_point points[BODY_COUNT] = {};  // unit vectors x 32760, catalogue frame
    // Heliocentric latitude, longitude (radians) and distance projected on
    // the ecliptic (astronomical units); the planets' and the Earth's only.
    float angles[BODY_COUNT][3] = {};
};

struct solar_system_state {
    // Bitmap position of each body's symbol by body_index, (1000, 1000) when
    // it is not drawn; the solar-system layer sets them.
    point16 body_screen[BODY_COUNT] = {{1000, 1000}, {1000, 1000}, {1000, 1000}, {1000, 1000},
                                       {1000, 1000}, {1000, 1000}, {1000, 1000}, {1000, 1000},
                                       {1000, 1000}, {1000, 1000}, {1000, 1000}};
    body_model kept;
    double last_planet_day = -3650000.0;  // planet_day of the last full planet computation
};
extern solar_system_state solar;

// ---- glyph style -------------------------------------------------------------
struct glyph_state {
    // 1: before a glyph row is set its 8 cell pixels are cleared in every
    // plane; any other value: only the glyph's pixels change. Layers that
    // write on the sky set 0 and put back 1.
    std::uint8_t opaque = 1;
    std::int16_t xor_mask = 0;  // low byte XORed into every glyph row: 255 draws inverted
};
extern glyph_state glyphs;

// ---- star page buffer --------------------------------------------------------
constexpr int STARS_PER_PAGE = 1000;

// The current catalogue page, decoded; current is -1 until one is loaded.
struct star_page_state {
    star_point buffer[STARS_PER_PAGE] = {};
    std::int16_t current = -1;
};
extern star_page_state star_page;

// ---- extra objects ---------------------------------------------------------
// The user's objects, read once at start from "halvorin.ext".
constexpr int EXTRA_MAX = 10;
constexpr int EXTRA_NAME_BYTES = 30;  // 29 characters and the terminator
struct extra_objects_state {
    std::uint8_t extra_count = 0;  // objects read, 0..EXTRA_MAX
    char extra_names[EXTRA_MAX][EXTRA_NAME_BYTES] = {};
    star_point extra_points[EXTRA_MAX] = {};  // the objects' directions
};
extern extra_objects_state extras;

// ---- object pictures ------------------------------------------------------
// What one picture request has shown so far (cleared when it starts).
struct picture_state {
    std::uint8_t gif_shown = 0;  // a GIF was shown: the star names and ecliptic are read again
    std::uint8_t pcx_shown = 0;  // a PCX was shown
};
extern picture_state pictures;

// ---- packed settings -------------------------------------------------------
constexpr int SETTINGS_RECORD_BYTES = 113;
using settings_bytes = std::array<std::uint8_t, SETTINGS_RECORD_BYTES>;
extern settings_bytes settings_record;  // the state last drawn
// 0 undo, 1 start-up state, 2 built-in defaults, 3 reduced view
extern settings_bytes snapshot_slots[4];

// Puts every block above back to its value at program start.
void reset_state();
