// The star names and ecliptic ring that start-up takes from the main
// catalogue file (or, for the ring, computes without it).
#include "planetarium/stars/catalogue.h"

#include "planetarium/state/state.h"

#include <cmath>
#include <cstdio>

namespace {

star_point point_at(const std::uint8_t* p)
{
    auto word = [p](int i) {
        return static_cast<std::int16_t>(
            static_cast<std::uint16_t>(p[2 * i] | (p[2 * i + 1] << 8)));
    };
    return {word(0), word(1), word(2)};
}

}  // namespace

void compute_ecliptic_ring(star_point* ring)
{
    for (int k = 0; k < ECLIPTIC_POINTS - 1; ++k) {
        const double l = 2.5 * k * star_point_deg_to_rad;
        const double a = std::atan2(std::sin(l) * prog.cos_obliquity, std::cos(l));
        const double d = std::asin(std::sin(l) * prog.sin_obliquity);
        ring[k] = star_point_from_ra_dec(a, d);
    }
    ring[ECLIPTIC_POINTS - 1] = ring[0];
}

void load_ecliptic_and_names()
{
    buffers.ecliptic_ring = catalogue_memory.ring;
    if (!prog.data_file) {
        buffers.names_block = nullptr;
        compute_ecliptic_ring(catalogue_memory.ring);
        return;
    }
    // A file shorter than its layout leaves the rest as it was, as for the
    // star pages.
    buffers.names_block = catalogue_memory.names;
    if (std::fseek(prog.data_file, NAMES_BLOCK_OFFSET, SEEK_SET) == 0)
        std::fread(catalogue_memory.names, 1, NAMES_BLOCK_BYTES, prog.data_file);
    std::uint8_t ring_bytes[6 * ECLIPTIC_POINTS];
    if (std::fseek(prog.data_file, ECLIPTIC_OFFSET, SEEK_SET) == 0) {
        const std::size_t got = std::fread(ring_bytes, 1, sizeof ring_bytes, prog.data_file);
        for (std::size_t k = 0; k < got / 6; ++k)
            catalogue_memory.ring[k] = point_at(ring_bytes + 6 * k);
    }
}

bool names_present() { return buffers.names_block != nullptr; }
