// Files the programs write whole (settings slots and the like).
#pragma once

#include <cstddef>
#include <string>

// Writes `size` bytes to a new temporary beside `path` (unnamed where the
// file system allows, so a kill leaves nothing; never through an existing
// file or link), then renames it over `path`. On any failure no temporary
// is left, `path` is left as it was, `error` says why and the answer is
// false.
bool replace_file(const std::string& path, const void* data, std::size_t size, std::string& error);

// At start: removes the temporaries a replace of `path` left when the
// program was killed during it (only names replace_file makes, of files no
// running program is writing).
void remove_stale_temporaries(const std::string& path);
