// Whole runs of halvorin in a folder of its own: slot files written before,
// the exit code, standard output and standard error after.
#pragma once

#include "planetarium/program/program.h"
#include "planetarium/state/state.h"
#include "planetarium/view/settings.h"

#include "platform/host/host.h"
#include "platform/pc/pc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace whole_runs {

inline const char* const host_variables[] = {
    "PCHOST_BACKEND", "PCHOST_SCALE",    "PCHOST_FULLSCREEN", "PCHOST_FPS",    "PCHOST_ADAPTER",
    "PCHOST_MONO",    "PCHOST_TEXTMODE", "PCHOST_CHIPSET",    "PCHOST_MOUSE",  "PCHOST_CPU",
    "PCHOST_MEMORY",  "PCHOST_LPT1",     "PCHOST_LPT2",       "PCHOST_SCRIPT", "PCHOST_SCREENSHOT",
};

// A standard stream sent into a pipe that never blocks (what does not fit
// is dropped), then put back; finish() answers what came.
class piped {
public:
    explicit piped(int fd) : fd_(fd)
    {
        std::fflush(nullptr);
        saved_ = dup(fd);
        if (pipe2(ends_, O_NONBLOCK) == 0)
            dup2(ends_[1], fd);
    }
    std::string finish()
    {
        std::fflush(nullptr);
        dup2(saved_, fd_);
        close(saved_);
        close(ends_[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(ends_[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        close(ends_[0]);
        return text;
    }

private:
    int fd_, saved_ = -1;
    int ends_[2] = {-1, -1};
};

struct outcome {
    int code = 0;
    std::string out, err;
};

inline void write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::vector<std::uint8_t> slot_bytes(const viewing_state& s)
{
    settings_bytes bytes{};
    encode_settings(s, bytes);
    return {bytes.begin(), bytes.end()};
}

// How a run's standard output and error are caught: by the test framework
// (through files), or through pipes, for runs where files cannot grow.
enum class capture { files, pipes };

// Runs halvorin with `args` (after the program name), the host options and
// the input script, the script written to `script_dir`.
inline outcome run(const std::filesystem::path& script_dir, std::vector<std::string> args,
                   const std::string& script,
                   const std::map<std::string, std::string>& options = {},
                   capture how = capture::files)
{
    for (const char* v : host_variables)
        unsetenv(v);
    setenv("PCHOST_BACKEND", "headless", 1);
    for (const auto& [name, value] : options)
        setenv(name.c_str(), value.c_str(), 1);
    const std::filesystem::path script_path = script_dir / "input.txt";
    std::ofstream(script_path) << script;
    setenv("PCHOST_SCRIPT", script_path.c_str(), 1);
    args.insert(args.begin(), "halvorin");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    outcome o;
    if (how == capture::pipes) {
        piped out(1), err(2);
        o.code = pc_run(static_cast<int>(argv.size()), argv.data(), halvorin_main);
        o.out = out.finish();
        o.err = err.finish();
    } else {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        o.code = pc_run(static_cast<int>(argv.size()), argv.data(), halvorin_main);
        o.err = testing::internal::GetCapturedStderr();
        o.out = testing::internal::GetCapturedStdout();
    }
    unsetenv("PCHOST_SCRIPT");
    return o;
}

}  // namespace whole_runs
