// Menu and status lines for now: each draws nothing.
#include "explorer/status_lines.h"

void draw_menu() {}
void draw_mouse_line() {}
void draw_sun_line() {}
void draw_nearest_line() {}
void draw_near2_line() {}
void draw_near3_line() {}
void draw_near4_line() {}
void draw_center_line() {}
