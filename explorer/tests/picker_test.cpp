// The star picker driven by scripted keys and mouse: where each key leaves
// a column at the ends of its list, the column wraps, each column's own
// position, the page per display kind, and the rows as the screen shows them.
#include "explorer/picker.h"

#include "explorer/mouse_driver.h"
#include "explorer/star_catalogue.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "platform/pc/keyboard.h"
#include "screen_text.h"
#include "test_machine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The picker on a fresh machine with these script events, 100 ms apart
// from 1 s on, well after the machine is set up.
std::int16_t pick(const std::vector<std::string>& events, const char* adapter = "vga",
                  bool with_mouse = false)
{
    // The host's pointer starts in the corner: bring it to the centre first,
    // delivered before the picker starts.
    std::string script = with_mouse ? "0 move 320 240\n" : "";
    int ms = 1000;
    for (const std::string& e : events) {
        script += std::to_string(ms) + " " + e + "\n";
        ms += 100;
    }
    test_power_on_scripted(adapter, script, with_mouse);
    reset_explorer_state();
    if (std::string(adapter) == "ega") {
        prog.display_kind = 0;
        setup_ega();
    } else {
        setup_vga();
    }
    if (with_mouse) {
        init_mouse();
        mouse.use_mouse = 1;
        kbhit();
    }
    const std::int16_t star = pick_star();
    return star;
}

std::int16_t entry(int column, int offset)
{
    return static_cast<std::int16_t>(picker_lists[picker_columns[column].start + offset]);
}
std::int16_t last_entry(int column)
{
    return static_cast<std::int16_t>(picker_lists[picker_columns[column].end - 1]);
}
int length(int column) { return picker_columns[column].end - picker_columns[column].start; }

std::vector<std::string> repeat(const std::string& key, int n)
{
    return std::vector<std::string>(static_cast<std::size_t>(n), key);
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Picker : public testing::Test {
protected:
    void TearDown() override
    {
        test_power_off();
        reset_explorer_state();
    }
};

TEST_F(Picker, KeysAtTheListEndsAndColumnWraps)
{
    const std::vector<std::string> enter = {"key enter"};
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::int16_t star;
    };
    const Case cases[] = {
        {"Enter at once gives the Sun", enter, 0},
        {"Esc gives none", {"key down", "key esc"}, -1},
        {"Down", repeat("key down", 2) + enter, entry(0, 2)},
        {"Up at the first entry stays", {"key up", "key enter"}, entry(0, 0)},
        {"End", {"key end", "key enter"}, last_entry(0)},
        {"Down at the last entry stays", {"key end", "key down", "key enter"}, last_entry(0)},
        {"Home", {"key end", "key home", "key enter"}, entry(0, 0)},
        {"PgDn a page of 59", {"key pgdn", "key enter"}, entry(0, 59)},
        {"PgDn near the end lands on the last entry",
         repeat("key pgdn", length(0) / 59 + 1) + enter, last_entry(0)},
        {"PgUp from the top stays", {"key pgup", "key enter"}, entry(0, 0)},
        {"PgUp stops at the list's own start",
         {"key right", "key down", "key pgup", "key enter"},
         entry(1, 0)},
        {"Right: proper names", {"key right", "key down", "key enter"}, entry(1, 1)},
        {"Left from the first column: nearest", {"key left", "key down", "key enter"}, entry(4, 1)},
        {"Right from the last column wraps", repeat("key right", 5) + repeat("key down", 3) + enter,
         entry(0, 3)},
        {"Each column keeps its place",
         {"key down", "key right", "key down", "key down", "key left", "key enter"},
         entry(0, 1)},
        {"and finds it again",
         {"key down", "key right", "key down", "key down", "key left", "key right", "key enter"},
         entry(1, 2)},
        {"other keys change nothing", {"key down", "text x", "key f1", "key enter"}, entry(0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pick(c.keys), c.star);
        EXPECT_EQ(chars.draw_to_screen, 0);
        TearDown();
    }
}

TEST_F(Picker, APageIs43RowsOnEga)
{
    EXPECT_EQ(pick({"key pgdn", "key enter"}, "ega"), entry(0, 43));
}

TEST_F(Picker, TheMouseMovesAndAClickChooses)
{
    // 40 mickeys across make a Right; 5 down a Down; a released press Enter.
    const std::vector<std::string> events = {"move 350 240", "move 360 240", "move 360 245",
                                             "down left", "up left"};
    EXPECT_EQ(pick(events, "vga", true), entry(1, 1));
    std::int16_t x, y, buttons;
    read_mouse(x, y, buttons);
    EXPECT_EQ(x, 320);  // back at the screen centre
    EXPECT_EQ(y, 240);
}

TEST_F(Picker, RowsShowNamesAnonNumbersAndBlanksAfterTheList)
{
    // The nearest list holds unnamed stars: go to the first of them.
    int unnamed_at = -1;
    for (int p = picker_columns[4].start; p < picker_columns[4].end && unnamed_at < 0; ++p)
        if (picker_lists[p] > empty_name_star)
            unnamed_at = p - picker_columns[4].start;
    ASSERT_GE(unnamed_at, 0);
    std::vector<std::string> keys = {"key left"};
    keys = keys + repeat("key down", unnamed_at);
    pick(keys + std::vector<std::string>{"key esc"});
    // Esc returned; the screen still shows the picker as it was left.
    const host_frame frame = test_scanout();
    const pixel_reader at = frame_pixels(frame);
    // Text colour 7; background 11 for the current row, 9 for the rest of
    // the current column, 8 for the others.
    EXPECT_EQ(read_large_text(at, 0, 0, 16, 7, 8), "Sol             ");
    char anon[24];
    std::snprintf(anon, sizeof anon, "Anon %-11i", int{entry(4, unnamed_at)});
    EXPECT_EQ(read_large_text(at, 512, 0, 16, 7, 11), anon);
    const std::int16_t after = entry(4, unnamed_at + 1);
    const std::string next = after > empty_name_star
                                 ? "Anon"
                                 : (star_name_table[after] + std::string(4, ' ')).substr(0, 4);
    EXPECT_EQ(read_large_text(at, 512, 8, 4, 7, 9), next);
    // Column 1 from its start; column 2's first name.
    EXPECT_EQ(read_large_text(at, 128, 0, 6, 7, 8),
              std::string(star_name_table[entry(1, 0)]).substr(0, 6));
    TearDown();

    // At the end of the brightest list the rows below are blank.
    pick({"key end", "key esc"});
    const host_frame end_frame = test_scanout();
    const pixel_reader end_at = frame_pixels(end_frame);
    const std::string last = star_name_table[last_entry(0)];
    EXPECT_EQ(read_large_text(end_at, 0, 0, 16, 7, 11),
              (last + std::string(16, ' ')).substr(0, 16));
    for (int row = 1; row < 60; ++row)
        EXPECT_EQ(read_large_text(end_at, 0, 8 * row, 16, 7, 9), std::string(16, ' ')) << row;
}

}  // namespace
