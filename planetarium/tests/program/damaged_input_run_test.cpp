// Whole runs of halvorin given damaged input: slot files of the wrong size,
// with every field at its extremes or NaN and infinite floats, a folder or an
// unreadable file in a slot's place; catalogue files cut short at many
// offsets or filled with random bytes; a seeded storm of keys, modifiers and
// mouse events. Each run still quits on its quit key and writes a slot U
// whose every field is in range.
#include "planetarium/sky/calendar.h"

#include "platform/tests/key_storm.h"

#include "planetarium/tests/support/whole_runs.h"
#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const char* const quit_after_pause = "100 key space\n3000 key q\n";

class damaged_input : public in_work_folder {
protected:
    damaged_input() : in_work_folder("damaged") {}

    // Quits with slot U written, every field of it already in range.
    void expect_clean_quit(const whole_runs::outcome& o)
    {
        EXPECT_EQ(o.code, 0) << o.err;
        const std::vector<std::uint8_t> u = whole_runs::read_bytes(dir / "HALVORIN.CFU");
        ASSERT_EQ(u.size(), 113u);
        settings_bytes bytes{};
        std::copy(u.begin(), u.end(), bytes.begin());
        viewing_state s;
        decode_settings(bytes, s);
        settings_limits limits;
        limits.star_level_max = prog.star_level_max;
        limits.names_present = fs::exists(dir / "halvorin.dat");
        limits.screen_kind = disp.screen_kind;
        limits.mono = disp.mono != 0;
        limits.days_in_month = month_length;
        viewing_state clamped = s;
        clamp_settings(clamped, limits);
        settings_bytes again{};
        encode_settings(clamped, again);
        again[48] = bytes[48];
        EXPECT_EQ(again, bytes) << "slot U holds a field out of range";
        fs::remove(dir / "HALVORIN.CFU");
    }

    void copy_catalogue()
    {
        for (const char* name : {"halvorin.dat", "halvorin.dt1", "halvorin.dt2"})
            fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "share/halvorin" / name, dir / name,
                          fs::copy_options::overwrite_existing);
    }
};

// Four-byte patterns repeated over the record at each of the four phases,
// so every field of every width meets them: zero, all ones, the largest and
// smallest 16-bit values, NaN, the infinities and the largest float.
std::vector<std::vector<std::uint8_t>> extreme_records()
{
    const std::uint8_t patterns[][4] = {
        {0x00, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF}, {0xFF, 0x7F, 0xFF, 0x7F},
        {0x00, 0x80, 0x00, 0x80}, {0x00, 0x00, 0xC0, 0x7F}, {0x00, 0x00, 0x80, 0x7F},
        {0x00, 0x00, 0x80, 0xFF}, {0xFF, 0xFF, 0x7F, 0x7F}, {0x01, 0x00, 0x00, 0x00},
    };
    std::vector<std::vector<std::uint8_t>> records;
    for (const auto& p : patterns)
        for (int phase = 0; phase < 4; ++phase) {
            std::vector<std::uint8_t> r(113);
            for (std::size_t i = 0; i < r.size(); ++i)
                r[i] = p[(i + static_cast<std::size_t>(phase)) % 4];
            records.push_back(r);
        }
    std::mt19937 random(24);
    for (int n = 0; n < 12; ++n) {
        std::vector<std::uint8_t> r(113);
        for (std::uint8_t& b : r)
            b = static_cast<std::uint8_t>(random());
        records.push_back(r);
    }
    return records;
}

TEST_F(damaged_input, SlotsWithEveryFieldAtItsExtremes)
{
    for (const char* adapter : {"vga", "ega", "hercules"}) {
        int n = 0;
        for (const std::vector<std::uint8_t>& record : extreme_records()) {
            SCOPED_TRACE(std::string(adapter) + " record " + std::to_string(n++));
            whole_runs::write_bytes(dir / "HALVORIN.CF3", record);
            expect_clean_quit(
                whole_runs::run(dir, {"3"}, quit_after_pause, {{"PCHOST_ADAPTER", adapter}}));
        }
    }
}

TEST_F(damaged_input, SlotsOfTheWrongSizeOrNoFileAreNotLoaded)
{
    viewing_state stored;
    stored.zoom = 42.5f;
    const std::vector<std::uint8_t> good = whole_runs::slot_bytes(stored);
    for (std::size_t size : {0u, 1u, 56u, 112u, 114u, 4096u}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> bytes = good;
        bytes.resize(size, 0xFF);
        whole_runs::write_bytes(dir / "HALVORIN.CF3", bytes);
        expect_clean_quit(whole_runs::run(dir, {"3"}, quit_after_pause));
        EXPECT_EQ(vs.zoom, 10.0f);
    }
    // A folder, a link to itself, a file without read permission.
    fs::remove(dir / "HALVORIN.CF3");
    fs::create_directory(dir / "HALVORIN.CF3");
    fs::create_symlink("HALVORIN.CF4", dir / "HALVORIN.CF4");
    whole_runs::write_bytes(dir / "HALVORIN.CF5", good);
    chmod((dir / "HALVORIN.CF5").c_str(), 0);
    for (const char* slot : {"3", "4"}) {
        SCOPED_TRACE(slot);
        expect_clean_quit(whole_runs::run(dir, {slot}, quit_after_pause));
        EXPECT_EQ(vs.zoom, 10.0f);
    }
    // Root reads the file whatever its mode; anyone else falls back.
    expect_clean_quit(whole_runs::run(dir, {"5"}, quit_after_pause));
    EXPECT_EQ(vs.zoom, geteuid() == 0 ? 42.5f : 10.0f);
    // Slot U in a folder's place: the quit says it could not be written.
    fs::create_directory(dir / "HALVORIN.CFU");
    const whole_runs::outcome o = whole_runs::run(dir, {"n"}, quit_after_pause);
    EXPECT_EQ(o.code, 0);
    EXPECT_NE(o.err.find("HALVORIN.CFU"), std::string::npos) << o.err;
    EXPECT_TRUE(fs::is_directory(dir / "HALVORIN.CFU"));
}

// Every layer that reads the main file on, at the highest star level.
std::vector<std::uint8_t> all_layers_slot()
{
    viewing_state s;
    s.year = 2000;
    s.star_level = 80;
    s.star_labels_on = s.con_labels_on = s.guidelines_on = s.ra_dec_on = s.ecliptic_on = 1;
    s.params_on = s.help_on = 1;
    return whole_runs::slot_bytes(s);
}

class damaged_catalogue : public damaged_input, public testing::WithParamInterface<const char*> {};

TEST_P(damaged_catalogue, CutShortAtManyOffsets)
{
    const std::string name = GetParam();
    copy_catalogue();
    const std::uintmax_t full = fs::file_size(dir / name);
    std::vector<std::uintmax_t> cuts = {0, 1, 5, 5999, 6000, 6001, full / 2, full - 1};
    if (name == "halvorin.dat")
        for (std::uintmax_t at : {156000u, 156435u, 160000u, 176808u, 186000u, 195848u, 200000u})
            cuts.push_back(at);
    const std::vector<std::uint8_t> original = whole_runs::read_bytes(dir / name);
    for (std::uintmax_t cut : cuts) {
        SCOPED_TRACE(cut);
        whole_runs::write_bytes(dir / "HALVORIN.CF3", all_layers_slot());
        whole_runs::write_bytes(dir / name, {original.begin(), original.begin() + cut});
        expect_clean_quit(whole_runs::run(dir, {"3"}, quit_after_pause));
    }
}

TEST_P(damaged_catalogue, FilledWithRandomBytes)
{
    const std::string name = GetParam();
    copy_catalogue();
    const std::uintmax_t full = fs::file_size(dir / name);
    std::mt19937 random(static_cast<std::uint32_t>(full));
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        std::vector<std::uint8_t> bytes(full);
        for (std::uint8_t& b : bytes)
            b = static_cast<std::uint8_t>(random());
        whole_runs::write_bytes(dir / name, bytes);
        whole_runs::write_bytes(dir / "HALVORIN.CF3", all_layers_slot());
        expect_clean_quit(whole_runs::run(dir, {"3"}, quit_after_pause));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, damaged_catalogue,
                         testing::Values("halvorin.dat", "halvorin.dt1", "halvorin.dt2"),
                         [](const auto& info) { return std::string(info.param).substr(9); });

// A storm of everything but the keys that quit, open the value form (its
// typed lines have tests and a fuzz target of their own) or ask for a
// TURBO key; then Esc and q. Printing goes to a file in the folder.
class key_storm_run : public damaged_input, public testing::WithParamInterface<int> {};

TEST_P(key_storm_run, QuitsOnEscAfterTheStorm)
{
    copy_catalogue();
    key_storm storm;
    storm.seed = static_cast<std::uint32_t>(GetParam());
    storm.events = 3000;
    for (const char* k : {"q", "esc", "enter", "kpenter", "space"})
        leave_out_key(storm, k);
    // Ctrl-M is Enter and Ctrl-[ is Esc as typed characters.
    for (const char* k :
         {"alt+x", "shift+alt+x", "ctrl+m", "shift+ctrl+m", "ctrl+[", "shift+ctrl+["})
        storm.left_out.insert(k);
    storm.left_out_chars = "qQ";
    std::uint64_t end = 0;
    std::string script = "100 key space\n" + storm_script(storm, end);
    // Esc leaves a pick list or a picture and, in the view, quits (a lock
    // takes one more).
    for (int i = 1; i <= 3; ++i)
        script += std::to_string(end + 1500 * i) + " key esc\n";
    script += std::to_string(end + 6000) + " key q\n";
    const char* const adapters[] = {"vga", "svga", "ega", "cga", "hercules"};
    const whole_runs::outcome o = whole_runs::run(dir, {}, script,
                                                  {{"PCHOST_ADAPTER", adapters[GetParam() % 5]},
                                                   {"PCHOST_LPT1", (dir / "lpt1.prn").string()},
                                                   {"PCHOST_LPT2", (dir / "lpt2.prn").string()}});
    expect_clean_quit(o);
}

INSTANTIATE_TEST_SUITE_P(Seeds, key_storm_run, testing::Range(1, 11));

}  // namespace
