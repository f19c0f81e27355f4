// The horizon layer (draw_horizon in layers.h): the horizon ring of
// sky/horizon_ring.h with the compass words, the zenith symbol and the
// altitude ticks; looking straight up, an ellipse round the drawing centre.
#pragma once

// The eight words by direction, N to NW clockwise.
extern const char* const compass_words[8];
