// DOS text files, streamed through a buffer of fixed size. Paths here are native.
#pragma once

#include "platform/pump.h"

#include <QFile>

#include <string>
#include <string_view>

namespace korva {

// CR LF reads as LF, and Ctrl-Z ends the file.
class TextReader {
public:
    explicit TextReader(const QString& path);

    // Whether the file could not be opened, or a read failed.
    bool Failed() const { return failed_; }

    // The next stretch of text, valid until the next call; empty at the end.
    std::string_view Read();

private:
    void Fill();
    void PumpMessages() { clock_.Tick(); }

    QFile file_;
    std::string raw_;
    std::string text_;
    PumpClock clock_;
    bool heldReturn_ = false; // the last byte read was a CR, whose LF may be yet to come
    bool ended_ = false;
    bool failed_ = false;
};

// LF is written as CR LF. A failure is remembered, so callers need not test every write.
class TextWriter {
public:
    TextWriter(const QString& path, QIODevice::OpenMode mode);

    bool Failed() const { return failed_; }
    // Whether the next character would join the word before it.
    bool IsInsideWord() const { return insideWord_; }

    void Write(std::string_view text);
    void WriteLine(std::string_view text = {});

    // Whether everything reached the file.
    bool Close();

private:
    void Flush();

    QFile file_;
    std::string buffer_;
    bool insideWord_ = false;
    bool failed_ = false;
};

} // namespace korva
