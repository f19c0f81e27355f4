// PNG files of frames: 8-bit palette pictures, the palette kept.
#include "platform/host/host.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/file_output.h"

namespace {

// libpng calls this for each piece of output; the io pointer is the vector that encode_png
// registered with png_set_write_fn.
void append_png_bytes(png_structp png, png_bytep data, png_size_t size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Does nothing, since the bytes are already in memory, but it has to be passed: given a null flush
// function, libpng falls back on its own, which takes the io pointer for a FILE.
void no_png_flush(png_structp) {}

// The frame as the bytes of a PNG file.
bool encode_png(const host_frame& frame, std::vector<std::uint8_t>& out)
{
    // No error handlers are given, so libpng's default applies: it reports the error and jumps to
    // the setjmp point below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    png_color colours[256];
    for (int i = 0; i < 256; ++i) {
        // The casts keep the low byte of each shift, so 0x123456 splits into 0x12, 0x34 and 0x56.
        colours[i].red = static_cast<png_byte>(frame.palette[i] >> 16);
        colours[i].green = static_cast<png_byte>(frame.palette[i] >> 8);
        colours[i].blue = static_cast<png_byte>(frame.palette[i]);
    }
    // Must be set before the calls below, as an error in them jumps back here. Both libpng
    // structures are freed; `out` may hold part of a file, which the false result tells the caller
    // to ignore.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append_png_bytes, no_png_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width),
                 static_cast<png_uint_32>(frame.height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    // Rows lie end to end without padding, so at width 320 row 2 starts at byte 640. The loop
    // relies on host_write_png having checked that `pixels` holds width * height bytes.
    for (int y = 0; y < frame.height; ++y)
        png_write_row(png, frame.pixels.data() +
                               static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Something that is not a regular file (a pipe, a device) is written in
// place, without waiting on it, and left as it is when that fails.
bool write_in_place(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    std::string& error)
{
    // There is no O_CREAT or O_TRUNC, as the target already exists and is not a regular file. With
    // O_NONBLOCK, opening a pipe that has no reader fails at once with ENXIO instead of hanging,
    // and a full pipe gives EAGAIN; the message below words both cases.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    bool ok = fd >= 0 && host_write_output(fd, bytes.data(), bytes.size());
    // Kept before close, which may overwrite errno.
    const int saved = errno;
    if (fd >= 0 && ::close(fd) != 0 && ok)
        ok = false;
    if (!ok)
        error = "cannot write " + path + ": " +
                (saved == ENXIO    ? std::string("nothing reads it")
                 : saved == EAGAIN ? std::string("it takes no more")
                                   : std::string(std::strerror(saved)));
    return ok;
}

}  // namespace

// A regular file (or a new one) is replaced whole, as the slots are, so a
// failure leaves what stood there before.
bool host_write_png(const host_frame& frame, const std::string& path, std::string& error)
{
    // The signs are tested first, so a negative size is not converted to a huge unsigned one. A
    // 320x200 frame must have exactly 64000 pixels; a default host_frame fails here with 0x0.
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.pixels.size() !=
            static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height)) {
        error = "frame has no picture (" + std::to_string(frame.width) + "x" +
                std::to_string(frame.height) + ")";
        return false;
    }
    // The picture is encoded in memory before the path is touched, so a libpng failure cannot
    // damage an existing file.
    std::vector<std::uint8_t> bytes;
    if (!encode_png(frame, bytes)) {
        error = "libpng failed writing " + path;
        return false;
    }
    // Both are zeroed because st.st_mode is read again below even when stat failed, and a zero
    // mode does not count as a regular file.
    struct stat st {
    }, link{};
    // stat follows links, so a link to a pipe or device is written in place too.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return write_in_place(path, bytes, error);
    // A link the user made stays: the file it names is replaced.
    std::string target = path;
    // lstat looks at the link itself, while `st` describes what it leads to. A link that leads
    // nowhere fails the last test, and `target` stays the path as given.
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && S_ISREG(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    return host_replace_file(
        target, [&bytes](int fd) { return host_write_output(fd, bytes.data(), bytes.size()); },
        error);
}

// Reads back the kind of picture host_write_png makes and refuses other PNG types instead of
// converting them.
bool host_read_png(const std::string& path, host_frame& frame, std::string& error)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::fclose(f);
        error = "out of memory reading " + path;
        return false;
    }
    // Decoding fills this local, and `frame` is assigned only at the end, so a failure leaves the
    // caller's picture as it was.
    host_frame out;
    // Errors raised by the libpng calls below land here, among them a wrong signature and data
    // that ends too early.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        error = path + " is not a readable PNG";
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // The row loop depends on this: 8-bit palette pixels take one byte each, so a row is w bytes,
    // and without interlacing a single pass gives the finished rows. The size limit is checked
    // before memory is taken and caps the pixels at 8192 * 8192, or 64 MiB.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
        png_get_bit_depth(png, info) != 8 ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || w == 0 || h == 0 || w > 8192 ||
        h > 8192) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        error = path + " is not an 8-bit palette picture";
        return false;
    }
    png_colorp colours = nullptr;
    int count = 0;
    // `colours` points into memory that libpng owns, so the entries are copied before the read
    // structure is destroyed. A file may have fewer than 256; the remaining palette entries stay
    // 0, which is black.
    png_get_PLTE(png, info, &colours, &count);
    for (int i = 0; i < count && i < 256; ++i)
        out.palette[i] = (std::uint32_t{colours[i].red} << 16) |
                         (std::uint32_t{colours[i].green} << 8) | colours[i].blue;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.pixels.resize(static_cast<std::size_t>(w) * h);
    for (png_uint_32 y = 0; y < h; ++y)
        png_read_row(png, out.pixels.data() + static_cast<std::size_t>(y) * w, nullptr);
    // Reads through to the end of the file's chunks, so an error found after the last row still
    // counts as a failure, before `frame` is replaced.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    // The change marks are host_frame's defaults: all_changed is true and `changed` is empty.
    frame = std::move(out);
    return true;
}
