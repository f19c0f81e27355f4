#include <gtest/gtest.h>

#include <vector>

#include "platform/host/sdl/square_wave.h"

namespace {

// Rising edges in one second of samples give the frequency heard.
int rising_edges(const std::vector<std::int16_t>& s)
{
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        n += s[i - 1] < 0 && s[i] > 0;
    return n;
}

TEST(HostSound, SquareWaveAtTheProgrammedFrequency)
{
    for (int hz : {37, 440, 1000, 3520}) {
        square_wave v;
        std::vector<std::int16_t> s(44100);
        // In the audio device's small buffers, as it asks for them.
        for (int at = 0; at < 44100; at += 441)
            v.fill(s.data() + at, 441, hz);
        EXPECT_NEAR(rising_edges(s), hz, 1) << hz;
        int high = 0;
        for (auto x : s) {
            ASSERT_TRUE(x == 3000 || x == -3000);
            high += x > 0;
        }
        EXPECT_NEAR(high, 22050, hz) << hz;  // half the time up, to a sample a period
    }
}

TEST(HostSound, SilenceAndInaudibleTones)
{
    for (int hz : {0, -5, 25000, 1193180}) {
        square_wave v;
        std::vector<std::int16_t> s(1000, 7);
        v.fill(s.data(), 1000, hz);
        EXPECT_EQ(s, std::vector<std::int16_t>(1000, 0)) << hz;
    }
}

}  // namespace
