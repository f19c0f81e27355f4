// State the kit's files share.
#pragma once

#include <cstdint>

namespace gfxkit {

// The caller's work buffer for picture decoding (null: the kit's own).
inline std::uint8_t* work_buffer = nullptr;
inline unsigned work_size = 0;

}  // namespace gfxkit
