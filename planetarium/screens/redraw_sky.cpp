// One view: every layer drawn into the off-screen bitmap in its order, or
// only the solar-system plan and the panel.
#include "planetarium/screens/redraw_sky.h"

#include "planetarium/layers/layers.h"
#include "planetarium/screens/params_panel.h"
#include "planetarium/screens/readouts.h"

#include "planetarium/state/state.h"
#include "planetarium/view/settings.h"

void redraw_sky()
{
    capture_settings();
    if (vs.view_mode & 0x40) {
        update_solar_system();
        draw_params_panel();
        return;
    }
    draw_milky_way();
    draw_grid();
    draw_guidelines();
    if (vs.con_lines_on)
        draw_constellation_lines();
    draw_deep_sky();
    draw_stars();
    draw_labels();
    update_solar_system();
    draw_horizon();
    draw_frame_and_circles();
    draw_params_panel();
    if (pass.found_star != 0)
        label_found_star(pass.found_star);
}
