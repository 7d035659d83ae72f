// NASI as interrupt 6Bh offers it: every call is a set of registers.
#pragma once

#include "platform/drivers/nasi.h"

namespace korva {

// In AH.
enum NasiFunction : std::uint8_t {
    VC_ALLOC = 0x11,     // AL returns the handle
    VC_CONFIG = 0x15,    // puts the number of the port into the status block
    VC_INIT = 0x16,      // BX 0 connects to the service found, BX 1 takes the parameters in the status block
    VC_DISCON = 0x17,    // also frees the handle
    VC_WRITE = 0x18,     // CX bytes
    VC_READ = 0x19,      // at most CX bytes; CX returns the count
    VC_XMIT_STAT = 0x1B, // AH and AL return 1 while it is still sending, else 0
    VC_CNTRL = 0x1E,     // the request in CX
    EXTERN_STAT = 0x1F,  // AL returns the external status
    VC_QUERY = 0x21, // CX 0 finds the first match of the status block's name and CX 1 the next, in its place
};

// Holds first a name, and then the port parameters.
using NasiStatusBlock = std::array<std::uint8_t, 34>;
inline constexpr std::size_t kStatusNameOffset = 2;
inline constexpr std::size_t kStatusPortOffset = 3;

struct NasiRegisters {
    std::uint8_t ah;
    std::uint8_t al; // the handle; with the carry flag, the NasiCode
    std::uint16_t bx = 0;
    std::uint16_t cx = 0;
    NasiStatusBlock* status = nullptr; // a call needs at most one of these three
    char* received = nullptr;
    const char* toSend = nullptr;
    bool carry = false;
};

NasiRegisters NasiInterrupt(NasiRegisters registers);

} // namespace korva
