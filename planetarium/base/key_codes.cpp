// The Alt forms of the letter keys, by their scan codes.
#include "planetarium/base/key_codes.h"

#include <cstring>

int key::alt(char letter)
{
    // Letter keys by scan code, in the rows of the keyboard.
    static const char* const rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const int first_scan[] = {16, 30, 44};
    for (int r = 0; r < 3; ++r)
        if (const char* p = letter ? std::strchr(rows[r], letter) : nullptr)
            return 256 + first_scan[r] + static_cast<int>(p - rows[r]);
    return 0;
}
