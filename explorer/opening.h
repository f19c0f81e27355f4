// The opening fly-in of the 386 form.
#pragma once

void play_opening();
