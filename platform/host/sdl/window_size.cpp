// The window's real size: from the X server where there is one, else SDL's.
#include "platform/host/sdl/window_size.h"

#ifdef PCHOST_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

void window_real_size(SDL_Window* window, int& width, int& height)
{
    SDL_GetWindowSizeInPixels(window, &width, &height);
#ifdef PCHOST_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    XWindowAttributes a;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) != 0 && a.width > 0 &&
        a.height > 0) {
        width = a.width;
        height = a.height;
    }
#endif
}
