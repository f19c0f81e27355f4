// Drawing the Sun, the Moon and the planets as glyphs of the 8x8 font (the
// Sun and the Moon growing with the zoom, the Moon in one of four phases,
// both as ellipses at high zoom) with short name labels, and the sky colour
// of twilight and moonlight.
#pragma once

#include "planetarium/base/star_point.h"
#include "planetarium/sky/vectors.h"

#include <cstdint>

// "Sun" to "Moon" by body_index, then "M"; labels use three characters.
extern const char* const body_names[12];
// Drawing colour of each body.
extern const std::uint8_t body_colours[11];

// 0 full, 1 last quarter, 2 new, 3 first quarter: the quarter of a mean
// lunation around each phase.
int moon_phase(double planet_day);
// Symbol size of the Sun and the Moon, 6-13 by zoom (6 in the plan view).
int disc_symbol_size(float zoom, std::uint8_t view_mode);
// The sky level from the Sun's altitude, or at night from the Moon's
// altitude and its angle from the Sun.
std::uint8_t twilight_level(star_point sun, star_point moon, vec3 zenith);

void draw_bodies();
// One body's label and symbol at its body_screen place; size 1-13, phase 0-3.
void draw_body(int body, int size, int phase);
// The first three characters of the body's name in the small font.
void draw_body_label(int x, int y, int body);
// Sets run.sky_level from the current Sun and Moon and reloads the palette.
void set_twilight_colour();
