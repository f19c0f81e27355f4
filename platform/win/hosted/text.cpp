// Hosted text for dialog captions, labels and message boxes.
#include "platform/win/hosted/win_internal.h"

int win_text_width(const char* text) {
    int n = 0;
    while (text && text[n]) ++n;
    return n * 6;
}

void win_draw_text(int, int, const char*, std::uint8_t, int) {}
