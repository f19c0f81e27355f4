// The extra-objects reader: the separators, the bounded name, the lines
// that hold no object, the limit of ten, and the points of the objects.
#include "planetarium/stars/extra_objects.h"

#include "planetarium/state/state.h"
#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Follows extra objects from a single text line, through a whole text, to a file on disk.
// parse_extra_object_line accepts or refuses one line, parse_extra_objects gathers the accepted
// ones into a state object with names and points, and load_extra_objects does the same from the
// work folder into the global extras.
TEST(ExtraObjectLine, SeparatorsNumbersAndNames)
{
    using namespace std::string_literals;
    // The line is a std::string and some rows use the s suffix, so that characters after an
    // embedded NUL really reach the parser. In the row with 94 spaces the N is the 99th character,
    // the last one kept, which is why the name is just "N".
    struct line_case {
        std::string line;
        bool object;
        float ra, dec;
        const char* name;
    } cases[] = {
        {"5.5,-5.4,Nebula", true, 5.5f, -5.4f, "Nebula"},
        {"5.5 -5.4 Nebula", true, 5.5f, -5.4f, "Nebula"},
        {"5.5\t-5.4\tNebula", true, 5.5f, -5.4f, "Nebula"},
        {" 5.5 , -5.4 ,, Nebula ", true, 5.5f, -5.4f, "Nebula"},
        {"5.5-5.4 Nebula", true, 5.5f, -5.4f, "Nebula"},  // a sign ends the first number
        {"12 +45 My_Object and more words", true, 12.0f, 45.0f, "My_Object"},
        {"1 2 Name\r", true, 1.0f, 2.0f, "Name"},
        {"1e1 -2.5e1 X", true, 10.0f, -25.0f, "X"},
        {"1 2 "s + std::string(40, 'n'), true, 1.0f, 2.0f, "nnnnnnnnnnnnnnnnnnnnnnnnnnnnn"},
        {"1 2 Ab\0cd"s, true, 1.0f, 2.0f, "Ab"},  // the line ends at a NUL
        // The name starts past the 99th character: the cut line has none.
        {std::string(95, ' ') + "1 2 Name", false, 0, 0, ""},
        {std::string(94, ' ') + "1 2 Name", true, 1.0f, 2.0f, "N"},
        {"", false, 0, 0, ""},
        {"   ", false, 0, 0, ""},
        {"1 2", false, 0, 0, ""},
        {"1 2 ,", false, 0, 0, ""},
        {"Nebula 1 2", false, 0, 0, ""},
        {"1 Nebula", false, 0, 0, ""},
        {"nan 2 X", false, 0, 0, ""},
        {"1 inf X", false, 0, 0, ""},
        {"1e40 2 X", false, 0, 0, ""},
        {"1 2\0 X"s, false, 0, 0, ""},
    };
    for (const line_case& c : cases) {
        // No row expects these starting values, so an accepted line that left an output unwritten
        // would fail.
        float ra = -7.0f, dec = -7.0f;
        char name[EXTRA_NAME_BYTES] = "unchanged";
        EXPECT_EQ(parse_extra_object_line(c.line, ra, dec, name), c.object) << c.line;
        // For a refused line only the return value is checked; what it leaves in ra, dec and name
        // is not fixed by this test.
        if (!c.object)
            continue;
        EXPECT_FLOAT_EQ(ra, c.ra) << c.line;
        EXPECT_FLOAT_EQ(dec, c.dec) << c.line;
        EXPECT_STREQ(name, c.name) << c.line;
    }
}

// Builds count valid lines. The right ascension wraps at 24 hours but the name keeps the full
// number, so a test can tell from the name which line an object came from.
std::string lines(int first, int count)
{
    std::string text;
    for (int i = first; i < first + count; ++i)
        text += std::to_string(i % 24) + " 10 Object" + std::to_string(i) + "\n";
    return text;
}

TEST(ExtraObjectsFile, AtMostTenObjectsAndBadLinesDoNotCount)
{
    // A first of -1 turns off the name checks, for texts whose names do not follow the ObjectN
    // pattern or that hold no object.
    struct file_case {
        const char* what;
        std::string text;
        int count;
        int first;  // number in the first object's name
    } cases[] = {
        {"three lines", lines(0, 3), 3, 0},
        {"twelve lines", lines(0, 12), 10, 0},
        {"no newline at the end", "1 2 A\n3 4 B", 2, -1},
        {"empty file", "", 0, -1},
        {"bad lines first", "# my objects\n\n1 2\n" + lines(0, 12), 10, 0},
        {"CR LF lines", "1 2 A\r\n3 4 B\r\n", 2, -1},
        // The rest of a long line is not read as a line of its own.
        {"long line", "1 2 A" + std::string(100, ' ') + "3 4 B\n5 6 C\n", 2, -1},
    };
    for (const file_case& c : cases) {
        extra_objects_state out;
        // A stale count must be overwritten, not added to; the empty file shows this by expecting
        // 0.
        out.extra_count = 7;
        parse_extra_objects(c.text, out);
        EXPECT_EQ(out.extra_count, c.count) << c.what;
        if (c.first >= 0 && out.extra_count > 0) {
            EXPECT_EQ(std::string(out.extra_names[0]), "Object" + std::to_string(c.first))
                << c.what;
            // The last name shows which objects survive the limit: of twelve lines, entry 9 must
            // be Object9, so the first ten are kept and the rest dropped.
            EXPECT_EQ(std::string(out.extra_names[out.extra_count - 1]),
                      "Object" + std::to_string(c.first + out.extra_count - 1))
                << c.what;
        }
    }
    extra_objects_state long_line;
    parse_extra_objects("1 2 A" + std::string(100, ' ') + "3 4 B\n5 6 C\n", long_line);
    // The count alone does not say which objects were kept; the second must come from the next
    // real line, not from the tail holding B.
    EXPECT_STREQ(long_line.extra_names[1], "C");
}

TEST(ExtraObjectsFile, PointsAreTheTruncatedDirections)
{
    extra_objects_state out;
    parse_extra_objects("0 90 Pole\n6,0,East\n1 0 One\n", out);
    ASSERT_EQ(out.extra_count, 3);
    // Right ascension is in hours, 15 degrees each. One hour gives 32760 cos 15 = 31643.7 and
    // 32760 sin 15 = 8478.9; rounding would give 31644 and 8479, so these values prove truncation.
    const star_point want[] = {{0, 0, 32760}, {0, 32760, 0}, {31643, 8478, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(out.extra_points[i].x, want[i].x) << i;
        EXPECT_EQ(out.extra_points[i].y, want[i].y) << i;
        EXPECT_EQ(out.extra_points[i].z, want[i].z) << i;
    }
}

class extra_objects_load : public in_work_folder {
protected:
    extra_objects_load() : in_work_folder("ext") {}
    void SetUp() override
    {
        in_work_folder::SetUp();
        // The loader fills the global extras, which outlives a test, so state is reset before each
        // one.
        reset_state();
    }
};

TEST_F(extra_objects_load, TheFileIsFoundWhateverTheCaseOfItsName)
{
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the loader opens it.
    std::ofstream(dir / "HALVORIN.EXT") << "5.5,-5.4,Nebula\n18.6 38.8 Vega2\n";
    load_extra_objects();
    ASSERT_EQ(extras.extra_count, 2);
    EXPECT_STREQ(extras.extra_names[0], "Nebula");
    EXPECT_STREQ(extras.extra_names[1], "Vega2");
}

TEST_F(extra_objects_load, WithoutTheFileThereAreNone)
{
    load_extra_objects();
    EXPECT_EQ(extras.extra_count, 0);
}

}  // namespace
