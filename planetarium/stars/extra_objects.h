// The user's own objects from "halvorin.ext".
#pragma once

void load_extra_objects();
