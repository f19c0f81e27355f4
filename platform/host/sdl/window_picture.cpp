// The emulated display on the window surface: nearest-pixel scaling from
// tables, changed rectangles only.
#include "platform/host/sdl/window_picture.h"

#include <algorithm>
#include <cstring>

namespace {

// First placement pixel whose centre samples each source pixel, with
// placement pixel p sampling source floor((2p + 1) * source / (2 * placed)).
std::vector<int> first_samples(int source, int placed)
{
    // The extra last entry keeps the value `placed`, so entry s + 1 ends the range of entry s even
    // for the last source pixel.
    std::vector<int> first(static_cast<std::size_t>(source) + 1, placed);
    // Going down leaves the lowest p in each entry. With source 2 and placed 5, pixels 0 and 1
    // sample source 0 and pixels 2 to 4 sample source 1, which gives {0, 2, 5}.
    for (int p = placed - 1; p >= 0; --p) {
        const auto s = static_cast<int>((2LL * p + 1) * source / (2LL * placed));
        first[static_cast<std::size_t>(s)] = p;
    }
    // Source pixels no placement pixel samples (a shrunk picture) start
    // where the next one does.
    for (int s = source - 1; s >= 0; --s)
        first[static_cast<std::size_t>(s)] =
            std::min(first[static_cast<std::size_t>(s)], first[static_cast<std::size_t>(s) + 1]);
    return first;
}

// True when a surface pixel has the layout of the 0xAARRGGBB words in row_, so draw can copy rows
// without conversion. The alpha mask is not compared.
bool direct_format(const SDL_PixelFormat* f)
{
    return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u &&
           f->Bmask == 0xFFu;
}

}  // namespace

window_picture::window_picture(SDL_Window* window, int width, int height)
    : window_(window), width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0)
{
    map_palette();
}

// Finds the surface and the picture's place on it, and rebuilds the scaling tables if either
// changed. True means the last drawing still stands and changed parts can go over it; false means
// all of it must be drawn again.
bool window_picture::fit()
{
    // SDL owns this surface and replaces it when the window is resized, so the pointer is fetched
    // again before each drawing.
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || width_ <= 0 || height_ <= 0) {
        // surface_ is kept even for an empty picture, so redraw can still paint the window black.
        surface_ = s;
        placement_ = {0, 0, 0, 0};
        return false;
    }
    const int shown_height = display_height(width_, height_);
    const int aw = area_w_ > 0 ? std::min(area_w_, s->w) : s->w;
    const int ah = area_h_ > 0 ? std::min(area_h_, s->h) : s->h;
    // Largest whole multiple that fits both ways. A 320x200 picture is shown 240 high; in 1000x800
    // both quotients are 3, so it becomes 960x720 at (20, 40).
    const int k = std::min(aw / width_, ah / shown_height);
    SDL_Rect p;
    if (k >= 1) {
        p = {(aw - width_ * k) / 2, (ah - shown_height * k) / 2, width_ * k, shown_height * k};
    } else {  // a window smaller than the picture: shrink to fit
        const double f =
            std::min(static_cast<double>(aw) / width_, static_cast<double>(ah) / shown_height);
        // At least one pixel each way, since the tables divide by the placed size. A 640x480
        // picture in 500x400 has f = 0.78125 and becomes 500x375 at (0, 12).
        const int w = std::max(1, static_cast<int>(width_ * f)),
                  h = std::max(1, static_cast<int>(shown_height * f));
        p = {(aw - w) / 2, (ah - h) / 2, w, h};
    }
    // The table sizes are compared too, because a new picture shape can land on the same
    // placement: 640x350 and 640x480 are both shown as 640x480.
    const bool same = s == surface_ && p.x == placement_.x && p.y == placement_.y &&
                      p.w == placement_.w && p.h == placement_.h &&
                      first_x_.size() == static_cast<std::size_t>(width_) + 1 &&
                      first_y_.size() == static_cast<std::size_t>(height_) + 1;
    surface_ = s;
    placement_ = p;
    if (!same) {
        source_x_.resize(static_cast<std::size_t>(p.w));
        // The same rounding as in first_samples, so the columns from first_x_[x] up to first_x_[x
        // + 1] are those that sample x.
        for (int c = 0; c < p.w; ++c)
            source_x_[static_cast<std::size_t>(c)] =
                static_cast<int>((2LL * c + 1) * width_ / (2LL * p.w));
        first_x_ = first_samples(width_, p.w);
        first_y_ = first_samples(height_, p.h);
        row_.resize(static_cast<std::size_t>(p.w));
    }
    return same;
}

void window_picture::set_shown_area(int width, int height)
{
    // Negative sizes become 0, which fit takes as the whole surface.
    area_w_ = std::max(0, width);
    area_h_ = std::max(0, height);
}

void window_picture::surface_size(int& w, int& h) const
{
    if (surface_) {
        w = surface_->w;
        h = surface_->h;
    } else {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
}

void window_picture::map_palette()
{
    // The top byte of a palette entry is dropped and alpha set to FFh, making the ARGB8888 words
    // that draw hands on.
    for (int i = 0; i < 256; ++i)
        mapped_[i] = 0xFF000000u | (palette_[i] & 0xFFFFFFu);
}

// Scales one rectangle of picture pixels onto the surface and adds the place it covered to
// updates_. The caller runs fit first, holds the surface lock where one is needed, and sends the
// result to the window.
void window_picture::draw(const host_rect& area)
{
    const int x0 = std::max(0, area.x), x1 = std::min(width_, area.x + area.width);
    const int y0 = std::max(0, area.y), y1 = std::min(height_, area.y + area.height);
    if (x0 >= x1 || y0 >= y1 || !surface_)
        return;
    const int c0 = first_x_[static_cast<std::size_t>(x0)],
              c1 = first_x_[static_cast<std::size_t>(x1)];
    const int d0 = first_y_[static_cast<std::size_t>(y0)],
              d1 = first_y_[static_cast<std::size_t>(y1)];
    // In a shrunk picture a small change can fall between the samples. With 4 columns placed on 2,
    // first_x_ is {0, 0, 1, 1, 2}, so column 0 covers nothing.
    if (c0 >= c1 || d0 >= d1)
        return;
    const bool direct = direct_format(surface_->format);
    const int bytes = surface_->format->BytesPerPixel;
    // Each picture row is scaled across once into row_, then copied to every placement row that
    // samples it, which may be none.
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* source = pixels_.data() + static_cast<std::size_t>(y) * width_;
        for (int c = c0; c < c1; ++c)
            row_[static_cast<std::size_t>(c)] =
                mapped_[source[source_x_[static_cast<std::size_t>(c)]]];
        for (int d = first_y_[static_cast<std::size_t>(y)];
             d < first_y_[static_cast<std::size_t>(y) + 1]; ++d) {
            // Counted in bytes, since the surface's pitch can be larger than its visible row.
            auto* out = static_cast<std::uint8_t*>(surface_->pixels) +
                        static_cast<std::ptrdiff_t>(placement_.y + d) * surface_->pitch +
                        static_cast<std::ptrdiff_t>(placement_.x + c0) * bytes;
            if (direct)
                std::memcpy(out, row_.data() + c0, static_cast<std::size_t>(c1 - c0) * 4);
            else
                SDL_ConvertPixels(c1 - c0, 1, SDL_PIXELFORMAT_ARGB8888, row_.data() + c0,
                                  (c1 - c0) * 4, surface_->format->format, out, surface_->pitch);
        }
    }
    updates_.push_back({placement_.x + c0, placement_.y + d0, c1 - c0, d1 - d0});
}

void window_picture::redraw()
{
    // The answer does not matter here, as everything is drawn again anyway.
    fit();
    if (!surface_)
        return;
    updates_.clear();
    if (SDL_MUSTLOCK(surface_))
        SDL_LockSurface(surface_);
    // Clears the border as well, where an earlier placement may have left pixels.
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    if (width_ > 0)
        draw({0, 0, width_, height_});
    if (SDL_MUSTLOCK(surface_))
        SDL_UnlockSurface(surface_);
    SDL_UpdateWindowSurface(window_);
}

void window_picture::show(const host_frame& frame)
{
    const bool reshaped = frame.width != width_ || frame.height != height_;
    // A new palette can recolour pixels that are in no changed rectangle, so it forces a full
    // redraw.
    const bool recoloured = std::memcmp(palette_, frame.palette, sizeof palette_) != 0;
    width_ = frame.width;
    height_ = frame.height;
    if (recoloured) {
        std::memcpy(palette_, frame.palette, sizeof palette_);
        map_palette();
    }
    if (reshaped || recoloured || frame.all_changed) {
        // The whole copy also gives pixels_ its new size after a change of shape; the row copies
        // below rely on that size.
        pixels_ = frame.pixels;
        redraw();
        return;
    }
    // The stored picture is brought up to date before fit, so the redraw path below already draws
    // the new pixels.
    for (const host_rect& r : frame.changed) {
        const int x0 = std::max(0, r.x), x1 = std::min(width_, r.x + r.width);
        for (int y = std::max(0, r.y); y < std::min(height_, r.y + r.height) && x0 < x1; ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * width_ + x0;
            std::memcpy(pixels_.data() + at, frame.pixels.data() + at,
                        static_cast<std::size_t>(x1 - x0));
        }
    }
    if (!fit()) {  // the window changed under the picture
        redraw();
        return;
    }
    updates_.clear();
    if (SDL_MUSTLOCK(surface_))
        SDL_LockSurface(surface_);
    for (const host_rect& r : frame.changed)
        draw(r);
    if (SDL_MUSTLOCK(surface_))
        SDL_UnlockSurface(surface_);
    if (!updates_.empty())
        SDL_UpdateWindowSurfaceRects(window_, updates_.data(), static_cast<int>(updates_.size()));
}
