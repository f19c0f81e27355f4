// Where each of the 89 constellation names is written on the sky.
#pragma once

#include "planetarium/base/star_point.h"
#include "planetarium/data/constellation_names.h"

extern const star_point con_label_points[constellation_count];
