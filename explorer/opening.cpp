// Opening for now: no fly-in, only its end: the first frame drawn and the
// pointer switched on.
#include "explorer/opening.h"

#include "explorer/frame.h"
#include "explorer/mouse_actions.h"
#include "explorer/state.h"

void play_opening()
{
    frame_update_draw();
    if (mouse.has_mouse != 0) {
        mouse.use_mouse = 1;
        show_pointer_if_enabled();
    }
}
