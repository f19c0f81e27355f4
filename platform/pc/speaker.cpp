// PC speaker: the host's square-wave voice.
#include "platform/pc/speaker.h"

#include "platform/host/host.h"

void speaker_tone(unsigned frequency_hz)
{
    if (frequency_hz == 0)
        host_silence();
    else
        host_tone(static_cast<int>(frequency_hz));
}

void speaker_off() { host_silence(); }
