// The explorer's global state, declared once. Each block is a struct with one
// global instance and names the module that owns it; every field says its
// meaning and unit, and its default member initialiser is its value at
// program start. reset_explorer_state() puts every block back to them.
// Positions and distances are doubles in position units of 2^23 light
// years, the Sun at the origin.
#pragma once

#include <cstdint>

#include "explorer/vectors.h"

// ---- units (fixed) ----------------------------------------------------------
// Each derived from the ones before.

inline constexpr double ly_per_unit = 8388608.0;              // light years per position unit
inline constexpr double au_per_unit = ly_per_unit * 63279.5;  // au per position unit
inline constexpr double pc_per_unit = ly_per_unit / 3.2616;   // parsecs per position unit
inline constexpr double one_ly = 1.0 / ly_per_unit;           // one light year
inline constexpr double one_au = 1.0 / au_per_unit;           // one astronomical unit
inline constexpr double au_display_limit = one_au * 1000.0;   // nearer distances are shown in au
inline constexpr double thousandth_ly = one_ly / 1000.0;      // smallest double-click flight step
inline constexpr double hundredth_ly = one_ly / 100.0;        // Impulse step
inline constexpr double tenth_ly = one_ly / 10.0;             // MicroWarp step
inline constexpr double ten_ly = one_ly * 10.0;               // double-click flight steps
inline constexpr double hundred_ly = one_ly * 100.0;
inline constexpr double thousand_ly = one_ly * 1000.0;
inline constexpr double start_distance = one_ly * 5000.0;     // the static start from the Sun
inline constexpr double flight_limit = one_ly * 10000.0;      // range of automatic flight
inline constexpr double far_flight_limit = one_ly * 25000.0;  // range once beyond flight_limit

constexpr int warp_speed_count = 10;
// 0.1 ... 100 ly, chosen by the digit keys.
inline constexpr double warp_speeds[warp_speed_count] = {
    tenth_ly,   tenth_ly * 2, tenth_ly * 5, one_ly,     one_ly * 2,
    one_ly * 5, ten_ly,       ten_ly * 2,   ten_ly * 5, hundred_ly};

constexpr std::int16_t no_star = -1;  // a star number for none

// ---- the viewer (start-up, commands, flights) --------------------------------

struct viewer_block {
    dpoint3 viewer_position{0.0, -start_distance, 0.0};  // (0, -1 au, 0) without a 386
    // right +x, down -z, forward +y: toward the Sun
    view_frame viewer_frame{{1.0, 0.0, 0.0}, {0.0, 0.0, -1.0}, {0.0, 1.0, 0.0}};
    dpoint3 sun_point{};                    // the origin, never changed
    dvec3 flight_direction{0.0, 1.0, 0.0};  // unit direction of straight flight
    dpoint3 explore_origin{};               // where exploring started: the Sun
    dpoint3 last_position{};                // where the star vectors were last updated
    dpoint3 explore_direction{};            // a direction held in a point
    dvec3 pointer_ray{};                    // direction under the mouse pointer
    dvec3 ahead_axis{};
    std::int16_t goto_target = no_star;  // star being flown or turned to
};
extern viewer_block viewer;

// ---- program (start-up, main loop) ---------------------------------------------

struct program_block {
    std::int16_t cpu_is_386 = 1;              // 1: 386 or later, the fixed-point routines
    std::int16_t star_count = 7780;           // stars in use: 3003 without a 386
    std::int16_t display_kind = 1;            // 0 EGA, 1 VGA 16 colours, 2 VGA 8 colours
    std::int16_t quit_requested = 0;          // ends the main loop
    std::int16_t view_changed = 0;            // the input step asks for a new frame
    std::uint8_t pointer_already_hidden = 0;  // present_frame skips hiding once
    std::uint8_t recentre_pointer = 0;        // present_frame centres the pointer
};
extern program_block prog;

// ---- working memory (start-up allocates, star field uses) -----------------
// Blocks from the DOS far memory pool, room for star_slots stars each, held
// to the end. Null until allocated.

constexpr int star_slots = 7800;
constexpr int reciprocal_root_entries = 4100;
constexpr int plane_bytes = 38400;  // 640 x 480 pixels, one bit each

struct memory_block {
    std::int16_t* unit_vector = nullptr;             // three int16 per star
    std::uint32_t* distance_squared = nullptr;       // one per star
    std::int16_t* screen_x = nullptr;                // one per star
    std::int16_t* screen_y = nullptr;                // one per star
    std::uint8_t* brightness_class = nullptr;        // 0 not drawn, 1-7 drawn, 255 near
    std::uint32_t* reciprocal_root_table = nullptr;  // 2^27 / sqrt(i), entry 0 = 2^27
    // Plane slots 0-3 of the VGA frame being built: 80 bytes a row, 480
    // rows, bit 7 the leftmost pixel. With 8 colours slot 3 holds plane 0.
    // All null on EGA, which draws straight into video memory.
    std::uint8_t* off_screen_planes[4] = {};
};
extern memory_block work;

// ---- star field -------------------------------------------------------------

// The view as the star passes read it, filled by load_view.
struct fixed_view_block {
    std::int32_t position[3];                    // viewer_position in catalogue units (1/256 ly)
    std::int16_t right[3], down[3], forward[3];  // frame axes times 32760
    double right_d[3], down_d[3], forward_d[3];  // the same unscaled; 8086 form only
};

// One byte a star (and a few beyond the catalogue).
constexpr int ahead_flag_count = 7788;

struct star_field_block {
    std::int16_t nearest_four[4] = {no_star, no_star, no_star, no_star};  // nearest first
    // 386 form: squared distances of nearest_four in 1/65536 square light
    // year; all bits set for an empty slot.
    std::uint64_t nearest_keys[4] = {~std::uint64_t{0}, ~std::uint64_t{0}, ~std::uint64_t{0},
                                     ~std::uint64_t{0}};
    std::int16_t centre_star = no_star;           // star at the screen centre
    std::int16_t previous_centre_star = no_star;  // the centre star found before it
    fixed_view_block fixed_view{};
    // Not 0 while the star may still be ahead and on the screen in the
    // current straight flight.
    std::uint8_t ahead_flags[ahead_flag_count] = {};
};
extern star_field_block starfield;

// ---- video layer --------------------------------------------------------------

struct display_block {
    std::uint8_t colour_map[16] = {};          // class 1-7 / text colour 8-15 -> colour number
    std::uint16_t draw_page_segment = 0xA000;  // A000h on VGA; EGA: the page being drawn
    std::int16_t shown_page = 0;               // EGA: the page the next presentation shows
    std::int16_t projection_centre_x = 320, projection_centre_y = 240;  // EGA 175
    std::int16_t screen_width = 640, screen_height = 480;               // EGA 350
    std::int16_t projection_scale_x = 7680, projection_scale_y = 7680;  // EGA 5600
    std::uint8_t palette_number = 5;  // 1-5, the DAC palette in use
};
extern display_block disp;

// ---- character drawing ------------------------------------------------------

struct characters_block {
    std::uint8_t text_colour = 14;     // colour_map index of glyph pixels
    std::uint8_t text_background = 3;  // colour_map index of the rest of the cell
    std::uint8_t draw_to_screen = 0;   // 1: draw on the visible screen
};
extern characters_block chars;

// ---- command keys -------------------------------------------------------------

// Continuous motions, in the order of motion_toggles; pairs are adjacent.
enum motion_index : int {
    motion_pitch_up,
    motion_pitch_down,
    motion_yaw_right,
    motion_yaw_left,
    motion_roll_clockwise,
    motion_roll_anticlockwise,
    motion_move_up,
    motion_move_down,
    motion_move_right,
    motion_move_left,
    motion_count
};

// Frame counts and angles of the motion setting, filled by set_step_parameters.
struct step_parameter_block {
    std::int16_t fly_steps;           // frames of a flight to a point or a star
    std::int16_t turn_steps;          // frames of a turn to face a point
    std::int16_t explore_steps;       // frames of an explore leg
    std::int16_t explore_turn_steps;  // frames of the turn inside an explore leg
    std::int16_t short_turn_steps;    // frames of a turn by a small angle
    float motion_angle;               // degrees per input step of a continuous rotation
    float step_angle;                 // degrees of one rotation step (arrows, a, c)
};

struct command_block {
    std::uint8_t motion_toggles[motion_count] = {};  // 1: the motion runs every input step
    std::uint8_t warp_index = 3;       // 0-9 into warp_speeds, shown as 1-10 (3: 1 ly)
    std::int16_t auto_flight = 0;      // automatic flight on
    std::int16_t flight_reversed = 1;  // automatic flight runs backwards
    std::uint8_t fast_mode = 1;        // 1 Fast, 0 Smooth
    step_parameter_block step_parameters{};
    // Per input step: a frame is wanted, a motion ran, the key the mouse made.
    std::int16_t key_redraw = 0, motions_ran = 0, pointer_key = 0;
    // Closing the window: set at the program's next poll; the loops that
    // wait for an answer or a button leave at once.
    std::uint8_t window_closed = 0;
};
extern command_block cmd;

// ---- exploring ------------------------------------------------------------------

struct exploring_block {
    std::uint8_t exploring = 0;     // the tour is on
    std::uint8_t explore_mode = 0;  // 0 legs face the star, 1 face explore_origin
    double explore_radius = 0.0;    // distance of the last star from explore_origin
};
extern exploring_block tour;

// ---- star titles ----------------------------------------------------------------

constexpr int title_list_entries = 410;

struct titles_block {
    std::int16_t titles_on = 1;                                 // titles shown
    std::uint8_t titles_level = 1;                              // 0-14, how many titles
    std::int16_t title_count = 0;                               // titles of the current frame
    std::int16_t title_list[title_list_entries] = {};           // stars titled, in drawing order
    std::int16_t previous_title_list[title_list_entries] = {};  // the previous frame's list
};
extern titles_block labels;

// ---- status lines and menu ----------------------------------------------------

// 0 menu mode (0 off, 1 initials, 2 words), 1 all status lines, 2 uniform
// title colour, 3 bland, 4 Nearest, 5 Near2, 6 Near3, 7 Near4, 8 Center,
// 9 Mouse, 10 bottom line.
enum display_toggle : int {
    toggle_menu_mode,
    toggle_status_lines,
    toggle_uniform_titles,
    toggle_bland,
    toggle_nearest,
    toggle_near2,
    toggle_near3,
    toggle_near4,
    toggle_center,
    toggle_mouse,
    toggle_bottom_line,
    display_toggle_count
};

struct status_block {
    std::uint8_t display_toggles[display_toggle_count] = {2, 1, 0, 0, 1, 0, 0, 0, 1, 1, 1};
    std::uint8_t status_colour = 5;      // colour index of menu and status text
    std::uint8_t status_background = 8;  // colour index of their background
    std::int16_t bottom_line_y = 472;    // y of the bottom line: 342 on EGA
};
extern status_block panel;

// ---- mouse --------------------------------------------------------------------

struct mouse_block {
    std::int16_t has_mouse = 0;        // the driver's reset answer; non-zero: present
    std::int16_t use_mouse = 0;        // the pointer is shown and used
    std::int16_t picker_motion_x = 0;  // mickeys summed by picker_mouse_key
    std::int16_t picker_motion_y = 0;
    std::int16_t pointer_star = no_star;  // first drawn star within 2 pixels of the pointer
};
extern mouse_block mouse;

// Puts every block back to its start values (working memory forgotten, not
// freed) and the catalogue back on the built-in data. For tests.
void reset_explorer_state();
