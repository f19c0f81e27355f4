// Catalogue files for the page tests: unbuffered streams whose reads are
// recorded, so a test sees which file was read at which offset. Record i of
// page p holds the marker (p, i, -1 - p), or with pixel_records a point that
// the grid projector of the star tests sets at its own pixel (pixel_of).
#pragma once

#include "planetarium/stars/star_pages.h"
#include "planetarium/state/state.h"

#include <cstdio>
#include <vector>

// Page records mapped one to one onto bitmap pixels: star k = 1000 p + i of
// the pages at column 16 + k mod 800, row k / 800.
struct pixel {
    int x, y;
};
inline pixel pixel_of(int page, int record)
{
    const int k = 1000 * page + record;
    return {16 + k % 800, k / 800};
}
// The point that lands there through a matrix whose depth row is
// (32767, 0, 0) and screen rows (0, 16384, 0) and (0, 0, 16384), centre
// (416, 312): depth 16201, scale 16384, offsets y / 32 and z / 32.
inline star_point pixel_record(int page, int record)
{
    const pixel p = pixel_of(page, record);
    return {32403, static_cast<std::int16_t>(32 * (p.x - 416)),
            static_cast<std::int16_t>(32 * (p.y - 312))};
}

struct counted_file {
    int first_page = 0;
    int pages = 0;
    long position = 0;
    bool seeked = false;
    bool pixel_records = false;
    std::vector<long> reads;  // offset of every read that follows a seek
    std::FILE* stream = nullptr;

    counted_file(int first, int count) : first_page(first), pages(count)
    {
        cookie_io_functions_t io{};
        io.read = [](void* c, char* buf, size_t size) -> ssize_t {
            auto* self = static_cast<counted_file*>(c);
            if (self->seeked)
                self->reads.push_back(self->position);
            self->seeked = false;
            const long end = 6000L * self->pages;
            size_t n = 0;
            for (; n < size && self->position < end; ++n, ++self->position)
                buf[n] = static_cast<char>(self->byte_at(self->position));
            return static_cast<ssize_t>(n);
        };
        io.seek = [](void* c, off64_t* offset, int whence) -> int {
            auto* self = static_cast<counted_file*>(c);
            if (whence == SEEK_SET)
                self->position = static_cast<long>(*offset);
            else if (whence == SEEK_CUR)
                self->position += static_cast<long>(*offset);
            else
                self->position = 6000L * self->pages + static_cast<long>(*offset);
            *offset = self->position;
            self->seeked = true;
            return 0;
        };
        stream = fopencookie(this, "rb", io);
        std::setvbuf(stream, nullptr, _IONBF, 0);
    }
    counted_file(const counted_file&) = delete;
    ~counted_file() { close(); }
    void close()
    {
        if (stream)
            std::fclose(stream);
        stream = nullptr;
    }

    std::uint8_t byte_at(long offset) const
    {
        const int page = first_page + static_cast<int>(offset / 6000);
        const int record = static_cast<int>(offset % 6000) / 6;
        const int word = static_cast<int>(offset % 6);
        const star_point r = pixel_records ? pixel_record(page, record)
                                           : star_point{static_cast<std::int16_t>(page),
                                                        static_cast<std::int16_t>(record),
                                                        static_cast<std::int16_t>(-1 - page)};
        const int values[3] = {r.x, r.y, r.z};
        const auto v = static_cast<std::uint16_t>(values[word / 2]);
        return static_cast<std::uint8_t>(word % 2 ? v >> 8 : v & 0xFF);
    }
};

// The three files with every page a level 80 view needs, open in prog;
// no page cached.
struct paged_catalogue {
    counted_file dat{0, 26}, dt1{26, 110}, dt2{136, 119};

    explicit paged_catalogue(bool pixels = false)
    {
        dat.pixel_records = dt1.pixel_records = dt2.pixel_records = pixels;
        reset_state();
        prog.data_file = dat.stream;
        prog.dt1_file = dt1.stream;
        prog.dt2_file = dt2.stream;
    }
    ~paged_catalogue() { close(); }
    void close()
    {
        prog.data_file = prog.dt1_file = prog.dt2_file = nullptr;
        dat.close();
        dt1.close();
        dt2.close();
    }
    void reset_counts()
    {
        dat.reads.clear();
        dt1.reads.clear();
        dt2.reads.clear();
    }
    int total_reads() const
    {
        return static_cast<int>(dat.reads.size() + dt1.reads.size() + dt2.reads.size());
    }
};

inline std::vector<std::uint8_t> page_bytes(int page, bool pixels = false)
{
    counted_file f(page, 1);
    f.pixel_records = pixels;
    std::vector<std::uint8_t> out(6000);
    for (long i = 0; i < 6000; ++i)
        out[static_cast<std::size_t>(i)] = f.byte_at(i);
    return out;
}

inline bool page_holds(int page)
{
    for (int i = 0; i < STARS_PER_PAGE; ++i)
        if (star_page.buffer[i].x != page || star_page.buffer[i].y != i ||
            star_page.buffer[i].z != -1 - page)
            return false;
    return true;
}
