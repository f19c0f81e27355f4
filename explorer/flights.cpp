// Flights: not built yet. The redraw after a change is the full pipeline.
#include "explorer/flights.h"

#include "explorer/frame.h"

void refresh_frame() { frame_update_draw(); }
