// A script INI file as it was when the build began, and what a script is built for.
#pragma once

#include "include/comm_records.h"
#include "platform/ini_text.h"
#include "platform/text.h"

#include <QString>

namespace korva {

inline constexpr int kMaxValueLength = 1027;
inline constexpr int kMaxStepNameLength = 19;

enum class ScriptKind { Dial, Logon, Relogon, Hangup };

struct ScriptRequest {
    ScriptKind kind;
    QString directory;
    QByteArray key;                     // of the modem or the network in comprefs.ini
    const CommDialInfo* dial = nullptr; // the parameters of a dial script
    const CommNetInfo* net = nullptr;   // the parameters of a logon or relogon script
};

struct ScriptFile {
    // Empty when missing.
    QByteArray Value(const QByteArray& section, const QByteArray& key) const
    {
        return text.Value(section, key).value_or(QByteArray()).left(kMaxValueLength);
    }

    int Number(const QByteArray& section, const QByteArray& key) const
    {
        return LeadingNumber(DecodeText(Value(section, key)));
    }

    bool HasSection(const QByteArray& section) const { return !text.Keys(section).isEmpty(); }

    QString path;
    IniText text{QByteArray()};
};

} // namespace korva
