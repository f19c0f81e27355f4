// Arbitrary bytes as the extra-objects file: no crash, no access outside
// the text or the objects, and every object read has a bounded name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "planetarium/stars/extra_objects.h"
#include "planetarium/state/state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    extra_objects_state out;
    parse_extra_objects(std::string_view(reinterpret_cast<const char*>(data), size), out);
    if (out.extra_count > EXTRA_MAX)
        std::abort();
    for (int i = 0; i < out.extra_count; ++i) {
        const std::size_t length = strnlen(out.extra_names[i], EXTRA_NAME_BYTES);
        if (length == 0 || length >= EXTRA_NAME_BYTES)
            std::abort();
    }
    return 0;
}
