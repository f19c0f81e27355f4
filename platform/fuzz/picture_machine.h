// The emulated PC with an SVGA card on the headless host, made once for a
// fuzz target of the picture readers.
#pragma once

#include <SDL.h>

#include "platform/pc/pc.h"

inline void start_picture_machine()
{
    host_options o;
    o.backend = "headless";
    o.adapter = "svga";
    pc_reset(o);
    // SDL keeps its error text in a per-thread buffer made at the first
    // error; make it here so it does not count against an input.
    SDL_SetError("start");
}
