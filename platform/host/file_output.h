// Files and devices the programs write: whole files put in place through a
// temporary beside them, and outputs the user names (printer files, pipes,
// devices) written without ever waiting long on them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// How long an output that takes no byte is waited for before it counts as
// failed (a pipe whose reader stalls, a device that is full).
constexpr int host_output_stall_ms = 1000;

// Writes all of `data` to `fd`; an output that is full (EAGAIN) is given up to
// host_output_stall_ms to take more. False with errno set on failure.
bool host_write_output(int fd, const void* data, std::size_t size);

// Replaces `path` whole: `fill` writes the new contents to `fd`, an unnamed
// file in the same folder (a new file with a unique name where the file
// system has no unnamed ones), which is synced, named and renamed over `path`
// at the end. Never writes through an existing file or link. On failure
// `path` is left as it was, no temporary is left, `error` says why.
bool host_replace_file(const std::string& path, const std::function<bool(int fd)>& fill,
                       std::string& error);

// Removes what a replace of `path` that was killed on the way left behind:
// regular files of this user named `path` + "." + six letters or digits that
// no running replace holds. Nothing else is touched.
void host_remove_stale_temporaries(const std::string& path);
