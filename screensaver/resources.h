// The saver's resources: its name string and the configure dialog template.
// On Windows they are in vesprin.rc; the hosted build carries them here.
#pragma once

#include "platform/win/winapi.h"

inline constexpr unsigned saver_name_string = 1;  // the name screen-saver lists show

#if !defined(_WIN32)
// The hosted module of the saver, with its resources.
HINSTANCE vesprin_module();
#endif
