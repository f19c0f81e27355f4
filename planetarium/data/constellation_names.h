// The 89 constellation entries (Serpens as two, both "Ser"), in this order
// everywhere: abbreviations and full names.
#pragma once

inline constexpr int constellation_count = 89;
extern const char* const con_abbreviations[constellation_count];
extern const char* const con_full_names[constellation_count];
