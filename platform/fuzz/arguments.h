// Fuzz input as a program's arguments: words split at NUL bytes and blanks,
// empty words kept, at most 64, after the program's name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct fuzz_arguments {
    std::vector<std::string> words;
    std::vector<char*> argv;  // words, then a null

    fuzz_arguments(const char* program, const std::uint8_t* data, std::size_t size)
        : words(1, program)
    {
        if (size)
            words.emplace_back();
        for (std::size_t i = 0; i < size && words.size() < 64; ++i) {
            if (data[i] == 0 || data[i] == ' ')
                words.emplace_back();
            else
                words.back() += static_cast<char>(data[i]);
        }
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(words.size()); }
};
