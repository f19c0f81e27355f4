// The horizon ring from its north and east points with two 16-bit
// multiplications per component: a table of chord positions and length
// corrections for one octant stands in for the trigonometry.
#include "planetarium/view/horizon_ring.h"

#include "planetarium/state/state.h"

namespace {

// For 2.5 .. 87.5 degrees: t, 16384 x the fraction of the chord from one
// basis point to the next where that direction crosses it; f, 8192 x 2 / the
// length of that chord point.
struct chord {
    std::int16_t t, f;
};
constexpr chord chord_table[35] = {
    {685, 17083},   {1318, 17749},  {1906, 18382},  {2456, 18980},  {2973, 19541},  {3462, 20066},
    {3927, 20552},  {4371, 20999},  {4799, 21407},  {5210, 21773},  {5609, 22098},  {5996, 22380},
    {6376, 22621},  {6747, 22818},  {7059, 22972},  {7602, 23082},  {7834, 23148},  {8192, 23170},
    {8550, 23148},  {8908, 23082},  {9270, 22972},  {9636, 22818},  {10008, 22621}, {10380, 22380},
    {10775, 22098}, {11173, 21773}, {11585, 21407}, {12012, 20999}, {12456, 20552}, {12921, 20066},
    {13411, 19541}, {13927, 18980}, {14478, 18382}, {15066, 17749}, {15699, 17083},
};

// 16-bit values with 32-bit products; a shifted product keeps its low 16 bits.
std::int16_t low16(std::int32_t v) { return static_cast<std::int16_t>(v); }

// Points 1-35 of a quadrant from basis point `from` toward `to`.
void octant_pair(const std::int16_t* from, const std::int16_t* to, star_point* out)
{
    for (int k = 0; k < 35; ++k) {
        std::int16_t c[3];
        for (int i = 0; i < 3; ++i) {
            const std::int16_t m =
                low16(from[i] + low16((low16(to[i] - from[i]) * chord_table[k].t) >> 14));
            c[i] = low16((m * chord_table[k].f) >> 13);
        }
        out[k] = {c[0], c[1], c[2]};
    }
}

star_point doubled(const std::int16_t* v)
{
    return {low16(2 * v[0]), low16(2 * v[1]), low16(2 * v[2])};
}

}  // namespace

void build_horizon_ring(const std::int16_t* n, const std::int16_t* e, star_point* ring)
{
    const std::int16_t minus_n[3] = {low16(-n[0]), low16(-n[1]), low16(-n[2])};
    ring[0] = doubled(n);
    octant_pair(n, e, ring + 1);
    ring[36] = doubled(e);
    octant_pair(e, minus_n, ring + 37);
    for (int i = 0; i < 72; ++i)
        ring[72 + i] = {low16(-ring[i].x), low16(-ring[i].y), low16(-ring[i].z)};
    ring[144] = ring[0];
}

void update_horizon_ring()
{
    const vec3 n = frames.north_point, e = frames.east_point;
    const float nv[3] = {n.x, n.y, n.z}, ev[3] = {e.x, e.y, e.z};
    for (int i = 0; i < 3; ++i) {
        horizon.north[i] = static_cast<std::int16_t>(nv[i] * 16380.0f);
        horizon.east[i] = static_cast<std::int16_t>(ev[i] * 16380.0f);
    }
    build_horizon_ring(horizon.north, horizon.east, horizon.ring);
}
