// Flights and turns for now: each leaves the viewer where it is and draws
// nothing. The redraw after a change is the full pipeline.
#include "explorer/flights.h"

#include "explorer/frame.h"

void refresh_frame() { frame_update_draw(); }
void face_point(dpoint3, std::int16_t) {}
void fly_to_point(dpoint3, std::int16_t) {}
void goto_star(std::int16_t, std::int16_t) {}
void auto_flight_step() {}
void find_or_goto_star(std::int16_t, std::uint8_t) {}
