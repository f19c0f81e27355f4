// The input script parser on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/host/headless/script.h"

// Parses the whole input as one script and ignores the result, so a refused script is no failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<script_event> events;
    std::string error;
    // The view carries the length, since the input need not end in NUL.
    script_parse(std::string_view(reinterpret_cast<const char*>(data), size), events, error);
    return 0;
}
