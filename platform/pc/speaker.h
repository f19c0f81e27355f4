// PC speaker: the timer's channel 2 square wave, on or off.
#pragma once

void speaker_tone(unsigned frequency_hz);
void speaker_off();
