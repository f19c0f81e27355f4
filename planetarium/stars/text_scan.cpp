// Formatted-scan style number reading, independent of the C locale.
#include "planetarium/stars/text_scan.h"

#include <charconv>
#include <cmath>
#include <system_error>

// Reads one number from a string view: blanks and a plus sign are passed over, the first
// characters are checked, and from_chars converts the rest. The position and value are written
// only on success, so a failed read leaves both of the caller's arguments as they were.
bool is_scan_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::size_t skip_scan_blanks(std::string_view s, std::size_t at)
{
    while (at < s.size() && is_scan_blank(s[at]))
        ++at;
    return at;
}

namespace {

// Skips a leading '+' (from_chars takes only '-'); false for "+-".
bool skip_plus(std::string_view s, std::size_t& at)
{
    if (at < s.size() && s[at] == '+') {
        ++at;
        // A plus sign at the very end also fails here, since no digit can follow it.
        return at < s.size() && s[at] != '-';
    }
    return true;
}

}  // namespace

bool scan_float(std::string_view s, std::size_t& at, float& value)
{
    std::size_t p = skip_scan_blanks(s, at);
    if (!skip_plus(s, p))
        return false;
    // Only digits, a point and an exponent: no "inf" or "nan" spellings.
    const std::size_t first = p + (p < s.size() && s[p] == '-');
    // The character after any minus is tested, so "-inf" is refused at its 'i' before from_chars
    // could accept it.
    if (first >= s.size() || !((s[first] >= '0' && s[first] <= '9') || s[first] == '.'))
        return false;
    float v = 0.0f;
    const auto [end, ec] =
        std::from_chars(s.data() + p, s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || !std::isfinite(v))
        return false;
    value = v;
    at = static_cast<std::size_t>(end - s.data());
    return true;
}

bool scan_int(std::string_view s, std::size_t& at, long& value, std::size_t max_digits)
{
    std::size_t p = skip_scan_blanks(s, at);
    if (!skip_plus(s, p))
        return false;
    const bool negative = p < s.size() && s[p] == '-';
    const std::size_t digits_at = p + negative;
    std::size_t end = digits_at;
    // The sign is not counted against max_digits: "-123" with a limit of 2 gives -12 and leaves
    // the position on '3'.
    while (end < s.size() && end - digits_at < max_digits && s[end] >= '0' && s[end] <= '9')
        ++end;
    if (end == digits_at)
        return false;
    long v = 0;
    const auto [stop, ec] = std::from_chars(s.data() + digits_at, s.data() + end, v);
    if (ec != std::errc() || stop != s.data() + end)
        return false;
    // v was read from digits alone and is never negative, so negating it cannot overflow.
    value = negative ? -v : v;
    at = end;
    return true;
}
