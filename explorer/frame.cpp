// Frame pipelines, the drawing order of a frame and its presentation.
#include "explorer/frame.h"

#include "explorer/mouse_driver.h"
#include "explorer/near_stars.h"
#include "explorer/pointer.h"
#include "explorer/star_field.h"
#include "explorer/star_plotting.h"
#include "explorer/state.h"
#include "explorer/status_lines.h"
#include "explorer/titles.h"
#include "explorer/video.h"
#include "platform/pc/pc.h"

void frame_view_update_draw()
{
    load_view();
    update_and_project();
    draw_frame();
}

void frame_update_draw()
{
    update_after_move();
    project_stars();
    draw_frame();
}

// Meant for a changed view at an unchanged position; after a move, update_after_move has to run
// first, as fly_turning does.
void frame_view_draw()
{
    load_view();
    project_stars();
    draw_frame();
}

void plot_stars()
{
    if (prog.cpu_is_386 == 1)
        plot_stars_386();
    else
        plot_stars_8086();
}

void clear_planes()
{
    if (prog.cpu_is_386 == 1)
        clear_planes_386();
    else
        clear_planes_8086();
}

void draw_frame()
{
    // Projection and brightening come before plotting, so that the stars are drawn with this
    // frame's values.
    project_near_stars();
    brighten_special_stars();
    // In automatic flight with nothing near, the sky is left empty.
    if (!(cmd.auto_flight != 0 && starfield.nearest_four[0] == no_star)) {
        plot_stars();
        draw_titles();
    }
    draw_menu();
    std::int16_t pointer_x = 0, pointer_y = 0;
    track_pointer(pointer_x, pointer_y);
    draw_mouse_line();
    draw_sun_line();
    draw_nearest_line();
    draw_near2_line();
    draw_near3_line();
    draw_near4_line();
    draw_center_line();
    present_frame();
}

void present_frame()
{
    // The pointer must not stand in the picture being copied or flipped.
    if (prog.pointer_already_hidden == 0)
        hide_pointer_if_enabled();
    if (prog.display_kind != 0) {
        // The planes are copied out before they are cleared for the next frame; the other order
        // would lose the picture.
        blit_planes();
        disp.shown_page ^= 1;
        clear_planes();
    } else {
        show_ega_page();
        disp.shown_page ^= 1;
        // After the toggle this names the page shown_page held before it: from 0 it becomes 1, and
        // page 0 is cleared.
        clear_ega_page(static_cast<std::int16_t>(disp.shown_page ^ 1));
    }
    if (mouse.use_mouse != 0 && prog.recentre_pointer != 0) {
        // The request serves one frame, and the move happens before the pointer is shown again.
        prog.recentre_pointer = 0;
        move_pointer(disp.projection_centre_x, disp.projection_centre_y);
    }
    show_pointer_if_enabled();
    // A caller's earlier hiding counts for this frame only; the next one hides the pointer itself.
    prog.pointer_already_hidden = 0;
    pc_frame_done();
}
