// Runs the saver on the hosted Windows over the headless host: a fresh
// 640 by 480 desktop per test, scripted input, the presented frames kept.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/tests/scripted_host.h"
#include "platform/win/hosted/win_hosted.h"
#include "screensaver/resources.h"
#include "screensaver/star_sphere.h"

class SaverTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        app.reset();
        win_stop();
        host_set_frame_hook(nullptr);
        host_stop();
    }

    // Starts the headless host with `script` and the desktop on it.
    void start_hosted(const std::string& script, int width = 640, int height = 480)
    {
        std::string error;
        ASSERT_TRUE(start_scripted_host("saver", script, error)) << error;
        win_start(width, height);
        win_show_on_host();
        host_set_frame_hook([this](const host_frame& f) { frames.push_back(f); });
    }

    // The program as Windows starts it.
    int run_program(const char* cmd_line, HINSTANCE module = vesprin_module())
    {
        std::string line = cmd_line;
        return WinMain(module, nullptr, line.data(), SW_SHOWNORMAL);
    }

    // An application with its main window made and shown, not yet running.
    void make_app(const char* cmd_line, HINSTANCE module = vesprin_module())
    {
        cmd = cmd_line;
        app = std::make_unique<TStarSphereApp>(star_sphere_name, module, nullptr, cmd.data(),
                                               SW_SHOWNORMAL);
        app->InitInstance();
    }

    HWND saver_hwnd() const { return app->SaverWindow ? app->SaverWindow->HWindow : nullptr; }

    TStarSphereWindow& sphere() { return *static_cast<TStarSphereWindow*>(app->SaverWindow); }

    // Takes every queued message and says whether one was WM_CLOSE for hwnd.
    static bool drain_close_for(HWND hwnd)
    {
        bool close = false;
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message == WM_CLOSE && msg.hwnd == hwnd)
                close = true;
        return close;
    }

    static bool screen_all(std::uint8_t level)
    {
        for (int y = 0; y < win_screen_height(); ++y)
            for (int x = 0; x < win_screen_width(); ++x)
                if (win_screen_pixel(x, y) != level)
                    return false;
        return true;
    }

    std::string cmd;
    std::unique_ptr<TStarSphereApp> app;
    std::vector<host_frame> frames;
};
