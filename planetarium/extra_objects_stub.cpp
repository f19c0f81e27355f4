// The extra-objects file is not read yet: there are none.
#include "planetarium/extra_objects.h"

void load_extra_objects() {}
