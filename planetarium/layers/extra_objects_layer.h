// The extra objects' layer, drawn by the deep-sky layer while its symbols
// are on.
#pragma once

// Each object that projects into the window, in colour 15 and the glyph
// opacity the caller has set: glyph 180 centred on the point (an object
// whose symbol would start at x or y of 0 or less is left out), and with the
// deep-sky labels its name, centred 4 pixels right of the point and starting
// 6 pixels below it.
void draw_extra_objects();
