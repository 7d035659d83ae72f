// The messages between the client and an asynchronous connection server.
#pragma once

#include "include/connmgr.h"

#include <QByteArray>

#include <optional>
#include <span>

namespace korva {

enum class AcsType : std::uint8_t {
    ConnectRequest = 0x01,
    LineResult = 0x03,
    Greeting = 0x04,
    Start = 0x05,
    WillCallBack = 0x09,
    Data = 0x0B,
    LineSignal = 0x0D,
    Disconnect = 0x0E,
    Refusal = 0x0F,
};

// For the line that Target names, or else for a call of PhoneNumber with the line settings.
QByteArray ConnectRequest(const CmcOpenParams& params);
QByteArray StartMessage();
QByteArray DataFrame(QByteArrayView data);
QByteArray BreakMessage();
QByteArray DisconnectMessage();

// Nothing for a message that is too short to have one.
std::optional<AcsType> TypeOf(QByteArrayView message);

// What the server has sent on the session: the data that wait, and what it said of the line.
class AcsInbox {
public:
    // A message comes in as many pieces as the receive buffer makes necessary.
    void Accept(QByteArrayView piece, bool continues);
    void EndSession();

    qsizetype QueueCount() const { return queue_.size(); }
    qsizetype TakeData(std::span<char> buffer);
    // The error bits are given once.
    ChcLineStatus TakeStatus();

    bool HasGreeted() const { return greeted_; }
    // Whether the server has connected the line, once it has said.
    std::optional<bool> LineConnected() const { return lineConnected_; }
    bool HasEnded() const { return ended_; }

private:
    void Interpret(QByteArrayView message);

    QByteArray queue_;
    bool inMessage_ = false;
    bool inData_ = false;
    ChcLineStatus status_ = 0;
    bool greeted_ = false;
    std::optional<bool> lineConnected_;
    bool ended_ = false;
};

} // namespace korva
