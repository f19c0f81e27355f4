// The guidelines layer (draw_guidelines in layers.h).
#pragma once

constexpr int GUIDELINE_POINTS = 1630;  // 6 bytes each in buffers.guideline_table
