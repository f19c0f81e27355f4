// The grid blocks are not read or computed yet, so the grid layer has
// nothing to draw.
#include "planetarium/catalogue.h"

void load_grid_blocks() {}
