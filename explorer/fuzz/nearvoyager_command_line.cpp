// Arbitrary bytes as nearvoyager's arguments (split at NUL bytes and blanks,
// empty words kept): the display kind is one of the three it knows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "explorer/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> words(1, "nearvoyager");
    if (size)
        words.emplace_back();
    for (std::size_t i = 0; i < size && words.size() < 64; ++i) {
        if (data[i] == 0 || data[i] == ' ')
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const std::int16_t kind = display_kind_from(static_cast<int>(words.size()), argv.data());
    if (kind < 0 || kind > 2)
        std::abort();
    return 0;
}
