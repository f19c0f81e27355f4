// Star titles: not built yet.
#include "explorer/titles.h"

void draw_titles() {}
