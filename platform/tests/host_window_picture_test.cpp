// The picture on a window surface (SDL's dummy video driver): redrawing only
// the changed rectangles must leave the window exactly as drawing the new
// picture whole would, at every scale and shape of window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/host/sdl/window_picture.h"

namespace {

struct window {
    SDL_Window* handle;
    window_picture picture;
    explicit window(int w, int h)
        : handle(SDL_CreateWindow("t", 0, 0, w, h, SDL_WINDOW_HIDDEN)), picture(handle, 640, 480)
    {
    }
    ~window() { SDL_DestroyWindow(handle); }
    std::vector<std::uint8_t> shown() const
    {
        const SDL_Surface* s = SDL_GetWindowSurface(handle);
        const auto* p = static_cast<const std::uint8_t*>(s->pixels);
        return {p, p + static_cast<std::size_t>(s->h) * s->pitch};
    }
};

class WindowPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

host_frame random_frame(int w, int h, std::mt19937& rng)
{
    host_frame f;
    f.width = w;
    f.height = h;
    f.pixels.resize(static_cast<std::size_t>(w) * h);
    for (auto& p : f.pixels)
        p = static_cast<std::uint8_t>(rng() % 16);
    for (int i = 0; i < 256; ++i)
        f.palette[i] = static_cast<std::uint32_t>(i * 0x10305u) & 0xFFFFFFu;
    return f;
}

TEST_F(WindowPicture, ChangedRectanglesGiveTheWholePicture)
{
    struct shape {
        int frame_w, frame_h, window_w, window_h;
    };
    // 1:1; tall pixels shown 4:3 at twice the size; a window too small;
    // a picture centred with black round it.
    for (const shape s : {shape{640, 480, 640, 480}, shape{640, 350, 1280, 960},
                          shape{640, 480, 500, 400}, shape{320, 200, 1000, 700}}) {
        SCOPED_TRACE(testing::Message()
                     << s.frame_w << "x" << s.frame_h << " in " << s.window_w << "x" << s.window_h);
        std::mt19937 rng(7);
        window partial(s.window_w, s.window_h), whole(s.window_w, s.window_h);
        host_frame f = random_frame(s.frame_w, s.frame_h, rng);
        partial.picture.show(f);
        for (int step = 0; step < 3; ++step) {
            f.all_changed = false;
            f.changed.clear();
            for (int r = 0; r < 20; ++r) {
                host_rect c{static_cast<int>(rng() % s.frame_w),
                            static_cast<int>(rng() % s.frame_h), 1 + static_cast<int>(rng() % 40),
                            1 + static_cast<int>(rng() % 9)};
                for (int y = c.y; y < std::min(s.frame_h, c.y + c.height); ++y)
                    for (int x = c.x; x < std::min(s.frame_w, c.x + c.width); ++x)
                        f.pixels[static_cast<std::size_t>(y) * s.frame_w + x] =
                            static_cast<std::uint8_t>(rng() % 16);
                f.changed.push_back(c);  // some reach past the edges
            }
            partial.picture.show(f);
        }
        f.all_changed = true;
        whole.picture.show(f);
        EXPECT_TRUE(partial.shown() == whole.shown());
    }
}

TEST_F(WindowPicture, UnchangedPixelsOutsideTheRectanglesAreNotRedrawn)
{
    std::mt19937 rng(3);
    window w(640, 480);
    host_frame f = random_frame(640, 480, rng);
    w.picture.show(f);
    const auto before = w.shown();
    // Pixels changed but not reported: the window keeps the old ones.
    f.pixels[0] ^= 1;
    f.pixels[100 * 640 + 5] ^= 1;
    f.all_changed = false;
    f.changed = {host_rect{5, 100, 1, 1}};
    w.picture.show(f);
    const auto after = w.shown();
    const SDL_Surface* s = SDL_GetWindowSurface(w.handle);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
        differing += after[i] != before[i];
    EXPECT_GE(differing, 1u);
    EXPECT_LE(differing, static_cast<std::size_t>(s->format->BytesPerPixel));
    EXPECT_EQ(std::memcmp(after.data(), before.data(), 4), 0);
    // A new palette redraws everything.
    f.palette[f.pixels[0]] ^= 0x010101u;
    w.picture.show(f);
    EXPECT_NE(std::memcmp(w.shown().data(), before.data(), 4), 0);
}

// Asked for a full screen nobody granted, the surface is the screen's size
// while the window shows only its own top-left part: the picture belongs in
// the middle of that part, and follows it when the window changes (never
// past the surface).
TEST_F(WindowPicture, LaidOutForTheWindowsRealSize)
{
    window w(1024, 768);
    host_frame f;
    f.width = 640;
    f.height = 480;
    f.pixels.assign(640 * 480, 1);
    f.palette[1] = 0xFFFFFF;
    const SDL_Surface* s = SDL_GetWindowSurface(w.handle);
    auto lit = [&](int x, int y) {
        const auto* row =
            static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        return (SDL_MapRGB(s->format, 0, 0, 0) !=
                *reinterpret_cast<const Uint32*>(row + x * s->format->BytesPerPixel));
    };
    struct area {
        int w, h;
        SDL_Rect picture;  // worked out by hand: centred, whole scales, else shrunk
    };
    for (const area a : {area{640, 480, {0, 0, 640, 480}}, area{800, 600, {80, 60, 640, 480}},
                         area{1024, 768, {192, 144, 640, 480}}, area{320, 400, {0, 80, 320, 240}},
                         area{1300, 960, {192, 144, 640, 480}}}) {
        SCOPED_TRACE(testing::Message() << a.w << "x" << a.h);
        w.picture.set_shown_area(a.w, a.h);
        w.picture.redraw();
        w.picture.show(f);
        const SDL_Rect& p = w.picture.placement();
        EXPECT_EQ(p.x, a.picture.x);
        EXPECT_EQ(p.y, a.picture.y);
        EXPECT_EQ(p.w, a.picture.w);
        EXPECT_EQ(p.h, a.picture.h);
        EXPECT_TRUE(lit(p.x, p.y));
        EXPECT_TRUE(lit(p.x + p.w - 1, p.y + p.h - 1));
        if (p.x + p.w < s->w) {
            EXPECT_FALSE(lit(p.x + p.w, p.y));
        }
        if (p.y + p.h < s->h) {
            EXPECT_FALSE(lit(p.x, p.y + p.h));
        }
    }
}

}  // namespace
