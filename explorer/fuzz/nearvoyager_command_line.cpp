// Arbitrary bytes as nearvoyager's arguments (split at NUL bytes and blanks,
// empty words kept): the display kind is one of the three it knows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "explorer/startup.h"
#include "platform/fuzz/arguments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_arguments args("nearvoyager", data, size);
    const std::int16_t kind = display_kind_from(args.argc(), args.argv.data());
    if (kind < 0 || kind > 2)
        std::abort();
    return 0;
}
