/*
 * Splits a receive value into match, next step and count, and reports a malformed one with its
 * step and path. Empty fields are dropped before the rest are counted, so LOGIN,,3 has two fields
 * and is refused as lacking one. Fields beyond the third are ignored.
 */
#include "script/engine/receive.h"

#include "script/engine/script_file.h"

namespace korva {
namespace {

// By the number of fields that the value has.
constexpr Fault kFieldMissing[] = {
    {5044, ComCode::ReceiveMalformed, "parseRecv", kForUser},
    {5046, ComCode::ReceiveMalformed, "parseRecv", kForUser},
    {5047, ComCode::ReceiveMalformed, "parseRecv", kForUser},
};
constexpr Fault kNegativeCount{5048, ComCode::ReceiveMalformed, "parseRecv", kForUser};

constexpr char kSyntaxError[] = "Receive Syntax Error: ";

} // namespace

Result Recv::parseRecv(const QByteArray& value, const QByteArray& step, const QString& path)
{
    const QByteArrayList fields = SplitFields(value);
    // Here the size can only be 0, 1 or 2, and it picks the message.
    if (fields.size() < std::ssize(kFieldMissing))
        return Report(kFieldMissing[fields.size()], kSyntaxError, step, path, value);
    // Compared untrimmed, so NULL with a blank beside it is text to wait for.
    match = fields[0] == "NULL" ? QByteArray() : fields[0];
    nextStep = ToStepName(fields[1]);
    count = ToNumber(fields[2]);
    return count < 0 ? Report(kNegativeCount, kSyntaxError, step, path, value) : Result();
}

QByteArrayList SplitFields(const QByteArray& value)
{
    QByteArrayList fields = value.split(',');
    fields.removeAll(QByteArray());
    return fields;
}

QByteArray ToStepName(const QByteArray& field)
{
    return field.trimmed().left(kMaxStepNameLength);
}

int ToNumber(const QByteArray& field)
{
    return LeadingNumber(DecodeText(field));
}

} // namespace korva
