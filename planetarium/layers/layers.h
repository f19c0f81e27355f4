// The layers of one view, in the order redraw_sky draws them into the
// off-screen bitmap.
#pragma once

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
