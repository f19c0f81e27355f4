// The Params panel in the top-left corner (time, date, place, stars, zoom,
// view and the automatic-stepping and display settings, in four depths), the
// key legend down the right edge, the lock notice and the TURBO hint.
//
// The rows are composed as texts of 8x8 cells first.
#pragma once

#include <string>

// 11 cells a row, in the order of the legend's click table.
extern const char* const legend_lines[49];

// Row 0 after the letters: "13:05" on the 24-hour clock, else " 1:05 PM".
std::string panel_clock(int hour, float minute, bool clock_24h);
// Row 1: "Jan 05 1992", "Jan 05 500 AD", "Jan 05 1 BC" (year 0).
std::string panel_date(int month, int day, int year);
// "52°00'N"; "13°25'E" (west positive).
std::string latitude_text(float latitude);
std::string longitude_text(float longitude);
// Row 5: "88217 Stars M8.5".
std::string stars_text(long stars_shown);
// Row 6's value: trunc(zoom x 20) as hundredths: zoom 10 reads "2.00".
std::string zoom_text(float zoom);
// Row 7's value: "22°=NNE".
std::string direction_text(float direction);

// The whole panel, the TURBO hint, the legend and the readout, into the
// bitmap; and the legend with the lock notice alone.
void draw_params_panel();
void draw_key_legend();
