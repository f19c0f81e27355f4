// Exploring: the automatic tour from star to star, outward.
#pragma once

void explore_step();  // one leg of the tour; ends it when no star qualifies
