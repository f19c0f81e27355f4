// The user's own objects from "halvorin.ext": up to ten lines of right
// ascension (hours), declination (degrees) and a one-word name, with blanks,
// tabs or commas between them. Read once at start into `extras`; the
// deep-sky layer draws them (layers/extra_objects_layer.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "planetarium/state/state.h"

// Reads the objects of a whole file's text into `out` (count first set to
// 0). A line is cut at 99 characters; a line without two finite numbers and
// a name is skipped and does not count; a name is cut at 29 characters;
// reading stops at ten objects.
void parse_extra_objects(std::string_view text, extra_objects_state& out);

// One line (without its newline) as the reader takes it; false when it
// holds no object.
bool parse_extra_object_line(std::string_view line, float& ra_hours, float& dec_deg,
                             char (&name)[EXTRA_NAME_BYTES]);

// The file in the current directory (its name matched without regard to
// case, as DOS does) into `extras`; no file, no objects.
void load_extra_objects();
