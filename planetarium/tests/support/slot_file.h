// Reads a slot file a whole run wrote back into a viewing state; a file of the
// wrong size fails the test and decodes what it has.
#pragma once

#include "planetarium/state/state.h"
#include "planetarium/view/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

inline viewing_state read_slot_file(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes.size(), settings_bytes{}.size()) << file;
    settings_bytes record{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), record.size()), record.begin());
    viewing_state s;
    decode_settings(record, s);
    return s;
}
