// GIF: header, colour tables, extension blocks skipped, the first image's
// LZW data (with interlacing). Every read is checked against the data.
#include "platform/gfxkit/gif_decoder.h"

#include <algorithm>
#include <cctype>

namespace {

int le16(const std::uint8_t* p) { return p[0] | p[1] << 8; }

// Copies a colour table of `entries`, as far as the data reaches.
std::size_t read_table(const std::uint8_t* data, std::size_t size, std::size_t at, int entries,
                       gif_image& out)
{
    const std::size_t bytes = 3u * static_cast<std::size_t>(entries);
    const std::size_t have = at < size ? std::min(bytes, size - at) : 0;
    out.palette.fill(0);
    std::copy_n(data + at, have, out.palette.begin());
    out.colours = entries;
    return at + bytes;
}

class lzw_reader {
public:
    lzw_reader(const std::uint8_t* data, std::size_t size, std::size_t at)
        : data_(data), size_(size), at_(at)
    {
    }

    // The next code of `bits` bits, or -1 at the end of the data.
    int next(int bits)
    {
        while (count_ < bits) {
            if (left_ == 0) {
                if (at_ >= size_)
                    return -1;
                left_ = data_[at_++];
                if (left_ == 0) {
                    at_ = size_;
                    return -1;
                }  // block terminator
            }
            if (at_ >= size_)
                return -1;
            acc_ |= static_cast<std::uint32_t>(data_[at_++]) << count_;
            count_ += 8;
            --left_;
        }
        const int code = static_cast<int>(acc_ & ((1u << bits) - 1));
        acc_ >>= bits;
        count_ -= bits;
        return code;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_, at_;
    std::uint32_t acc_ = 0;
    int count_ = 0;
    int left_ = 0;  // bytes left in the current sub-block
};

// Decodes into `out` (pre-sized, zeroed) in file order; stops at the end
// code, at damaged data or when the image is full.
void decode_lzw(lzw_reader& in, int min_size, std::vector<std::uint8_t>& out)
{
    const int clear = 1 << min_size, end = clear + 1;
    std::vector<std::uint16_t> prefix(4096);
    std::vector<std::uint8_t> suffix(4096), stack(4097);
    int bits = min_size + 1, next = end + 1, previous = -1;
    std::uint8_t first = 0;
    std::size_t written = 0;
    for (int i = 0; i < clear; ++i)
        suffix[i] = static_cast<std::uint8_t>(i);
    while (written < out.size()) {
        const int code = in.next(bits);
        if (code < 0 || code == end)
            return;
        if (code == clear) {
            bits = min_size + 1;
            next = end + 1;
            previous = -1;
            continue;
        }
        if (previous < 0) {
            if (code >= clear)
                return;  // must start with a root
            out[written++] = first = suffix[code];
            previous = code;
            continue;
        }
        int sp = 0, cur = code;
        if (code > next || (code == next && next >= 4096))
            return;
        if (code == next) {  // the code being defined: previous + its first
            stack[sp++] = first;
            cur = previous;
        }
        while (cur >= clear) {
            stack[sp++] = suffix[cur];
            cur = prefix[cur];
        }
        stack[sp++] = suffix[cur];
        first = suffix[cur];
        while (sp > 0 && written < out.size())
            out[written++] = stack[--sp];
        if (next < 4096) {
            prefix[next] = static_cast<std::uint16_t>(previous);
            suffix[next] = first;
            ++next;
            if (next == (1 << bits) && bits < 12)
                ++bits;
        }
        previous = code;
    }
}

}  // namespace

bool gif_decode(const std::uint8_t* data, std::size_t size, gif_image& out)
{
    out = gif_image{};
    if (!data || size < 13)
        return false;
    for (int i = 0; i < 3; ++i)
        if (std::toupper(data[i]) != "GIF"[i])
            return false;
    std::size_t at = 13;
    if (data[10] & 0x80)
        at = read_table(data, size, at, 2 << (data[10] & 7), out);
    while (at < size) {
        const std::uint8_t kind = data[at++];
        if (kind == 0x21) {  // extension: label, sub-blocks
            ++at;
            while (at < size && data[at] != 0)
                at += 1u + data[at];
            ++at;
            continue;
        }
        if (kind != 0x2C || at + 9 > size)
            return false;
        out.width = le16(data + at + 4);
        out.height = le16(data + at + 6);
        const std::uint8_t packed = data[at + 8];
        at += 9;
        if (out.width < 1 || out.height < 1 || out.width > gif_max_side ||
            out.height > gif_max_side)
            return false;
        if (packed & 0x80)
            at = read_table(data, size, at, 2 << (packed & 7), out);
        std::vector<std::uint8_t> stream(static_cast<std::size_t>(out.width) * out.height, 0);
        if (at < size) {
            const int min_size = data[at++];
            if (min_size >= 1 && min_size <= 11) {
                lzw_reader reader(data, size, at);
                decode_lzw(reader, min_size < 2 ? 2 : min_size, stream);
            }
        }
        if (!(packed & 0x40)) {
            out.pixels = std::move(stream);
            return true;
        }
        // Interlaced rows come in four passes: every 8th from 0, every 8th
        // from 4, every 4th from 2, every 2nd from 1.
        out.pixels.assign(stream.size(), 0);
        static constexpr int starts[4] = {0, 4, 2, 1}, steps[4] = {8, 8, 4, 2};
        std::size_t row = 0;
        const std::size_t w = static_cast<std::size_t>(out.width);
        for (int pass = 0; pass < 4; ++pass)
            for (int y = starts[pass]; y < out.height; y += steps[pass], ++row)
                std::copy_n(stream.begin() + row * w, w, out.pixels.begin() + y * w);
        return true;
    }
    return false;
}
