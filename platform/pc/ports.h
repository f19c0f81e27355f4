// I/O ports of the display adapters, as OUT and IN instructions reach them.
//
//   3C0h      attribute controller (index/data flip-flop, reset by reading 3DAh)
//   3C4h/3C5h sequencer (2 map mask, 4 memory mode)
//   3C6h-3C9h DAC (pixel mask, read index, write index, data: R, G, B in turn)
//   3CEh/3CFh graphics controller (0 set/reset ... 8 bit mask)
//   3D4h/3D5h CRTC of colour adapters (0Ch/0Dh start address, 0Eh/0Fh cursor)
//   3DAh      input status 1 (reading resets the attribute flip-flop)
//   3D8h/3D9h CGA mode control and colour select
//   3B4h/3B5h CRTC of monochrome adapters, 3B8h Hercules mode control,
//   3BAh      status, 3BFh Hercules configuration switch
// A 16-bit OUT to an index port writes the index (low byte) and then the data
// (high byte) to the next port, as on the hardware.
#pragma once

#include <cstdint>

void port_out8(std::uint16_t port, std::uint8_t value);
void port_out16(std::uint16_t port, std::uint16_t value);
std::uint8_t port_in8(std::uint16_t port);
