// The program entry Windows calls.
#include "screensaver/star_sphere.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prev_instance, LPSTR cmd_line, int cmd_show)
{
    // A true result exits with code 0 before any application object exists.
    if (star_sphere_preview_request(cmd_line))
        return 0;
    auto* app = new TStarSphereApp(star_sphere_name, instance, prev_instance, cmd_line, cmd_show);
    app->Run();
    // Copied before the delete, since Status lives inside app.
    const int status = app->Status;
    delete app;
    return status;
}
