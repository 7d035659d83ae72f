#include "platform/drivers/nasi.h"

#include "platform/profile.h"
#include "platform/pump.h"

#include <algorithm>
#include <crypt.h>
#include <memory>

namespace korva {
namespace {

using namespace std::chrono_literals;

constexpr char kServicesSection[] = "NASI";
constexpr char kUsersSection[] = "NASI Users";
constexpr std::size_t kCircuitCount = 8;

// A terminal server whose port is taken may accept the connection, only to say so and close it.
constexpr auto kTimeToTurnAway = 250ms;

constexpr std::uint8_t kCarrier = 0x08;
constexpr std::uint8_t kDataSetReady = 0x10;
constexpr std::uint8_t kClearToSend = 0x20;

enum class Login { None, Private, Global };

Login login = Login::None;
// A handle is the index plus one.
std::array<std::unique_ptr<NasiCircuit>, kCircuitCount> circuits;

// A key of the section is the three parts with commas between them.
NasiName NameOf(const QString& key)
{
    NasiName name;
    name.fill(' ');
    int index = 0;
    for (const auto& [start, length] : kNasiNameParts) {
        std::ranges::copy(key.section(',', index, index).trimmed().toUtf8().left(length),
                          name.begin() + start);
        ++index;
    }
    return Normalised(name);
}

bool Matches(const NasiName& pattern, const NasiName& name)
{
    return std::ranges::equal(pattern, name,
                              [](char wanted, char has) { return wanted == kNasiWildcard || wanted == has; });
}

} // namespace

NasiName Normalised(NasiName name)
{
    std::ranges::copy(QByteArray(name.data(), name.size()).toUpper().replace(' ', '_'), name.begin());
    return name;
}

NasiPortParameters PortParameters(std::uint8_t port, const NasiLine& line)
{
    const auto [rate, wordLength, stopBits, parity] = line;
    return {port, rate, wordLength, stopBits, parity, rate, wordLength, stopBits, parity, 1, 1, 0, 0};
}

ChcLineStatus NasiModemLines(std::uint8_t externalStatus)
{
    return (externalStatus & kCarrier ? CHC_DCD : 0) | (externalStatus & kDataSetReady ? CHC_DSR : 0) |
           (externalStatus & kClearToSend ? CHC_CTS : 0);
}

bool IsNasiPresent()
{
    return !ReadEndpoints(kServicesSection).isEmpty();
}

NasiCode NasiLogIn(const QString& user, const QString& password, bool global)
{
    const QByteArray stored = WinIni().String(kUsersSection, user).toUtf8();
    const auto work = std::make_unique<crypt_data>();
    const char* hash = crypt_rn(password.toUtf8(), stored, work.get(), sizeof *work);
    if (!hash || stored != hash)
        return NasiCode::LoginRefused;
    login = global ? Login::Global : Login::Private;
    return NasiCode::Ok;
}

NasiCode NasiCircuit::Allocate(NasiHandle& handle)
{
    if (!IsNasiPresent())
        return NasiCode::NoDriver;
    const auto place = std::ranges::find_if(circuits, [](const auto& circuit) { return !circuit; });
    if (place == circuits.end())
        return NasiCode::NoFreeCircuit;
    auto circuit = std::make_unique<NasiCircuit>();
    if (circuit->line_.Prepare() != 0)
        return NasiCode::NoResources;
    *place = std::move(circuit);
    handle = place - circuits.begin() + 1;
    return NasiCode::Ok;
}

NasiCircuit* NasiCircuit::Of(NasiHandle handle)
{
    return handle >= 1 && handle <= circuits.size() ? circuits[handle - 1].get() : nullptr;
}

NasiCode NasiCircuit::Release(NasiHandle handle)
{
    if (!Of(handle))
        return NasiCode::BadHandle;
    circuits[handle - 1].reset();
    if (login == Login::Private)
        login = Login::None;
    return NasiCode::Ok;
}

const NasiCircuit::Service* NasiCircuit::FindFirst(const NasiName& pattern)
{
    pattern_ = Normalised(pattern);
    nextIndex_ = 0;
    return FindNext();
}

const NasiCircuit::Service* NasiCircuit::FindNext()
{
    line_.Close();
    chosen_.reset();
    const QList<NamedEndpoint> services = ReadEndpoints(kServicesSection);
    while (!chosen_ && nextIndex_ < services.size()) {
        const auto& [key, endpoint, option] = services[nextIndex_++];
        if (const NasiName name = NameOf(key); Matches(pattern_, name))
            chosen_ = Service{name, static_cast<std::uint8_t>(nextIndex_), endpoint, option == "login"};
    }
    return Chosen();
}

NasiCode NasiCircuit::Connect()
{
    if (!chosen_)
        return NasiCode::NoSuchService;
    if (chosen_->needsLogin && login == Login::None)
        return NasiCode::LoginRequired;
    if (line_.IsUp())
        return NasiCode::Ok;

    const int error = line_.Connect(chosen_->endpoint, kNasiPatience);
    if (error != 0)
        return error == ECONNREFUSED || error == ECONNRESET ? NasiCode::PortBusy : NasiCode::Unreachable;
    if (!PumpUntil([this] { return Socket().HasPeerClosed(); }, kTimeToTurnAway))
        return NasiCode::Ok;
    line_.Close();
    return NasiCode::PortBusy;
}

NasiCode NasiCircuit::Configure(std::span<const std::uint8_t> portParameters) const
{
    if (!line_.IsUp())
        return NasiCode::LineDown;
    const bool valid =
        portParameters.size() >= NasiPortParameters().size() && portParameters[0] == chosen_->port;
    return valid ? NasiCode::Ok : NasiCode::BadParameters;
}

// TCP has no break signal, so a request for one is accepted and goes no further.
NasiCode NasiCircuit::Control(std::uint8_t request) const
{
    if (request != kNasiBreakRequest)
        return NasiCode::BadParameters;
    return line_.IsUp() ? NasiCode::Ok : NasiCode::LineDown;
}

NasiCode NasiCircuit::Read(std::span<char> buffer, std::size_t& count)
{
    const int result = line_.IsUp() ? line_.Read(buffer) : 0;
    count = std::max(result, 0);
    return result >= 0 || result == TcpCircuit::kEnded ? NasiCode::Ok : NasiCode::LineDown;
}

NasiCode NasiCircuit::Write(QByteArrayView bytes) const
{
    return line_.Write(bytes, kNasiPatience) == 0 ? NasiCode::Ok : NasiCode::LineDown;
}

std::uint8_t NasiCircuit::ExternalStatus() const
{
    return line_.IsUp() ? kCarrier | kDataSetReady | kClearToSend : 0;
}

} // namespace korva
