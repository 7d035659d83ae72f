#include "script/engine/subber.h"

#include "include/text_field.h"

#include <QRegularExpression>

#include <utility>

namespace korva {
namespace {

constexpr Fault kReferenceNotFound{5094, ComCode::ReferenceNotFound, "fileSub"};
constexpr Fault kUnknownParameter{5096, ComCode::UnknownParameter, "paramSub"};
constexpr Fault kPromptMalformed{5099, ComCode::PromptMalformed, "prompSub", kForUser};
constexpr Fault kEndlessReference{5101, ComCode::TooLong, "fileSub", kForUser};

// Values may hold references themselves, also to each other.
constexpr int kMaxReplacements = 512;
constexpr int kMaxExpandedLength = 8192;

// The high bytes of the characters that stand for protected bytes.
constexpr uchar kLiteralRow = 0xE0;
constexpr uchar kSecretRow = 0xE1;

constexpr QStringView kAnswerMark = u"$[]";

QString Protect(QByteArrayView bytes, uchar row)
{
    QString text;
    for (const uchar byte : bytes)
        text += QChar(byte, row);
    return text;
}

QByteArray Unprotect(const QString& text, bool masked)
{
    QByteArray bytes;
    for (const QChar character : text)
        bytes += masked && character.row() == kSecretRow ? '*' : static_cast<char>(character.cell());
    return bytes;
}

// Replaces the leftmost match, for as long as there is one, by what `find` gives for its first group.
template <typename Find>
Result ReplaceAll(QString& text, const QRegularExpression& pattern, Find find)
{
    for (int replacements = 0;; ++replacements) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch())
            return {};
        if (replacements == kMaxReplacements)
            return Report(kEndlessReference, match.captured());
        QString value;
        if (const Result result = find(match.captured(1).toLatin1(), value); !result.IsOk())
            return result;
        text.replace(match.capturedStart(), match.capturedLength(), value);
        if (text.size() > kMaxExpandedLength)
            return Report(kEndlessReference, match.captured());
    }
}

void numericSub(QString& text)
{
    static const QRegularExpression kEscape(R"(\\([0-9]{3}))");
    for (auto match = kEscape.match(text); match.hasMatch(); match = kEscape.match(text)) {
        const auto code = static_cast<uchar>(match.capturedView(1).toInt());
        text.replace(match.capturedStart(), match.capturedLength(), code ? QString(QChar(code)) : QString());
    }
}

void ReplaceEscapes(QString& text)
{
    numericSub(text);
    for (qsizetype at = text.indexOf('\\'); at >= 0; at = text.indexOf('\\', at + 1))
        text.remove(at, 1);
}

} // namespace

QByteArray ScriptText::Bytes() const
{
    return Unprotect(text_, false);
}

QByteArray ScriptText::LogForm() const
{
    return Unprotect(text_, true);
}

bool ScriptText::HasPlaceForAnswer() const
{
    return text_.contains(kAnswerMark);
}

ScriptText ScriptText::WithAnswer(QByteArrayView answer) const
{
    ScriptText filled = *this;
    filled.text_.replace(text_.indexOf(kAnswerMark), kAnswerMark.size(), Protect(answer, kLiteralRow));
    return filled;
}

Subber::Subber(const ScriptFile& file, QByteArray device, const ScriptRequest& request)
    : file_(file), device_(std::move(device)), request_(request)
{
}

Result Subber::SubstituteSend(ScriptText& send, Prompt& prompt) const
{
    if (const Result result = fileSub(send.text_); !result.IsOk())
        return result;
    if (const Result result = paramSub(send.text_); !result.IsOk())
        return result;
    ReplaceEscapes(send.text_);
    return prompSub(send.text_, prompt);
}

Result Subber::SubstituteReceive(QByteArray& match) const
{
    QString text = QString::fromLatin1(match);
    const Result result = fileSub(text);
    ReplaceEscapes(text);
    match = text.toLatin1();
    return result;
}

Result Subber::fileSub(QString& text) const
{
    static const QRegularExpression kReference(R"(\$\(([a-zA-Z0-9]++:[a-zA-Z0-9]++|[a-zA-Z0-9]{2,}+)\))");
    return ReplaceAll(text, kReference, [this](const QByteArray& name, QString& value) {
        const QByteArrayList parts = name.split(':');
        const QByteArray section = parts.value(1, device_);
        value = QString::fromLatin1(file_.Value(section, parts.first()));
        return value.isEmpty() ? Report(kReferenceNotFound, section, parts.first(), file_.path) : Result();
    });
}

Result Subber::paramSub(QString& text) const
{
    if (request_.kind == ScriptKind::Hangup)
        return {};
    static const QRegularExpression kParameter(R"(\$\{([a-zA-Z]*)\})");
    return ReplaceAll(text, kParameter, [this](const QByteArray& name, QString& value) {
        return request_.kind == ScriptKind::Dial ? FindDialParameter(name, value)
                                                 : FindLogonParameter(name, value);
    });
}

Result Subber::prompSub(QString& text, Prompt& prompt)
{
    if (!text.contains("$["))
        return {};
    static const QRegularExpression kPrompt(R"(\$\[(.+:[AaOoYyRrCc])\])",
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = kPrompt.match(text);
    const QString inner = match.captured(1);
    const qsizetype colon = inner.indexOf(':');
    if (colon <= 0 || !QStringView(u"AaOoYyRrCc").contains(inner[colon + 1]))
        return Report(kPromptMalformed);

    prompt = {static_cast<PromptType>(inner[colon + 1].toLatin1()),
              DecodeText(Unprotect(inner.left(colon), true))};
    text.replace(match.capturedStart(), match.capturedLength(),
                 prompt.type == PromptType::Answer ? kAnswerMark.toString() : QString());
    return {};
}

Result Subber::FindDialParameter(const QByteArray& name, QString& value) const
{
    const CommDialInfo& dial = *request_.dial;
    if (name == "PhoneNumber") {
        value = QString::fromLatin1(FieldText(dial.PhoneNumber));
        return {};
    }
    if (name != "DialMode")
        return ComCode::UnknownParameter;
    if (!IsUpTo(dial.DialMethod, DialMethod::Pulse))
        return ComCode::NoDialMethod;
    value = dial.DialMethod == DialMethod::Tone ? "T" : "P";
    return {};
}

Result Subber::FindLogonParameter(const QByteArray& name, QString& value) const
{
    const CommNetInfo& net = *request_.net;
    if (name == "NetNodeAddress")
        value = QString::fromLatin1(FieldText(net.NetNodeAddr));
    else if (name == "NetUserID")
        value = Protect(FieldText(net.NetUserId), kLiteralRow);
    else if (name == "NetPassword")
        value = Protect(FieldText(net.NetPassword), kSecretRow);
    else
        return Report(kUnknownParameter, name);
    return {};
}

} // namespace korva
