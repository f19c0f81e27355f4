// The size a window really has on the desktop.
#pragma once

#include <SDL.h>

// In pixels. SDL's own idea can be wrong: asked for a full screen that no
// window manager grants (a bare X server, some kiosk desktops), it reports
// the screen's size for a window that stayed as it was made.
void window_real_size(SDL_Window* window, int& width, int& height);
