// Numbers read out of typed or file text the way a formatted scan reads
// them: blanks skipped first, then the longest number that fits, the rest of
// the text left for the next field.
#pragma once

#include <cstddef>
#include <string_view>

// Space, tab, newline, carriage return, vertical tab and form feed.
bool is_scan_blank(char c);
std::size_t skip_scan_blanks(std::string_view s, std::size_t at);

// A decimal number (sign, digits with or without a point, exponent) from
// `at`, which is moved past it. False when there is none, or it is not a
// finite float (infinities, not-a-number, overflow).
bool scan_float(std::string_view s, std::size_t& at, float& value);

// A decimal integer (sign, digits; leading zeros do not change the base) of
// at most `max_digits` digits from `at`, which is moved past it. False when
// there are no digits or the value does not fit a long.
bool scan_int(std::string_view s, std::size_t& at, long& value, std::size_t max_digits = 18);
