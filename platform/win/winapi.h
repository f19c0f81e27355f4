// The Windows services the class library and the screen saver call. On
// Windows they are the system's own; elsewhere the hosted stand-in provides
// the same names and values on platform/host.
#pragma once

#if defined(_WIN32)
#undef UNICODE
#undef _UNICODE
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include "platform/win/hosted/win_types.h"
#endif

// Waits, without using the processor, until the next animation slot of the
// idle loop is due (at most 20 a second, as every program of the suite is
// paced). Returns false when input arrived first, so the caller handles the
// input before it animates again.
bool win_idle_wait();
