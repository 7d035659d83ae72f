// The entry of KORFORM: checks the two files and runs the passes over the input.
#include "include/korform.h"

#include "formatter/document_formatter.h"
#include "platform/drives.h"
#include "platform/environment.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <utility>

namespace korva {
namespace {

// Tries the path without changing what is there: an existing file is opened for appending, which
// does not truncate it, and a missing one is created and removed again.
bool IsWritable(const QString& nativePath)
{
    QFile file(nativePath);
    if (file.exists())
        return file.open(QIODevice::Append);
    return !nativePath.isEmpty() && file.open(QIODevice::NewOnly) && file.remove();
}

KorformResult CheckFormatterFiles(const QString& input, const QString& output)
{
    if (input.isEmpty())
        return KorformResult::NoInputPath;
    if (output.isEmpty())
        return KorformResult::NoOutputPath;
    // The input is still being read while the output is written, so they must not be one file
    // under two names.
    if (input == output || IsSameFile(input, output))
        return KorformResult::SameFile;
    if (TextReader(ToNativePath(input)).Failed())
        return KorformResult::CannotOpen;
    return IsWritable(ToNativePath(output)) ? KorformResult::Done : KorformResult::OutputNotWritable;
}

// An empty line near the start shows that line feeds alone end the lines of this file.
bool NeedsCrLfCopy(const QString& input)
{
    // Looks no further than the first piece that Read returns, and at most 10,000 bytes into it.
    // Where lines end in CR LF, a CR stands between the two LFs of an empty line, so the search
    // fails.
    constexpr std::size_t kExamined = 10'000;
    TextReader reader(input);
    return reader.Read().substr(0, kExamined).find("\n\n") != std::string_view::npos;
}

// Without TEMP the copy goes beside the output. A TEMP that begins with a slash is already a
// native path; another is converted, and an empty result makes MakeCrLfCopy give up.
QString DirectoryForCopy(const QString& output)
{
    const QString temp = FindEnvironmentVariable("TEMP").value_or(QString());
    if (temp.isEmpty())
        return QFileInfo(output).path();
    return temp.startsWith('/') ? temp : ToNativePath(temp);
}

KorformResult MakeCrLfCopy(const QString& input, const QString& output, QTemporaryFile& copy)
{
    const QString directory = DirectoryForCopy(output);
    copy.setFileTemplate(directory + "/KF_XXXXXX");
    if (directory.isEmpty() || !copy.open())
        return KorformResult::CannotCreateCopy;

    TextReader reader(input);
    TextWriter writer(copy.fileName(), QIODevice::WriteOnly);
    // Outlives the pieces, since a CR can end one piece and its LF begin the next.
    bool afterReturn = false;
    for (auto text = reader.Read(); !text.empty() && !writer.Failed(); text = reader.Read()) {
        while (!text.empty()) {
            const std::string_view part = text.substr(0, text.find('\n'));
            writer.Write(part);
            text.remove_prefix(part.size());
            // An empty part leaves the flag alone: after a piece ending in "a\r", a piece starting
            // with "\n" still finds it set.
            afterReturn = part.empty() ? afterReturn : part.ends_with('\r');
            if (text.empty())
                break;
            // Completes a bare LF and keeps an existing CR LF. The flag is cleared each time, so
            // "a\n\nb" becomes "a\r\n\r\nb".
            writer.Write(std::exchange(afterReturn, false) ? "\n" : "\r\n");
            text.remove_prefix(1);
        }
    }
    // Read gives an empty piece on failure as well as at the end, so the two are told apart here.
    if (reader.Failed())
        return KorformResult::CannotOpen;
    return writer.Close() ? KorformResult::Done : KorformResult::CopyWriteFailed;
}

KorformResult FormatFile(const QString& input, const QString& output, KorformMode mode,
                         const FormatterOptions& options)
{
    LevelTable levels;
    if (options.stripLevInfo) {
        // The scan uses up its reader, so the formatting below opens another one on the same file.
        LineReader scanned(input);
        const KorformResult result = levels.ScanLevelLines(scanned);
        if (scanned.Failed() || result != KorformResult::Done)
            return scanned.Failed() ? KorformResult::CannotOpen : result;
    }

    // Opened before the writer, because opening the output with WriteOnly empties it; an
    // unreadable input must not cost the old output.
    LineReader reader(input);
    if (reader.Failed())
        return KorformResult::CannotOpen;
    TextWriter writer(output, mode == KorformMode::Append ? QIODevice::Append : QIODevice::WriteOnly);
    if (writer.Failed())
        return KorformResult::CannotOpen;

    DocumentFormatter formatter(options, levels, reader, writer);
    while (!reader.Ended() && !writer.Failed())
        formatter.FormatDocument();
    if (!writer.Close())
        return KorformResult::WriteFailed;
    // A read error also looks like the end of the input and ends the loop normally, so it has to
    // be asked for.
    return reader.Failed() ? KorformResult::CannotOpen : KorformResult::Done;
}

std::string DocumentIdLine(const QString& output)
{
    // The label takes 13 characters, which leaves 66 for the path.
    constexpr int kMaxLength = 79;
    // The bytes' upper case touches only a to z.
    return ("Document ID: " + QString::fromUtf8(output.toUtf8().toUpper())).left(kMaxLength).toStdString();
}

} // namespace

KorformResult FMT_KRFRM(std::int16_t StripLeaders, std::int16_t StripLevInfo, std::int16_t StripPgNos,
                        std::int16_t AttachDocID, KorformLayout format, std::int16_t lineLen,
                        const char* input, const char* output, KorformMode mode)
{
    // A switch is on at exactly 1; any other value, -1 included, means off.
    const FormatterOptions options{.stripLeaders = StripLeaders == 1,
                                   .stripLevInfo = StripLevInfo == 1,
                                   .stripPgNos = StripPgNos == 1,
                                   .documentId = AttachDocID == 1 ? DocumentIdLine(output) : "",
                                   .layout = format,
                                   .lineLength = lineLen};
    if (const KorformResult result = CheckFormatterFiles(input, output); result != KorformResult::Done)
        return result;

    const QString source = ToNativePath(input);
    const QString target = ToNativePath(output);
    if (!NeedsCrLfCopy(source))
        return FormatFile(source, target, mode, options);

    // Deletes its file when it goes out of scope, so the formatting has to finish within this
    // function.
    QTemporaryFile copy;
    const KorformResult result = MakeCrLfCopy(source, target, copy);
    return result == KorformResult::Done ? FormatFile(copy.fileName(), target, mode, options) : result;
}

} // namespace korva
