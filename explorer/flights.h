// Flights and turns, and the main loop's redraw after a change.
#pragma once

void refresh_frame();
