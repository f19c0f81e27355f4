// The layers that draw nothing: each call returns at once, and each moves to
// a module of its own in this folder when it draws.
#include "planetarium/layers/layers.h"

void draw_params_panel() {}
void label_found_star(std::int16_t) {}
void show_pointer_object() {}
