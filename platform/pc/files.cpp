/*
 * Hands whole-file replacement to the host layer, with a callback that writes the caller's bytes
 * to the open descriptor.
 */
#include "platform/pc/files.h"

#include "platform/host/file_output.h"

bool replace_file(const std::string& path, const void* data, std::size_t size, std::string& error)
{
    return host_replace_file(
        path, [data, size](int fd) { return host_write_output(fd, data, size); }, error);
}

void remove_stale_temporaries(const std::string& path) { host_remove_stale_temporaries(path); }
