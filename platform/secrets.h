// Seals the secrets that INI files keep, with a random key that only this user can read.
#pragma once

#include <QString>

#include <optional>

namespace korva {

// One line of printable text; an empty secret stays empty. Nothing when no key can be read or made: the
// caller must then not store the secret.
std::optional<QString> Seal(const QString& secret);

// A value that is not sealed is given as it stands, and one that another key sealed as empty.
QString Unseal(const QString& stored);

} // namespace korva
