/*
 * Encrypts text with libsodium's secretbox and writes it as a prefix followed by base64 of the
 * nonce, the authentication tag and the ciphertext. Seal makes the key file when there is none and
 * then reads it from disk like any other; Unseal only reads it. Neither keeps the key between
 * calls, so both follow whatever file is there.
 */
#include "platform/secrets.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sodium.h>

namespace korva {
namespace {

constexpr QLatin1StringView kSealedPrefix("sealed:");
constexpr qsizetype kKeySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype kNonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag make 40, so a secret of 5 ASCII letters gives a box of 45 bytes.
constexpr qsizetype kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray RandomBytes(qsizetype count)
{
    QByteArray bytes(count, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

QString KeyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/korva/secret.key";
}

// The key appears whole, with mode 0600, and never in place of one that another process has just made.
void CreateKey()
{
    QDir().mkpath(QFileInfo(KeyPath()).path());
    // The template is the key's own path, so the temporary file lies in the same directory and the
    // rename stays within one file system.
    QTemporaryFile file(KeyPath());
    if (file.open() && file.write(RandomBytes(kKeySize)) == kKeySize && file.flush() &&
        file.rename(KeyPath()))
        file.setAutoRemove(false);
}

QByteArray ReadKey()
{
    QFile file(KeyPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

std::optional<QString> Seal(const QString& secret)
{
    if (secret.isEmpty())
        return secret;
    if (sodium_init() < 0)
        return std::nullopt;
    if (!QFileInfo::exists(KeyPath()))
        CreateKey();
    QByteArray key = ReadKey();
    if (key.size() != kKeySize)
        return std::nullopt;

    QByteArray plain = secret.toUtf8();
    // A fresh nonce for each call, as secretbox must not see one twice under the same key.
    QByteArray box = RandomBytes(kNonceSize);
    box.resize(kOverhead + plain.size());
    crypto_secretbox_easy(Bytes(box) + kNonceSize, Bytes(plain), plain.size(), Bytes(box), Bytes(key));
    return kSealedPrefix + QString::fromLatin1(box.toBase64());
}

QString Unseal(const QString& stored)
{
    if (!stored.startsWith(kSealedPrefix))
        return stored;
    QByteArray box = QByteArray::fromBase64(stored.mid(kSealedPrefix.size()).toLatin1());
    QByteArray key = ReadKey();
    // A box shorter than 40 bytes would give plain a negative size below.
    if (sodium_init() < 0 || key.size() != kKeySize || box.size() < kOverhead)
        return {};

    QByteArray plain(box.size() - kOverhead, '\0');
    const int forged = crypto_secretbox_open_easy(Bytes(plain), Bytes(box) + kNonceSize,
                                                  box.size() - kNonceSize, Bytes(box), Bytes(key));
    return forged ? QString() : QString::fromUtf8(plain);
}

} // namespace korva
