// The star levels; the names, the ecliptic ring and the grid lines are not
// read yet, so the layers that use them have nothing to draw.
#include "planetarium/catalogue.h"

const std::int32_t star_count_table[81] = {
    54, 59, 65, 74, 80, 89, 97, 113, 134, 155, 178, 194, 214, 240, 260, 296, 332,
    382, 428, 480, 541, 599, 684, 765, 871, 984, 1083, 1204, 1373, 1571, 1785, 1988,
    2240, 2533, 2859, 3216, 3589, 4031, 4489, 5103, 5713, 6295, 7085, 7971, 9040, 10114,
    11280, 12677, 14195, 15935, 17636, 19396, 21461, 23544, 26584, 29060, 31845, 35419,
    39020, 46172, 51147, 57870, 65172, 74135, 88217, 101634, 117363, 134670, 152525,
    181855, 198384, 213380, 223925, 233170, 242025, 246024, 248699, 251275, 253027,
    254704, 257530,
};

void load_ecliptic_and_names() {}
bool names_present() { return false; }
void load_grid_blocks() {}
