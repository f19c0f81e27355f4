// The emulated display on an SDL window's own surface: scaled to fit (whole
// multiples when they fit), centred, shown 4:3, black around it. Only what
// changed is converted, scaled and sent to the screen, so a few changed
// pixels cost little and an unchanged picture nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/host/host.h"

// The emulated monitor is 4:3 whatever the mode's pixel grid (640x350,
// 640x200 and 720x348 have tall pixels).
inline int display_height(int w, int h) { return h > w * 3 / 4 ? h : w * 3 / 4; }

class window_picture {
public:
    // Until the first frame the picture is black, `width` x `height`.
    window_picture(SDL_Window* window, int width, int height);
    // Takes the changed parts of `frame` and puts them on the screen.
    void show(const host_frame& frame);
    // Draws all of it again: the window was resized or uncovered.
    void redraw();
    // The part of the surface the window really shows, from its top left
    // (the window's real size); 0 x 0, the default, is the whole surface.
    // Takes effect at the next show or redraw.
    void set_shown_area(int width, int height);
    // Where the picture sits on the window's surface, and the surface's size
    // (the window's size in pixels).
    const SDL_Rect& placement() const { return placement_; }
    void surface_size(int& w, int& h) const;

private:
    bool fit();
    void map_palette();
    void draw(const host_rect& area);

    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    SDL_Rect placement_{0, 0, 0, 0};
    int area_w_ = 0, area_h_ = 0;
    // The picture as last shown: palette indices and the palette.
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint32_t palette_[256] = {};
    std::uint32_t mapped_[256] = {};  // the palette in the surface's format
    // Nearest-pixel scaling, sampled at pixel centres: the picture column of
    // each placement column, and the first placement column and row of each
    // picture column and row (one past the end too).
    std::vector<int> source_x_, first_x_, first_y_;
    std::vector<std::uint32_t> row_;  // one scaled row before conversion
    std::vector<SDL_Rect> updates_;
};
