// Whole runs of halvorin in a folder of its own: slot files written before,
// the exit code, standard output and standard error after.
#pragma once

#include "planetarium/program/program.h"
#include "planetarium/program/settings.h"
#include "planetarium/program/state.h"

#include "platform/host/host.h"
#include "platform/pc/pc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace whole_runs {

inline const char* const host_variables[] = {
    "PCHOST_BACKEND", "PCHOST_SCALE",    "PCHOST_FULLSCREEN", "PCHOST_FPS",    "PCHOST_ADAPTER",
    "PCHOST_MONO",    "PCHOST_TEXTMODE", "PCHOST_CHIPSET",    "PCHOST_MOUSE",  "PCHOST_CPU",
    "PCHOST_MEMORY",  "PCHOST_LPT1",     "PCHOST_LPT2",       "PCHOST_SCRIPT", "PCHOST_SCREENSHOT",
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

// Runs halvorin with `args` (after the program name), the host options and
// the input script, the script written to `script_dir`.
inline outcome run(const std::filesystem::path& script_dir, std::vector<std::string> args,
                   const std::string& script,
                   const std::map<std::string, std::string>& options = {})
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
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    o.code = pc_run(static_cast<int>(argv.size()), argv.data(), halvorin_main);
    o.err = testing::internal::GetCapturedStderr();
    o.out = testing::internal::GetCapturedStdout();
    unsetenv("PCHOST_SCRIPT");
    return o;
}

}  // namespace whole_runs
