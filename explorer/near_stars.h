// Near stars drawn by size, and the special stars brightened.
#pragma once

void project_near_stars();       // corrects the centre star, re-projects nearest_four
void brighten_special_stars();   // raises the class of the ten special stars
