// What a back end provides to the common host code (host.cpp), which owns
// the options, the pacing and the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/host.h"

class host_backend {
public:
    virtual ~host_backend() = default;
    virtual bool start(const host_options& options, std::string& error) = 0;
    virtual void stop() {}
    // Appends the input waiting now.
    virtual void poll(std::vector<host_event>& out) = 0;
    virtual std::uint64_t now_ms() = 0;
    // Lets time pass towards `until_ms`; may return early (input arrived,
    // a scripted event is due) so the caller polls again.
    virtual void wait_until(std::uint64_t until_ms) = 0;
    virtual void show(const host_frame&) {}
    virtual std::uint8_t modifiers() = 0;
    // The size in pixels the window really has; false without a window.
    virtual bool window_size(int&, int&) { return false; }
    // The emulated pointer was put at frame pixel (x, y): later motion counts
    // from there.
    virtual void warp_mouse(int, int) {}
    virtual void take_mouse() {}
    virtual void tone(int) {}
    virtual void silence() {}
};

std::unique_ptr<host_backend> make_headless_backend();
std::unique_ptr<host_backend> make_sdl_backend();

// Writes the picture to `path`: scanned out now when `fresh`, else the last
// one presented.
bool host_capture(const std::string& path, bool fresh, std::string& error);
