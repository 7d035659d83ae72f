#include "platform/drivers/nasi_library.h"

namespace korva {
namespace {

template <typename Work>
NasiCode With(NasiHandle handle, Work work)
{
    NasiCircuit* circuit = NasiCircuit::Of(handle);
    return circuit ? work(*circuit) : NasiCode::BadHandle;
}

template <typename Value, typename Question>
NasiCode Ask(NasiHandle handle, Value& answer, Question question)
{
    return With(handle, [&](const NasiCircuit& circuit) {
        answer = question(circuit);
        return NasiCode::Ok;
    });
}

} // namespace

NasiCode NASIALLOCATEVC(NasiHandle& handle)
{
    return NasiCircuit::Allocate(handle);
}

NasiCode NASIQUERYNAMESERVICE(NasiHandle handle, NasiQuery& query, bool next)
{
    return With(handle, [&](NasiCircuit& circuit) {
        const NasiCircuit::Service* service = next ? circuit.FindNext() : circuit.FindFirst(query.name);
        if (!service)
            return NasiCode::NoSuchService;
        const NasiCode code = circuit.Connect();
        if (code == NasiCode::LoginRequired) {
            circuit.StepBack();
            return code;
        }
        // A server that cannot be reached is not busy: NASIINITIALIZE tries it again, and says so.
        query = {service->name, service->port, code == NasiCode::PortBusy};
        return NasiCode::Ok;
    });
}

NasiCode NASISETSESSIONNAME(const NasiLogin& login)
{
    return NasiLogIn(login.user, login.password, login.global);
}

NasiCode NASIINITIALIZE(NasiHandle handle, const NasiPortParameters& parameters)
{
    return With(handle, [&](NasiCircuit& circuit) {
        const NasiCode code = circuit.Connect();
        return code == NasiCode::Ok ? circuit.Configure(parameters) : code;
    });
}

NasiCode NASIREAD(NasiHandle handle, std::span<char> buffer, std::size_t& count)
{
    return With(handle, [&](NasiCircuit& circuit) { return circuit.Read(buffer, count); });
}

NasiCode NASIWRITE(NasiHandle handle, QByteArrayView bytes)
{
    return With(handle, [&](const NasiCircuit& circuit) { return circuit.Write(bytes); });
}

NasiCode NASIGETRXSTATUS(NasiHandle handle, bool& waiting)
{
    return Ask(handle, waiting, [](const NasiCircuit& circuit) { return circuit.Socket().IsReadable(); });
}

NasiCode NASIGETTXSTATUS(NasiHandle handle, bool& ready)
{
    return Ask(handle, ready, [](const NasiCircuit& circuit) { return !circuit.IsTransmitting(); });
}

NasiCode NASIGETEXTERNALSTATUS(NasiHandle handle, std::uint8_t& status)
{
    return Ask(handle, status, [](const NasiCircuit& circuit) { return circuit.ExternalStatus(); });
}

NasiCode NASICONTROLREQUEST(NasiHandle handle, std::uint8_t request)
{
    return With(handle, [&](const NasiCircuit& circuit) { return circuit.Control(request); });
}

NasiCode NASIDISCONNECT(NasiHandle handle)
{
    return NasiCircuit::Release(handle);
}

} // namespace korva
