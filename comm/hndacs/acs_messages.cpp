#include "comm/hndacs/acs_messages.h"

#include "include/text_field.h"

#include <QtEndian>

#include <algorithm>
#include <utility>

namespace korva {
namespace {

// A message is its length, the mark, its type and its elements.
constexpr char kMark = '\xEF';
constexpr qsizetype kMarkOffset = 2;
constexpr qsizetype kTypeOffset = 3;
constexpr qsizetype kHeaderSize = 4;
constexpr qsizetype kValueOffset = 6;      // of the first element
constexpr qsizetype kInnerValueOffset = 8; // of the element inside it

enum class Id : std::uint8_t {
    Destination = 0x02,
    LineSettings = 0x03,
    Level = 0x06,
    Rate = 0x09,
    Framing = 0x0A,
    TargetName = 0x0E,
    PhoneNumber = 0x0F,
    Parity = 0x11,
    WordLength = 0x12,
    StopBits = 0x13,
    SettingsEnd = 0x19,
    Signal = 0x1C,
    Signals = 0x1E,
};

// The elements before and after the destination, which are the same in every request.
constexpr char kRequestStart[] = "03 01 03";
constexpr char kRequestEnd[] = "10 04 04 0B 00 50 0A 0C 04 14 00 FF 04 15 00 FF  03 17 00";

// By BaudRate, Parity, DataBits and StopBits.
constexpr std::uint16_t kRateMasks[] = {0x0400, 0x0100, 0x0010, 0x0008, 0x0004,
                                        0x0004, 0x0002, 0x0001, 0x0001};
constexpr std::uint8_t kParityCodes[] = {0x40, 0x80, 0x10, 0x20, 0x08};
constexpr std::uint8_t kWordLengthCodes[] = {0x80, 0x40};
constexpr std::uint8_t kStopCodes[] = {0x00, 0x80, 0x40, 0x20};

constexpr std::uint8_t kCarrierLost = 0x01;
constexpr std::uint8_t kBreakSignal = 0x10;
constexpr std::pair<std::uint8_t, ChcLineStatus> kErrorSignals[] = {
    {0x20, CHC_OVERRUN}, {0x08, CHC_FRAMING_ERROR}, {0x04, CHC_PARITY_ERROR}, {0x02, CHC_RX_OVERFLOW}};

template <typename Number>
QByteArray BigEndian(Number number)
{
    QByteArray bytes(sizeof number, '\0');
    qToBigEndian(number, bytes.data());
    return bytes;
}

// Its length counts itself and the id.
QByteArray Element(Id id, QByteArrayView value = {})
{
    return BigEndian<std::uint8_t>(value.size() + 2).append(static_cast<char>(id)).append(value);
}

template <typename Number, typename Setting>
QByteArray Coded(Id id, const Number* codes, Setting setting)
{
    return Element(id, BigEndian(codes[static_cast<int>(setting)]));
}

QByteArray Message(AcsType type, QByteArrayView body = {})
{
    return BigEndian<std::uint16_t>(body.size() + kHeaderSize)
        .append(kMark)
        .append(static_cast<char>(type))
        .append(body);
}

QByteArray Destination(const CmcOpenParams& params)
{
    if (const auto target = FieldText(params.Target); !target.empty())
        return Element(Id::Destination, Element(Id::TargetName, target));
    const QByteArray framing = Coded(Id::Parity, kParityCodes, params.Parity) +
                               Coded(Id::WordLength, kWordLengthCodes, params.DataBits) +
                               Coded(Id::StopBits, kStopCodes, params.StopBits);
    return Element(Id::Destination, Element(Id::PhoneNumber, FieldText(params.PhoneNumber))) +
           Element(Id::LineSettings, Coded(Id::Rate, kRateMasks, params.Baud) +
                                         Element(Id::Framing, framing) + Element(Id::SettingsEnd));
}

} // namespace

QByteArray ConnectRequest(const CmcOpenParams& params)
{
    return Message(AcsType::ConnectRequest, QByteArray::fromHex(kRequestStart) + Destination(params) +
                                                QByteArray::fromHex(kRequestEnd));
}

QByteArray StartMessage()
{
    return Message(AcsType::Start, Element(Id::Level, "1000"));
}

QByteArray DataFrame(QByteArrayView data)
{
    return Message(AcsType::Data, data);
}

QByteArray BreakMessage()
{
    return Message(AcsType::LineSignal, Element(Id::Signals, Element(Id::Signal, BigEndian(kBreakSignal))));
}

QByteArray DisconnectMessage()
{
    return Message(AcsType::Disconnect);
}

std::optional<AcsType> TypeOf(QByteArrayView message)
{
    return message.size() > kTypeOffset ? std::optional(static_cast<AcsType>(message[kTypeOffset]))
                                        : std::nullopt;
}

void AcsInbox::Accept(QByteArrayView piece, bool continues)
{
    if (!std::exchange(inMessage_, continues)) {
        inData_ = TypeOf(piece) == AcsType::Data && piece[kMarkOffset] == kMark;
        if (inData_)
            queue_.append(piece.sliced(kHeaderSize));
        else
            Interpret(piece);
    } else if (inData_) {
        queue_.append(piece);
    }
}

void AcsInbox::EndSession()
{
    ended_ = true;
    status_ &= ~kLineWorking;
}

qsizetype AcsInbox::TakeData(std::span<char> buffer)
{
    const qsizetype count = std::min<qsizetype>(queue_.size(), std::ssize(buffer));
    std::copy_n(queue_.cbegin(), count, buffer.begin());
    queue_.remove(0, count);
    return count;
}

ChcLineStatus AcsInbox::TakeStatus()
{
    return std::exchange(status_, status_ & kLineWorking);
}

// A message counts whatever its length; only the fields that it holds are read.
void AcsInbox::Interpret(QByteArrayView message)
{
    const auto field = [message](qsizetype offset) {
        return offset < message.size() ? std::optional(static_cast<std::uint8_t>(message[offset]))
                                       : std::nullopt;
    };
    const auto type = TypeOf(message);
    if (type == AcsType::Greeting) {
        greeted_ = true;
    } else if (type == AcsType::LineResult) {
        // A result that is not there connects no line.
        lineConnected_ = field(kValueOffset) == 0;
        status_ |= *lineConnected_ ? kLineWorking : 0;
    } else if (type == AcsType::LineSignal) {
        const std::uint8_t flags = field(kInnerValueOffset).value_or(0);
        for (const auto& [flag, error] : kErrorSignals)
            status_ |= flags & flag ? error : 0;
        status_ &= flags & kCarrierLost ? ~CHC_DCD : ~0;
    } else if (type == AcsType::Disconnect) {
        EndSession();
    }
}

} // namespace korva
