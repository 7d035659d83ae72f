// Replaces the references in a step's texts: $(key), ${parameter}, \nnn, \c and $[prompt:X].
#pragma once

#include "script/engine/script_file.h"
#include "script/engine/scrputil.h"

namespace korva {

enum class PromptType : char {
    None = 'N',
    Answer = 'A',
    OkCancel = 'C',
    Ok = 'O',
    RetryCancel = 'R',
    YesNo = 'Y',
};

// Bytes that remember where they came from. Those of the user's id, password and answers are held as
// characters of Unicode's private use area, where no reference can begin, end or be found.
class ScriptText {
public:
    ScriptText() = default;
    explicit ScriptText(QByteArrayView written) : text_(QString::fromLatin1(written)) {}

    bool IsEmpty() const { return text_.isEmpty(); }
    QByteArray Bytes() const;
    // With an asterisk for each byte of the password.
    QByteArray LogForm() const;

    bool HasPlaceForAnswer() const;
    ScriptText WithAnswer(QByteArrayView answer) const;

private:
    friend class Subber;

    QString text_;
};

struct Prompt {
    PromptType type = PromptType::None; // any letter that the script gave
    QString text;
};

class Subber {
public:
    Subber(const ScriptFile& file, QByteArray device, const ScriptRequest& request);

    Result SubstituteSend(ScriptText& send, Prompt& prompt) const;
    Result SubstituteReceive(QByteArray& match) const;

private:
    Result fileSub(QString& text) const;
    Result paramSub(QString& text) const;
    static Result prompSub(QString& text, Prompt& prompt);

    Result FindDialParameter(const QByteArray& name, QString& value) const;
    Result FindLogonParameter(const QByteArray& name, QString& value) const;

    const ScriptFile& file_;
    QByteArray device_;
    const ScriptRequest& request_;
};

} // namespace korva
