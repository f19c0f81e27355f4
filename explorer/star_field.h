// The star field of the current view: star vectors from the viewer, their
// projection, the nearest four and the centre star.
#pragma once

void load_view();            // fixed view from viewer_position and viewer_frame
void update_after_move();    // load_view; star vectors again when the viewer moved
void project_stars();        // screen positions and classes of the stars in use
void update_and_project();   // both, in one pass on a 386
