#include "platform/pc/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool write_all(int fd, const char* p, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool replace_file(const std::string& path, const void* data, std::size_t size, std::string& error)
{
    // mkstemp opens with O_CREAT | O_EXCL: a link or file standing at the
    // name makes it pick another name, it never writes through one.
    std::vector<char> tmp(path.begin(), path.end());
    for (char c : std::string(".XXXXXX"))
        tmp.push_back(c);
    tmp.push_back('\0');
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        error = "cannot create a file beside " + path + ": " + std::strerror(errno);
        return false;
    }
    // As an ordinary create would: read and write for all, less the umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    bool ok = write_all(fd, static_cast<const char*>(data), size);
    int saved = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        saved = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && std::rename(tmp.data(), path.c_str()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(tmp.data());
        error = "cannot write " + path + ": " + std::strerror(saved ? saved : EIO);
    }
    return ok;
}
