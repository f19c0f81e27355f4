// Printer BIOS: LPT1 and LPT2, each into a byte sink (a file by default,
// opened for appending at its first byte).
#include "platform/pc/printer.h"

#include <cstdio>

#include "platform/pc/machine.h"

namespace pc {

void lpt_close_all()
{
    machine& m = the();
    for (auto& f : m.lpt_files) {
        if (f)
            std::fclose(f);
        f = nullptr;
    }
}

// Bytes written so far reach the file at every poll of the input, so a job
// can be read while the program runs. A failed write is reported at the next
// byte; the file is opened again after that.
void lpt_flush_all()
{
    machine& m = the();
    for (int port = 0; port < 2; ++port) {
        std::FILE*& f = m.lpt_files[port];
        if (f && std::fflush(f) != 0) {
            std::fclose(f);
            f = nullptr;
            m.lpt_failed[port] = true;
        }
    }
}

}  // namespace pc

using namespace pc;

std::uint8_t lpt_print_char(std::uint16_t port, std::uint8_t byte)
{
    if (port > 1)
        return 0x01;
    machine& m = the();
    if (m.lpt_sinks[port]) {
        m.lpt_sinks[port](byte);
        return LPT_STATUS_OK;
    }
    if (m.lpt_failed[port]) {
        m.lpt_failed[port] = false;
        return LPT_STATUS_IO_ERROR;
    }
    std::FILE*& f = m.lpt_files[port];
    if (!f) {
        const std::string& path = port == 0 ? m.options.lpt1 : m.options.lpt2;
        f = std::fopen(path.c_str(), "ab");
        if (!f)
            return LPT_STATUS_IO_ERROR;
    }
    if (std::fputc(byte, f) == EOF) {
        std::fclose(f);
        f = nullptr;
        return LPT_STATUS_IO_ERROR;
    }
    return LPT_STATUS_OK;
}

void lpt_set_sink(std::uint16_t port, std::function<void(std::uint8_t)> sink)
{
    if (port > 1)
        return;
    the().lpt_sinks[port] = std::move(sink);
}
