// The explorer's global state, declared once. Each block names the module
// that owns it; every field says its meaning, unit and start value.
// Positions and distances are doubles in position units of 2^23 light
// years, the Sun at the origin.
#pragma once

#include <cstdint>

#include "explorer/vectors.h"

// ---- units and start values (start-up) -----------------------------------

extern double ly_per_unit;                      // 2^23: light years per position unit
extern double au_per_unit;                      // au per position unit (63279.5 au to the ly)
extern double pc_per_unit;                      // parsecs per position unit (3.2616 ly to the pc)
extern double one_ly;                           // one light year
extern double one_au;                           // one astronomical unit
extern double au_display_limit;                 // 1000 au: nearer distances are shown in au
extern double thousandth_ly;                    // smallest step of the double-click flight
extern double hundredth_ly;                     // Impulse step
extern double tenth_ly;                         // MicroWarp step
extern double ten_ly, hundred_ly, thousand_ly;  // double-click flight steps
extern double start_distance;                   // 5000 ly: the static start from the Sun
extern double flight_limit;                     // 10000 ly: range of automatic flight
extern double far_flight_limit;                 // 25000 ly: range once beyond flight_limit

constexpr int warp_speed_count = 10;
extern double warp_speeds[warp_speed_count];  // 0.1 ... 100 ly, chosen by the digit keys

extern dpoint3 viewer_position;    // (0, -5000 ly, 0); (0, -1 au, 0) without a 386
extern view_frame viewer_frame;    // right +x, down -z, forward +y: toward the Sun
extern dpoint3 sun_point;          // the origin, never changed
extern dvec3 flight_direction;     // (0, 1, 0)
extern dpoint3 explore_origin;     // a copy of sun_point
extern dpoint3 last_position;      // zero: where the star vectors were last updated
extern dpoint3 explore_direction;  // zero: a direction held in a point
extern dvec3 pointer_ray;          // zero: direction under the mouse pointer
extern dvec3 ahead_axis;           // zero

extern std::int16_t cpu_is_386;              // 1: 386 or later, the fixed-point routines
extern std::int16_t star_count;              // stars in use: 7780, or 3003 without a 386
extern std::int16_t display_kind;            // 0 EGA, 1 VGA 16 colours, 2 VGA 8 colours [1]
extern std::int16_t quit_requested;          // ends the main loop [0]
extern std::int16_t view_changed;            // the input step asks for a new frame [0]
extern std::uint8_t pointer_already_hidden;  // present_frame skips hiding once [0]
extern std::uint8_t recentre_pointer;        // present_frame centres the pointer [0]

// ---- working memory (start-up allocates, star field uses) -----------------
// Blocks from the DOS far memory pool, room for star_slots stars each, held
// to the end. Null until allocated.

constexpr int star_slots = 7800;
constexpr int reciprocal_root_entries = 4100;
constexpr int plane_bytes = 38400;            // 640 x 480 pixels, one bit each
extern std::int16_t* unit_vector;             // three int16 per star
extern std::uint32_t* distance_squared;       // one per star
extern std::int16_t* screen_x;                // one per star
extern std::int16_t* screen_y;                // one per star
extern std::uint8_t* brightness_class;        // 0 not drawn, 1-7 drawn, 255 near
extern std::uint32_t* reciprocal_root_table;  // 2^27 / sqrt(i), entry 0 = 2^27
// Plane slots 0-3 of the VGA frame being built: 80 bytes a row, 480 rows,
// bit 7 the leftmost pixel. With 8 colours slot 3 holds plane 0. All null
// on EGA, which draws straight into video memory.
extern std::uint8_t* off_screen_planes[4];

// ---- star field -------------------------------------------------------------

constexpr std::int16_t no_star = -1;
extern std::int16_t nearest_four[4];  // nearest stars first, no_star for none
// 386 form: squared distances of nearest_four in 1/65536 square light year;
// all bits set for an empty slot.
extern std::uint64_t nearest_keys[4];
extern std::int16_t centre_star;           // star at the screen centre, no_star for none
extern std::int16_t previous_centre_star;  // the centre star found before it, no_star for none

// The view as the star passes read it, filled by load_view.
struct fixed_view_block {
    std::int32_t position[3];                    // viewer_position in catalogue units (1/256 ly)
    std::int16_t right[3], down[3], forward[3];  // frame axes times 32760
    double right_d[3], down_d[3], forward_d[3];  // the same unscaled; 8086 form only
};
extern fixed_view_block fixed_view;

// One byte a star (and a few beyond the catalogue): not 0 while the star may
// still be ahead and on the screen in the current straight flight [all 0].
constexpr int ahead_flag_count = 7788;
extern std::uint8_t ahead_flags[ahead_flag_count];

// ---- video layer --------------------------------------------------------------

extern std::uint8_t colour_map[16];      // class 1-7 / text colour 8-15 -> colour number
extern std::uint16_t draw_page_segment;  // A000h on VGA; EGA: the page being drawn
extern std::int16_t shown_page;          // EGA: the page the next presentation shows [0]
extern std::int16_t projection_centre_x, projection_centre_y;  // 320, 240 (EGA 175)
extern std::int16_t screen_width, screen_height;               // 640, 480 (EGA 350)
extern std::int16_t projection_scale_x, projection_scale_y;    // 7680, 7680 (EGA 5600)
extern std::uint8_t palette_number;                            // 1-5, the DAC palette in use [5]

// ---- character drawing ------------------------------------------------------

extern std::uint8_t text_colour;      // colour_map index of glyph pixels [14]
extern std::uint8_t text_background;  // colour_map index of the rest of the cell [3]
extern std::uint8_t draw_to_screen;   // 1: draw on the visible screen [0]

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
extern std::uint8_t motion_toggles[motion_count];  // 1: the motion runs every input step [0]
extern std::uint8_t warp_index;                    // 0-9 into warp_speeds, shown as 1-10 [3: 1 ly]
extern std::int16_t auto_flight;                   // automatic flight on [0]
extern std::int16_t flight_reversed;               // automatic flight runs backwards [1]
extern std::uint8_t fast_mode;                     // 1 Fast, 0 Smooth [1]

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
extern step_parameter_block step_parameters;

// Per input step: a frame is wanted, a motion ran, the key the mouse made.
extern std::int16_t key_redraw, motions_ran, pointer_key;

// Closing the window: set at the program's next poll; the loops that wait
// for an answer or a button leave at once.
extern std::uint8_t window_closed;  // [0]

// ---- exploring ------------------------------------------------------------------

extern std::uint8_t exploring;     // the tour is on [0]
extern std::uint8_t explore_mode;  // 0 legs face the star, 1 face explore_origin [0]
extern double explore_radius;      // distance of the last star from explore_origin [0]

// ---- star titles ----------------------------------------------------------------

extern std::int16_t titles_on;     // titles shown [1]
extern std::uint8_t titles_level;  // 0-14, how many titles [1]
extern std::int16_t title_count;   // titles of the current frame [0]

// ---- status lines and menu ----------------------------------------------------

// 0 menu mode (0 off, 1 initials, 2 words), 1 all status lines, 2 uniform
// title colour, 3 bland, 4 Nearest, 5 Near2, 6 Near3, 7 Near4, 8 Center,
// 9 Mouse, 10 bottom line [2 1 0 0 1 0 0 0 1 1 1].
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
extern std::uint8_t display_toggles[display_toggle_count];
extern std::uint8_t status_colour;      // colour index of menu and status text [5]
extern std::uint8_t status_background;  // colour index of their background [8]
extern std::int16_t bottom_line_y;      // y of the bottom line: 472, 342 on EGA

// ---- mouse --------------------------------------------------------------------

extern std::int16_t has_mouse;        // the driver's reset answer; non-zero: present [0]
extern std::int16_t use_mouse;        // the pointer is shown and used [0]
extern std::int16_t picker_motion_x;  // mickeys summed by picker_mouse_key [0]
extern std::int16_t picker_motion_y;  // [0]

// Puts every field back to its start value (the static initialiser's values,
// working memory forgotten, not freed). For tests.
void reset_explorer_state();
