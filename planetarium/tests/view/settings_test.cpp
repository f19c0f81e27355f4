// The settings record against hand-made bytes laid out as the file format
// gives them, the clamp of damaged records, and the slot files on disk.
#include "planetarium/tests/support/work_folder.h"
#include "planetarium/view/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Stores the low byte first, whatever the byte order of the machine: 1999 is 0x07CF, so put16(b,
// 0, 1999) leaves 0xCF in b[0] and 0x07 in b[1]. Working byte by byte also lets a field start at
// an odd offset, such as 79.
void put16(settings_bytes& b, int at, int v)
{
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// Copies the bits of the float into an integer and takes that apart from the low end, so the
// result doesn't depend on the host's byte order. 30.5f has the bits 0x41F40000 and is stored as
// 00 00 F4 41.
void put_float(settings_bytes& b, int at, float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// A record written by hand from the byte table: 2 March 1999, 21:30.5,
// Alt-Az cursor, location 145, looking at azimuth 250 from 30 degrees up,
// zoom 42.5, and byte 48 holding a foreign value.
settings_bytes hand_made_record()
{
    // Starts from zeros, though the steps below between them set every byte from 0 to 112. The
    // last float begins at 109 and ends the record at 113 bytes.
    settings_bytes b{};
    put16(b, 0, 1999);
    put16(b, 2, 2);
    put16(b, 4, 1);
    put16(b, 6, 21);
    put_float(b, 8, 30.5f);
    // The 36 values fill bytes 12 to 47 exactly. One value more or fewer would shift or overrun
    // what follows, so the count must stay in step with the offsets in the array's name.
    const std::uint8_t bytes12_47[] = {40, 6, 3, 1, 2, 1, 4, 2, 1, 0, 1, 1, 1, 1, 5, 1, 2, 1,
                                       3,  1, 1, 2, 1, 2, 1, 1, 1, 3, 0, 4, 1, 0, 0, 1, 1, 7};
    std::memcpy(&b[12], bytes12_47, sizeof bytes12_47);
    b[48] = 0xA5;
    const std::uint8_t bytes49_65[] = {1, 3, 0, 9, 2, 1, 1, 11, 0, 12, 1, 1, 0, 2, 0, 0, 1};
    std::memcpy(&b[49], bytes49_65, sizeof bytes49_65);
    put16(b, 66, 'z');
    const std::uint8_t bytes68_78[] = {0, 17, 11, 5, 2, 1, 13, 0, 1, 3, 0};
    std::memcpy(&b[68], bytes68_78, sizeof bytes68_78);
    // Three 16-bit fields at odd offsets, 79, 81 and 83. The key code 0x148 needs both of its
    // bytes, so a decoder that took just the low one would yield 0x48.
    put16(b, 79, 145);
    put16(b, 81, 0x148);  // Up arrow
    put16(b, 83, 71);
    b[85] = 1;
    b[86] = 0;
    b[87] = 20;
    b[88] = 0;
    put_float(b, 89, 250.0f);
    put_float(b, 93, 30.0f);
    put_float(b, 97, 52.5333f);
    put_float(b, 101, -13.4167f);
    put_float(b, 105, 42.5f);
    put_float(b, 109, 0.5f);
    return b;
}

// Gives the file tests a folder to work in under one common label; they build their paths from its
// path member.
struct temp_dir : work_folder {
    temp_dir() : work_folder("settings") {}
};

// Reads through stream buffer iterators, which don't skip white space, and in binary mode, so the
// vector holds the exact bytes on disk. A file that can't be opened gives an empty vector.
std::vector<std::uint8_t> file_bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Puts bytes on disk without going through write_settings_file, so the reading tests don't depend
// on the writer. An existing file is cut to the new content, and n = 0 leaves an empty file. The
// stream closes on return, so the data can be read back at once.
void write_bytes(const fs::path& p, const std::uint8_t* data, std::size_t n)
{
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(n));
}

}  // namespace

// Month and day count from 0 in the record and in the state alike: 2 and 1 stand for 2 March. The
// floats are compared exactly, since decoding has to give back the same bits that put_float
// stored.
TEST(SettingsRecord, HandMadeRecordDecodesAtItsOffsets)
{
    viewing_state s;
    decode_settings(hand_made_record(), s);
    EXPECT_EQ(s.year, 1999);
    EXPECT_EQ(s.month, 2);
    EXPECT_EQ(s.day, 1);
    EXPECT_EQ(s.hour, 21);
    EXPECT_EQ(s.minute, 30.5f);
    EXPECT_EQ(s.star_level, 40);
    EXPECT_EQ(s.AutoDSpeed, 7);
    EXPECT_EQ(s.line_feeds, 1);
    EXPECT_EQ(s.aspect_index, 9);
    EXPECT_EQ(s.panel_text_colour, 12);
    EXPECT_EQ(s.sidereal_step_on, 0);
    EXPECT_EQ(s.turbo_on, 1);
    EXPECT_EQ(s.turbo_key, 'z');
    EXPECT_EQ(s.location_item, 17);
    EXPECT_EQ(s.guideline_colour, 13);
    EXPECT_EQ(s.location_index, 145);
    EXPECT_EQ(s.last_key, 0x148);
    EXPECT_EQ(s.previous_location, 71);
    EXPECT_EQ(s.locked_body, 20);
    EXPECT_EQ(s.direction, 250.0f);
    EXPECT_EQ(s.longitude, -13.4167f);
    EXPECT_EQ(s.zoom, 42.5f);
    EXPECT_EQ(s.AutoTSpeed, 0.5f);
}

TEST(SettingsRecord, EncodeRoundTripsByteForByteAndKeepsByte48)
{
    const settings_bytes record = hand_made_record();
    viewing_state s;
    decode_settings(record, s);
    settings_bytes again = record;  // byte 48 stays as it was read
    // Without this the copy would already equal the record, and the comparison would pass even if
    // encode_settings wrote nothing. Byte 48 is then put back by hand because the encoder is
    // expected to leave it alone.
    again.fill(0);
    again[48] = record[48];
    encode_settings(s, again);
    EXPECT_EQ(again, record);

    // A default state encoded over zeros: byte 48 stays 0, which shows that the encoder brings no
    // value of its own for it.
    settings_bytes fresh{};
    encode_settings(viewing_state{}, fresh);
    EXPECT_EQ(fresh[48], 0);
    EXPECT_EQ(fresh[81], 'A');  // last_key low byte
    EXPECT_EQ(fresh[87], 20);   // locked_body
}

// Clamping must not alter a good state, whether loaded or default. The limits have to admit the
// record's values: its star level of 40 lies below the maximum of 55 set here.
TEST(SettingsRecord, ValidRecordPassesTheClampUnchanged)
{
    settings_limits lim;
    lim.star_level_max = 55;
    lim.names_present = true;
    viewing_state loaded;
    decode_settings(hand_made_record(), loaded);
    for (viewing_state s : {loaded, viewing_state{}}) {
        // Both buffers start at zero, so byte 48, which the encoder skips, can't make them differ.
        // Comparing encoded records covers all stored fields at once, floats by their bits.
        settings_bytes before{}, after{};
        encode_settings(s, before);
        clamp_settings(s, lim);
        encode_settings(s, after);
        EXPECT_EQ(before, after);
    }
}

TEST(SettingsRecord, DamagedFieldsAreBroughtIntoRange)
{
    // These are constexpr so that the lambdas below can use them without a capture; a capturing
    // lambda would not convert to the plain function pointers in clamp_case.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct clamp_case {
        const char* what;
        void (*damage)(viewing_state&);
        bool (*holds)(const viewing_state&);
    };
    // Two kinds of repair occur. Some values go to the nearest end of their range: zoom 5000
    // becomes 130 and zoom 0 becomes 1. Others fall back to a fixed value because no end is nearer
    // or the value is one of a set: zoom NaN becomes 10, and location 500 becomes 0 rather than
    // the last entry. An infinite minute likewise becomes 0, while 60 is held just below 60.
    const clamp_case cases[] = {
        {"legend too long", [](viewing_state& s) { s.help_length = 9; },
         [](const viewing_state& s) { return s.help_length == 4; }},
        {"legend zero", [](viewing_state& s) { s.help_length = 0; },
         [](const viewing_state& s) { return s.help_length == 1; }},
        {"zoom NaN", [](viewing_state& s) { s.zoom = nan; },
         [](const viewing_state& s) { return s.zoom == 10.0f; }},
        {"zoom huge", [](viewing_state& s) { s.zoom = 5000.0f; },
         [](const viewing_state& s) { return s.zoom == 130.0f; }},
        {"zoom zero", [](viewing_state& s) { s.zoom = 0.0f; },
         [](const viewing_state& s) { return s.zoom == 1.0f; }},
        {"location past the table", [](viewing_state& s) { s.location_index = 500; },
         [](const viewing_state& s) { return s.location_index == 0; }},
        {"location on the page switch", [](viewing_state& s) { s.location_index = 119; },
         [](const viewing_state& s) { return s.location_index == 0; }},
        {"previous location negative", [](viewing_state& s) { s.previous_location = -3; },
         [](const viewing_state& s) { return s.previous_location == 0; }},
        {"star level past the files", [](viewing_state& s) { s.star_level = 80; },
         [](const viewing_state& s) { return s.star_level == 55; }},
        {"palette", [](viewing_state& s) { s.star_palette = 200; },
         [](const viewing_state& s) { return s.star_palette == 7; }},
        {"panel colour not in the cycle", [](viewing_state& s) { s.panel_text_colour = 7; },
         [](const viewing_state& s) { return s.panel_text_colour == 10; }},
        {"outline colour 4", [](viewing_state& s) { s.outline_colour = 4; },
         [](const viewing_state& s) { return s.outline_colour == 14; }},
        {"view mode bit 0x40", [](viewing_state& s) { s.view_mode = 0x40; },
         [](const viewing_state& s) { return s.view_mode == 0x41; }},
        {"view mode zero", [](viewing_state& s) { s.view_mode = 0; },
         [](const viewing_state& s) { return s.view_mode == 1; }},
        {"locked body index", [](viewing_state& s) { s.locked_body = 15; },
         [](const viewing_state& s) { return s.locked_body == 20; }},
        {"flag 7", [](viewing_state& s) { s.mirror_on = 7; },
         [](const viewing_state& s) { return s.mirror_on == 1; }},
        {"month 12", [](viewing_state& s) { s.month = 12; },
         [](const viewing_state& s) { return s.month == 11; }},
        {"minute 60", [](viewing_state& s) { s.minute = 60.0f; },
         [](const viewing_state& s) { return s.minute < 60.0f && s.minute > 59.99f; }},
        {"minute infinite", [](viewing_state& s) { s.minute = inf; },
         [](const viewing_state& s) { return s.minute == 0.0f; }},
        {"elevation NaN", [](viewing_state& s) { s.elevation = nan; },
         [](const viewing_state& s) { return s.elevation == 45.0f; }},
        {"longitude infinite", [](viewing_state& s) { s.longitude = -inf; },
         [](const viewing_state& s) { return s.longitude == 0.0f; }},
        {"finder item in an empty place",
         [](viewing_state& s) {
             // The page is set along with the item because the case concerns a place on page 2;
             // the item is what gets reset, to 0.
             s.object_page = 2;
             s.object_item = 110;
         },
         [](const viewing_state& s) { return s.object_item == 0; }},
        {"finder page", [](viewing_state& s) { s.object_page = 0; },
         [](const viewing_state& s) { return s.object_page == 1; }},
        {"chooser page", [](viewing_state& s) { s.location_page = 3; },
         [](const viewing_state& s) { return s.location_page == 10; }},
        {"day steps", [](viewing_state& s) { s.AutoDSpeed = 0; },
         [](const viewing_state& s) { return s.AutoDSpeed == 1; }},
        {"key code", [](viewing_state& s) { s.last_key = -5; },
         [](const viewing_state& s) { return s.last_key == 'A'; }},
    };
    settings_limits lim;
    lim.star_level_max = 55;
    lim.names_present = true;
    for (const clamp_case& c : cases) {
        // A new default state for each case, so that one damaged field can't influence the result
        // of the next case.
        viewing_state s;
        c.damage(s);
        clamp_settings(s, lim);
        EXPECT_TRUE(c.holds(s)) << c.what;
    }
}

// The same state is clamped under two sets of limits, each time from a fresh copy. Both runs start
// with the default star_brightness yet end at 8 and 9, so that value follows the limits and not
// just the state.
TEST(SettingsRecord, ClampUsesTheRunsLimits)
{
    viewing_state s;
    s.year = 2001;
    s.month = 1;
    s.day = 30;
    s.star_label_level = 11;
    s.milky_way_style = 3;
    s.help_length = 4;

    settings_limits ega;
    ega.screen_kind = SCREEN_EGA;
    // Takes a month counted from 0 and returns a number of days, whereas the state's day also
    // counts from 0. For 2001, month 1 gives 28 days, so day 30 is brought down to 27.
    ega.days_in_month = [](int year, int month) { return month == 1 ? (year % 4 ? 28 : 29) : 31; };
    viewing_state e = s;
    clamp_settings(e, ega);
    EXPECT_EQ(e.day, 27);              // 28 February 2001
    EXPECT_EQ(e.star_label_level, 5);  // no names block
    EXPECT_EQ(e.milky_way_style, 2);
    EXPECT_EQ(e.star_brightness, 8);
    EXPECT_EQ(e.help_length, 4);

    settings_limits cga;
    cga.screen_kind = SCREEN_CGA;
    cga.mono = true;
    viewing_state c = s;
    clamp_settings(c, cga);
    EXPECT_EQ(c.help_length, 2);
    EXPECT_EQ(c.milky_way_style, 1);
    EXPECT_EQ(c.star_brightness, 9);
}

// The slot picks the last character of the name: a digit for 0 and 9, the letter U for SLOT_U.
TEST(SettingsFiles, NamesFromTheTemplate)
{
    EXPECT_EQ(settings_file_name(0), "HALVORIN.CF0");
    EXPECT_EQ(settings_file_name(9), "HALVORIN.CF9");
    EXPECT_EQ(settings_file_name(SLOT_U), "HALVORIN.CFU");
}

TEST(SettingsFiles, OnlyExactly113BytesAreRead)
{
    temp_dir dir;
    const settings_bytes record = hand_made_record();
    for (std::size_t size : {0u, 112u, 114u}) {
        std::vector<std::uint8_t> bytes(record.begin(), record.end());
        // Shortens the record to 0 or 112 bytes, or pads it to 114, so that the sizes directly on
        // either side of 113 are tried.
        bytes.resize(size, 0x55);
        write_bytes(dir.path / "HALVORIN.CF3", bytes.data(), bytes.size());
        settings_bytes out{};
        // A marker that differs from the record's first byte, 0xCF. If a refused read had already
        // copied data into the caller's buffer, the marker would be gone.
        out[0] = 0x77;
        EXPECT_FALSE(read_settings_file((dir.path / "HALVORIN.CF3").string(), out)) << size;
        EXPECT_EQ(out[0], 0x77) << size;
    }
    write_bytes(dir.path / "HALVORIN.CF3", record.data(), record.size());
    settings_bytes out{};
    EXPECT_TRUE(read_settings_file((dir.path / "HALVORIN.CF3").string(), out));
    EXPECT_EQ(out, record);

    // A folder under a slot name must be refused like a missing file; CF6 is never created in this
    // test.
    fs::create_directory(dir.path / "HALVORIN.CF4");
    EXPECT_FALSE(read_settings_file((dir.path / "HALVORIN.CF4").string(), out));
    EXPECT_FALSE(read_settings_file((dir.path / "HALVORIN.CF6").string(), out));
}

TEST(SettingsFiles, WriteReplacesTheSlotAndAFailedWriteKeepsTheOldOne)
{
    temp_dir dir;
    const fs::path slot = dir.path / "HALVORIN.CF5";
    const settings_bytes first = hand_made_record();
    settings_bytes second = first;
    // Changes one byte, so that the two records can be told apart when the slot is read back.
    second[0] = 0x42;

    ASSERT_TRUE(write_settings_file(slot.string(), first));
    ASSERT_TRUE(write_settings_file(slot.string(), second));
    EXPECT_EQ(file_bytes(slot), std::vector<std::uint8_t>(second.begin(), second.end()));
    // One entry in the folder means that the two writes left nothing beside the slot itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);

    // A folder at the old temporary name is no obstacle.
    fs::create_directory(dir.path / "HALVORIN.CF5.tmp");
    EXPECT_TRUE(write_settings_file(slot.string(), first));
    EXPECT_EQ(file_bytes(slot), std::vector<std::uint8_t>(first.begin(), first.end()));

    // A folder in the slot's place cannot be replaced: it stays, and no
    // temporary is left behind.
    const fs::path folder = dir.path / "HALVORIN.CF6";
    fs::create_directory(folder);
    EXPECT_FALSE(write_settings_file(folder.string(), first));
    EXPECT_TRUE(fs::is_directory(folder));
    // The three entries are the slot CF5, the folder CF5.tmp and the folder CF6.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 3);
}

// Links standing at the slot's name or at any name a temporary might take
// are never written through: the files they point at keep their bytes and
// the slot becomes a plain file of its own.
TEST(SettingsFiles, WriteNeverFollowsALink)
{
    temp_dir dir;
    // The link targets live in a second folder, apart from the slots, so a write that went through
    // a link would show up there.
    work_folder outside("settings-outside");
    const settings_bytes record = hand_made_record();
    const std::vector<std::uint8_t> kept = {'k', 'e', 'p', 't'};
    const fs::path target = outside.path / "target";
    write_bytes(target, kept.data(), kept.size());
    const fs::path slot = dir.path / "HALVORIN.CFU";
    for (const char* link : {"HALVORIN.CFU.tmp", "HALVORIN.CFU"}) {
        SCOPED_TRACE(link);
        // In the first round there is nothing to remove, which is no error. In the second the
        // plain file written by the first round stands here, and create_symlink would throw if the
        // name were still taken.
        fs::remove(slot);
        fs::create_symlink(target, dir.path / link);
        ASSERT_TRUE(write_settings_file(slot.string(), record));
        EXPECT_EQ(file_bytes(target), kept);
        // is_symlink looks at the entry itself without following it. The byte comparison alone
        // would not do, as reading through a link gives the target's bytes.
        EXPECT_FALSE(fs::is_symlink(slot));
        EXPECT_EQ(file_bytes(slot), std::vector<std::uint8_t>(record.begin(), record.end()));
    }
    // A dangling link at the old temporary name: nothing is created where
    // it points.
    fs::remove(dir.path / "HALVORIN.CFU.tmp");
    // Opening this link for writing in the ordinary way would create the file "made" in the other
    // folder, which is why its absence is checked after the write.
    fs::create_symlink(outside.path / "made", dir.path / "HALVORIN.CFU.tmp");
    ASSERT_TRUE(write_settings_file(slot.string(), record));
    EXPECT_FALSE(fs::exists(outside.path / "made"));
}
