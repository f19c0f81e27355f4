// Files the programs write whole (settings slots and the like).
#pragma once

#include <cstddef>
#include <string>

// Writes `size` bytes to a temporary file created new beside `path` (a
// unique name, never through an existing file or link), then renames it over
// `path`. On any failure the temporary is removed, `path` is left as it was,
// `error` says why and the answer is false.
bool replace_file(const std::string& path, const void* data, std::size_t size, std::string& error);
