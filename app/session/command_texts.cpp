#include "app/session/command_texts.h"

#include "platform/text.h"

#include <QRegularExpression>

namespace korva {
namespace {

constexpr int kMaxNumberDigits = 6;

// The labels of the views, which the user may send by clicking them on the screen.
constexpr std::pair<const char*, const char*> kViewWords[] = {
    {"FULL", ".fu"},    {"CITE", ".ci"},    {"QUIV", ".qu"},
    {"SEGMTS", ".seg"}, {"SEGMNT", ".seg"}, {"SEGMENTS", ".seg"},
};

} // namespace

QString HostCommand(Command command)
{
    return FindCommand(command)->hostCommand;
}

QString WithInput(const QString& command, Input mode, const QString& input)
{
    if (input.isEmpty() || mode == Input::Ignored)
        return command;
    return command + (mode == Input::AfterSemicolon ? ";" : mode == Input::AfterBlank ? " " : "") + input;
}

int NumberFromInput(const QString& input, int fallback, int limit)
{
    if (input.isEmpty() || !input.front().isDigit() || !input.back().isDigit())
        return fallback;
    const int number = LeadingNumber(input.left(kMaxNumberDigits));
    return number > 0 ? std::min(number, limit) : fallback;
}

QString ImageSuffix(int activeImage)
{
    return Format(":%d", activeImage);
}

EnteredCommand ConvertInput(const QString& input, int activeImage)
{
    static const QRegularExpression imageCommand(R"((^|;) *\.(pi|ni|gia?)[ \d:]*(?=;|$))",
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression imageReference(R"((^|;) *=\d)");

    if (const QRegularExpressionMatch match = imageCommand.match(input); match.hasMatch())
        return {QString(input).insert(match.capturedEnd(), ImageSuffix(activeImage)), Chaining::Requested};
    if (input.contains(imageReference))
        return {input, Chaining::Requested};
    for (const auto& [word, command] : kViewWords) {
        if (input.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return {command};
    }
    return {input};
}

} // namespace korva
