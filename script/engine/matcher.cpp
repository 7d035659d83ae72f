/*
 * Finds text across block boundaries by keeping the undecided end of what came before and putting
 * it in front of the next block. Matcher keeps at most one byte less than its text, and
 * PasswordMask only bytes that could still begin an echo. Both compare copies with the eighth bit
 * cleared, and the mask gives out bytes outside an echo unchanged.
 */
#include "script/engine/matcher.h"

namespace korva {
namespace {

QByteArray SevenBit(QByteArrayView bytes)
{
    QByteArray low = bytes.toByteArray();
    for (char& byte : low)
        byte &= 0x7F;
    return low;
}

} // namespace

Matcher::Matcher(QByteArrayView text) : text_(SevenBit(text)) {}

std::optional<qsizetype> Matcher::Feed(QByteArrayView block)
{
    const QByteArray data = seen_ + SevenBit(block);
    // With LOGIN sought and LOG already seen, the block "IN: " completes it after 0 + 5 - 3 = 2
    // bytes.
    if (const qsizetype start = data.indexOf(text_); start >= 0)
        return start + text_.size() - seen_.size();
    seen_ = data.right(text_.size() - 1);
    return std::nullopt;
}

PasswordMask::PasswordMask(QByteArrayView password) : password_(SevenBit(password).toLower()) {}

QByteArray PasswordMask::Apply(QByteArrayView block)
{
    QByteArray data = held_.append(block);
    const QByteArray folded = SevenBit(data).toLower();
    qsizetype decided = 0;
    while (decided < data.size()) {
        const QByteArrayView rest = QByteArrayView(folded).sliced(decided);
        if (!password_.isEmpty() && rest.startsWith(password_)) {
            data.replace(decided, password_.size(), QByteArray(password_.size(), '*'));
            decided += password_.size();
        } else if (password_.startsWith(rest)) {
            break;
        } else {
            ++decided;
        }
    }
    held_ = data.sliced(decided);
    return data.first(decided);
}

} // namespace korva
