// The bright stars a reduced view keeps.
#pragma once

// True when built-in star n (0-based) is one of the listed bright stars.
bool is_listed_star(int n);
