// The Messier and NGC marks: a symbol of the 8x8 font per object and, with
// the deep-sky labels on, its catalogue number beneath.
#pragma once

// Messier number of list index i (0-108): M1-M101, then M103-M110.
int messier_number(int list_index);

// One object, centred on its point: messier list index, or NGC list index.
void draw_messier_object(int list_index);
void draw_ngc_object(int list_index);
