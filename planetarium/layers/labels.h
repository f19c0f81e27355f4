// Star labels and constellation names on the sky, and the names of the
// built-in stars that the labels, the pointer readout and the finder show.
#pragma once

#include <cstdint>
#include <string>

// Stars labelled at each star_label_level 0-12.
extern const std::int16_t label_counts[13];

// The name of star n: from the built-in list for stars 0-299, from the
// catalogue's names block after that; "No Object" without the block, or when
// the block holds no such name.
std::string star_name(int n);

// Labels stars 0 to count - 1 in the style of star_label_style.
void draw_star_labels(int count);
// The 1-based number of built-in star n beside it, in the small font.
void draw_star_number(int n);
// The 89 constellation names or abbreviations at their label points.
void draw_constellation_names();
