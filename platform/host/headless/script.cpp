/*
 * Turns the text of an input script into a list of timed events. script_parse cuts the text at
 * newlines and hands each line to one line_parser, which reads the time, then the command, then
 * its arguments, and appends straight to the caller's vector. The words are views into the
 * caller's text, copied only when an event or a message is built. A bad line leaves its reason in
 * `why`; script_parse puts the line number before it and empties the vector, so a failed parse
 * yields no events.
 */
#include "platform/host/headless/script.h"

#include <charconv>
#include <optional>

#include "platform/host/keys.h"

namespace {

bool is_space(char c) { return c == ' ' || c == '\t'; }

// Between words a carriage return (of a CRLF line) is white space too.
bool is_blank(char c) { return is_space(c) || c == '\r'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (is_space(s.front()) || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (is_space(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Cuts a trailing comment: '#' at the start or after white space.
std::string_view strip_comment(std::string_view s)
{
    // A '#' inside a word stays: `a#1.png` is kept whole, while `key #` is left without its
    // argument.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || is_space(s[i - 1])))
            return s.substr(0, i);
    return s;
}

// Only the front is trimmed: the rest of the line after a word may be
// `text`'s characters, trailing blanks and all.
std::string_view next_word(std::string_view& s)
{
    while (!s.empty() && is_blank(s.front()))
        s.remove_prefix(1);
    std::size_t n = 0;
    while (n < s.size() && !is_blank(s[n]))
        ++n;
    // Empty when nothing but blanks is left, which ends the argument loop in parse. `s` keeps the
    // blank that ended the word, so `text` can drop exactly one separator.
    auto word = s.substr(0, n);
    s.remove_prefix(n);
    return word;
}

template <typename T>
std::optional<T> parse_number(std::string_view s)
{
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word has to be the number: "12ms" stops short of the end, and a value too large
    // for T sets `ec`.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty())
        return std::nullopt;
    return v;
}

// One instance serves the whole script, so `out.back()` is the event before the current line's.
// `why` has meaning only after a false return.
struct line_parser {
    std::vector<script_event>& out;
    std::string why;

    void push(std::uint64_t at, const host_event& e, int line)
    {
        script_event se;
        se.at_ms = at;
        se.event = e;
        se.line = line;
        out.push_back(se);
    }

    bool key(std::uint64_t at, std::string_view spec, int line)
    {
        std::uint8_t mods = 0;
        std::string_view name = spec;
        // Modifier prefixes; a lone "+" or "kp+" is a key, not a prefix.
        for (;;) {
            auto plus = name.find('+');
            // With "shift++" the first round takes "shift" and leaves "+", where `plus` is 0 and
            // the loop ends. An unknown prefix also ends it, so "foo+a" is looked up, and
            // reported, as a whole.
            if (plus == std::string_view::npos || plus == 0 || plus + 1 == name.size())
                break;
            std::string prefix(name.substr(0, plus));
            for (auto& c : prefix)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (prefix == "shift")
                mods |= HOST_MOD_SHIFT;
            else if (prefix == "ctrl")
                mods |= HOST_MOD_CTRL;
            else if (prefix == "alt")
                mods |= HOST_MOD_ALT;
            else
                break;
            name.remove_prefix(plus + 1);
        }
        // A capital letter names the letter typed with Shift.
        std::string lname(name);
        // Only single letters are folded here; longer names go to the lookup as written.
        if (lname.size() == 1 && lname[0] >= 'A' && lname[0] <= 'Z') {
            lname[0] = static_cast<char>(lname[0] - 'A' + 'a');
            mods |= HOST_MOD_SHIFT;
        }
        auto info = host_keys::by_name(lname);
        if (!info) {
            why = "unknown key \"" + std::string(name) + "\"";
            return false;
        }
        host_event e{host_event_kind::key};
        e.mods = mods;
        // A key with a plain character becomes a text event unless Ctrl or Alt is held, so "A"
        // gives the shifted character with the Shift bit set. The headless back end brackets any
        // event with `mods` set by modifier events.
        if (info->plain && !(mods & (HOST_MOD_CTRL | HOST_MOD_ALT))) {
            e.kind = host_event_kind::text;
            e.character =
                static_cast<std::uint8_t>((mods & HOST_MOD_SHIFT) ? info->shifted : info->plain);
            e.scan = info->scan;
        } else {
            e.scan = info->scan;
        }
        push(at, e, line);
        return true;
    }

    bool parse(std::string_view raw, int line)
    {
        auto first = trim(raw);
        if (first.empty() || first.front() == '#')
            return true;
        // Starts again from `raw`, not the trimmed copy, because trailing blanks count as
        // characters of `text`.
        std::string_view rest = raw;
        auto time_word = next_word(rest);
        auto at = parse_number<std::uint64_t>(time_word);
        if (!at) {
            why = "expected a time in milliseconds, found \"" + std::string(time_word) + "\"";
            return false;
        }
        if (*at > script_last_ms) {
            why = "time " + std::to_string(*at) + " is past the last the virtual clock reaches, " +
                  std::to_string(script_last_ms) + " ms (a day)";
            return false;
        }
        // Equal times are allowed and keep script order. The back end walks the list with a single
        // index and stops at the first event not yet due, so an earlier time placed later would be
        // delivered late.
        if (!out.empty() && *at < out.back().at_ms) {
            why = "time " + std::to_string(*at) + " is before the previous event's " +
                  std::to_string(out.back().at_ms);
            return false;
        }
        auto command = next_word(rest);
        // Handled before comments are stripped, so a '#' among the characters is typed. Two blanks
        // after the command leave one as the first character.
        if (command == "text") {
            // The characters are the rest of the line after one separator.
            if (!rest.empty() && is_space(rest.front()))
                rest.remove_prefix(1);
            while (!rest.empty() && rest.back() == '\r')
                rest.remove_suffix(1);
            if (rest.empty()) {
                why = "text needs characters";
                return false;
            }
            std::vector<std::uint8_t> chars;
            if (!host_keys::cp437_from_utf8(rest, chars)) {
                why = "text is not valid UTF-8";
                return false;
            }
            // Each character is its own event, all with the same time and line.
            for (auto c : chars) {
                host_event e{host_event_kind::text};
                e.character = c;
                push(*at, e, line);
            }
            return true;
        }
        rest = strip_comment(rest);
        std::vector<std::string_view> args;
        for (auto w = next_word(rest); !w.empty(); w = next_word(rest))
            args.push_back(w);
        auto want = [&](std::size_t n) {
            if (args.size() == n)
                return true;
            why = std::string(command) + " takes " + std::to_string(n) + " argument" +
                  (n == 1 ? "" : "s");
            return false;
        };
        if (command == "key") {
            // The count is checked first, so `args[0]` exists when key runs.
            return want(1) && key(*at, args[0], line);
        }
        if (command == "move") {
            if (!want(2))
                return false;
            auto x = parse_number<int>(args[0]);
            auto y = parse_number<int>(args[1]);
            if (!x || !y || *x < 0 || *y < 0 || *x > 32767 || *y > 32767) {
                why = "move needs two pixel positions 0-32767";
                return false;
            }
            host_event e{host_event_kind::mouse_move};
            e.x = *x;
            e.y = *y;
            push(*at, e, line);
            return true;
        }
        if (command == "down" || command == "up") {
            if (!want(1))
                return false;
            // No position is set here: the back end fills in that of the last move when it
            // delivers the event.
            host_event e{host_event_kind::mouse_button};
            e.down = command == "down";
            if (args[0] == "left")
                e.button = 0;
            else if (args[0] == "right")
                e.button = 1;
            else if (args[0] == "middle")
                e.button = 2;
            else {
                why = "unknown button \"" + std::string(args[0]) + "\" (left, right, middle)";
                return false;
            }
            push(*at, e, line);
            return true;
        }
        if (command == "screenshot") {
            if (!want(1))
                return false;
            // Built without push, which takes no file name. The back end tests `screenshot` first
            // and ignores `event` when it is set.
            script_event se;
            se.at_ms = *at;
            se.screenshot = std::string(args[0]);
            se.line = line;
            out.push_back(se);
            return true;
        }
        if (command == "break" || command == "close") {
            if (!want(0))
                return false;
            push(*at,
                 host_event{command == "break" ? host_event_kind::break_key
                                               : host_event_kind::close},
                 line);
            return true;
        }
        // The command is empty when the line holds only a time, such as "500".
        why = command.empty() ? "missing command"
                              : "unknown command \"" + std::string(command) + "\"";
        return false;
    }
};

}  // namespace

bool script_parse(std::string_view text, std::vector<script_event>& out, std::string& error)
{
    // Must come before parsing, or the first line's time would be compared with an event from an
    // earlier call.
    out.clear();
    line_parser p{out, {}};
    int line = 0;
    while (!text.empty()) {
        ++line;
        auto nl = text.find('\n');
        auto raw = text.substr(0, nl);
        // A last line without a newline is still parsed, and a final newline adds no extra line.
        // Blank and comment lines count towards `line`, so messages match the file.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (!p.parse(raw, line)) {
            error = "line " + std::to_string(line) + ": " + p.why;
            out.clear();
            return false;
        }
    }
    return true;
}
