// Printer BIOS: LPT1 and LPT2, each into a byte sink (a file by default,
// opened for appending at its first byte, without blocking: a pipe or device
// that takes nothing is a printer that failed, never a program that hangs).
#include "platform/pc/printer.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/host/file_output.h"
#include "platform/pc/machine.h"

namespace pc {

namespace {

// Bytes are written a block at a time, and at every poll.
constexpr std::size_t lpt_block_bytes = 4096;

// Writes the port's queued bytes; on failure the output is closed (opened
// again at the next byte) and the answer is the status to report.
std::uint8_t write_queued(int port)
{
    machine& m = the();
    std::vector<std::uint8_t>& queued = m.lpt_queued[port];
    int& fd = m.lpt_fds[port];
    if (queued.empty() || fd < 0)
        return LPT_STATUS_OK;
    const bool ok = host_write_output(fd, queued.data(), queued.size());
    const int saved = errno;
    queued.clear();
    if (ok)
        return LPT_STATUS_OK;
    ::close(fd);
    fd = -1;
    return saved == EAGAIN ? LPT_STATUS_TIME_OUT : LPT_STATUS_IO_ERROR;
}

}  // namespace

void lpt_close_all()
{
    machine& m = the();
    for (int port = 0; port < 2; ++port) {
        write_queued(port);
        if (m.lpt_fds[port] >= 0)
            ::close(m.lpt_fds[port]);
        m.lpt_fds[port] = -1;
        m.lpt_queued[port].clear();
        m.lpt_failed[port] = 0;
    }
}

// Bytes written so far reach the file at every poll of the input, so a job
// can be read while the program runs. A failed write is reported at the next
// byte.
void lpt_flush_all()
{
    machine& m = the();
    for (int port = 0; port < 2; ++port)
        if (const std::uint8_t status = write_queued(port); status != LPT_STATUS_OK)
            m.lpt_failed[port] = status;
}

}  // namespace pc

using namespace pc;

std::uint8_t lpt_print_char(std::uint16_t port, std::uint8_t byte)
{
    if (port > 1)
        return LPT_STATUS_TIME_OUT;
    host_note_work();  // a print runs at the pace it is written, not the frame rate
    machine& m = the();
    if (m.lpt_sinks[port]) {
        m.lpt_sinks[port](byte);
        return LPT_STATUS_OK;
    }
    if (const std::uint8_t failed = m.lpt_failed[port]) {
        m.lpt_failed[port] = 0;
        return failed;
    }
    int& fd = m.lpt_fds[port];
    if (fd < 0) {
        const std::string& path = port == 0 ? m.options.lpt1 : m.options.lpt2;
        // A pipe that nobody reads refuses the open (ENXIO) instead of
        // waiting for a reader.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                    0666);
        if (fd < 0)
            return LPT_STATUS_IO_ERROR;
    }
    m.lpt_queued[port].push_back(byte);
    if (m.lpt_queued[port].size() < lpt_block_bytes)
        return LPT_STATUS_OK;
    return write_queued(port);
}

void lpt_set_sink(std::uint16_t port, std::function<void(std::uint8_t)> sink)
{
    if (port > 1)
        return;
    the().lpt_sinks[port] = std::move(sink);
}
