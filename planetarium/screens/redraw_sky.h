// One view: the sky's layers in their order, then the panel over them.
#pragma once

// Draws the whole view into the off-screen bitmap (after capturing the
// settings record of what is drawn).
void redraw_sky();
