// Exploring: not built yet; the input step reaches it in its place.
#include "explorer/exploring.h"

void explore_step() {}
