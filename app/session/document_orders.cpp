#include "app/session/document_orders.h"

#include "app/session/command_texts.h"
#include "app/support/settings.h"

namespace korva {
namespace {

using enum ScreenType;

constexpr char kSection[] = "Fast Doc Print";
constexpr int kMaxAnswerLength = 9;

QString StoredAnswer(const char* key)
{
    return UserIni().String(kSection, key, {}, kMaxAnswerLength);
}

bool StopsAtAffirmation()
{
    return UserIni().Flag(kSection, "StopAtAffirmationScreen", true);
}

} // namespace

void DocumentOrders::Order(Command command)
{
    if (!UserIni().Flag(kUserSettings, "Fast Print"))
        return session_.SendString(HostCommand(command), command);
    const ScreenType afterFormat = optionChosen_ ? ConfirmOrder : DeliveryOption;
    answering_ = FastDocPrint(command == Command::PrintAllDocuments ? DeliveryFormat : afterFormat,
                              HostCommand(command));
}

void DocumentOrders::OnNewScreen()
{
    const ScreenType type = session_.Screen().m_nCurrentScreenType;
    answering_ = answering_ && type != session_.Screen().m_nPreviousScreenType &&
                 (IsOneOf(type, {DeliveryFormat, DeliveryOption, ConfirmOrder}) ||
                  (type == OrderConfirmed && !StopsAtAffirmation())) &&
                 FastDocPrint(type);
    optionChosen_ |= type == DeliveryOption;
}

bool DocumentOrders::FastDocPrint(ScreenType from, const QString& command)
{
    const QString destination = StoredAnswer("Destination");
    if (from == DeliveryOption && destination.isEmpty() && command.isEmpty())
        return false;

    QString line = command.isEmpty() ? QString() : command + ';';
    if (from == DeliveryFormat)
        line += StoredAnswer("Format") + ';';
    else
        optionChosen_ = true;
    if (from == DeliveryFormat || from == DeliveryOption)
        line += destination + ';';
    if (from != OrderConfirmed)
        line += StoredAnswer("Confirm") + ';';
    if (!StopsAtAffirmation())
        line += ';';
    session_.SendString(line);
    return true;
}

} // namespace korva
