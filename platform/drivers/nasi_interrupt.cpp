#include "platform/drivers/nasi_interrupt.h"

#include <algorithm>

namespace korva {
namespace {

NasiCode Query(NasiCircuit& circuit, NasiStatusBlock& status, bool again)
{
    NasiName pattern;
    std::copy_n(status.begin() + kStatusNameOffset, pattern.size(), pattern.begin());
    const NasiCircuit::Service* service = again ? circuit.FindNext() : circuit.FindFirst(pattern);
    if (!service)
        return NasiCode::NoSuchService;
    std::ranges::copy(service->name, status.begin() + kStatusNameOffset);
    return NasiCode::Ok;
}

NasiCode Serve(NasiCircuit& circuit, NasiRegisters& registers)
{
    switch (registers.ah) {
    case VC_QUERY:
        return Query(circuit, *registers.status, registers.cx != 0);
    case VC_CONFIG:
        if (!circuit.Chosen())
            return NasiCode::NoSuchService;
        (*registers.status)[kStatusPortOffset] = circuit.Chosen()->port;
        return NasiCode::Ok;
    case VC_INIT:
        return registers.bx == 0 ? circuit.Connect()
                                 : circuit.Configure(std::span(*registers.status).subspan(kStatusPortOffset));
    case VC_DISCON:
        return NasiCircuit::Release(registers.al);
    case VC_WRITE:
        return circuit.Write({registers.toSend, registers.cx});
    case VC_READ: {
        std::size_t count = 0;
        const NasiCode code = circuit.Read({registers.received, registers.cx}, count);
        registers.cx = count;
        return code;
    }
    case VC_XMIT_STAT:
        registers.ah = registers.al = circuit.IsTransmitting();
        return NasiCode::Ok;
    case VC_CNTRL:
        return circuit.Control(registers.cx);
    case EXTERN_STAT:
        registers.al = circuit.ExternalStatus();
        return NasiCode::Ok;
    default:
        return NasiCode::BadParameters;
    }
}

} // namespace

NasiRegisters NasiInterrupt(NasiRegisters registers)
{
    NasiCode code = NasiCode::BadHandle;
    if (registers.ah == VC_ALLOC)
        code = NasiCircuit::Allocate(registers.al);
    else if (NasiCircuit* circuit = NasiCircuit::Of(registers.al))
        code = Serve(*circuit, registers);
    registers.carry = code != NasiCode::Ok;
    if (registers.carry)
        registers.al = static_cast<std::uint8_t>(code);
    return registers;
}

} // namespace korva
