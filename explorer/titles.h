// Star titles: the names of the stars in view.
#pragma once

void draw_titles();
