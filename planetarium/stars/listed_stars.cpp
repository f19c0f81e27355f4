// The listed bright stars, 1-based star numbers in increasing order.
#include "planetarium/stars/listed_stars.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// Answers from a sorted table whether a star is in the listed set.
constexpr std::uint8_t listed_stars[57] = {
    1,   2,   6,   7,   9,   10,  13,  22,  23,  26,  27,  30,  33,  35,  39,  42,  44,  47,  49,
    51,  52,  53,  57,  60,  66,  70,  71,  73,  75,  78,  90,  91,  94,  97,  98,  99,  103, 108,
    112, 115, 116, 117, 119, 121, 122, 134, 138, 141, 142, 147, 153, 161, 164, 167, 186, 209, 232,
};

}  // namespace

bool is_listed_star(int n)
{
    if (n < 0 || n > 237)
        return false;
    // The table counts from 1, so n = 0 looks up 1 and is found, while n = 2 looks up 3 and is
    // not. The search needs the table kept in increasing order.
    return std::binary_search(std::begin(listed_stars), std::end(listed_stars), n + 1);
}
