// The star field of the current view: star vectors from the viewer, their
// projection, the nearest four and the centre star. Each pass has a 386
// form (integer arithmetic, every star) and an 8086 form (doubles, the
// first star_count stars); cpu_is_386 chooses.
#pragma once

#include <cstdint>

void load_view();           // fixed view from viewer_position and viewer_frame
void update_after_move();   // load_view; star vectors again when the viewer moved
void project_stars();       // screen positions and classes of the stars in use
void update_and_project();  // both, in one pass on a 386

void update_star_vectors_386();
void project_stars_386();
// The combined pass of a straight flight over the stars still flagged ahead;
// expects load_view to have run. Leaves unit_vector, distance_squared and
// last_position as they were.
void update_and_project_386();
void update_star_vectors_8086();
void project_stars_8086();

// Ranks star i with key s (squared distance in 1/65536 ly^2) into
// nearest_four; an equal key goes before the star already there.
void insert_nearest(std::int16_t i, std::uint64_t s);
void flag_all_ahead();  // every ahead_flags byte set
