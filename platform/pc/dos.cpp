// DOS services: clock, environment, file search, Ctrl-Break, the far memory
// pool, program exit and console output.
#include "platform/pc/dos.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace {

using namespace pc;

long long local_ms() { return the().clock_base_ms + static_cast<long long>(host_now_ms()); }

bool same_name(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The entry of dir whose name equals file without regard to case.
std::string find_in(const std::filesystem::path& dir, const std::string& file)
{
    // Errors go to ec and not to exceptions, so a missing or unreadable directory just counts as
    // no match.
    std::error_code ec;
    const std::filesystem::path exact = dir / file;
    // An exact match wins over names that differ only in case, and saves reading the directory.
    if (std::filesystem::is_regular_file(exact, ec))
        return exact.string();
    // With several such names, the first in the directory's own order is taken, and that order is
    // not defined.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (same_name(it->path().filename().string(), file) && it->is_regular_file(ec))
            return it->path().string();
    }
    return {};
}

}  // namespace

dos_date dos_get_date()
{
    const long long days = local_ms() / 86400000LL;
    // Civil date from days since 1970-01-01 (proleptic Gregorian).
    const long long z = days + 719468;
    // Eras are 400 years of 146097 days, counted from 1 March so that a leap day ends its year.
    // The subtraction makes the division round down for negative z.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Year of the era, with the leap days taken out. Day 0 gives z = 719468, era 4, doe 135080,
    // yoe 369 and doy 306; then mp is 10, which is 1 January 1970.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long mo = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    const long long y = yoe + era * 400 + (mo <= 2 ? 1 : 0);
    const long long weekday = ((days % 7) + 7 + 4) % 7;  // 1970-01-01 was a Thursday
    return {static_cast<std::uint16_t>(y), static_cast<std::uint8_t>(mo),
            static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(weekday)};
}

dos_time dos_get_time()
{
    // The second remainder keeps times before 1970 positive: -1 ms becomes 86399999, or
    // 23:59:59.99.
    const long long ms = ((local_ms() % 86400000LL) + 86400000LL) % 86400000LL;
    return {static_cast<std::uint8_t>(ms / 3600000), static_cast<std::uint8_t>(ms / 60000 % 60),
            static_cast<std::uint8_t>(ms / 1000 % 60), static_cast<std::uint8_t>(ms / 10 % 100)};
}

const char* dos_getenv(const char* name) { return std::getenv(name); }

std::string dos_search_env(const std::string& file, const char* variable)
{
    if (file.empty())
        return {};
    std::string found = find_in(".", file);
    if (!found.empty())
        return found;
    const char* list = std::getenv(variable);
    if (!list)
        return {};
    std::string dirs = list;
    std::size_t begin = 0;
    // begin passes the size only after the last piece has been tried. "A;;B" gives A, an empty
    // piece that is skipped, and B.
    while (begin <= dirs.size()) {
        std::size_t end = dirs.find(';', begin);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string dir = dirs.substr(begin, end - begin);
        if (!dir.empty()) {
            found = find_in(dir, file);
            if (!found.empty())
                return found;
        }
        begin = end + 1;
    }
    return {};
}

void dos_set_break_handler(int (*handler)()) { the().break_handler = handler; }

void dos_set_break_checking(bool on) { the().break_checking = on; }

std::uint8_t* dos_alloc_far(std::uint32_t bytes)
{
    machine& m = the();
    // Each DOS block costs its paragraphs plus one for the arena header.
    const std::uint64_t wanted = (static_cast<std::uint64_t>(bytes) + 15) / 16 + 1;
    // The sum is made in 64 bits, so a huge request cannot wrap round and seem to fit. A request
    // for 100 bytes counts as 7 + 1 = 8 paragraphs.
    if (m.used_paragraphs + wanted > m.pool_paragraphs)
        return nullptr;
    const auto paragraphs = static_cast<std::uint32_t>(wanted);
    far_block block;
    // The 16 spare bytes leave room to move the start up to a 16-byte boundary.
    block.storage.assign(static_cast<std::size_t>(paragraphs) * 16 + 16, 0);
    block.paragraphs = paragraphs;
    auto raw = reinterpret_cast<std::uintptr_t>(block.storage.data());
    auto* aligned = reinterpret_cast<std::uint8_t*>((raw + 15) & ~static_cast<std::uintptr_t>(15));
    m.used_paragraphs += paragraphs;
    // Moving the vector keeps its buffer, so the aligned pointer stays valid. That pointer is the
    // key dos_free_far looks up.
    m.far_blocks.emplace(aligned, std::move(block));
    return aligned;
}

void dos_free_far(std::uint8_t* block)
{
    machine& m = the();
    const auto it = m.far_blocks.find(block);
    // Null, or a pointer that is not the start of a live block, is ignored.
    if (it == m.far_blocks.end())
        return;
    m.used_paragraphs -= it->second.paragraphs;
    m.far_blocks.erase(it);
}

std::uint32_t dos_far_free_bytes()
{
    const machine& m = the();
    const std::uint32_t left = m.pool_paragraphs - m.used_paragraphs;
    // One paragraph is held back for the block's header: with 10 left the answer is 144 bytes, and
    // asking for 144 takes exactly 10.
    return left > 1 ? (left - 1) * 16 : 0;
}

// Ends by an exception, so code between the caller and the handler of program_exit must let it
// through.
void dos_exit(int code) { throw program_exit{code}; }

void dos_write(std::string_view text)
{
    machine& m = the();
    for (const char ch : text) {
        // The screen gets a carriage return before each newline; the copy on stdout stays as
        // given.
        if (ch == '\n')
            bios_write_tty('\r', 7);
        bios_write_tty(static_cast<std::uint8_t>(ch), 7);
    }
    if (m.options.backend == "headless") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    // A waiting break is delivered here, after the text is out, so this call may end the program.
    poll(true);
}

int dos_read_char() { return console_read_char(true); }
