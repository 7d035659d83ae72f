// Makes received bytes fit to be read, and shows them.
#pragma once

#include <QByteArray>
#include <QPlainTextEdit>

namespace korva {

// Keeps the printable 7-bit characters, and CR LF also when the two arrive apart.
class TextFilter {
public:
    QByteArray filterReceivedText(QByteArrayView received);

private:
    bool afterReturn_ = false;
};

// A box that follows the end of a growing text, which the user cannot edit.
class TextLog : public QPlainTextEdit {
public:
    TextLog();

    void Append(const QByteArray& text);
    QSize sizeHint() const override;
};

} // namespace korva
