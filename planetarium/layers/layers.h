// The layers of one view, in the order redraw_sky draws them into the
// off-screen bitmap, and the readout the main loop shows after it.
#pragma once

#include <cstdint>

// Draws the whole view into the off-screen bitmap (after capturing the
// settings record of what is drawn).
void redraw_sky();

void draw_milky_way();
void draw_grid();  // RA-Dec grid and ecliptic
void draw_guidelines();
void draw_constellation_lines();
void draw_deep_sky();  // Messier, NGC and extra objects
void draw_stars();
void draw_labels();
void update_solar_system();  // Sun, Moon and planets, or the solar-system plan
void draw_horizon();
void draw_frame_and_circles();
void draw_params_panel();                  // panel and key legend
void label_found_star(std::int16_t star);  // 1-based star found by the finder
void show_pointer_object();                // names the object under the cross cursor
