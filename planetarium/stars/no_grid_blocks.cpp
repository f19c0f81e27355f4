// Loads no grid blocks: none are read or computed, so the grid layer has
// nothing to draw.
#include "planetarium/stars/catalogue.h"

void load_grid_blocks() {}
