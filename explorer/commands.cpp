// Command keys: not built yet. The input step still polls the keyboard so
// the machine delivers its events (closing the window ends the program).
#include "explorer/commands.h"

#include "explorer/state.h"
#include "platform/pc/keyboard.h"

void process_input() {
    view_changed = 0;
    if (kbhit()) getch();
}

void set_step_parameters() {}
