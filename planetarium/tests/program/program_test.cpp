// Whole runs of halvorin on the headless machine: the start-up messages with
// and without the catalogue file, the memory shortages, the command line,
// the slot loaded at start, and the two ways out (quit writes slot U,
// Ctrl-Break does not).
#include "planetarium/program/program.h"

#include "planetarium/view/aiming.h"

#include "planetarium/state/state.h"
#include "planetarium/view/settings.h"

#include "platform/pc/memory.h"
#include "platform/pc/pc.h"
#include "platform/pc/video_bios.h"

#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const host_variables[] = {
    "PCHOST_BACKEND", "PCHOST_SCALE",    "PCHOST_FULLSCREEN", "PCHOST_FPS",    "PCHOST_ADAPTER",
    "PCHOST_MONO",    "PCHOST_TEXTMODE", "PCHOST_CHIPSET",    "PCHOST_MOUSE",  "PCHOST_CPU",
    "PCHOST_MEMORY",  "PCHOST_LPT1",     "PCHOST_LPT2",       "PCHOST_SCRIPT", "PCHOST_SCREENSHOT",
};

const char* const dat_warning =
    "HALVORIN.DAT was not found, so there will be no extended star names,\n"
    "only 3216 stars will be displayed, there will be no guidelines, and\n"
    "it will take me a moment to calculate the RA-Dec lines.";

struct run_result {
    int code = 0;
    std::string out;                // what reached stdout
    std::vector<std::string> text;  // text screen rows 1-3 as last shown in text mode
    bool graphics_seen = false;     // a frame in a graphics mode was presented
    host_frame last_graphics;       // the last such frame
    int most_drawn = 0;             // most pixels off the background in one of them
};

// Runs the program in a fresh folder of its own with the given arguments,
// host options and input script.
class program_run : public in_work_folder {
protected:
    program_run() : in_work_folder("run") {}

    run_result run(std::vector<std::string> args, const std::map<std::string, std::string>& options,
                   const std::string& script)
    {
        for (const char* v : host_variables)
            unsetenv(v);
        setenv("PCHOST_BACKEND", "headless", 1);
        for (const auto& [name, value] : options)
            setenv(name.c_str(), value.c_str(), 1);
        std::ofstream(dir / "input.txt") << script;
        setenv("PCHOST_SCRIPT", (dir / "input.txt").c_str(), 1);

        run_result result;
        host_set_frame_hook([&result](const host_frame& frame) {
            if (bios_get_video_mode().mode == 3) {
                result.text.clear();
                for (int row = 0; row < 3; ++row) {
                    std::string line;
                    for (int col = 0; col < 80; ++col)
                        line += static_cast<char>(
                            mem_read8(0xB800, static_cast<std::uint16_t>(2 * (80 * row + col))));
                    result.text.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
                }
            } else {
                result.graphics_seen = true;
                result.last_graphics = frame;
                int drawn = 0;
                for (std::uint8_t p : frame.pixels)
                    drawn += p != frame.pixels[0];
                result.most_drawn = std::max(result.most_drawn, drawn);
            }
        });
        args.insert(args.begin(), "halvorin");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        testing::internal::CaptureStdout();
        result.code = pc_run(static_cast<int>(argv.size()), argv.data(), halvorin_main);
        result.out = testing::internal::GetCapturedStdout();
        host_set_frame_hook(nullptr);
        return result;
    }

    void write_file(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> read_file(const std::string& name)
    {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// Keys typed early wait in the keyboard buffer: the space ends the opening
// pause (and is not a command), the q quits.
const char* const quit_later = "100 key space\n200 key q\n";
const char* const break_later = "100 key space\n3000 break\n";

}  // namespace

TEST_F(program_run, WithoutTheCatalogueFileTheWarningIsShownAndQuitWritesSlotU)
{
    solar.body_screen[3] = {5, 5};  // a place the Earth can never have
    const run_result r = run({}, {}, quit_later);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, dat_warning);
    ASSERT_EQ(r.text.size(), 3u);
    EXPECT_EQ(r.text[0], "HALVORIN.DAT was not found, so there will be no extended star names,");
    EXPECT_EQ(r.text[1], "only 3216 stars will be displayed, there will be no guidelines, and");
    EXPECT_EQ(r.text[2], "it will take me a moment to calculate the RA-Dec lines.");
    EXPECT_TRUE(r.graphics_seen);
    EXPECT_EQ(r.last_graphics.width, 640);
    // With no slot file at all the first view still shows the sky.
    EXPECT_GT(r.most_drawn, 100);
    EXPECT_EQ(prog.star_level_max, 35);
    EXPECT_EQ(vs.star_level, 35);
    // The star pages are allocated all the same (and stay empty).
    for (std::uint8_t* page : buffers.page_cache)
        ASSERT_NE(page, nullptr);
    EXPECT_EQ(buffers.guideline_table, nullptr);
    // The Earth is never drawn, so no click can find it.
    EXPECT_EQ(solar.body_screen[3].x, 1000);
    EXPECT_EQ(solar.body_screen[3].y, 1000);

    // Slot U holds the state last drawn; the screen and Caps Lock are back.
    const std::vector<std::uint8_t> slot = read_file("HALVORIN.CFU");
    ASSERT_EQ(slot.size(), 113u);
    EXPECT_TRUE(std::equal(slot.begin(), slot.end(), settings_record.begin()));
    EXPECT_EQ(disp.current_video_mode, 3);
    EXPECT_FALSE(fs::exists(dir / "HALVORIN.CFU.tmp"));
}

TEST_F(program_run, CatalogueFilesRaiseTheStarLevels)
{
    struct files_case {
        std::vector<std::string> present;
        int level_max;
    } cases[] = {
        {{"halvorin.dat"}, 55},
        {{"halvorin.dat", "halvorin.dt1"}, 67},
        {{"HALVORIN.DAT", "halvorin.dt1", "halvorin.dt2"}, 80},
        {{"halvorin.dat", "halvorin.dt2"}, 55},  // dt2 is opened only after dt1
    };
    for (const files_case& c : cases) {
        for (const auto& entry : fs::directory_iterator(dir))
            fs::remove(entry.path());
        for (const std::string& name : c.present)
            write_file(name, std::vector<std::uint8_t>(6000, 0));
        const run_result r = run({}, {}, quit_later);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, "") << c.present.size();
        EXPECT_EQ(prog.star_level_max, c.level_max) << c.present.size();
        EXPECT_EQ(vs.star_level, 43) << c.present.size();
    }
}

TEST_F(program_run, ShortageOfMemory)
{
    struct memory_case {
        const char* pool;
        std::vector<std::string> args;
        int code;
        std::string message;
        std::uint8_t kind;
        bool mono;
    } cases[] = {
        {"200000",
         {},
         0,
         "I'm sorry, there was insufficient free memory for a color display.",
         SCREEN_VGA,
         true},
        {"60000",
         {},
         -1,
         "I'm sorry, there was insufficient free memory for a color display."
         "I'm sorry, there is insufficient memory to run Halvorin.\n",
         SCREEN_VGA,
         true},
        // Room for the VGA-sized planes only: SVGA quietly becomes VGA.
        {"250000", {"s"}, 0, "", SCREEN_VGA, false},
        {"600000", {"s"}, 0, "", SCREEN_SVGA, false},
    };
    for (const memory_case& c : cases) {
        SCOPED_TRACE(c.pool);
        fs::remove(dir / "HALVORIN.CFU");
        write_file("halvorin.dat", {});
        const run_result r = run(c.args, {{"PCHOST_MEMORY", c.pool}}, quit_later);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.out, c.message);
        EXPECT_EQ(disp.screen_kind, c.kind);
        EXPECT_EQ(disp.mono, c.mono);
        // Without even one plane no graphics mode is ever set.
        EXPECT_EQ(r.graphics_seen, c.code == 0);
        EXPECT_EQ(fs::exists(dir / "HALVORIN.CFU"), c.code == 0);
    }
}

TEST_F(program_run, CtrlBreakEndsWithoutSlotU)
{
    // In the opening pause, and in the main loop after it.
    for (const char* script : {"3000 break\n", break_later}) {
        SCOPED_TRACE(script);
        const run_result r = run({}, {}, script);
        EXPECT_EQ(r.code, 0);
        EXPECT_FALSE(fs::exists(dir / "HALVORIN.CFU"));
        EXPECT_EQ(disp.current_video_mode, 3);  // the start mode is back
    }
}

TEST_F(program_run, BreakDuringTheWarningRestoresNothingItDidNotSetUp)
{
    const run_result r = run({}, {}, "100 break\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_FALSE(r.graphics_seen);
    EXPECT_FALSE(fs::exists(dir / "HALVORIN.CFU"));
}

TEST_F(program_run, KeyDuringTheOpeningPauseOnlyEndsIt)
{
    // The q ends the pause and is not taken as a command: the run goes on
    // until the script's end closes it, which is a break (no slot U).
    const run_result r = run({}, {}, "4000 key q\n4500 break\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_FALSE(fs::exists(dir / "HALVORIN.CFU"));
}

TEST_F(program_run, SlotChosenOnTheCommandLine)
{
    // A slot 3 file: zoom 42.5, direction 250, location 145.
    settings_record.fill(0);
    viewing_state stored;
    stored.year = 1999;
    stored.zoom = 42.5f;
    stored.direction = 250.0f;
    stored.location_index = 145;
    stored.help_length = 9;  // damaged: clamped on load
    settings_bytes bytes{};
    encode_settings(stored, bytes);
    write_file("HALVORIN.CF3", {bytes.begin(), bytes.end()});
    std::vector<std::uint8_t> short_file(bytes.begin(), bytes.end() - 1);
    write_file("HALVORIN.CF4", short_file);
    std::vector<std::uint8_t> long_file(bytes.begin(), bytes.end());
    long_file.push_back(0);
    write_file("HALVORIN.CF5", long_file);
    write_file("halvorin.cfu", {bytes.begin(), bytes.end()});
    write_file("HALVORIN.CF0", {bytes.begin(), bytes.end()});

    struct slot_case {
        std::vector<std::string> args;
        bool loaded;
        bool stored_time;  // slot 0 always opens at the clock's time
    } cases[] = {
        {{"3"}, true, true},   {{"4"}, false, false}, {{"5"}, false, false},
        {{"n"}, false, false}, {{"u"}, true, true},   {{"3", "n"}, false, false},
        {{}, true, false},
    };
    for (const slot_case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "none" : c.args.back());
        run(c.args, {}, break_later);
        EXPECT_EQ(vs.zoom, c.loaded ? 42.5f : 10.0f);
        EXPECT_EQ(vs.direction, c.loaded ? 250.0f : 180.0f);
        EXPECT_EQ(vs.location_index, c.loaded ? 145 : 0);
        EXPECT_EQ(vs.help_length, c.loaded ? 4 : 1);
        EXPECT_EQ(vs.year, c.stored_time ? 1999 : ::run.system_year);
    }
}

TEST_F(program_run, ReservedByteSnapshotsAndCursorAfterALoad)
{
    viewing_state stored;
    stored.zoom = 42.5f;
    stored.cursor_mode = 2;
    settings_bytes bytes{};
    bytes[48] = 0x5A;
    encode_settings(stored, bytes);
    write_file("HALVORIN.CF3", {bytes.begin(), bytes.end()});

    for (const char* mouse : {"1", "0"}) {
        SCOPED_TRACE(mouse);
        fs::remove(dir / "HALVORIN.CFU");
        run({"3"}, {{"PCHOST_MOUSE", mouse}}, quit_later);
        // Without a mouse driver the cross cursor stays off.
        EXPECT_EQ(vs.cursor_mode, mouse[0] == '1' ? 2 : 0);
        // The reserved byte of the loaded file is written back as it was.
        const std::vector<std::uint8_t> slot = read_file("HALVORIN.CFU");
        ASSERT_EQ(slot.size(), 113u);
        EXPECT_EQ(slot[48], 0x5A);
        // Undo and reduced-view copies start as the start-up state, the
        // defaults copy is the state before the slot was loaded.
        EXPECT_EQ(snapshot_slots[0], snapshot_slots[1]);
        EXPECT_EQ(snapshot_slots[3], snapshot_slots[1]);
        viewing_state undo, defaults;
        decode_settings(snapshot_slots[0], undo);
        decode_settings(snapshot_slots[2], defaults);
        EXPECT_EQ(undo.zoom, 42.5f);
        EXPECT_EQ(defaults.zoom, 10.0f);
        EXPECT_EQ(defaults.cursor_mode, 3);
    }
}

TEST_F(program_run, LoadedSlotMeetsTheLimitsOfTheScreenKind)
{
    viewing_state stored;
    stored.milky_way_style = 3;
    stored.star_brightness = 5;
    stored.help_length = 4;
    stored.star_level = 80;  // no catalogue files: back to 35
    settings_bytes bytes{};
    encode_settings(stored, bytes);
    write_file("HALVORIN.CF3", {bytes.begin(), bytes.end()});
    struct limit_case {
        const char* adapter;
        std::uint8_t style, brightness, legend;
    } cases[] = {{"svga", 3, 5, 4}, {"ega", 2, 8, 4}, {"cga", 1, 9, 2}};
    for (const limit_case& c : cases) {
        SCOPED_TRACE(c.adapter);
        run({"3"}, {{"PCHOST_ADAPTER", c.adapter}}, quit_later);
        EXPECT_EQ(vs.milky_way_style, c.style);
        EXPECT_EQ(vs.star_brightness, c.brightness);
        EXPECT_EQ(vs.help_length, c.legend);
        EXPECT_EQ(vs.star_level, 35);
        EXPECT_EQ(::run.stars_shown, 3216);
    }
}

TEST(Shutdown, BeforeTheGraphicsModeNothingIsRestored)
{
    host_options options;
    options.backend = "headless";
    pc_reset(options);
    reset_state();
    EXPECT_EQ(restore_and_exit(), 0);
    EXPECT_EQ(bios_get_video_mode().mode, 3);
    EXPECT_EQ(disp.current_video_mode, 255);
}

TEST(CommandLine, Arguments)
{
    struct argument_case {
        const char* adapter;
        int chipset;
        std::vector<const char*> args;
        bool detected_mono;
        int slot;
        std::uint8_t kind;
        bool mono;
        std::uint8_t key_type;
    } cases[] = {
        {"svga", 1, {}, false, 0, SCREEN_VGA, false, 0},
        {"svga", 1, {"s", "m"}, false, 0, SCREEN_SVGA, true, 0},
        {"svga", 1, {"c"}, false, 0, SCREEN_CGA, true, 0},
        {"svga", 1, {"-s"}, false, 0, SCREEN_VGA, true, 0},
        {"svga", 1, {"3", "u"}, false, SLOT_U, SCREEN_VGA, false, 0},
        {"svga", 1, {"u", "3"}, false, 3, SCREEN_VGA, false, 0},
        {"svga", 1, {"I"}, false, SLOT_U, SCREEN_VGA, false, 0},
        {"svga", 1, {"n"}, false, SLOT_NONE, SCREEN_VGA, false, 0},
        {"svga", 1, {"k"}, false, 0, SCREEN_VGA, false, 1},
        {"svga", 1, {"k", "K"}, false, 0, SCREEN_VGA, false, 0},
        {"svga", 1, {"e", "v"}, false, 0, SCREEN_VGA, false, 0},
        {"svga", 1, {"v", "c"}, false, 0, SCREEN_CGA, true, 0},
        {"svga", 1, {"x", "7"}, false, 7, SCREEN_VGA, false, 0},
        // A monochrome monitor stays mono unless a colour kind is named.
        {"svga", 1, {}, true, 0, SCREEN_VGA, true, 0},
        {"svga", 1, {"3"}, true, 3, SCREEN_VGA, true, 0},
        {"svga", 1, {"e"}, true, 0, SCREEN_EGA, false, 0},
        {"svga", 1, {"s", "m"}, true, 0, SCREEN_SVGA, true, 0},
        // Kinds the adapter cannot show are passed over.
        {"svga", 1, {"Hercules"}, false, 0, SCREEN_VGA, false, 0},
        {"svga", 0, {"s"}, false, 0, SCREEN_VGA, false, 0},
        {"vga", 1, {"s"}, false, 0, SCREEN_VGA, false, 0},
        {"ega", 1, {"v"}, false, 0, SCREEN_EGA, false, 0},
        {"hercules", 1, {"h"}, true, 0, SCREEN_HERCULES, true, 0},
        {"hercules", 1, {"c", "e"}, true, 0, SCREEN_HERCULES, true, 0},
    };
    for (const argument_case& c : cases) {
        host_options options;
        options.backend = "headless";
        options.adapter = c.adapter;
        options.chipset = c.chipset;
        pc_reset(options);
        reset_state();
        disp.screen_kind = std::string(c.adapter) == "ega"        ? SCREEN_EGA
                           : std::string(c.adapter) == "hercules" ? SCREEN_HERCULES
                                                                  : SCREEN_VGA;
        disp.mono = c.detected_mono;
        std::vector<char*> argv{const_cast<char*>("halvorin")};
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        const int slot = parse_command_line(static_cast<int>(argv.size()), argv.data());
        std::string what = std::string(c.adapter) + ": ";
        for (const char* a : c.args)
            what += std::string(a) + " ";
        EXPECT_EQ(slot, c.slot) << what;
        EXPECT_EQ(disp.screen_kind, c.kind) << what;
        EXPECT_EQ(disp.mono, c.mono) << what;
        EXPECT_EQ(run.KeyType, c.key_type) << what;
    }
}
