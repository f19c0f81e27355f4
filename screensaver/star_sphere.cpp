// The star-sphere saver's application, window and animation step.
#include "screensaver/star_sphere.h"

#include <cmath>
#include <cstring>

#include "screensaver/data/bright_stars.h"

namespace {

struct axis {
    float x, y, z;
};

// front points from the eye to the centre of the screen; right and down span the screen's plane.
struct view_axes {
    axis front, right, down;
};

// The screen's axes for turn a: the centre at right ascension a + 90 degrees
// and declination c, x toward right ascension a on the equator, y toward
// declination d below the centre. The sines and cosines are taken in
// double precision and only the results stored as floats.
view_axes axes_for(double a, double c, double d)
{
    const double sa = std::sin(a), ca = std::cos(a);
    const double sc = std::sin(c), cc = std::cos(c);
    const double sd = std::sin(d), cd = std::cos(d);
    // For a = 0, c = 0 and d = -90 degrees this gives front (0, 1, 0), right (1, 0, 0) and down
    // (0, 0, -1), so a star near the north pole lands above the centre.
    return {{static_cast<float>(-sa * cc), static_cast<float>(ca * cc), static_cast<float>(sc)},
            {static_cast<float>(ca), static_cast<float>(sa), 0.0f},
            {static_cast<float>(-sa * cd), static_cast<float>(ca * cd), static_cast<float>(sd)}};
}

// For unit vectors this is the cosine of the angle between them. Against front, its sign tells
// whether a star is in the visible half; against right or down, it is the offset from the centre
// as a fraction of Radius.
float dot(const axis& s, const axis& v) { return s.x * v.x + s.y * v.y + s.z * v.z; }

}  // namespace

int star_grey_level(int index)
{
    if (index <= 0)
        return 255;
    if (index == 1)
        return 250;
    if (index <= 6)
        return 245;
    if (index <= 12)
        return 240;
    // Three stars share each level: 13 to 15 give 240, 16 to 18 give 239, and star 499 gives 240 -
    // 486 / 3 = 78.
    return 240 - (index - 13) / 3;
}

bool star_sphere_preview_request(const char* cmd_line)
{
    return cmd_line &&
           (std::strncmp(cmd_line, "/p", 2) == 0 || std::strncmp(cmd_line, "-p", 2) == 0);
}

// ---- TStarSphereApp ------------------------------------------------------

void TStarSphereApp::InitSaverWindow()
{
    SaverWindow = new TStarSphereWindow(nullptr, star_sphere_name, nullptr);
}

void TStarSphereApp::InitConfigWindow()
{
    ConfigWindow = new TConfigureDialog(nullptr, star_sphere_dialog, nullptr);
}

// ---- TStarSphereWindow ---------------------------------------------------

TStarSphereWindow::TStarSphereWindow(TWindowsObject* parent, const char* title, TModule* module)
    : TScreenSaverWindow(parent, title, module),
      ScreenWidth(static_cast<std::int16_t>(GetSystemMetrics(SM_CXSCREEN))),
      ScreenHeight(static_cast<std::int16_t>(GetSystemMetrics(SM_CYSCREEN)))
{
    const int smaller = ScreenHeight < ScreenWidth ? ScreenHeight : ScreenWidth;
    // A 640 x 480 screen gives 480 / 2.2, cut to 218, so the disc is 436 pixels across and fits
    // the shorter side.
    Radius = static_cast<std::int16_t>(smaller / 2.2);
}

void TStarSphereWindow::GetWindowClass(WNDCLASS& wc)
{
    TScreenSaverWindow::GetWindowClass(wc);
    // This replaces the null brush set by the base call, so it has to come after it. AnimateScreen
    // erases by setting points to black and relies on a black ground.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

void TStarSphereWindow::AnimateScreen()
{
    const float a = static_cast<float>(Angle * 3.1415169 / 180.0f);
    const float b = static_cast<float>(PrevAngle * 3.1415169 / 180.0f);
    TiltDown = static_cast<std::int16_t>(Tilt - 90);
    const float c = Tilt * DegToRad;
    const float d = TiltDown * DegToRad;
    const view_axes now = axes_for(a, c, d);
    const view_axes before = axes_for(b, c, d);

    HDC dc = GetDC(HWindow);
    // Leaving here does not advance the angles, so the next call tries the same step again.
    if (!dc)
        return;
    SetROP2(dc, R2_COPYPEN);
    const int half_width = ScreenWidth / 2, half_height = ScreenHeight / 2;
    // Dimmest first, so a brighter star wins a shared pixel.
    for (StarIndex = bright_star_count - 1; StarIndex >= 0; --StarIndex) {
        const star_point& p = BrightStars[StarIndex];
        const axis s{static_cast<float>(p.x / 32760.0), static_cast<float>(p.y / 32760.0),
                     static_cast<float>(p.z / 32760.0)};
        const float pn = dot(s, now.front);
        const float po = dot(s, before.front);
        // A star behind the viewer in both views needs nothing. One in front in either view goes
        // on, since it may be just rising or may only need erasing.
        if (!(pn > 0) && !(po > 0))
            continue;
        const int xn = static_cast<int>(Radius * dot(s, now.right) + half_width);
        const int yn = static_cast<int>(Radius * dot(s, now.down) + half_height);
        const int xo = static_cast<int>(Radius * dot(s, before.right) + half_width);
        const int yo = static_cast<int>(Radius * dot(s, before.down) + half_height);
        const int level = star_grey_level(StarIndex);
        const COLORREF colour = RGB(level, level, level);
        // The last step of a turn only erases, so the next tilt starts clean.
        const bool draw = pn > 0 && Angle != 359;
        if (draw)
            SetPixel(dc, xn, yn, colour);
        if (po > 0)
            SetPixel(dc, xo, yo, RGB(0, 0, 0));
        // When the old and new points share a pixel, the erase has just blackened it, so the star
        // is set again.
        if (draw)
            SetPixel(dc, xn, yn, colour);
    }
    // PrevAngle stays one step behind Angle, modulo 360. The step at 359 erases the points of 358
    // and draws none; Tilt then changes, and the step at 0 has no points of the old tilt left to
    // erase.
    Angle = static_cast<std::int16_t>((Angle + 1) % 360);
    PrevAngle = static_cast<std::int16_t>((PrevAngle + 1) % 360);
    if (Angle == 0) {
        Tilt = static_cast<std::int16_t>(Tilt - 1);
        // Tilt runs down to -90 inclusive and then starts again at 90.
        if (Tilt < -90)
            Tilt = 90;
    }
    ReleaseDC(HWindow, dc);
}
