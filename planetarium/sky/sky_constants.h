// Angle and orbit constants of the sky model, with the digits the program
// stores; the derived ones follow from them.
#pragma once

#include "planetarium/sky/vectors.h"

inline constexpr double rad_per_deg = rad_per_deg_value;
inline constexpr double deg_per_rad = 1.0 / rad_per_deg;
inline constexpr double pi_value = 3.14159265359;
inline constexpr double two_pi = 2.0 * pi_value;
inline constexpr double earth_e = 0.016708617;  // eccentricity of the Earth's orbit
inline constexpr double two_earth_e = 2.0 * earth_e;
inline constexpr double earth_perihelion_angle = 102.596403 * rad_per_deg;
inline constexpr double earth_epoch_angle = 98.83354 * rad_per_deg;
