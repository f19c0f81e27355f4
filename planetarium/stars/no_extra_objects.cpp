// Reads no extra-objects file: the program has no extra objects.
#include "planetarium/stars/extra_objects.h"

void load_extra_objects() {}
