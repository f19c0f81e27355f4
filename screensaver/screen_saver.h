// The screen-saver shell: an application that picks saver or configure mode
// from its command line and animates from the idle hook, and a full-screen
// window that hides the cursor and closes at the first sign of the user.
#pragma once

#include <cstdint>

#include "platform/win/classlib.h"

class TScreenSaverWindow;

class TScreenSaverApp : public TApplication {
public:
    TScreenSaverApp(const char* name, HINSTANCE instance, HINSTANCE prev_instance, LPSTR cmd_line,
                    int cmd_show);
    ~TScreenSaverApp() override = default;

    void InitMainWindow() override;
    void IdleAction() override;
    virtual void InitSaverWindow();
    virtual void InitConfigWindow() {}

    std::int16_t ConfigMode = 0;  // 1 in configure mode
    TWindowsObject* ConfigWindow = nullptr;
    TScreenSaverWindow* SaverWindow = nullptr;
};

class TScreenSaverWindow : public TWindow {
public:
    TScreenSaverWindow(TWindowsObject* parent, const char* title, TModule* module = nullptr);
    ~TScreenSaverWindow() override;

    void DefWndProc(RTMessage msg) override;
    void GetWindowClass(WNDCLASS& window_class) override;
    const char* GetClassName() override { return "_ScreenSaverClass"; }
    void SetupWindow() override;
    virtual void AnimateScreen() {}

    void WMSysCommand(RTMessage msg);

    POINT StartCursor{};  // where the cursor stood when the window was set up
};

// True for the first two characters of a configure-mode command line.
bool screen_saver_config_request(const char* cmd_line);
