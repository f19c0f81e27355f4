// Exploring: legs to the nearest stars ahead that lie farther out.
#include "explorer/exploring.h"

#include "explorer/flights.h"
#include "explorer/frame.h"
#include "explorer/near_stars.h"
#include "explorer/star_catalogue.h"
#include "explorer/star_field.h"
#include "explorer/state.h"

namespace {

// The stars ahead, ranked into nearest_four by the combined pass, which
// skips every star behind; the view must be loaded first.
std::int16_t rank_stars_ahead()
{
    load_view();
    update_and_project_386();
    return next_explore_star();
}

}  // namespace

std::int16_t next_explore_star()
{
    for (const std::int16_t s : starfield.nearest_four) {
        if (s == no_star)
            return no_star;  // filled nearest first: the rest are empty too
        const double r = dvec3_length(dpoint3_sub(star_position(s), viewer.explore_origin));
        if (r > tour.explore_radius + one_au / 2)
            return s;
    }
    return no_star;
}

void explore_step()
{
    // The combined pass is the 386 form's; the keys start a tour only there.
    if (prog.cpu_is_386 != 1) {
        tour.exploring = 0;
        return;
    }
    const view_frame start = viewer.viewer_frame;
    reset_ahead_flags();
    turn_toward(viewer.explore_direction, 1.0, 0);
    turn_toward(viewer.explore_direction, 0.1, 0);
    std::int16_t k = rank_stars_ahead();
    if (k == no_star) {
        // Turned round; the stars behind before are ahead now, so they are
        // flagged again for the pass.
        viewer.viewer_frame.right = dvec3_negated(viewer.viewer_frame.right);
        viewer.viewer_frame.forward = dvec3_negated(viewer.viewer_frame.forward);
        reset_ahead_flags();
        k = rank_stars_ahead();
    }
    if (k == no_star) {
        viewer.viewer_frame = start;
        tour.exploring = 0;
        viewer.last_position = viewer.sun_point;  // every star vector again
        frame_update_draw();
        return;
    }
    const dpoint3 t = star_position(k);
    tour.explore_radius = dvec3_length(dpoint3_sub(t, viewer.explore_origin));
    const dpoint3 from = viewer.viewer_position;
    viewer.viewer_frame = start;
    fly_turning(t, from, tour.explore_mode == 0 ? t : viewer.explore_origin,
                cmd.step_parameters.explore_steps);
}
