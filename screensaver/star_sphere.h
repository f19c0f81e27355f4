// The star-sphere saver: 500 bright stars as grey points on a black screen,
// seen from the centre of a celestial sphere that turns one degree of right
// ascension a step and one degree south after every full turn.
#pragma once

#include <cstdint>

#include "screensaver/screen_saver.h"

inline constexpr const char* star_sphere_name = "ScreenSaver.Halvorin";
inline constexpr const char* star_sphere_dialog = "CONFIGUREDIALOG";

class TStarSphereApp : public TScreenSaverApp {
public:
    using TScreenSaverApp::TScreenSaverApp;
    void InitSaverWindow() override;
    void InitConfigWindow() override;
};

class TStarSphereWindow : public TScreenSaverWindow {
public:
    TStarSphereWindow(TWindowsObject* parent, const char* title, TModule* module = nullptr);

    void GetWindowClass(WNDCLASS& window_class) override;
    const char* GetClassName() override { return star_sphere_name; }
    void AnimateScreen() override;

    std::int16_t ScreenWidth;    // pixels
    std::int16_t ScreenHeight;   // pixels
    std::int16_t Radius;         // pixels: the disc the visible hemisphere fills
    std::int16_t StarIndex = 0;  // the star being drawn, 499 down to 0 in a step
    std::int16_t Angle = 1;      // turn of the view, whole degrees 0-359
    std::int16_t PrevAngle = 0;  // the turn the previous step drew
    std::int16_t Tilt = 45;      // declination of the view centre, degrees
    std::int16_t TiltDown = 0;   // Tilt - 90: declination of the screen's down axis
    float DegToRad = 0.017453292f;
};

class TConfigureDialog : public TDialog {
public:
    using TDialog::TDialog;
};

// The grey level of star `index` (0 the brightest): 255 down to 78.
int star_grey_level(int index);

// True when the command line asks for the preview box of a newer Windows
// ("/p" or "-p"); the saver draws no preview and ends at once.
bool star_sphere_preview_request(const char* cmd_line);

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prev_instance, LPSTR cmd_line, int cmd_show);
