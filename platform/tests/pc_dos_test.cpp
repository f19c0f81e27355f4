// DOS services: far memory pool, file search, break delivery, program exit,
// printer sinks and the clock.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/pc/dos.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/memory.h"
#include "platform/pc/printer.h"
#include "platform/pc/timer.h"
#include "platform/pc/video_bios.h"
#include "platform/tests/pc_support.h"

namespace {

using namespace pc_test;

// Two blocks, 50000 and then 60000 bytes, cannot both fit in a pool of 100000, so the larger
// request must fail until the first block is given back and succeed afterwards.
TEST_F(PcTest, FarMemoryComesFromAPoolOfTheOptionSize)
{
    host_options o = options();
    o.memory_bytes = 100000;
    start(o);
    std::uint8_t* a = dos_alloc_far(50000);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % 16, 0u);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[49999], 0);
    EXPECT_EQ(dos_alloc_far(60000), nullptr);
    // Rounding this size up to a multiple of 16 in 32 bits would give 0, since 0xFFFFFFF8 + 15
    // wraps to 7.
    EXPECT_EQ(dos_alloc_far(0xFFFFFFF8u), nullptr);  // no wrap-around to a small block
    // Strictly less, although 100000 - 50000 is exactly 50000: a block must cost the pool more
    // than the bytes asked for.
    EXPECT_LT(dos_far_free_bytes(), 50000u);
    dos_free_far(a);
    std::uint8_t* b = dos_alloc_far(60000);
    EXPECT_NE(b, nullptr);
    dos_free_far(b);
    dos_free_far(b);  // a second free changes nothing
    EXPECT_GE(dos_far_free_bytes(), 99000u);
}

// The file exists only in the second directory and only in upper case, so a hit proves that the
// search goes on past the first entry and that the result carries the name as it is on disk.
TEST_F(PcTest, SearchAlongAVariableIgnoresCase)
{
    start(options());
    namespace fs = std::filesystem;
    const fs::path dir1 = temp_path("d1"), dir2 = temp_path("d2");
    fs::create_directories(dir1);
    fs::create_directories(dir2);
    std::ofstream(dir2 / "M31.PCX") << "x";
    const std::string list = dir1.string() + ";" + dir2.string();
    ::setenv("PC_TEST_PICTURES", list.c_str(), 1);
    EXPECT_EQ(dos_search_env("m31.pcx", "PC_TEST_PICTURES"), (dir2 / "M31.PCX").string());
    EXPECT_EQ(dos_search_env("m32.pcx", "PC_TEST_PICTURES"), "");
    EXPECT_EQ(dos_search_env("m31.pcx", "PC_TEST_UNSET_VARIABLE"), "");
    ::unsetenv("PC_TEST_PICTURES");
    fs::remove_all(dir1);
    fs::remove_all(dir2);
}

TEST_F(PcTest, ClockIsTheLocalTime)
{
    start(options());
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const dos_date d = dos_get_date();
    const dos_time t = dos_get_time();
    // A second may pass between the two readings; compare minutes of the day.
    EXPECT_EQ(d.year, local.tm_year + 1900);
    EXPECT_EQ(d.month, local.tm_mon + 1);
    EXPECT_EQ(d.day, local.tm_mday);
    EXPECT_EQ(d.day_of_week, local.tm_wday);
    // One minute of slack covers a minute that ends between the readings: 10:59 and 11:00 become
    // 659 and 660.
    EXPECT_NEAR(t.hour * 60 + t.minute, local.tm_hour * 60 + local.tm_min, 1);
}

TEST_F(PcTest, PrinterPortsWriteTheirSinks)
{
    host_options o = options();
    o.lpt2 = temp_path("lpt2.prn");
    std::filesystem::remove(o.lpt2);
    std::ofstream(o.lpt2) << "old";
    start(o);
    std::string lpt1;
    lpt_set_sink(0, [&](std::uint8_t b) { lpt1 += static_cast<char>(b); });
    EXPECT_EQ(lpt_print_char(0, 'A'), LPT_STATUS_OK);
    EXPECT_EQ(lpt_print_char(1, 'B'), LPT_STATUS_OK);
    EXPECT_EQ(lpt_print_char(1, 0x1B), LPT_STATUS_OK);
    EXPECT_EQ(lpt_print_char(2, 'C'), 0x01);
    host_options again = o;
    pc_reset(again);  // closes the files
    EXPECT_EQ(lpt1, "A");
    std::ifstream in(o.lpt2, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "oldB\x1B");  // appended
    // The parent folders do not exist, so the file cannot be opened; the reset still goes through
    // and the first byte printed carries the error.
    o.lpt1 = temp_path("no/such/dir/lpt1.prn");
    pc_reset(o);
    EXPECT_EQ(lpt_print_char(0, 'A'), LPT_STATUS_IO_ERROR);
}

// A program that polls the keyboard while it prints has its bytes in the
// file already; a write that fails (a full disk) is the next byte's error,
// and the byte after that opens the file again.
TEST_F(PcTest, PrinterBytesReachTheFileAtAPollAndAFailedWriteIsReported)
{
    host_options o = options();
    o.lpt1 = temp_path("lpt1.prn");
    std::filesystem::remove(o.lpt1);
    // On Linux this device opens normally but fails writes as a full disk does, so the error
    // appears only when buffered bytes are flushed.
    o.lpt2 = "/dev/full";
    start(o);
    EXPECT_EQ(lpt_print_char(0, 'A'), LPT_STATUS_OK);
    EXPECT_EQ(lpt_print_char(1, 'B'), LPT_STATUS_OK);  // buffered
    std::uint16_t key = 0;
    // No key is waiting; the call is made for its side effect, which is to flush the printer
    // files. It has to precede the read of the file below, and it is also where the 'B' on the
    // second port fails.
    EXPECT_FALSE(kbd_peek(key));
    std::ifstream in(o.lpt1, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "A");
    EXPECT_EQ(lpt_print_char(1, 'C'), LPT_STATUS_IO_ERROR);
    EXPECT_EQ(lpt_print_char(1, 'D'), LPT_STATUS_OK);  // opened again, buffered
}

// Whole programs run in-process through pc_run.
class Program : public ::testing::Test {
protected:
    // Sets host options through the environment, where pc_run finds them. An empty script still
    // creates a file, so the path is valid.
    void run_with(const std::string& script)
    {
        const std::string path = temp_path("script.txt");
        std::ofstream(path) << script;
        ::setenv("PCHOST_BACKEND", "headless", 1);
        ::setenv("PCHOST_SCRIPT", path.c_str(), 1);
    }
    // The environment belongs to the whole process: a PCHOST_ADAPTER left behind would stop the
    // programs of later tests from starting.
    void TearDown() override
    {
        ::unsetenv("PCHOST_BACKEND");
        ::unsetenv("PCHOST_SCRIPT");
        ::unsetenv("PCHOST_ADAPTER");
        ::unsetenv("PCHOST_SCREENSHOT");
    }
};

// Globals, because the break handler and the program take no context argument; the test zeroes
// both before it runs them.
int handled = 0;
int after_break = 0;

int count_break()
{
    ++handled;
    return handled < 2 ? 1 : 0;  // go on the first time, end the second
}

int break_program(int, char**)
{
    dos_set_break_handler(count_break);
    dos_set_break_checking(true);
    // The first break, at 20 ms, falls inside this delay, so the next line records 1. The one at
    // 100 ms comes while the loop below polls.
    pit_delay_ms(50);
    after_break = handled;
    for (;;)
        kbhit();  // only the second break ends it
}

TEST_F(Program, BreakReachesTheHandlerAtTheNextPoll)
{
    run_with("20 break\n100 break\n");
    handled = after_break = 0;
    char name[] = "prog";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(pc_run(1, argv, break_program), 0);
    EXPECT_EQ(after_break, 1);
    EXPECT_EQ(handled, 2);
}

// Without a key in the script, getch has nothing to return, so only the close request can get the
// program out of this loop.
int close_program(int, char**)
{
    for (;;)
        getch();
}

TEST_F(Program, CloseWithoutAHandlerEndsTheProgram)
{
    run_with("20 close\n");
    char name[] = "prog";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(pc_run(1, argv, close_program), 0);
}

void deep_exit() { dos_exit(3); }

int exit_program(int, char**)
{
    deep_exit();
    // Reached only if dos_exit returned; the test would then see 9 instead of 3.
    return 9;
}

TEST_F(Program, ExitEndsFromAnywhereWithItsCode)
{
    run_with("");
    char name[] = "prog";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(pc_run(1, argv, exit_program), 3);
}

// A first call returns 1, which is nonzero like a refused start, so the result alone cannot tell
// the two apart and the tests check this counter too.
int never_started = 0;
int count_start(int, char**) { return ++never_started; }

TEST_F(Program, BadOptionStopsBeforeTheProgram)
{
    run_with("");
    ::setenv("PCHOST_ADAPTER", "mda", 1);
    char name[] = "prog";
    char* argv[] = {name, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_NE(pc_run(1, argv, count_start), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("PCHOST_ADAPTER"), std::string::npos);
    EXPECT_EQ(never_started, 0);
}

// A host option naming a file that cannot be used ends with 2 before the
// program starts, as a bad value does: a missing script, a folder.
TEST_F(Program, UnusableScriptStopsBeforeTheProgramWithTwo)
{
    char name[] = "prog";
    char* argv[] = {name, nullptr};
    for (const std::string& script : {temp_path("missing.txt"), std::string(SUITE_BINARY_DIR)}) {
        SCOPED_TRACE(script);
        run_with("");
        ::setenv("PCHOST_SCRIPT", script.c_str(), 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(pc_run(1, argv, count_start), 2);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("PCHOST_SCRIPT"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    EXPECT_EQ(never_started, 0);
}

int drawing_program(int, char**)
{
    bios_set_video_mode(0x12);
    mem_write8(0xA000, 0, 0x80);  // pixel (0, 0) white
    return 0;
}

TEST_F(Program, ScreenshotAtExitShowsTheLastPicture)
{
    run_with("");
    const std::string shot = temp_path("shot.png");
    // A picture left from an earlier run has the same name and could pass for a new one.
    std::filesystem::remove(shot);
    ::setenv("PCHOST_SCREENSHOT", shot.c_str(), 1);
    char name[] = "prog";
    char* argv[] = {name, nullptr};
    ASSERT_EQ(pc_run(1, argv, drawing_program), 0);
    host_frame f;
    std::string error;
    ASSERT_TRUE(host_read_png(shot, f, error)) << error;
    EXPECT_EQ(f.width, 640);
    EXPECT_EQ(f.height, 480);
    EXPECT_EQ(rgb_at(f, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(f, 1, 0), 0u);
}

}  // namespace
