// Reads and writes the numbers and runs of bytes that the raster containers are made of.
#pragma once

#include <QByteArray>
#include <QSysInfo>
#include <QtEndian>

namespace korva::imagelib {

// Reading past the end gives zeros and empty runs, and fails the reader for good.
template <QSysInfo::Endian order>
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : rest_(bytes) {}

    bool Failed() const { return failed_; }
    QByteArrayView Rest() const { return rest_; }

    QByteArrayView Bytes(qint64 count)
    {
        if (count < 0 || count > rest_.size()) {
            failed_ = true;
            return rest_ = {};
        }
        const QByteArrayView bytes = rest_.first(count);
        rest_ = rest_.sliced(count);
        return bytes;
    }

    quint8 Byte() { return Number<quint8>(); }
    quint16 Word() { return Number<quint16>(); }
    quint32 Long() { return Number<quint32>(); }

private:
    template <typename Type>
    Type Number()
    {
        const QByteArrayView bytes = Bytes(sizeof(Type));
        if (failed_)
            return 0;
        return order == QSysInfo::BigEndian ? qFromBigEndian<Type>(bytes.data())
                                            : qFromLittleEndian<Type>(bytes.data());
    }

    QByteArrayView rest_;
    bool failed_ = false;
};

// Each number is cut to the size of its field.
template <QSysInfo::Endian order>
class ByteWriter {
public:
    const QByteArray& Written() const { return written_; }

    ByteWriter& Bytes(QByteArrayView bytes)
    {
        written_.append(bytes);
        return *this;
    }

    ByteWriter& Byte(auto... values) { return (Number(static_cast<quint8>(values)), ...); }
    ByteWriter& Word(auto... values) { return (Number(static_cast<quint16>(values)), ...); }
    ByteWriter& Long(auto... values) { return (Number(static_cast<quint32>(values)), ...); }

private:
    ByteWriter& Number(auto value)
    {
        value = order == QSysInfo::BigEndian ? qToBigEndian(value) : qToLittleEndian(value);
        return Bytes({reinterpret_cast<const char*>(&value), sizeof value});
    }

    QByteArray written_;
};

} // namespace korva::imagelib
