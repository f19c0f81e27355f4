// sync_clock: the DOS clock read into the shown time.
#include "planetarium/clock.h"

#include "planetarium/calendar.h"
#include "planetarium/sidereal_time.h"
#include "planetarium/state.h"

#include "platform/pc/dos.h"

// Brings the shown time in line with the DOS clock. sync_shown_time decides on a working copy
// whether anything changes, and the viewing state is written only if it does.
std::int16_t sync_clock(std::int16_t force)
{
    const dos_time now = dos_get_time();
    const dos_date today = dos_get_date();
    const clock_reading clock{static_cast<std::int16_t>(today.year), today.month, today.day,
                              now.hour, now.minute};
    shown_time t = shown_time_of_state();
    const bool changed = sync_shown_time(t, clock, force != 0);
    if (changed) {
        set_shown_time_of_state(t);
        run.system_year = static_cast<std::int16_t>(today.year);
    }
    // Comes after the store, so a newly taken time is already in the state.
    compute_sidereal_time();
    return changed ? 1 : 0;
}
