#include "comm/hndtelnt/telnet_filter.h"

namespace korva {

QByteArray TelnetFilter::Escape(QByteArrayView data)
{
    return data.toByteArray().replace("\xff", "\xff\xff");
}

QByteArray TelnetFilter::Filter(QByteArrayView received)
{
    QByteArray data;
    data.reserve(received.size());
    for (const char byte : received)
        state_ = Next(byte, data);
    return data;
}

std::uint8_t TelnetFilter::OptionBit(std::uint8_t option)
{
    constexpr std::uint8_t kByOption[] = {Binary, Echo, 0, SuppressGoAhead};
    return option < std::size(kByOption) ? kByOption[option] : 0;
}

TelnetFilter::State TelnetFilter::Next(std::uint8_t byte, QByteArray& data)
{
    switch (state_) {
    case State::Data:
        if (byte == IAC)
            return State::Command;
        data += byte;
        break;
    case State::Command:
        return OnCommand(byte, data);
    case State::Option:
        Negotiate(byte);
        break;
    case State::Subnegotiation:
        // Peers that leave out the IAC of IAC SE would otherwise have the rest of the session taken for it.
        return byte == SE ? State::Data : State::Subnegotiation;
    }
    return State::Data;
}

TelnetFilter::State TelnetFilter::OnCommand(std::uint8_t command, QByteArray& data)
{
    if (command == SB)
        return State::Subnegotiation;
    if (command >= WILL && command <= DONT) {
        savedCommand_ = command;
        return State::Option;
    }
    // What is no command at all comes from a peer that does not double its IACs: both bytes are data.
    if (command < SE)
        data += static_cast<char>(IAC);
    if (command < SE || command == IAC)
        data += command;
    return State::Data;
}

void TelnetFilter::Negotiate(std::uint8_t option)
{
    Side& side = savedCommand_ == WILL || savedCommand_ == WONT ? remote_ : local_;
    const bool wanted = savedCommand_ == WILL || savedCommand_ == DO;
    const std::uint8_t bit = OptionBit(option);
    // Confirming what already holds would start an endless exchange.
    if (wanted == ((side.enabled & bit) != 0))
        return;

    const bool agreed = wanted && (side.allowed & bit);
    side.enabled = agreed ? side.enabled | bit : side.enabled & ~bit;
    for (const std::uint8_t byte :
         {std::uint8_t{IAC}, std::uint8_t{agreed ? side.agree : side.refuse}, option})
        replies_ += byte;
}

} // namespace korva
