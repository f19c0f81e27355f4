// The main catalogue file damaged: the real file (or zeros without it) cut
// short and overwritten by the input, then read as start-up reads it and
// used by what reads its blocks: the extended star names, the RA-Dec grid
// and the ecliptic, the guidelines and a star page. Input: byte 0 bit 0 cut
// the file at the offset, bytes 1-3 the offset (little-endian, modulo the
// file's length), the rest the bytes written there.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "planetarium/data/star_names.h"
#include "planetarium/layers/labels.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/stars/grid_blocks.h"
#include "planetarium/stars/star_pages.h"
#include "planetarium/stars/stars.h"
#include "planetarium/state/state.h"
#include "planetarium/view/sky_state.h"

#include "platform/fuzz/headless_machine.h"
#include "platform/pc/pc.h"

namespace {

constexpr std::size_t FILE_BYTES = 205628;
constexpr long GUIDELINES_OFFSET = 195848;
constexpr std::size_t GUIDELINE_BYTES = 9780;

struct fixture {
    std::vector<std::uint8_t> file;
    std::vector<std::uint8_t> planes = std::vector<std::uint8_t>(COLOUR_BLOCK_OTHER);
    std::vector<std::vector<std::uint8_t>> grid = {
        std::vector<std::uint8_t>(3456), std::vector<std::uint8_t>(3456),
        std::vector<std::uint8_t>(3456), std::vector<std::uint8_t>(4350),
        std::vector<std::uint8_t>(5220)};
    std::vector<std::uint8_t> guidelines = std::vector<std::uint8_t>(GUIDELINE_BYTES);

    fixture()
    {
        std::ifstream in(SUITE_SOURCE_DIR "/share/halvorin/halvorin.dat", std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), {});
        file.resize(FILE_BYTES);
        start_headless_machine();
        reset_state();
        disp.screen_kind = SCREEN_VGA;
        set_display_geometry();
        place_planes(planes.data(), true);
        for (int i = 0; i < GRID_BLOCKS; ++i)
            buffers.grid_blocks[i] = grid[i].data();
        buffers.grids_allocated[0] = buffers.grids_allocated[1] = 1;
        prog.sin_obliquity = std::sin(0.40920619);
        prog.cos_obliquity = std::cos(0.40920619);
        vs.zoom = 10.0f;
        run.zoom_scale = 1.0f;
        vs.ra_dec_on = vs.ecliptic_on = vs.guidelines_on = 1;
        // Toward the equinox, north up.
        set_projection({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    }
};

}  // namespace

// Whether the damage [from, to) reaches the file's bytes [at, at + bytes).
bool touches(std::size_t from, std::size_t to, long at, std::size_t bytes)
{
    return from < static_cast<std::size_t>(at) + bytes && to > static_cast<std::size_t>(at);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fixture f;
    if (size < 4)
        return 0;
    const std::size_t at = (data[1] | data[2] << 8 | data[3] << 16) % FILE_BYTES;
    const std::size_t n = std::min(size - 4, FILE_BYTES - at);
    const bool cut = data[0] & 1;
    // Only the blocks the damage reaches are read and used (a cut reaches
    // everything after it); the file is put back afterwards.
    const std::size_t to = cut ? FILE_BYTES : at + n;
    std::vector<std::uint8_t> kept(f.file.begin() + static_cast<long>(at),
                                   f.file.begin() + static_cast<long>(at + n));
    std::copy(data + 4, data + 4 + n, f.file.begin() + static_cast<long>(at));
    std::FILE* file = fmemopen(f.file.data(), cut ? at + n : FILE_BYTES, "rb");
    if (!file)
        std::abort();
    prog.data_file = file;

    if (touches(at, to, ECLIPTIC_OFFSET, 6 * ECLIPTIC_POINTS) ||
        touches(at, to, NAMES_BLOCK_OFFSET, NAMES_BLOCK_BYTES)) {
        load_ecliptic_and_names();
        // The first and the last name of every group (the longest walks); a
        // name is never longer than the 30 bytes a label copies.
        for (int g = 0; g < 30; ++g)
            for (int k : {0, 99})
                if (star_name(star_name_pointer_count - 1 + 100 * g + k).size() > 30)
                    std::abort();
        vs.ra_dec_on = 0;
        draw_grid();
        vs.ra_dec_on = 1;
    }
    bool grid = false;
    for (int i = 0; i < GRID_BLOCKS; ++i)
        grid = grid || touches(at, to, grid_block_layouts[i].offset,
                               static_cast<std::size_t>(grid_block_layouts[i].bytes));
    if (grid) {
        load_grid_blocks();
        vs.ecliptic_on = 0;
        draw_grid();
        vs.ecliptic_on = 1;
    }
    if (touches(at, to, GUIDELINES_OFFSET, GUIDELINE_BYTES)) {
        if (std::fseek(file, GUIDELINES_OFFSET, SEEK_SET) == 0)
            std::fread(f.guidelines.data(), 1, GUIDELINE_BYTES, file);
        buffers.guideline_table = f.guidelines.data();
        draw_guidelines();
    }
    // The page the damage starts in, read from the file.
    const int page = static_cast<int>(at / STAR_PAGE_BYTES);
    if (page < 26) {
        reset_star_pages();
        draw_page_part(STARS_PER_PAGE * page, STARS_PER_PAGE, data[0] >> 4);
    }
    prog.data_file = nullptr;
    std::fclose(file);
    std::copy(kept.begin(), kept.end(), f.file.begin() + static_cast<long>(at));
    return 0;
}
