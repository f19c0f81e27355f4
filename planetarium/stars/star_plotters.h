// The star plotters: each projects a run of star points and sets every star
// that lands on the bitmap as one pixel, with its colour hard-wired as a
// pattern of plane writes (A, B, C, D in that order).
//
//   class 0  set set set clear     14    class 4  set clear clear set  9
//   class 1  set set clear clear   12    class 5  set clear clear clear 8
//   class 2  set clear set set     11    class 6  clear set set clear  6
//   class 3  set clear set clear   10    one plane  set, B-D untouched
//
// Only class 0 and the one-plane plotters follow disp.centre_x (printing
// moves it); the others use the screen's 416. The high-zoom forms serve
// zoom above 65, where the view matrix's screen rows are at half scale: they
// take the fixed depth limit 15872 and scale by 2^16 instead of 2^17.
#pragma once

#include "planetarium/base/star_point.h"

#include <cstdint>

using star_plotter = void (*)(const star_point* run, int count);

void plot_stars_class0(const star_point* run, int count);
void plot_stars_class1(const star_point* run, int count);
void plot_stars_class2(const star_point* run, int count);
void plot_stars_class3(const star_point* run, int count);
void plot_stars_class4(const star_point* run, int count);
void plot_stars_class5(const star_point* run, int count);
void plot_stars_class6(const star_point* run, int count);
void plot_stars_one_plane(const star_point* run, int count);
void plot_stars_class0_high_zoom(const star_point* run, int count);
void plot_stars_class1_high_zoom(const star_point* run, int count);
void plot_stars_class2_high_zoom(const star_point* run, int count);
void plot_stars_class3_high_zoom(const star_point* run, int count);
void plot_stars_class4_high_zoom(const star_point* run, int count);
void plot_stars_class5_high_zoom(const star_point* run, int count);
void plot_stars_class6_high_zoom(const star_point* run, int count);
void plot_stars_one_plane_high_zoom(const star_point* run, int count);

// By class 0-6, normal and high zoom.
extern const star_plotter class_plotters[7];
extern const star_plotter class_plotters_high_zoom[7];
