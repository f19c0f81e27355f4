// The explorer's global state, declared once. Each block names the module
// that owns it; every field says its meaning, unit and start value.
// Positions and distances are doubles in position units of 2^23 light
// years, the Sun at the origin.
#pragma once

#include <cstdint>

#include "explorer/vectors.h"

// ---- units and start values (start-up) -----------------------------------

extern double ly_per_unit;        // 2^23: light years per position unit
extern double au_per_unit;        // au per position unit (63279.5 au to the ly)
extern double pc_per_unit;        // parsecs per position unit (3.2616 ly to the pc)
extern double one_ly;             // one light year
extern double one_au;             // one astronomical unit
extern double au_display_limit;   // 1000 au: nearer distances are shown in au
extern double thousandth_ly;      // smallest step of the double-click flight
extern double hundredth_ly;       // Impulse step
extern double tenth_ly;           // MicroWarp step
extern double ten_ly, hundred_ly, thousand_ly;  // double-click flight steps
extern double start_distance;     // 5000 ly: the static start from the Sun
extern double flight_limit;       // 10000 ly: range of automatic flight
extern double far_flight_limit;   // 25000 ly: range once beyond flight_limit

constexpr int warp_speed_count = 10;
extern double warp_speeds[warp_speed_count];  // 0.1 ... 100 ly, chosen by the digit keys

extern dpoint3 viewer_position;   // (0, -5000 ly, 0); (0, -1 au, 0) without a 386
extern view_frame viewer_frame;   // right +x, down -z, forward +y: toward the Sun
extern dpoint3 sun_point;         // the origin, never changed
extern dvec3 flight_direction;    // (0, 1, 0)
extern dpoint3 explore_origin;    // a copy of sun_point
extern dpoint3 last_position;     // zero: where the star vectors were last updated
extern dpoint3 explore_direction; // zero: a direction held in a point
extern dvec3 pointer_ray;         // zero: direction under the mouse pointer
extern dvec3 ahead_axis;          // zero

extern std::int16_t cpu_is_386;       // 1: 386 or later, the fixed-point routines
extern std::int16_t star_count;       // stars in use: 7780, or 3003 without a 386
extern std::int16_t display_kind;     // 0 EGA, 1 VGA 16 colours, 2 VGA 8 colours [1]
extern std::int16_t quit_requested;   // ends the main loop [0]
extern std::int16_t view_changed;     // the input step asks for a new frame [0]
extern std::uint8_t pointer_already_hidden;  // present_frame skips hiding once [0]
extern std::uint8_t recentre_pointer;        // present_frame centres the pointer [0]

// ---- working memory (start-up allocates, star field uses) -----------------
// Blocks from the DOS far memory pool, room for star_slots stars each, held
// to the end. Null until allocated.

constexpr int star_slots = 7800;
constexpr int reciprocal_root_entries = 4100;
constexpr int plane_bytes = 38400;        // 640 x 480 pixels, one bit each
extern std::int16_t* unit_vector;         // three int16 per star
extern std::uint32_t* distance_squared;   // one per star
extern std::int16_t* screen_x;            // one per star
extern std::int16_t* screen_y;            // one per star
extern std::uint8_t* brightness_class;    // 0 not drawn, 1-7 drawn, 255 near
extern std::uint32_t* reciprocal_root_table;  // 2^27 / sqrt(i), entry 0 = 2^27
// Plane slots 0-3 of the VGA frame being built: 80 bytes a row, 480 rows,
// bit 7 the leftmost pixel. With 8 colours slot 3 holds plane 0. All null
// on EGA, which draws straight into video memory.
extern std::uint8_t* off_screen_planes[4];

// ---- star field -------------------------------------------------------------

constexpr std::int16_t no_star = -1;
extern std::int16_t nearest_four[4];      // nearest stars first, no_star for none
extern std::int16_t centre_star;          // star at the screen centre, no_star for none

// ---- video layer --------------------------------------------------------------

extern std::uint8_t colour_map[16];       // class 1-7 / text colour 8-15 -> colour number
extern std::uint16_t draw_page_segment;   // A000h on VGA; EGA: the page being drawn
extern std::int16_t shown_page;           // EGA: the page the next presentation shows [0]
extern std::int16_t projection_centre_x, projection_centre_y;  // 320, 240 (EGA 175)
extern std::int16_t screen_width, screen_height;               // 640, 480 (EGA 350)
extern std::int16_t projection_scale_x, projection_scale_y;    // 7680, 7680 (EGA 5600)
extern std::uint8_t palette_number;       // 1-5, the DAC palette in use [5]

// ---- character drawing ------------------------------------------------------

extern std::uint8_t text_colour;          // colour_map index of glyph pixels [14]
extern std::uint8_t text_background;      // colour_map index of the rest of the cell [3]
extern std::uint8_t draw_to_screen;       // 1: draw on the visible screen [0]

// ---- command keys -------------------------------------------------------------

extern std::int16_t auto_flight;          // automatic flight on [0]
extern std::uint8_t fast_mode;            // 1 Fast, 0 Smooth [1]

// ---- status lines and menu ----------------------------------------------------

extern std::uint8_t status_colour;        // colour index of menu and status text [5]
extern std::int16_t bottom_line_y;        // y of the bottom line: 472, 342 on EGA

// ---- mouse --------------------------------------------------------------------

extern std::int16_t has_mouse;            // the driver's reset answer; non-zero: present [0]
extern std::int16_t use_mouse;            // the pointer is shown and used [0]

// Puts every field back to its start value (the static initialiser's values,
// working memory forgotten, not freed). For tests.
void reset_explorer_state();
