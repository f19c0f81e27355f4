// The motion settings of the command block: every motion switched off, and
// the step sizes of the Fast or Smooth setting. The commands set them; the
// flights and the opening switch the motions off before they take the view.
#pragma once

void set_step_parameters();  // frame counts and angles for fast_mode
void stop_motions();         // every motion, automatic flight and exploring off
