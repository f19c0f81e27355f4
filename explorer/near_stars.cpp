// Near and special stars: not built yet.
#include "explorer/near_stars.h"

void project_near_stars() {}
void brighten_special_stars() {}
