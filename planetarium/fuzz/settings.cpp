// Arbitrary bytes as a settings slot: the record (113 bytes, padded or cut)
// decoded, clamped and applied as a load does, for a run whose limits come
// from the bytes after it. No crash, no access outside a table, and the
// clamped record is a fixed point: clamping it again changes nothing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "planetarium/sky/calendar.h"
#include "planetarium/state/state.h"
#include "planetarium/view/settings.h"

#include "platform/fuzz/headless_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = (start_headless_machine(), true);
    (void)ready;
    settings_bytes bytes{};
    std::memcpy(bytes.data(), data, size < bytes.size() ? size : bytes.size());
    const std::uint8_t run_byte = size > bytes.size() ? data[bytes.size()] : 0;

    reset_state();
    static constexpr int level_max[4] = {35, 55, 67, 80};
    prog.star_level_max = static_cast<std::int16_t>(level_max[run_byte & 3]);
    disp.screen_kind = static_cast<std::uint8_t>((run_byte >> 2) % 5);
    disp.mono = (run_byte & 0x20) || disp.screen_kind >= SCREEN_CGA;
    settings_record = bytes;
    apply_settings();

    settings_limits limits;
    limits.star_level_max = prog.star_level_max;
    limits.names_present = false;
    limits.screen_kind = disp.screen_kind;
    limits.mono = disp.mono != 0;
    limits.days_in_month = month_length;
    viewing_state again = vs;
    clamp_settings(again, limits);
    settings_bytes once{}, twice{};
    encode_settings(vs, once);
    encode_settings(again, twice);
    if (once != twice)
        std::abort();
    for (float f : {vs.minute, vs.zoom, vs.direction, vs.elevation, vs.latitude, vs.longitude})
        if (!std::isfinite(f))
            std::abort();
    if (vs.month < 0 || vs.month > 11 || vs.day < 0 || vs.day >= month_length(vs.year, vs.month))
        std::abort();
    return 0;
}
