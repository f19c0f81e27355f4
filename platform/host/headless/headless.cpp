// Headless back end: scripted input on a virtual clock. Waiting costs no
// wall time; the clock only moves when the program idles, delays or paces.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/host/backend.h"
#include "platform/host/headless/script.h"

namespace {

// With the script done, the program gets this long before the host closes it.
constexpr std::uint64_t end_of_run_ms = 10 * 60 * 1000;

// The whole file; false with errno set when it cannot be opened or read (a
// folder opens but does not read).
bool read_script(const std::string& path, std::string& text)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    const int saved = errno;
    std::fclose(f);
    errno = saved;
    return !failed;
}

class headless_backend final : public host_backend {
public:
    bool start(const host_options& options, std::string& error) override
    {
        if (options.script.empty())
            return true;
        std::string text;
        if (!read_script(options.script, text)) {
            error = "PCHOST_SCRIPT: cannot read " + options.script + ": " + std::strerror(errno);
            return false;
        }
        std::string why;
        if (!script_parse(text, events_, why)) {
            error = "PCHOST_SCRIPT: " + options.script + " " + why;
            return false;
        }
        return true;
    }

    void poll(std::vector<host_event>& out) override
    {
        while (next_ < events_.size() && events_[next_].at_ms <= now_) {
            const auto& se = events_[next_++];
            if (!se.screenshot.empty()) {
                std::string error;
                if (!host_capture(se.screenshot, true, error))
                    std::fprintf(stderr, "PCHOST_SCRIPT line %d: %s\n", se.line, error.c_str());
                continue;
            }
            deliver(se.event, out);
        }
        if (next_ == events_.size() && now_ >= end_of_run_ms && !closed_) {
            closed_ = true;
            out.push_back(host_event{host_event_kind::close});
        }
    }

    std::uint64_t now_ms() override { return now_; }

    void wait_until(std::uint64_t until_ms) override
    {
        // Stop at the next scripted event so it is handled at its time.
        std::uint64_t to = until_ms;
        if (next_ < events_.size() && events_[next_].at_ms > now_ && events_[next_].at_ms < to)
            to = events_[next_].at_ms;
        if (to > now_)
            now_ = to;
    }

    std::uint8_t modifiers() override { return mods_; }

    void warp_mouse(int x, int y) override
    {
        mouse_x_ = x;
        mouse_y_ = y;
    }

private:
    void deliver(host_event e, std::vector<host_event>& out)
    {
        switch (e.kind) {
            case host_event_kind::mouse_move:
                e.absolute = true;
                e.dx = e.x - mouse_x_;
                e.dy = e.y - mouse_y_;
                mouse_x_ = e.x;
                mouse_y_ = e.y;
                break;
            case host_event_kind::mouse_button:
                e.x = mouse_x_;
                e.y = mouse_y_;
                break;
            default:
                break;
        }
        // A scripted key with modifiers holds them just for that key.
        const bool held =
            (e.kind == host_event_kind::key || e.kind == host_event_kind::text) && e.mods;
        if (held) {
            mods_ = e.mods;
            host_event m{host_event_kind::modifiers};
            m.mods = mods_;
            out.push_back(m);
        }
        out.push_back(e);
        if (held) {
            mods_ = 0;
            out.push_back(host_event{host_event_kind::modifiers});
        }
    }

    std::vector<script_event> events_;
    std::size_t next_ = 0;
    std::uint64_t now_ = 0;
    bool closed_ = false;
    std::uint8_t mods_ = 0;
    int mouse_x_ = 0, mouse_y_ = 0;
};

}  // namespace

std::unique_ptr<host_backend> make_headless_backend()
{
    return std::make_unique<headless_backend>();
}
