// Whole-file replacement: nothing but the file is left beside it, a failed
// fill keeps the old file, and only this program's own abandoned
// temporaries are removed at start.
#include "platform/host/file_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own, named after process and test so parallel runs do not
// collide, and lists what is in it afterwards.
class file_output : public testing::Test {
protected:
    fs::path dir = fs::path(SUITE_BINARY_DIR) /
                   ("file_output_" + std::to_string(getpid()) + "_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting lets the lists be compared as wholes.
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::string text_of(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

bool fill_with(int fd, const std::string& s) { return host_write_output(fd, s.data(), s.size()); }

TEST_F(file_output, AReplaceLeavesTheFileAloneInItsFolder)
{
    const std::string path = (dir / "SLOT").string();
    std::string error;
    // The first round creates the file and the second replaces an existing one.
    for (const char* contents : {"first", "second, longer"}) {
        ASSERT_TRUE(host_replace_file(
            path, [contents](int fd) { return fill_with(fd, contents); }, error))
            << error;
        EXPECT_EQ(text_of(path), contents);
        EXPECT_EQ(names(), std::vector<std::string>{"SLOT"});
    }
}

TEST_F(file_output, AFailedFillKeepsTheOldFileAndLeavesNoTemporary)
{
    const std::string path = (dir / "SLOT").string();
    std::ofstream(path) << "old";
    std::string error;
    EXPECT_FALSE(host_replace_file(
        path,
        [](int fd) {
            // Writes some data before failing, so a fill that went straight into SLOT would show
            // up as changed contents.
            fill_with(fd, "half");
            // The reported error is expected to come from the errno the fill leaves behind.
            errno = ENOSPC;
            return false;
        },
        error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    EXPECT_EQ(text_of(path), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"SLOT"});
}

TEST_F(file_output, OnlyAbandonedTemporariesOfThePathAreRemoved)
{
    // A temporary is the full path name, a dot and exactly six letters or digits.
    const std::vector<std::string> removed = {"HALVORIN.CF1.Ab3dEf", "HALVORIN.CF1.XXXXXX",
                                              "HALVORIN.CF1.000000"};
    // Beside the file itself, each name misses that pattern in one way: five or seven characters,
    // a hyphen or dot among the six, an underscore for the dot, another file, other letter case or
    // a prefix.
    const std::vector<std::string> kept = {
        "HALVORIN.CF1",        "HALVORIN.CF1.Ab3dE",   "HALVORIN.CF1.Ab3dEf7",
        "HALVORIN.CF1.Ab-dEf", "HALVORIN.CF1_Ab3dEf",  "HALVORIN.CF2.Ab3dEf",
        "halvorin.cf1.Ab3dEf", "xHALVORIN.CF1.Ab3dEf", "HALVORIN.CF1.Ab3dE.",
    };
    for (const auto& n : removed)
        std::ofstream(dir / n) << "x";
    for (const auto& n : kept)
        std::ofstream(dir / n) << "x";
    // Not regular files, and one a running replace still holds.
    fs::create_directory(dir / "HALVORIN.CF1.Folder");
    // The link's name fits and its target is a regular file, so only a check of the link itself
    // spares it.
    fs::create_symlink(dir / "HALVORIN.CF1", dir / "HALVORIN.CF1.Link01");
    std::ofstream(dir / "HALVORIN.CF1.Held00") << "x";
    // An flock belongs to the open file description, so this lock conflicts with one taken through
    // another open, even within one process.
    const int held = open((dir / "HALVORIN.CF1.Held00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    host_remove_stale_temporaries((dir / "HALVORIN.CF1").string());
    close(held);

    std::vector<std::string> want = kept;
    for (const char* n : {"HALVORIN.CF1.Folder", "HALVORIN.CF1.Link01", "HALVORIN.CF1.Held00"})
        want.push_back(n);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(names(), want);
}

}  // namespace
