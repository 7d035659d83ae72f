// The buffer in which a header, a frame or a piece of print text collects until it is complete.
#pragma once

#include <QByteArray>

#include <optional>

namespace korva {

class CCharBuf {
public:
    static constexpr qsizetype kLimit = 16 * 1024 * 1024;

    // A buffer that must also hold what ends its contents may be given a little more.
    CCharBuf() = default;
    explicit CCharBuf(qsizetype limit) : limit_(limit) {}

    // False, with nothing added, when the bytes would pass the limit.
    [[nodiscard]] bool Append(QByteArrayView bytes);
    // Takes from the front of `data` what is missing to that length, which is within the limit. True once the
    // buffer is that long.
    bool FillTo(qsizetype length, QByteArrayView& data);

    const QByteArray& GetBuffer() const { return bytes_; }
    qsizetype Length() const { return bytes_.size(); }
    qsizetype Room() const { return limit_ - Length(); }
    // The offset of the first occurrence at or after `from`.
    std::optional<qsizetype> Find(QByteArrayView text, qsizetype from = 0) const;

    // These drop no more than there is.
    void DropFirstChars(qsizetype count) { bytes_.remove(0, count); }
    void DropLastChars(qsizetype count) { bytes_.chop(count); }
    void StripHighBits();
    void Reset() { bytes_.clear(); }

private:
    qsizetype limit_ = kLimit;
    QByteArray bytes_;
};

} // namespace korva
