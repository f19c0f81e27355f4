// Processor facts and the close action, from the emulated PC.
#include "explorer/machine.h"

#include "platform/pc/pc.h"

std::int16_t has_386() { return cpu_is_386() ? 1 : 0; }
bool coprocessor_present() { return cpu_coprocessor_level() != 0; }
void set_close_action(void (*action)()) { pc_set_close_handler(action); }
