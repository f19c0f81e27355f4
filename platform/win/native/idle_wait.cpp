// Idle pacing on Windows: sleep in the message wait until the next slot, so
// an idle saver costs no processor and input still wakes it at once.
#include <algorithm>

#include "platform/win/winapi.h"

namespace {
constexpr ULONGLONG slot_ms = 50;  // 20 animation steps a second
ULONGLONG g_next_slot_ms = 0;
}  // namespace

bool win_idle_wait()
{
    const ULONGLONG now = GetTickCount64();
    if (g_next_slot_ms == 0)
        g_next_slot_ms = now;
    if (now < g_next_slot_ms) {
        const DWORD wait = static_cast<DWORD>(g_next_slot_ms - now);
        if (MsgWaitForMultipleObjects(0, nullptr, FALSE, wait, QS_ALLINPUT) == WAIT_OBJECT_0)
            return false;
    }
    g_next_slot_ms = std::max(g_next_slot_ms + slot_ms, GetTickCount64());
    return true;
}
