// The extra-objects file: reading its lines into the objects.
#include "planetarium/stars/extra_objects.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "planetarium/stars/text_scan.h"

#include "platform/pc/dos.h"

namespace {

constexpr std::size_t line_max = 99;  // characters of a line the reader keeps

}  // namespace

bool parse_extra_object_line(std::string_view line, float& ra_hours, float& dec_deg,
                             char (&name)[EXTRA_NAME_BYTES])
{
    // The line as a C string would hold it: up to a NUL, at most 99
    // characters, every comma a blank.
    line = line.substr(0, std::min(line.find('\0'), line_max));
    std::string text(line);
    for (char& c : text)
        if (c == ',')
            c = ' ';
    std::size_t at = 0;
    float a = 0.0f, d = 0.0f;
    if (!scan_float(text, at, a) || !scan_float(text, at, d))
        return false;
    at = skip_scan_blanks(text, at);
    std::size_t end = at;
    while (end < text.size() && !is_scan_blank(text[end]))
        ++end;
    if (end == at)
        return false;
    const std::size_t length = std::min(end - at, std::size_t{EXTRA_NAME_BYTES - 1});
    std::memcpy(name, text.data() + at, length);
    name[length] = '\0';
    ra_hours = a;
    dec_deg = d;
    return true;
}

void parse_extra_objects(std::string_view text, extra_objects_state& out)
{
    out.extra_count = 0;
    while (!text.empty() && out.extra_count < EXTRA_MAX) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        const int i = out.extra_count;
        float a = 0.0f, d = 0.0f;
        if (!parse_extra_object_line(line, a, d, out.extra_names[i]))
            continue;
        out.extra_points[i] = star_point_truncated_from_ra_dec(a, d);
        ++out.extra_count;
    }
}

void load_extra_objects()
{
    const std::string found = dos_search_env("halvorin.ext", "");
    if (found.empty())
        return;
    std::FILE* f = std::fopen(found.c_str(), "rb");
    if (!f)
        return;
    // Ten objects of 99 characters, and as many lines skipped, fit in far
    // less than this; a huge file is read no further.
    std::string text;
    char chunk[4096];
    std::size_t n;
    while (text.size() < (1u << 20) && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        text.append(chunk, n);
    std::fclose(f);
    parse_extra_objects(text, extras);
}
