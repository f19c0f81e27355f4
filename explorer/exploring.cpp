// Exploring for now: a leg does nothing and the tour never ends by itself.
#include "explorer/exploring.h"

void explore_step() {}
