// The speaker's voice: a square wave at the programmed frequency.
#pragma once

#include <cstdint>

struct square_wave {
    int sample_rate = 44100;
    std::int16_t amplitude = 3000;
    double phase = 0;  // 0-1 through the current period

    // Fills `n` samples at `frequency_hz`; 0 (or one no speaker could make
    // heard, above 20 kHz) is silence. The phase carries on across calls so
    // a held tone has no clicks at buffer edges.
    void fill(std::int16_t* out, int n, int frequency_hz)
    {
        if (frequency_hz <= 0 || frequency_hz > 20000) {
            for (int i = 0; i < n; ++i)
                out[i] = 0;
            return;
        }
        const double step = static_cast<double>(frequency_hz) / sample_rate;
        for (int i = 0; i < n; ++i) {
            out[i] = phase < 0.5 ? amplitude : static_cast<std::int16_t>(-amplitude);
            phase += step;
            if (phase >= 1.0)
                phase -= 1.0;
        }
    }
};
