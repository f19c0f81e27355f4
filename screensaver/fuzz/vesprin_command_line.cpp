// Arbitrary bytes as the saver's command line (as main joins its arguments,
// up to the first NUL): configure mode only for "/c" or "-c" at its start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "screensaver/screen_saver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\0'));
    const bool configure = screen_saver_config_request(line.c_str());
    const bool expected = line.size() >= 2 && (line[0] == '/' || line[0] == '-') && line[1] == 'c';
    if (configure != expected)
        std::abort();
    return 0;
}
