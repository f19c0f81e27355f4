/*
 * Checks script_parse, which turns the text of a script into a list of timed events, and the
 * conversion of UTF-8 to code page 437 that typed text depends on. Each script line starts with a
 * time in milliseconds, then a word and its arguments. Good input is checked event by event,
 * including order, line numbers and blanks that must survive. Bad input must give an error that
 * starts with the line's number and must leave the event list empty.
 */
#include <gtest/gtest.h>

#include "platform/host/headless/script.h"
#include "platform/host/keys.h"

namespace {

// One line and the single event it must give. Key events expect character 0; text events expect
// the typed character together with the scan code of its key.
struct good_case {
    const char* line;
    host_event_kind kind;
    std::uint8_t scan, mods, character;
};

TEST(HostScript, ParsesEachEventForm)
{
    const good_case cases[] = {
        {"10 key f3", host_event_kind::key, 0x3D, 0, 0},
        {"10 key alt+f3", host_event_kind::key, 0x3D, HOST_MOD_ALT, 0},
        {"10 key ctrl+up", host_event_kind::key, 0x48, HOST_MOD_CTRL, 0},
        {"10 key shift+tab", host_event_kind::key, 0x0F, HOST_MOD_SHIFT, 0},
        {"10 key esc", host_event_kind::key, 0x01, 0, 0},
        {"10 key enter", host_event_kind::key, 0x1C, 0, 0},
        {"10 key F11", host_event_kind::key, 0x57, 0, 0},
        {"10 key ctrl+p", host_event_kind::key, 0x19, HOST_MOD_CTRL, 0},
        {"10 key kp5", host_event_kind::key, 0x4C, 0, 0},
        {"10 key kp+", host_event_kind::key, 0x4E, 0, 0},
        // Printable keys without Ctrl or Alt arrive as the character typed.
        {"10 key a", host_event_kind::text, 0x1E, 0, 'a'},
        {"10 key shift+a", host_event_kind::text, 0x1E, HOST_MOD_SHIFT, 'A'},
        {"10 key shift+1", host_event_kind::text, 0x02, HOST_MOD_SHIFT, '!'},
        {"10 key space", host_event_kind::text, 0x39, 0, ' '},
    };
    for (const auto& c : cases) {
        std::vector<script_event> ev;
        std::string error;
        ASSERT_TRUE(script_parse(c.line, ev, error)) << c.line << ": " << error;
        // The count is asserted before ev[0] is touched, since an empty vector would make the
        // checks below undefined.
        ASSERT_EQ(ev.size(), 1u) << c.line;
        EXPECT_EQ(ev[0].at_ms, 10u) << c.line;
        EXPECT_EQ(ev[0].event.kind, c.kind) << c.line;
        EXPECT_EQ(ev[0].event.scan, c.scan) << c.line;
        EXPECT_EQ(ev[0].event.mods, c.mods) << c.line;
        EXPECT_EQ(ev[0].event.character, c.character) << c.line;
    }
}

TEST(HostScript, WholeScriptKeepsOrderAndArguments)
{
    const char* text = "# a comment line\n"
                       "\n"
                       "0 move 100 50   # pointer to the centre\n"
                       "20 down left\r\n"
                       "20 up right\n"
                       "30 text Hé #1\n"
                       "40 screenshot out.png\n"
                       "50 break\n"
                       "60 close\n";
    std::vector<script_event> ev;
    std::string error;
    ASSERT_TRUE(script_parse(text, ev, error)) << error;
    // The comment and the blank line give no event, the text line gives one for each of its five
    // characters, and the other six lines give one each: 5 + 6 = 11.
    ASSERT_EQ(ev.size(), 11u);
    EXPECT_EQ(ev[0].event.kind, host_event_kind::mouse_move);
    EXPECT_EQ(ev[0].event.x, 100);
    EXPECT_EQ(ev[0].event.y, 50);
    EXPECT_EQ(ev[0].line, 3);
    EXPECT_EQ(ev[1].event.kind, host_event_kind::mouse_button);
    EXPECT_TRUE(ev[1].event.down);
    EXPECT_EQ(ev[1].event.button, 0);
    EXPECT_FALSE(ev[2].event.down);
    EXPECT_EQ(ev[2].event.button, 1);
    // The text is taken verbatim, '#' included; é is 130 in code page 437.
    const std::uint8_t chars[] = {'H', 130, ' ', '#', '1'};
    // The five characters take indices 3 to 7 and share their line's time, which puts the
    // screenshot at index 8.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ev[3 + i].event.kind, host_event_kind::text);
        EXPECT_EQ(ev[3 + i].event.character, chars[i]) << i;
        EXPECT_EQ(ev[3 + i].at_ms, 30u);
    }
    EXPECT_EQ(ev[8].screenshot, "out.png");
    EXPECT_EQ(ev[8].at_ms, 40u);
    EXPECT_EQ(ev[9].event.kind, host_event_kind::break_key);
    EXPECT_EQ(ev[10].event.kind, host_event_kind::close);
}

// The characters of `text` are the rest of the line after the one blank
// that ends the word, kept as they stand: blanks at either end too (a CRLF
// line's carriage return is not one of them).
TEST(HostScript, TextKeepsEveryCharacterAfterTheOneSeparator)
{
    // In "6000 text   x " three blanks follow the word: the first ends it and the other two are
    // typed, as is the one after x, giving "  x ".
    const struct {
        const char* line;
        const char* typed;
    } cases[] = {
        {"6000 text ab  ", "ab  "}, {"6000 text  ", " "},       {"6000 text   x ", "  x "},
        {"6000 text ab \r", "ab "}, {"  6000   text  a", " a"}, {"6000\ttext\t# b ", "# b "},
    };
    for (const auto& c : cases) {
        std::vector<script_event> ev;
        std::string error;
        ASSERT_TRUE(script_parse(c.line, ev, error)) << c.line << ": " << error;
        // Each character arrives as its own event, so the string is rebuilt by joining them. The
        // samples are plain ASCII, where code page 437 has the same values.
        std::string typed;
        for (const script_event& e : ev) {
            EXPECT_EQ(e.event.kind, host_event_kind::text) << c.line;
            typed += static_cast<char>(e.event.character);
        }
        EXPECT_EQ(typed, c.typed) << c.line;
    }
}

TEST(HostScript, LastReachableTimeIsADay)
{
    std::vector<script_event> ev;
    std::string error;
    // 24 * 60 * 60 * 1000 = 86400000 ms is still accepted; the table of malformed lines below
    // holds 86400001, which is refused.
    EXPECT_TRUE(script_parse("86400000 key q\n", ev, error)) << error;
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].at_ms, 86400000u);
}

TEST(HostScript, MalformedLinesNameTheirLine)
{
    const struct {
        const char* text;
        const char* starts;
    } cases[] = {
        {"10 key", "line 1:"},
        {"10 key f13", "line 1:"},
        {"10 key hyper+a", "line 1:"},
        {"x key a", "line 1:"},
        {"-5 key a", "line 1:"},
        {"10 jump", "line 1:"},
        {"10", "line 1:"},
        {"0 key a\n10 move 5", "line 2:"},
        {"0 key a\n\n10 move -1 4", "line 3:"},
        {"10 move 1 2 3", "line 1:"},
        {"10 down top", "line 1:"},
        {"10 up", "line 1:"},
        {"10 text", "line 1:"},
        {"10 text ", "line 1:"},
        {"10 text\r", "line 1:"},
        {"10 text \xff\xfe", "line 1:"},
        {"10 screenshot", "line 1:"},
        {"10 close now", "line 1:"},
        {"10 break 1", "line 1:"},
        {"100 key a\n50 key b", "line 2:"},
        // Times the virtual clock would take for ever to reach.
        {"0 key a\n18446744073709551615 key q", "line 2:"},
        {"86400001 close", "line 1:"},
        {"99999999999999999999999 key q", "line 1:"},
    };
    for (const auto& c : cases) {
        std::vector<script_event> ev;
        std::string error;
        EXPECT_FALSE(script_parse(c.text, ev, error)) << c.text;
        EXPECT_EQ(error.rfind(c.starts, 0), 0u) << c.text << " -> " << error;
        // Lines that parsed before the bad one must not leak out: in "0 key a\n10 move 5" the
        // first line is good, yet no event may be returned.
        EXPECT_TRUE(ev.empty());
    }
}

TEST(HostKeys, CodePage437FromUnicode)
{
    std::vector<std::uint8_t> out;
    // Ç 128, ü 129, ½ 171, ░ 176, α 224, ² 253 (dropped: 252-255 are never typed), ™ (none).
    ASSERT_TRUE(host_keys::cp437_from_utf8("A\u00c7\u00fc\u00bd\u2591\u03b1\u00b2\u2122~", out));
    // Nine characters go in and seven bytes come out: one that can't be typed is skipped, the call
    // still succeeds, and the "~" after it is kept.
    const std::vector<std::uint8_t> want = {'A', 128, 129, 171, 176, 224, '~'};
    EXPECT_EQ(out, want);
    out.clear();
    // 0xC3 opens a two-byte sequence whose second byte is absent. Broken UTF-8 fails the call,
    // unlike a character that merely has no code.
    EXPECT_FALSE(host_keys::cp437_from_utf8("\xc3", out));  // cut short
}

}  // namespace
