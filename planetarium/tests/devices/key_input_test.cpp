// Where a command's key comes from: keys in both reading modes, clicks and
// double clicks on the virtual clock, the screen edges and the key legend.
#include "planetarium/input/dispatch.h"

#include "planetarium/devices/pointer.h"

#include "planetarium/tests/support/machine_fixture.h"

namespace {

// The legend's keys for left, right, left double and right double clicks,
// row by row as the legend lists them.
struct legend_expectation {
    const char* row;
    int keys[4];
};
const legend_expectation legend_rows[LEGEND_ROWS] = {
    {"F1", {315, 340, 360, 350}},    {"F2", {316, 341, 361, 351}},  {"ESC", {'q', 'q', 'q', 'q'}},
    {"SPACE", {' ', ' ', ' ', ' '}}, {"+", {'+', '-', '+', '-'}},   {"-", {'-', '+', '-', '+'}},
    {"A", {'a', 'A', 286, 286}},     {"B", {'b', 'B', 304, 2}},     {"C", {'c', 'C', 'c', 'C'}},
    {"D", {'d', 'D', 'd', 'D'}},     {"E", {'e', 274, 274, 274}},   {"F", {'f', 289, 289, 289}},
    {"G", {'g', 'G', 290, 7}},       {"H", {'h', 'H', 'h', 'H'}},   {"I", {'i', 'I', 279, 9}},
    {"J", {'j', 'J', 292, 10}},      {"K", {'k', 'K', 293, 11}},    {"L", {'l', 294, 294, 12}},
    {"M", {'m', 'M', 'M', 'M'}},     {"N", {'n', 305, 305, 14}},    {"O", {'o', 'O', 280, 15}},
    {"P", {'p', 'p', 'p', 'p'}},     {"Q", {'q', 'q', 'q', 'q'}},   {"R", {'r', 'R', 'r', 'R'}},
    {"S", {'s', 287, 287, 287}},     {"T", {'t', 'T', 276, 20}},    {"U", {'u', 'U', 278, 21}},
    {"V", {'v', 'V', 'v', 'V'}},     {"W", {'w', 273, 273, 273}},   {"X", {'x', 'x', 'x', 'x'}},
    {"Y", {'y', 'Y', 'y', 'Y'}},     {"Z", {'z', 'Z', 300, 26}},    {"F3", {317, 342, 362, 352}},
    {"F4", {318, 343, 363, 353}},    {"F5", {319, 344, 364, 354}},  {"F6", {320, 345, 365, 355}},
    {"F7", {321, 346, 366, 356}},    {"F8", {322, 347, 367, 357}},  {"F9", {323, 348, 368, 358}},
    {"F10", {324, 349, 369, 359}},   {"F11", {389, 391, 391, 391}}, {"F12", {390, 392, 392, 392}},
    {"\"", {'"', '"', '"', '"'}},    {"[", {'[', '[', '[', '['}},   {"]", {']', ']', ']', ']'}},
    {">", {'>', '>', '>', '>'}},     {"<", {'<', '<', '<', '<'}},   {"/", {'/', '/', '/', '/'}},
    {"=", {'=', '\\', 900, 900}},
};

void set_kind(std::uint8_t kind)
{
    reset_state();
    disp.screen_kind = kind;
    set_display_geometry();
}

}  // namespace

TEST(LegendKeys, EachRowGivesItsKeyForEachLegendLengthAndScreenKind)
{
    const struct {
        std::uint8_t kind;
        int edge;  // leftmost column of the legend
    } kinds[] = {{SCREEN_VGA, 546},
                 {SCREEN_SVGA, 696},
                 {SCREEN_EGA, 546},
                 {SCREEN_CGA, 546},
                 {SCREEN_HERCULES, 616}};
    const int shown[5] = {0, 7, 32, 42, 49};
    for (const auto& k : kinds) {
        for (int length = 1; length <= 4; ++length) {
            set_kind(k.kind);
            vs.help_on = 1;
            vs.help_length = static_cast<std::uint8_t>(length);
            for (int row = 0; row < LEGEND_ROWS + 1; ++row) {
                for (int kind = 1; kind <= 4; ++kind) {
                    const int expected = row < shown[length] ? legend_rows[row].keys[kind - 1] : 0;
                    SCOPED_TRACE(testing::Message()
                                 << "screen " << int(k.kind) << " length " << length << " row "
                                 << row << " kind " << kind);
                    // Any pixel row of the line, anywhere right of the edge.
                    EXPECT_EQ(legend_key_at(k.edge, 8 * row, kind), expected);
                    EXPECT_EQ(legend_key_at(k.edge + 40, 8 * row + 7, kind), expected);
                    EXPECT_EQ(legend_key_at(k.edge - 1, 8 * row, kind), 0);
                }
            }
        }
    }
}

TEST(LegendKeys, WithTheLegendOffOnlyTheTopCornerAnswersWithF1)
{
    set_kind(SCREEN_VGA);
    vs.help_on = 0;
    const struct {
        int x, y, key;
    } cases[] = {{547, 0, 315}, {639, 23, 315}, {546, 10, 0}, {600, 24, 0}, {100, 5, 0}};
    for (const auto& c : cases)
        for (int kind = 1; kind <= 4; ++kind)
            EXPECT_EQ(legend_key_at(c.x, c.y, kind), c.key) << c.x << "," << c.y;
}

TEST(EdgePan, EachEdgeGivesItsPanKey)
{
    const struct {
        std::uint8_t kind;
        std::uint8_t cursor_mode, help_on, help_length;
        int x, y, key;
    } cases[] = {
        {SCREEN_VGA, 1, 1, 1, 7, 200, 411},
        {SCREEN_VGA, 1, 1, 1, 8, 200, 0},
        {SCREEN_VGA, 1, 1, 1, 300, 7, 408},
        {SCREEN_VGA, 1, 1, 1, 551, 4, 408},
        {SCREEN_VGA, 1, 1, 1, 552, 4, 0},  // the top edge stops short of the legend
        {SCREEN_VGA, 1, 1, 1, 300, 457, 416},
        {SCREEN_VGA, 1, 1, 1, 300, 456, 0},
        {SCREEN_VGA, 1, 1, 1, 633, 57, 413},
        {SCREEN_VGA, 1, 1, 1, 633, 56, 0},   // beside the 7-row legend
        {SCREEN_VGA, 1, 1, 4, 633, 392, 0},  // beside the 49-row legend
        {SCREEN_VGA, 1, 1, 4, 633, 393, 413},
        {SCREEN_VGA, 1, 0, 4, 633, 25, 413},  // legend off: 24 rows kept clear
        {SCREEN_VGA, 1, 1, 1, 632, 200, 0},
        {SCREEN_VGA, 0, 1, 1, 4, 200, 0},  // no panning without the cross cursor
        {SCREEN_VGA, 3, 1, 1, 4, 4, 411},  // the left edge is tested first
        {SCREEN_SVGA, 2, 1, 1, 783, 300, 413},
        {SCREEN_SVGA, 2, 1, 1, 701, 4, 408},
        {SCREEN_SVGA, 2, 1, 1, 400, 577, 416},
        {SCREEN_EGA, 1, 1, 1, 300, 327, 416},
        {SCREEN_CGA, 1, 1, 1, 300, 177, 416},
        {SCREEN_CGA, 1, 1, 1, 300, 176, 0},
        {SCREEN_HERCULES, 1, 1, 1, 703, 100, 413},
        {SCREEN_HERCULES, 1, 1, 1, 621, 4, 408},
        {SCREEN_HERCULES, 1, 1, 1, 622, 4, 0},
        {SCREEN_HERCULES, 1, 1, 1, 300, 325, 416},
    };
    for (const auto& c : cases) {
        set_kind(c.kind);
        vs.cursor_mode = c.cursor_mode;
        vs.help_on = c.help_on;
        vs.help_length = c.help_length;
        set_mouse_position(static_cast<std::uint16_t>(c.x), static_cast<std::uint16_t>(c.y));
        EXPECT_EQ(edge_pan_key(), c.key) << int(c.kind) << " " << c.x << "," << c.y;
    }
}

class key_input_run : public machine_test {};

TEST_F(key_input_run, KeysReadInBothModes)
{
    const char* script =
        "10 key a\n20 key shift+a\n30 key f1\n40 key up\n50 key ctrl+p\n60 key shift+tab\n"
        "70 key alt+w\n80 key ctrl+up\n90 key shift+f12\n100 key esc\n110 key backspace\n"
        "120 key ctrl+z\n130 key alt+f10\n";
    const int expected[] = {'a', 'A', 315, 328, 16, 271, 273, 397, 392, 27, 8, 26, 369};
    for (std::uint8_t mode : {0, 1}) {
        SCOPED_TRACE(int(mode));
        start(script);
        run.KeyType = mode;
        EXPECT_EQ(read_key(0), 0);
        run_until(200);
        for (int code : expected)
            EXPECT_EQ(read_key(0), code);
        EXPECT_EQ(read_key(0), 0);
    }
}

TEST_F(key_input_run, WaitingReadReturnsTheNextKeyWhenItComes)
{
    start("500 key b\n");
    EXPECT_EQ(read_key(1), 'b');
    EXPECT_GE(host_now_ms(), 500u);
}

TEST_F(key_input_run, ClicksAndDoubleClicks)
{
    const struct {
        const char* script;
        std::int16_t kind;
    } cases[] = {
        {"", 0},
        {"100 down left\n150 up left\n", 1},
        {"100 down left\n150 up left\n300 down left\n320 up left\n",
         3},  // 150 ms after the release
        {"100 down left\n150 up left\n400 down left\n420 up left\n", 1},  // 250 ms after
        {"100 down left\n700 up left\n800 down left\n810 up left\n",
         3},  // held, then again at once
        {"100 down right\n150 up right\n", 2},
        {"100 down right\n150 up right\n350 down right\n360 up right\n", 4},
        {"100 down right\n105 down left\n110 up right\n115 up left\n", 1},  // left is tested first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        start(c.script);
        reset_mouse();
        run_until(130);
        EXPECT_EQ(poll_mouse_buttons(), c.kind);
    }
}

TEST_F(key_input_run, AClickWaitsForTheReleaseAndThePause)
{
    start("100 down left\n700 up left\n");
    reset_mouse();
    run_until(120);
    EXPECT_EQ(poll_mouse_buttons(), 1);
    EXPECT_GE(host_now_ms(), 700u + 225u);
    // The release was taken with the click: the next poll finds nothing.
    EXPECT_EQ(poll_mouse_buttons(), 0);
}

// A quick click whose press and release came together, the release taken
// by the discard of the pass before: the button is up, so the click is
// read without waiting for a release that will not come (the keyboard went
// dead until that button was clicked again).
TEST_F(key_input_run, AClickWhoseReleaseWasDiscardedDoesNotWaitForAnother)
{
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        const std::string name = button ? "right" : "left";
        start("100 down " + name + "\n110 up " + name + "\n60000 down " + name + "\n60010 up " +
              name + "\n");
        reset_mouse();
        run_until(130);
        button_release_count(button);
        EXPECT_EQ(poll_mouse_buttons(), button ? 2 : 1);
        EXPECT_LT(host_now_ms(), 1000u);
    }
}

TEST_F(key_input_run, AReleaseAfterADoubleClickDoesNotShortenTheNextOne)
{
    // The second release of the double click comes after its wait is over; a
    // pass without a click discards it, so the next click waits for its own.
    start("100 down left\n150 up left\n300 down left\n600 up left\n"
          "1000 down left\n1200 up left\n1300 down left\n1310 up left\n");
    reset_mouse();
    run_until(130);
    EXPECT_EQ(poll_mouse_buttons(), 3);
    run_until(650);
    EXPECT_EQ(poll_mouse_buttons(), 0);
    run_until(1010);
    EXPECT_EQ(poll_mouse_buttons(), 3);
}
