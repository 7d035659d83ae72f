/*
 * Grows a buffer by whole appends that respect its limit, or by filling it to a known length from
 * a shrinking view.
 */
#include "app/host/char_buf.h"

#include <algorithm>

namespace korva {

bool CCharBuf::Append(QByteArrayView bytes)
{
    if (bytes.size() > Room())
        return false;
    bytes_.append(bytes);
    return true;
}

bool CCharBuf::FillTo(qsizetype length, QByteArrayView& data)
{
    // With 3 bytes held, 10 wanted and 4 offered, it takes 4 and returns false.
    const qsizetype count = std::clamp<qsizetype>(length - Length(), 0, data.size());
    bytes_.append(data.first(count));
    data = data.sliced(count);
    return Length() >= length;
}

std::optional<qsizetype> CCharBuf::Find(QByteArrayView text, qsizetype from) const
{
    const qsizetype offset = bytes_.indexOf(text, from);
    return offset >= 0 ? std::optional(offset) : std::nullopt;
}

void CCharBuf::StripHighBits()
{
    for (char& byte : bytes_)
        byte &= 0x7F;
}

} // namespace korva
