// Star field: not built yet; the frame pipelines call these in their places.
#include "explorer/star_field.h"

void load_view() {}
void update_after_move() {}
void project_stars() {}
void update_and_project() {}
