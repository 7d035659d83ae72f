#include "platform/environment.h"

#include <QProcessEnvironment>

namespace korva {

std::optional<QString> FindEnvironmentVariable(const QString& name)
{
    const auto environment = QProcessEnvironment::systemEnvironment();
    if (environment.contains(name))
        return environment.value(name);
    for (const QString& key : environment.keys()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return environment.value(key);
    }
    return std::nullopt;
}

Expansion ExpandEnvironmentPath(QString& path)
{
    const qsizetype signs = path.count('%');
    if (signs < 2)
        return Expansion::Done;

    // With an odd number of signs, one of them is an ordinary character of a name.
    bool spareSign = signs % 2 != 0;
    QString result;
    qsizetype position = 0;
    for (;;) {
        const qsizetype open = path.indexOf('%', position);
        const qsizetype close = open < 0 ? -1 : path.indexOf('%', open + 1);
        if (close < 0)
            break;
        // Each piece is measured as it is added, so that a result that is already too long is reported
        // before a later reference that is not set.
        result += path.mid(position, open - position);
        if (result.size() > kMaxPathLength)
            return Expansion::TooLong;
        const QString name = path.mid(open + 1, close - open - 1);
        if (const auto value = FindEnvironmentVariable(name)) {
            result += *value;
            position = close + 1;
        } else if (std::exchange(spareSign, false)) {
            result += '%' + name;
            position = close;
        } else {
            return Expansion::NotSet;
        }
        if (result.size() > kMaxPathLength)
            return Expansion::TooLong;
    }
    result += path.mid(position);
    if (result.size() > kMaxPathLength)
        return Expansion::TooLong;
    path = result;
    return Expansion::Done;
}

} // namespace korva
