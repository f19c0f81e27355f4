// Reading a key as a key code.
#include "explorer/key_codes.h"

#include "platform/pc/keyboard.h"

std::int16_t read_key()
{
    const int c = getch();
    return static_cast<std::int16_t>(c != 0 ? c : 256 + getch());
}
