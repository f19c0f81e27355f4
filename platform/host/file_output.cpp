// Whole-file replacement and bounded writes to outputs. A replace holds an
// exclusive lock on its temporary from creation to rename, so a stale one
// (its writer killed) is one that nobody holds.
#include "platform/host/file_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char name_chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t suffix_length = 6;

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A temporary's name: `path`, a dot and six letters or digits (mkstemp's form).
std::string temporary_name(const std::string& path)
{
    static std::mt19937 pick{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> any(0, sizeof name_chars - 2);
    std::string name = path + ".";
    for (std::size_t i = 0; i < suffix_length; ++i)
        name += name_chars[any(pick)];
    return name;
}

bool is_temporary_of(const std::string& name, const std::string& base)
{
    if (name.size() != base.size() + 1 + suffix_length || name.compare(0, base.size(), base) != 0 ||
        name[base.size()] != '.')
        return false;
    return name.find_first_not_of(name_chars, base.size() + 1) == std::string::npos;
}

// Gives the unnamed file `fd` a temporary name beside `path`.
bool link_unnamed(int fd, const std::string& path, std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int tries = 0; tries < 100; ++tries) {
        name = temporary_name(path);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        // Without /proc, the same through the descriptor (needs a capability).
        if (errno != EEXIST && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

// A new file with a unique name beside `path`, read and write for all less
// the umask, as an ordinary create would make it.
int create_named(const std::string& path, std::string& name)
{
    for (int tries = 0; tries < 100; ++tries) {
        name = temporary_name(path);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

enum class attempt { done, failed, no_unnamed };

// One attempt: `unnamed` fills a file that has no name until the end (what
// a kill leaves of it vanishes); else a named file made new.
attempt replace_once(const std::string& path, const std::function<bool(int)>& fill, bool unnamed,
                     int& saved)
{
    std::string name;
    const int fd = unnamed ? ::open(folder_of(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                           : create_named(path, name);
    if (fd < 0) {
        saved = errno;
        // File systems without unnamed files say so here.
        const bool unsupported = saved == EOPNOTSUPP || saved == EISDIR || saved == EINVAL;
        return unnamed && unsupported ? attempt::no_unnamed : attempt::failed;
    }
    ::flock(fd, LOCK_EX);
    attempt result = attempt::done;
    if (!fill(fd)) {
        saved = errno;
        result = attempt::failed;
    } else if (::fsync(fd) != 0) {
        saved = errno;
        result = attempt::failed;
    } else if (unnamed && !link_unnamed(fd, path, name)) {
        // No /proc and no right to link by descriptor: try the named way.
        saved = errno;
        result = attempt::no_unnamed;
    } else if (std::rename(name.c_str(), path.c_str()) != 0) {
        saved = errno;
        result = attempt::failed;
    }
    if (result != attempt::done && !name.empty())
        ::unlink(name.c_str());
    // The lock goes only now, with the temporary's name gone.
    ::close(fd);
    return result;
}

}  // namespace

bool host_write_output(int fd, const void* data, std::size_t size)
{
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n > 0) {
            p += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd room{fd, POLLOUT, 0};
            int r;
            while ((r = ::poll(&room, 1, host_output_stall_ms)) < 0 && errno == EINTR) {
            }
            if (r > 0)
                continue;
            errno = r == 0 ? EAGAIN : errno;
            return false;
        }
        if (n == 0)
            errno = EIO;
        return false;
    }
    return true;
}

bool host_replace_file(const std::string& path, const std::function<bool(int fd)>& fill,
                       std::string& error)
{
    int saved = 0;
    attempt result = replace_once(path, fill, true, saved);
    if (result == attempt::no_unnamed)
        result = replace_once(path, fill, false, saved);
    if (result == attempt::done)
        return true;
    error = "cannot write " + path + ": " + std::strerror(saved ? saved : EIO);
    return false;
}

void host_remove_stale_temporaries(const std::string& path)
{
    DIR* dir = ::opendir(folder_of(path).c_str());
    if (!dir)
        return;
    const std::string base = base_of(path);
    const int at = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (!is_temporary_of(name, base))
            continue;
        const int fd =
            ::openat(at, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(at, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            ::unlinkat(at, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}
