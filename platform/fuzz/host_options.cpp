// Arbitrary bytes as the host's environment variables: records of a byte
// choosing the variable and its value up to the next NUL. Options read
// without error lie in the ranges the host documents.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/host/host.h"

namespace {

const char* const variables[] = {
    "PCHOST_BACKEND", "PCHOST_SCALE",    "PCHOST_FULLSCREEN", "PCHOST_FPS",    "PCHOST_ADAPTER",
    "PCHOST_MONO",    "PCHOST_TEXTMODE", "PCHOST_CHIPSET",    "PCHOST_MOUSE",  "PCHOST_CPU",
    "PCHOST_MEMORY",  "PCHOST_LPT1",     "PCHOST_LPT2",       "PCHOST_SCRIPT", "PCHOST_SCREENSHOT",
};
constexpr std::size_t variable_count = sizeof variables / sizeof variables[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const char* v : variables)
        unsetenv(v);
    for (std::size_t i = 0; i < size;) {
        const char* name = variables[data[i++] % variable_count];
        std::string value;
        while (i < size && data[i] != 0)
            value += static_cast<char>(data[i++]);
        ++i;
        setenv(name, value.c_str(), 1);
    }
    host_options o;
    std::string error;
    if (host_read_options(o, error)) {
        const bool in_range = (o.backend == "sdl" || o.backend == "headless") && o.scale >= 0 &&
                              o.scale <= 8 && o.fps >= 1 && o.fps <= 1000 &&
                              (o.text_mode == 3 || o.text_mode == 7) && o.chipset >= 0 &&
                              o.chipset <= 255 && o.memory_bytes <= 16u * 1024 * 1024 &&
                              (o.script.empty() || o.backend == "headless");
        if (!in_range)
            std::abort();
    } else if (error.find("PCHOST_") == std::string::npos) {
        std::abort();  // every refusal names its variable
    }
    return 0;
}
