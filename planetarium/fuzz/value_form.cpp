// Arbitrary bytes as the value form's answers, one line each in the order
// the form asks them, applied to a fresh state: no crash, no out-of-bounds
// access, and whatever was typed the shown date and clock stay real.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "planetarium/screens/value_form.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/state/state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    reset_state();
    vs.year = 2001;
    const form_values v = fill_form([&rest](int) {
        const std::size_t newline = rest.find('\n');
        const std::string line(rest.substr(0, newline));
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        return line;
    });
    if (form_has_values(v))
        apply_form_values(v);
    const bool real_date = vs.month >= 0 && vs.month < 12 && vs.day >= 0 &&
                           vs.day < month_length(vs.year, vs.month) && vs.hour >= 0 &&
                           vs.hour < 24 && vs.minute >= 0.0f && vs.minute < 60.0f;
    const bool sane_view = vs.elevation >= 0.0f && vs.elevation <= 90.0f && vs.direction >= 0.0f &&
                           vs.direction <= 360.0f && vs.zoom >= 1.0f && vs.zoom <= 130.0f &&
                           vs.latitude >= -90.0f && vs.latitude <= 90.0f;
    if (!real_date || !sane_view)
        std::abort();
    return 0;
}
