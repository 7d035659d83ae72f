/*
 * Queues requested sheets in waiting_ and sends the first of them as frames, one for each reply
 * from the client. Start() chooses between the sheet's data and a single frame with a code.
 * Answer() then repeats a frame, moves on to the next frame or sheet, or drops the whole queue.
 * Sheets that went through are kept in sent_, so a second request gets a code before any data.
 */
#include "tools/practice_host/image_transfer.h"

#include "tools/practice_host/protocol.h"
#include "tools/practice_host/screen.h"

#include <QRegularExpression>

namespace korva::host {
namespace {

constexpr qsizetype kFrameLength = 1024;

// ".gi 3:2" gives the verb ".gi", number 3 and sheet 2 in view. Five digits at most keep toInt()
// from overflowing.
QRegularExpressionMatch Parse(const QString& command)
{
    static const QRegularExpression form(
        R"(^(?<verb>\.gia|\.gi|\.ni|\.pi|=(?=\d)) *(?<number>\d{0,5}) *(:(?<inView>\d{0,5}))?$)");
    return form.match(command.toLower());
}

// Code 1, sheet 2 and 1024 bytes give the fields A011, D012 and Z041024. Their 15 characters are
// the length that goes before them.
QByteArray Frame(int code, int sheet, const QByteArray& data = {})
{
    const auto field = [](const char* name, qsizetype value) {
        return WithLength(QString::number(value), 2, name);
    };
    return WithLength(field("A", code) + field("D", sheet) + field("Z", data.size()), 4).toLatin1() + data;
}

QByteArray Tags(const Document& document, int sheet)
{
    return QString(
               "<PATENT_NO>%1<NEW_PAGE_NO>%2<TOTAL_PAGES>%3<TITLE_BAR>Sheet %2 of %3: "
               "%4<SIZE>%5<SOURCE>PRACTICE"
               "<COMPRESSION_TYPE>ZEVI<BEGIN_IMAGE>")
        .arg(document.number)
        .arg(sheet)
        .arg(document.sheets.size())
        .arg(document.title)
        .arg(document.sheets[sheet - 1].size())
        .toLatin1();
}

} // namespace

bool ImageTransfer::IsRequest(const QString& command)
{
    return Parse(command).hasMatch();
}

void ImageTransfer::Request(const QString& command, const Document& document)
{
    const QRegularExpressionMatch parts = Parse(command);
    const QString verb = parts.captured("verb");
    const int number = parts.captured("number").isEmpty() ? 1 : parts.captured("number").toInt();
    const int inView = parts.captured("inView").toInt();
    // ".ni:3" asks for sheet 4 and ".pi:1" for sheet 0. Start() answers a number out of range with
    // a code.
    waiting_.append({&document, verb == ".ni" ? inView + number : verb == ".pi" ? inView - number : number});
    // On a document of four sheets, ".gia 2" queues 2, 3 and 4.
    for (int sheet = number + 1; verb == ".gia" && sheet <= document.sheets.size(); ++sheet)
        waiting_.append({&document, sheet});
}

QByteArray ImageTransfer::Start()
{
    const auto [document, number] = waiting_.first();
    // Tested before the range, as without sheets every number would be out of range.
    if (document->sheets.isEmpty())
        return BeginWithCode(kNotAvailableFrame);
    if (number < 1 || number > document->sheets.size())
        return BeginWithCode(kOutOfRangeFrame);
    return sent_.contains(waiting_.first()) ? BeginWithCode(kSentBeforeFrame) : BeginWithData();
}

QByteArray ImageTransfer::Answer(const QString& reply)
{
    // A frame stays first in the list until it is acknowledged, so it can be sent again.
    if (reply == kRetransmit)
        return kFrameSeparator + frames_.first();
    if (reply == kSendImage && sent_.contains(waiting_.first()))
        return BeginWithData();
    if (reply != kGoOn) {
        Stop();
        return {};
    }
    frames_.removeFirst();
    if (!frames_.isEmpty())
        return kFrameSeparator + frames_.first();
    // Marked only once its last data frame is acknowledged. A sheet that was stopped halfway or
    // answered with a code is not.
    if (const Sheet done = waiting_.takeFirst(); sendsData_)
        sent_ << done;
    return IsActive() ? Start() : QByteArray();
}

QByteArray ImageTransfer::BeginWithCode(int code)
{
    sendsData_ = false;
    frames_ = {Frame(code, waiting_.first().second)};
    return kImage + frames_.first();
}

QByteArray ImageTransfer::BeginWithData()
{
    const auto [document, number] = waiting_.first();
    const QByteArray data = Tags(*document, number) + document->sheets[number - 1];
    sendsData_ = true;
    frames_.clear();
    // 2500 bytes make frames of 1024, 1024 and 452. The tags count as data, so there is at least
    // one frame.
    for (qsizetype done = 0; done < data.size(); done += kFrameLength)
        frames_ << Frame(kDataFrame, number, data.mid(done, kFrameLength));
    return kImage + frames_.first();
}

} // namespace korva::host
