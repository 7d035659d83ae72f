#include "platform/drivers/bios_serial.h"

#include "platform/profile.h"
#include "platform/pump.h"

#include <algorithm>
#include <span>
#include <utility>

namespace korva {
namespace {

using namespace std::chrono_literals;

constexpr auto kBreakLength = 250ms;

// By the top three bits of the parameter byte.
constexpr int kRates[] = {110, 150, 300, 600, 1200, 2400, 4800, 9600};
constexpr int kRateShift = 5;

using BitMap = std::pair<std::uint8_t, ChcLineStatus>;
constexpr BitMap kErrorBits[] = {{0x02, CHC_OVERRUN}, {0x04, CHC_PARITY_ERROR}, {0x08, CHC_FRAMING_ERROR}};
constexpr BitMap kModemBits[] = {{0x10, CHC_CTS}, {0x20, CHC_DSR}, {0x80, CHC_DCD}};

std::uint8_t ToRegister(std::span<const BitMap> map, ChcLineStatus status)
{
    std::uint8_t value = 0;
    for (const auto& [bit, meaning] : map)
        value |= status & meaning ? bit : 0;
    return value;
}

ChcLineStatus FromRegister(std::span<const BitMap> map, std::uint8_t value)
{
    ChcLineStatus status = 0;
    for (const auto& [bit, meaning] : map)
        status |= value & bit ? meaning : 0;
    return status;
}

SerialPort::Settings SettingsOf(std::uint8_t parameters)
{
    const int parity = parameters & BiosSerial::kEvenParity;
    return {
        kRates[parameters >> kRateShift],
        parity == BiosSerial::kEvenParity  ? Parity::Even
        : parity == BiosSerial::kOddParity ? Parity::Odd
                                           : Parity::None,
        (parameters & BiosSerial::kWordLength) == BiosSerial::kEightBits ? DataBits::Eight : DataBits::Seven,
        parameters & BiosSerial::kTwoStopBits ? StopBits::Two : StopBits::One, FlowControl::None};
}

} // namespace

ChcLineStatus BiosSerial::Registers::Errors() const
{
    return FromRegister(kErrorBits, ah);
}

ChcLineStatus BiosSerial::Registers::ModemLines() const
{
    return FromRegister(kModemBits, al);
}

bool BiosSerial::IsPresent()
{
    const Profile ini = WinIni();
    return std::ranges::any_of(ini.Keys("ports"),
                               [&](const QString& port) { return !ini.String("ports", port).isEmpty(); });
}

std::optional<BiosSerial::Registers> BiosSerial::Call(Function function, int port, std::uint8_t al)
{
    if (function == Function::Initialise && !Initialise(port, al))
        return std::nullopt;
    if (!Device() || !FillReceiver() || (function == Function::Break && !Break()))
        return std::nullopt;

    Registers result = Status();
    if (function == Function::Receive) {
        result.ah |= received_ ? 0 : Registers::kTimedOut;
        result.al = std::exchange(received_, std::nullopt).value_or(0);
    } else if (function == Function::Send) {
        result.ah |= Device().WriteAll(QByteArrayView(&al, 1), 0ms) == 0 ? 0 : Registers::kTimedOut;
        result.al = al;
    }
    return result;
}

void BiosSerial::Release()
{
    received_.reset();
    port_.Close();
}

bool BiosSerial::Initialise(int port, std::uint8_t parameters)
{
    Release();
    if (port_.Open(port + 1) == 0 && port_.Configure(SettingsOf(parameters)) == 0) {
        port_.DiscardQueues();
        if (port_.SetDtr(true) == 0)
            return true;
    }
    Release();
    return false;
}

bool BiosSerial::Break() const
{
    if (port_.SetBreak(true) != 0)
        return false;
    PumpFor(kBreakLength);
    return port_.SetBreak(false) == 0;
}

bool BiosSerial::FillReceiver()
{
    char character = 0;
    const int count = received_ ? 0 : port_.Read(std::span(&character, 1));
    if (count > 0)
        received_ = character;
    return count >= 0;
}

BiosSerial::Registers BiosSerial::Status()
{
    Registers status{ToRegister(kErrorBits, port_.TakeErrors()), ToRegister(kModemBits, port_.ModemLines())};
    status.ah |= received_ ? Registers::kCharacterWaiting : 0;
    status.ah |= Device().IsWritable() ? Registers::kTransmitterEmpty : 0;
    return status;
}

} // namespace korva
