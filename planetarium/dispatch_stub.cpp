// Until the command table is written the dispatcher knows only the quit
// keys, and clicks are single clicks.
#include "planetarium/dispatch.h"

#include "planetarium/pointer.h"
#include "planetarium/state.h"

#include "platform/pc/keyboard.h"

int read_key(std::uint8_t wait)
{
    if (!wait && !kbhit())
        return 0;
    const int c = getch();
    return c == 0 ? 256 + getch() : c;
}

std::int16_t poll_mouse_buttons()
{
    if (button_press_count(0))
        return 1;
    if (button_press_count(1))
        return 2;
    return 0;
}

void dispatch_command()
{
    clear_pass_flags();
    const int key = read_key(0);
    // q, Q, Esc, Ctrl-Q, Alt-X
    if (key == 'q' || key == 'Q' || key == 27 || key == 17 || key == 301)
        pass.quit_flag = 1;
}

void show_modifier_prompt() {}
void show_aim_notice() {}
