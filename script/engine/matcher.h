// Finds a text in received data, however the data are cut into blocks.
//
// Only the low seven bits of a byte count, because networks use the eighth for parity.
#pragma once

#include <QByteArray>

#include <optional>
#include <utility>

namespace korva {

class Matcher {
public:
    explicit Matcher(QByteArrayView text = {});

    // How many bytes of the block it took to complete the text, if it did.
    std::optional<qsizetype> Feed(QByteArrayView block);

private:
    QByteArray text_;
    QByteArray seen_; // the end of the earlier blocks
};

// Turns every echo of a password into asterisks, in whatever case it comes back.
class PasswordMask {
public:
    explicit PasswordMask(QByteArrayView password = {});

    // Bytes that may be the start of an echo are held back until later ones tell.
    QByteArray Apply(QByteArrayView block);
    // What is held back, for when no more will come: it is not the whole password, so it is shown as it is.
    QByteArray Release() { return std::exchange(held_, {}); }

private:
    QByteArray password_;
    QByteArray held_;
};

} // namespace korva
