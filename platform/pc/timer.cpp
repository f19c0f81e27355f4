// Interval timer: delays on the host's clock and the BIOS tick count.
#include "platform/pc/timer.h"

#include "platform/pc/machine.h"

void pit_delay_ms(std::uint32_t ms)
{
    pc::poll();
    host_delay_ms(ms);
    pc::poll();
}

std::uint32_t pit_bios_ticks()
{
    pc::poll();
    const long long now = pc::the().clock_base_ms + static_cast<long long>(host_now_ms());
    const long long since_midnight = now % 86400000LL;
    // 1193180 / 65536 ticks a second.
    return static_cast<std::uint32_t>(since_midnight * 1193180LL / 65536000LL);
}
