// Object pictures: the names tried and where they are looked for, the
// header readers, every row of the mode choice, the object names, and the
// request on the emulated PC: the order the pictures are shown in (each in
// its mode, seen on the screen), what ends the series, the time-out, the
// tone when there is nothing, and what is put back afterwards.
#include "planetarium/screens/pictures.h"

#include "planetarium/render/display.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/state/state.h"
#include "planetarium/tests/support/machine_fixture.h"
#include "planetarium/tests/support/picture_files.h"
#include "planetarium/tests/support/work_folder.h"

#include "platform/pc/video_bios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <utility>

namespace {

namespace fs = std::filesystem;
using namespace picture_files;

TEST(PictureNames, TheOrderTheNamesAreTriedIn)
{
    const std::vector<picture_file> names = picture_file_names("M31");
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names[0].name, "M31.pcx");
    EXPECT_EQ(names[1].name, "M31.gif");
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(names[2 + d].name, std::to_string(d) + "M31.pcx");
        EXPECT_EQ(names[12 + d].name, std::to_string(d) + "M31.gif");
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i].kind, i == 1 || i >= 12 ? picture_kind::gif : picture_kind::pcx) << i;
}

TEST(PictureNames, ObjectCodes)
{
    const std::pair<int, const char*> cases[] = {
        {0, "Sun"},      {1, "Mercury"}, {6, "Saturn"}, {10, "Moon"},   {125, "M1"},
        {225, "M101"},   {226, "M103"},  {233, "M110"}, {1000, "N891"}, {1001, "N7662"},
        {1111, "N2832"}, {-1, ""},       {11, ""},      {25, ""},       {124, ""},
        {250, ""},       {999, ""},      {1112, ""},    {30000, ""},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(picture_name_of(code), name) << code;
}

class picture_folder : public in_work_folder {
protected:
    picture_folder() : in_work_folder("pictures") {}
    void TearDown() override
    {
        unsetenv("DADIREZ");
        unsetenv("dadirez");
        in_work_folder::TearDown();
    }
    void touch(const fs::path& p) { write(p, {1}); }
};

TEST_F(picture_folder, TheCurrentFolderThenDadirezThenItsLowerCaseForm)
{
    for (const char* sub : {"a", "b", "c"})
        fs::create_directories(dir / sub);
    touch(dir / "M31.pcx");
    touch(dir / "a" / "m31.GIF");
    touch(dir / "b" / "M31.gif");  // behind a's
    touch(dir / "b" / "0M31.pcx");
    touch(dir / "c" / "1M31.pcx");
    touch(dir / "c" / "0M31.pcx");  // behind b's
    setenv("DADIREZ", ((dir / "a").string() + ";;" + (dir / "b").string()).c_str(), 1);
    setenv("dadirez", (dir / "c").c_str(), 1);
    EXPECT_EQ(fs::path(find_picture("M31.pcx")).filename(), "M31.pcx");
    EXPECT_EQ(fs::path(find_picture("M31.pcx")).parent_path(), ".");
    EXPECT_EQ(fs::path(find_picture("M31.gif")), dir / "a" / "m31.GIF");
    EXPECT_EQ(fs::path(find_picture("0M31.pcx")), dir / "b" / "0M31.pcx");
    EXPECT_EQ(fs::path(find_picture("1M31.pcx")), dir / "c" / "1M31.pcx");
    EXPECT_EQ(find_picture("2M31.pcx"), "");
    unsetenv("DADIREZ");
    EXPECT_EQ(fs::path(find_picture("0M31.pcx")), dir / "c" / "0M31.pcx");
}

TEST_F(picture_folder, GifHeaders)
{
    auto plain = [](int, int) { return 1; };
    bytes good = gif(37, 21, 256, plain);
    bytes lower = good;
    lower[0] = 'g';
    lower[1] = 'i';
    lower[2] = 'f';
    // Four colours of its own in place of the global 256.
    bytes local = gif(5, 3, 2, plain);
    local[10] = 0;  // no global table: the image descriptor follows at 13
    local.erase(local.begin() + 13, local.begin() + 19);
    local[13 + 9] = 0x81;
    local.insert(local.begin() + 23, 12, 0);
    bytes no_table = gif(5, 3, 2, plain);
    no_table[10] = 0;
    no_table.erase(no_table.begin() + 13, no_table.begin() + 19);
    // A graphic control extension before the image, as GIF89a files have.
    bytes extension = good;
    const std::uint8_t control[] = {0x21, 0xF9, 4, 0, 0, 0, 0, 0};
    extension.insert(extension.begin() + 13 + 768, std::begin(control), std::end(control));
    const bytes cut(good.begin(), good.begin() + 13 + 768 + 6);

    const struct {
        const char* name;
        bytes data;
        int status, width, height, colours;
    } cases[] = {
        {"good.gif", good, 0, 37, 21, 256},
        {"lower.gif", lower, 0, 37, 21, 256},
        {"local.gif", local, 0, 5, 3, 4},
        {"notable.gif", no_table, 0, 5, 3, 0},
        {"extension.gif", extension, 2, 0, 0, 0},
        {"pcx.gif", pcx(4, 4, true, plain), 2, 0, 0, 0},
        {"cut.gif", cut, 2, 0, 0, 0},
        {"empty.gif", {}, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        write(dir / c.name, c.data);
        picture_header h{9, 9, 9};
        EXPECT_EQ(read_gif_header(c.name, h), c.status) << c.name;
        EXPECT_EQ(h.width, c.width) << c.name;
        EXPECT_EQ(h.height, c.height) << c.name;
        EXPECT_EQ(h.colours, c.colours) << c.name;
    }
    picture_header h{9, 9, 9};
    EXPECT_EQ(read_gif_header("missing.gif", h), 1);
    EXPECT_EQ(h.width + h.height + h.colours, 0);
}

TEST_F(picture_folder, PcxHeaders)
{
    auto plain = [](int, int) { return 1; };
    write(dir / "a.pcx", pcx(300, 7, true, plain));
    write(dir / "b.pcx", pcx(641, 480, false, plain));
    write(dir / "bad.pcx", gif(4, 4, 4, plain));
    const struct {
        const char* name;
        int width, height, colours;
    } cases[] = {
        {"a.pcx", 300, 7, 256},
        {"b.pcx", 641, 480, 16},
        {"bad.pcx", 1, 1, 16},  // nothing read: the zero header
        {"missing.pcx", 1, 1, 16},
    };
    for (const auto& c : cases) {
        const picture_header h = read_pcx_header(c.name);
        EXPECT_EQ(h.width, c.width) << c.name;
        EXPECT_EQ(h.height, c.height) << c.name;
        EXPECT_EQ(h.colours, c.colours) << c.name;
    }
}

TEST(PictureModes, LargeModesFromTheScreenKindChipsetAndFlag)
{
    const struct {
        std::uint8_t kind;
        int chip;
        std::uint8_t large;
        bool big, huge;
    } cases[] = {
        {SCREEN_SVGA, 1, 0, true, false},   {SCREEN_SVGA, 6, 0, false, false},
        {SCREEN_SVGA, 19, 0, false, false}, {SCREEN_SVGA, 0, 0, true, false},
        {SCREEN_VGA, 1, 0, false, false},   {SCREEN_EGA, 1, 0, false, false},
        {SCREEN_VGA, 1, 1, true, true},     {SCREEN_SVGA, 6, 1, true, true},
        {SCREEN_CGA, 0, 1, true, true},
    };
    for (const auto& c : cases) {
        const large_modes a = allowed_large_modes(c.kind, c.chip, c.large);
        EXPECT_EQ(a.big, c.big) << int(c.kind) << " " << c.chip << " " << int(c.large);
        EXPECT_EQ(a.huge, c.huge) << int(c.kind) << " " << c.chip << " " << int(c.large);
    }
}

TEST(PictureModes, EveryRowOfBothTables)
{
    constexpr picture_kind P = picture_kind::pcx, G = picture_kind::gif;
    // Available kit modes 25-29 as a string of digits; big, huge.
    const struct {
        picture_kind kind;
        int w, h, colours;
        const char* modes;
        bool big, huge;
        int mode;
    } cases[] = {
        // 256 colours, step 1
        {P, 320, 200, 256, "25", false, false, 20},
        {G, 320, 200, 256, "", false, false, 20},
        {P, 1, 1, 256, "2526272829", true, true, 20},
        // step 2: no mode 25, below 400 x 300 (the Part's 360 x 280)
        {P, 360, 280, 256, "", false, false, 19},
        {G, 360, 280, 256, "", false, false, 20},
        {P, 399, 299, 256, "2627", true, true, 19},
        // step 3
        {P, 360, 280, 256, "25", false, false, 25},
        {G, 640, 480, 256, "25", false, false, 25},
        // step 4
        {G, 641, 480, 256, "2526", true, false, 26},
        {P, 800, 600, 256, "26", true, true, 26},
        // step 5
        {G, 801, 600, 256, "2627", true, true, 27},
        {P, 400, 300, 256, "27", false, true, 27},
        // step 6
        {G, 1024, 768, 256, "26", true, false, 26},
        {P, 801, 601, 256, "252627", true, false, 26},
        // step 7
        {G, 641, 480, 256, "25", true, true, 25},
        {P, 800, 600, 256, "2526", false, false, 25},
        // step 8: PCX 20, GIF the 16-colour table
        {P, 400, 300, 256, "", false, false, 20},
        {P, 2000, 2000, 256, "2829", true, true, 20},
        {G, 400, 300, 256, "", false, false, 18},
        {G, 700, 500, 256, "28", true, false, 28},
        // 16 colours, step 1: height below 480
        {P, 640, 479, 16, "2829", true, true, 18},
        {G, 2, 2, 4, "2829", true, true, 18},
        {G, 0, 0, 0, "2829", true, true, 18},  // a GIF header not read
        // step 2: the Part's 640 x 480
        {P, 640, 480, 16, "28", true, false, 28},
        {G, 800, 600, 128, "2829", true, true, 28},
        // step 3
        {P, 801, 600, 16, "2829", true, true, 29},
        {G, 640, 480, 16, "29", false, true, 29},
        // step 4
        {P, 1024, 768, 16, "28", true, false, 28},
        {G, 900, 100, 2, "28", true, true, 28},
        // step 5
        {P, 640, 480, 16, "", true, true, 18},
        {G, 800, 600, 16, "2829", false, false, 18},
        {P, 1, 1, 16, "", false, false, 18},  // a PCX header not read
    };
    for (const auto& c : cases) {
        std::uint8_t modes[5] = {};
        for (const char* p = c.modes; p[0] && p[1]; p += 2)
            modes[(p[0] - '0') * 10 + (p[1] - '0') - 25] = 1;
        EXPECT_EQ(choose_picture_mode(c.kind, {c.w, c.h, c.colours}, modes, {c.big, c.huge}),
                  c.mode)
            << (c.kind == P ? "PCX " : "GIF ") << c.w << "x" << c.h << " " << c.colours << " modes "
            << c.modes << " big " << c.big << " huge " << c.huge;
    }
}

// ---- the request on the emulated PC ---------------------------------------

// What the screen showed at the first poll of each picture, and the plan of
// answers: per picture a key, or a click when the key is 0.
struct shown {
    int width, height;
    std::uint32_t corner, next;  // colours of pixels (0, 0) and (1, 0)
};
std::vector<shown> seen;
std::deque<std::pair<int, int>> plan;
int polls = 0;  // of the picture on the screen

// A picture ends at an answer or after its 200th poll.
int next_poll(int answer)
{
    if (answer != 0 || polls == 200)
        polls = 0;
    return answer;
}

int planned_key()
{
    if (polls++ == 0) {
        host_frame f;
        pc_scanout(f);
        seen.push_back({f.width, f.height, f.palette[f.pixels[0]], f.palette[f.pixels[1]]});
    }
    if (plan.empty() || plan.front().first == 0)
        return plan.empty() ? next_poll(0) : 0;
    const int key = plan.front().first;
    plan.pop_front();
    return next_poll(key);
}

int planned_click()
{
    if (plan.empty())
        return next_poll(0);
    const int click = plan.front().second;
    plan.pop_front();
    return next_poll(click);
}

constexpr picture_input planned = {planned_key, planned_click};

class picture_request : public machine_test {
protected:
    work_folder folder{"request"};
    fs::path old_dir;

    void SetUp() override
    {
        old_dir = fs::current_path();
        fs::current_path(folder.path);
        seen.clear();
        plan.clear();
        polls = 0;
    }
    void TearDown() override
    {
        fs::current_path(old_dir);
        host_set_sound_hook(nullptr);
        machine_test::TearDown();
    }

    // The SVGA screen with a chipset whose kit finds modes 25-29.
    void start_svga()
    {
        start_screen(screen_kind_cases[1]);
        prog.svga_chip = 1;
        for (auto& m : prog.mode_available)
            m = 1;
    }
};

// Pixel (x, y) of each fixture: colour 1 + picture number on the left
// column, colour 2 + picture number elsewhere.
pixel_fn marked(int n)
{
    return [n](int x, int) { return x == 0 ? 1 + n : 2 + n; };
}

TEST_F(picture_request, EveryPictureInTurnEachInItsMode)
{
    start_svga();
    write(folder.path / "M31.pcx", pcx(300, 180, true, marked(0)));    // 20: 320 x 200
    write(folder.path / "m31.gif", gif(600, 400, 256, marked(1)));     // 25: 640 x 480
    write(folder.path / "0M31.GIF", gif(700, 500, 16, marked(2)));     // 28: 800 x 600
    write(folder.path / "3M31.gif", gif(900, 700, 256, marked(3)));    // 26: 800 x 600
    write(folder.path / "9M31.pcx", pcx(641, 480, false, marked(4)));  // 28
    plan = {{' ', 0}, {'x', 0}, {0, 1}, {0, 3}, {13, 0}};
    show_object_images("M31", 0, planned);
    // The PCX files come first, then the GIF files.
    const struct {
        int width, height, picture;
    } want[] = {{320, 200, 0}, {640, 480, 1}, {800, 600, 4}, {800, 600, 2}, {800, 600, 3}};
    ASSERT_EQ(seen.size(), std::size(want));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].width, want[i].width) << i;
        EXPECT_EQ(seen[i].height, want[i].height) << i;
        EXPECT_EQ(seen[i].corner, table_colour(1 + want[i].picture)) << i;
        EXPECT_EQ(seen[i].next, table_colour(2 + want[i].picture)) << i;
    }
    EXPECT_TRUE(plan.empty());
    // The sky's mode again.
    EXPECT_EQ(disp.current_video_mode, 28);
    EXPECT_EQ(bios_get_video_mode().mode, 0x6A);
}

TEST_F(picture_request, EscOrARightClickEndsTheSeries)
{
    start_svga();
    write(folder.path / "Saturn.pcx", pcx(8, 8, true, marked(0)));
    write(folder.path / "Saturn.gif", gif(8, 8, 16, marked(1)));
    for (const std::pair<int, int>& end : {std::pair{27, 0}, std::pair{0, 2}}) {
        seen.clear();
        plan = {end, {' ', 0}};
        show_object_images("Saturn", 0, planned);
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_EQ(plan.size(), 1u);
    }
}

TEST_F(picture_request, EachPictureWaitsTenSecondsForTheUser)
{
    start_svga();
    write(folder.path / "N891.gif", gif(8, 8, 4, marked(0)));
    write(folder.path / "5N891.pcx", pcx(8, 8, false, marked(1)));
    const std::uint64_t start = host_now_ms();
    show_object_images("N891", 0, planned);
    EXPECT_EQ(seen.size(), 2u);
    const std::uint64_t took = host_now_ms() - start;
    EXPECT_GE(took, 2 * 200 * 50u);
    EXPECT_LE(took, 2 * 200 * 50u + 2 * 50u);  // and each picture's frame
}

TEST_F(picture_request, LargeModesOnlyWhenAskedForOrOnTheRightChipset)
{
    // A 1024 x 768 picture of 256 colours: 27 only for a right double click;
    // on the plain VGA (no modes 25-29) the largest GIF goes to 18.
    write(folder.path / "M42.gif", gif(1024, 768, 256, marked(0)));
    const struct {
        int kind_case, chip;
        std::uint8_t large;
        int width, height;
    } cases[] = {
        {1, 1, 0, 800, 600}, {1, 1, 1, 1024, 768}, {1, 6, 0, 640, 480}, {0, 0, 1, 640, 480}};
    for (const auto& c : cases) {
        start_screen(screen_kind_cases[c.kind_case]);
        prog.svga_chip = static_cast<std::int16_t>(c.chip);
        for (int i = 0; i < 5; ++i)
            prog.mode_available[i] = c.kind_case == 1;
        seen.clear();
        plan = {{' ', 0}};
        show_object_images("M42", c.large, planned);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].width, c.width) << c.chip << " " << int(c.large);
        EXPECT_EQ(seen[0].height, c.height) << c.chip << " " << int(c.large);
    }
}

TEST_F(picture_request, NothingFoundSoundsTheToneAndLeavesTheScreen)
{
    start_svga();
    std::vector<std::pair<int, std::uint64_t>> sounds;
    host_set_sound_hook([&sounds](int hz) { sounds.push_back({hz, host_now_ms()}); });
    disp.plane_a[5000] = 0xFF;
    host_frame before;
    pc_scanout(before);
    show_object_images("Pluto", 0, planned);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].first, 440);
    EXPECT_EQ(sounds[1].first, 0);
    EXPECT_EQ(sounds[1].second - sounds[0].second, 500u);
    EXPECT_TRUE(seen.empty());
    host_frame after;
    pc_scanout(after);
    EXPECT_EQ(after.pixels, before.pixels);
    EXPECT_EQ(disp.plane_a[5000], 0xFF);  // plane A is not the kit's this time
}

TEST_F(picture_request, AfterwardsPlaneAIsClearAndOnlyAGifReloadsTheEcliptic)
{
    start_svga();
    prog.obliquity = 23.445788 * 0.0174532925199;
    prog.sin_obliquity = std::sin(prog.obliquity);
    prog.cos_obliquity = std::cos(prog.obliquity);
    load_ecliptic_and_names();
    const star_point first = catalogue_memory.ring[1];
    write(folder.path / "Mars.pcx", pcx(8, 8, true, marked(0)));
    write(folder.path / "Venus.gif", gif(8, 8, 4, marked(0)));
    for (const char* name : {"Mars", "Venus"}) {
        catalogue_memory.ring[1] = {1, 2, 3};
        std::fill_n(disp.plane_a, 64896, 0xFF);
        plan = {{' ', 0}};
        show_object_images(name, 0, planned);
        const bool gif = name[0] == 'V';
        EXPECT_EQ(catalogue_memory.ring[1].x, gif ? first.x : 1) << name;
        EXPECT_EQ(catalogue_memory.ring[1].z, gif ? first.z : 3) << name;
        EXPECT_EQ(pictures.gif_shown, 0) << name;
        EXPECT_EQ(std::count(disp.plane_a, disp.plane_a + 64896, 0), 64896) << name;
    }
}

TEST_F(picture_request, TheSkysModeAndColoursComeBackOnEveryScreenKind)
{
    // A picture with colours of its own on every kind: the kit loads them
    // (DAC or EGA palette) where the mode allows, or draws over the sky's
    // mode where its own does not exist.
    write(folder.path / "Jupiter.gif", gif(40, 20, 16, marked(5)));
    write(folder.path / "0Jupiter.pcx", pcx(40, 20, true, marked(6)));
    for (const screen_kind_case& c : screen_kind_cases) {
        SCOPED_TRACE(c.adapter);
        start_screen(c);
        restore_graphics_mode(c.kit_mode);
        host_frame before;
        pc_scanout(before);
        seen.clear();
        plan = {{' ', 0}, {' ', 0}};
        show_object_images("Jupiter", 0, planned);
        EXPECT_EQ(seen.size(), 2u);
        EXPECT_EQ(disp.current_video_mode, c.kit_mode);
        host_frame after;
        pc_scanout(after);
        ASSERT_EQ(after.width, before.width);
        ASSERT_EQ(after.height, before.height);
        EXPECT_EQ(after.pixels, before.pixels);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(after.palette[i], before.palette[i]) << "colour " << i;
    }
}

TEST_F(picture_request, DamagedFilesAreCountedAsShown)
{
    start_svga();
    const bytes good = gif(40, 30, 256, marked(0));
    bytes corrupt = good;
    for (std::size_t i = 13 + 768 + 11; i < corrupt.size(); ++i)
        corrupt[i] = static_cast<std::uint8_t>(i * 37);
    write(folder.path / "Moon.gif", corrupt);
    const bytes pic = pcx(600, 400, true, marked(1));
    write(folder.path / "Moon.pcx", bytes(pic.begin(), pic.begin() + 128 + 900));
    write(folder.path / "1Moon.pcx", bytes(pic.begin(), pic.begin() + 60));
    plan = {{' ', 0}, {' ', 0}, {' ', 0}};
    show_object_images("Moon", 0, planned);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].width, 640);  // the cut PCX in its 25
    EXPECT_EQ(seen[1].width, 320);  // the damaged GIF in its 20
    EXPECT_EQ(seen[2].width, 640);  // the header is all that is left: 18
    EXPECT_EQ(disp.current_video_mode, 28);
}

}  // namespace
