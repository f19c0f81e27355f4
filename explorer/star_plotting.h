// Star plotting into the off-screen planes (VGA) or video memory (EGA), and
// the clearing of the planes between frames; a 386 and an 8086 form each,
// alike but for the stars they cover.
#pragma once

void plot_stars_386();  // EGA: direct, else into the planes
void plot_stars_8086();
void plot_stars_planes_386();
void plot_stars_planes_8086();
void plot_stars_direct_386();
void plot_stars_direct_8086();
void clear_planes_386();  // planes 0-2, and 3 on 16-colour VGA, to 0
void clear_planes_8086();
