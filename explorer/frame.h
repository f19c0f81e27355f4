// The frame: the three pipelines the rest of the program draws through,
// the fixed drawing order of one frame, and its presentation.
#pragma once

void frame_view_update_draw();  // load_view, update_and_project, draw_frame
void frame_update_draw();       // update_after_move, project_stars, draw_frame
void frame_view_draw();         // load_view, project_stars, draw_frame
void draw_frame();              // every layer in order, then present_frame
void present_frame();           // shows the frame just drawn, readies the next
void plot_stars();              // the 386 or 8086 plotter
void clear_planes();            // the 386 or 8086 clearing
