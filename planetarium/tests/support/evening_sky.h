// The sky of the text-layer tests: Berlin, 15 January 2000 at 22:00, the
// view south and 30 degrees up at zoom 10 (Orion, Sirius and the Moon in
// view), frames and projection built.
#pragma once

#include "planetarium/state/state.h"
#include "planetarium/view/sky_state.h"

inline void evening_sky(float direction = 180.0f, float elevation = 30.0f)
{
    vs.year = 2000;
    vs.month = 0;
    vs.day = 14;
    vs.hour = 22;
    select_location(145);  // Berlin
    vs.direction = direction;
    vs.elevation = elevation;
    vs.zoom = 10.0f;
    run.zoom_scale = 1.0f;
    pass.recompute_frames = 1;
    pass.frame_update_level = 2;
    update_frames();
}
