// The solar-system layer: each body's bitmap place, on the sky or on the
// plan of the solar system, and the per-redraw driver that recomputes the
// slow planets only when the time has moved.
#pragma once

#include "planetarium/view/body_positions.h"

#include <cstdint>

// Computes body in full when full is non-zero (its point and the kept
// state), and in every case sets its body_screen entry: projected on the
// sky in the normal view, on the plan in the solar-system view (the Earth
// only there; the Moon never).
void compute_body_position(double day, int body, std::uint8_t full);

// The Earth, the Sun and then body, each in full, for the current planet_day:
// what aiming at or locking on a body needs first.
void compute_body_with_its_prerequisites(int body);

// update_solar_system, the redraw's layer, is declared with the others in
// layers.h.
