// Fresh folders for tests that write files: named after the process and the
// test, so parallel runs (ctest -j, other checkouts) never share one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

struct work_folder {
    std::filesystem::path path;
    explicit work_folder(const std::string& stem)
    {
        path = std::filesystem::temp_directory_path() /
               ("halvorin-" + stem + "-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~work_folder() { std::filesystem::remove_all(path); }
    work_folder(const work_folder&) = delete;
    work_folder& operator=(const work_folder&) = delete;
};

// A test that runs with a fresh folder of its own as the working directory.
class in_work_folder : public testing::Test {
protected:
    explicit in_work_folder(const std::string& stem) : folder(stem), dir(folder.path) {}
    void SetUp() override
    {
        old_dir = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    void TearDown() override { std::filesystem::current_path(old_dir); }

    work_folder folder;
    std::filesystem::path dir;
    std::filesystem::path old_dir;
};
