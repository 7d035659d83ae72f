/*
 * Runs one visit as a state machine: step_ picks a row of the table in Rule(), which names the
 * screen to show and the handler for the next command. Answer() splits a line into commands, hands
 * each to Take(), and sends one screen for where they led. During a delivery or an image transfer
 * a line is the client's reply instead, and goes to Deliver() or SendImages(). Confirmed orders
 * gather in work_. The end of a delivery leads back to research or, when signing off, to the
 * summary, and only then is work_ copied to saved_.
 */
#include "tools/practice_host/dialogue.h"

#include "tools/practice_host/protocol.h"

#include <algorithm>
#include <utility>

namespace korva::host {
namespace {

// Longer client names are cut. The screen header gives this field's length in two digits, so the
// limit has to stay below 100.
constexpr int kMaxClientLength = 32;

bool Is(const QString& command, const char* word)
{
    return command.compare(word, Qt::CaseInsensitive) == 0;
}

// Nothing for an answer that is neither.
std::optional<bool> YesOrNo(const QString& answer)
{
    const bool yes = Is(answer, "y") || Is(answer, "yes");
    return yes || Is(answer, "n") || Is(answer, "no") ? std::optional(yes) : std::nullopt;
}

// A ';' at the end only closes the last command; a second one stands for Enter.
QStringList SplitChain(QString line)
{
    // "y;;" gives "y" and an empty command. An empty line gives one empty command, so Enter still
    // reaches the step's handler.
    line.removeIf([](QChar character) { return character < ' ' || character > '~'; });
    return (line.endsWith(';') ? line.chopped(1) : line).split(';');
}

qsizetype CountDocuments(const QList<Order>& orders)
{
    qsizetype count = 0;
    for (const Order& order : orders)
        count += order.documents.size();
    return count;
}

} // namespace

QByteArray Dialogue::Answer(const QString& line)
{
    // These two tests come before the one for kStop, which would only show a screen: a delivery
    // has to become Interrupted, and a transfer has to be dropped.
    if (step_ == Step::Delivering)
        return Deliver(line);
    if (images_.IsActive())
        return SendImages(line);
    if (line == kStop) {
        // No other screen is covered: the client would not mask an ID typed on the notice.
        if (step_ == Step::Research)
            notice_ = "stopped";
        return Show();
    }
    // Such as the answer to a piece that was under way when the delivery was stopped.
    if (line.startsWith(kEscape))
        return {};

    // Worked out before the loop, as Take() clears the notice and may change the step. ".gi 1;.gi
    // 2" on a document keeps the screen, while ".np;.gi 1" has to draw the new page first.
    bool screenIsStale = step_ != Step::Research || !notice_.isEmpty();
    for (const QString& command : SplitChain(line)) {
        screenIsStale |= !ImageTransfer::IsRequest(command.trimmed());
        Take(command.trimmed());
        // A notice, or a step without a handler, drops the rest of the chain: ".cost;.np" does not
        // turn the page.
        if (!notice_.isEmpty() || !Rule().take)
            break;
    }
    // As after ".gi;.pr", where an ordering screen replaces the document that the images belong
    // to.
    if (step_ != Step::Research)
        images_.Stop();
    // The client files images under the document on its screen, so that has to come first.
    if (images_.IsActive())
        return (screenIsStale ? Show() + kWorking : kWorking + EraseTyping()) + images_.Start();
    // The client answers with a print format once the user has chosen where the text goes.
    return step_ == Step::Delivering ? Show() + kWorking + kOpenDownload : Show();
}

QByteArray Dialogue::End()
{
    // Works from any step and saves nothing.
    step_ = Step::Ended;
    return Show();
}

const Dialogue::StepRule& Dialogue::Rule() const
{
    // The search below is dereferenced unchecked, so each Step needs a row. A null handler means
    // that Take() must not be called in that step.
    static constexpr StepRule kRules[] = {
        {Step::Id, "id", &Dialogue::TakeId},
        {Step::Resume, "resume", &Dialogue::TakeResume},
        {Step::Client, "client", &Dialogue::TakeClient},
        {Step::Research, nullptr, &Dialogue::TakeCommand},
        {Step::Format, "format", &Dialogue::TakeFormat},
        {Step::Destination, "destination", &Dialogue::TakeDestination},
        {Step::Confirm, "confirm", &Dialogue::TakeConfirmation},
        {Step::Confirmed, "confirmed", &Dialogue::TakeConfirmed},
        {Step::SignOff, "sign-off", &Dialogue::TakeSignOff},
        {Step::StartDelivery, "start-delivery", &Dialogue::TakeStartDelivery},
        {Step::Delivering, "delivering", nullptr},
        {Step::Interrupted, "interrupted", &Dialogue::TakeInterrupted},
        {Step::Summary, "summary", &Dialogue::TakeId},
        {Step::Ended, "ended", nullptr},
    };
    return *std::ranges::find(kRules, step_, &StepRule::step);
}

QByteArray Dialogue::Show()
{
    // From now on the client's Fast Print leaves the destination out of ".pr".
    destinationOffered_ |= step_ == Step::Destination;

    Values values = work_.research.ScreenValues();
    values.insert({{"client", work_.client},
                   {"ordering", QString::number(order_.documents.size())},
                   {"format", order_.citationsOnly ? "CITE" : "FULL"},
                   {"when", deliverNow_ ? "now" : "at sign-off"},
                   {"waiting", QString::number(CountDocuments(work_.orders))},
                   {"commands", QString::number(commands_)},
                   {"delivered", QString::number(delivered_)}});
    const QString own = Rule().screen ? Rule().screen : work_.research.ScreenName();
    return RenderScreen(content_.screens[notice_.isEmpty() ? own : notice_], values);
}

// Every print format gets the same plain text. The last piece is acknowledged too.
QByteArray Dialogue::Deliver(const QString& reply)
{
    if (reply == kStop) {
        step_ = Step::Interrupted;
        return Show();
    }
    // Any reply but kStop counts as an acknowledgement. The one for the last piece finds the list
    // empty and ends the delivery.
    if (!pieces_.isEmpty())
        return pieces_.takeFirst();
    // The orders go before LeaveDelivery() copies work_, or a resumed visit would deliver them
    // again.
    delivered_ += CountDocuments(std::exchange(work_.orders, {}));
    LeaveDelivery();
    return Show();
}

// The screen stays as it is, and is only given back to the user at the end.
QByteArray Dialogue::SendImages(const QString& reply)
{
    if (!reply.startsWith(kEscape)) {
        typedAhead_ << reply;
        return {};
    }
    QByteArray bytes = images_.Answer(reply);
    if (!images_.IsActive()) {
        bytes = kEndOfScreen;
        // The list is emptied first, because a held line may ask for images again. The lines after
        // it then come back here and are held anew.
        for (const QString& line : std::exchange(typedAhead_, {}))
            bytes += Answer(line);
    }
    return bytes;
}

void Dialogue::Take(const QString& command)
{
    ++commands_;
    notice_.clear();
    // ".so" means the same in a whole chain, whatever the step would take. At the resume question
    // it ends the visit with the saved work untouched; at sign-off it takes the sign-off back.
    if (!Is(command, ".so"))
        (this->*Rule().take)(command);
    else if (step_ == Step::Id || step_ == Step::Summary || step_ == Step::Resume)
        step_ = Step::Ended;
    else if (step_ == Step::SignOff)
        ReturnToResearch();
    else
        step_ = Step::SignOff;
}

void Dialogue::TakeId(const QString& id)
{
    if (id.isEmpty() || id.startsWith('.'))
        return;
    id_ = id;
    work_ = Work(content_);
    images_ = {};
    destinationOffered_ = signingOff_ = false;
    // Take() has already counted the ID itself, which this drops again.
    commands_ = 0;
    delivered_ = 0;
    step_ = saved_.contains(id_) ? Step::Resume : Step::Client;
}

void Dialogue::TakeResume(const QString& answer)
{
    if (const auto resume = YesOrNo(answer)) {
        // Taken out whatever the answer, so "no" discards the saved work. An unclear answer leaves
        // it and asks again.
        const auto saved = saved_.extract(id_);
        if (*resume && saved)
            work_ = saved.mapped();
        ReturnToResearch();
    }
}

void Dialogue::TakeClient(const QString& client)
{
    if (client.startsWith('.'))
        return;
    // Enter keeps the client already set, or gives "NONE". It must not stay empty, or
    // ReturnToResearch() would ask again without end.
    if (!client.isEmpty())
        work_.client = client.left(kMaxClientLength);
    else if (work_.client.isEmpty())
        work_.client = "NONE";
    ReturnToResearch();
}

void Dialogue::TakeCommand(const QString& command)
{
    Research& research = work_.research;
    const bool found = !research.Found().isEmpty();
    // Set first, so that a command typed on an ordering screen gives up that order. The branches
    // below then choose another step where they need one.
    step_ = Step::Research;
    if (Is(command, ".c")) {
        step_ = Step::Client;
    } else if (Is(command, ".pr") && found) {
        order_ = {{&research.Current()}};
        // Only the first ".pr" asks for the destination. Later ones go straight to the
        // confirmation and keep the last choice in deliverNow_.
        step_ = std::exchange(destinationOffered_, true) ? Step::Confirm : Step::Destination;
    } else if (Is(command, ".pa") && found) {
        order_ = {research.Found()};
        step_ = Step::Format;
    } else if (ImageTransfer::IsRequest(command) && found) {
        images_.Request(command, research.Current());
    } else if (Is(command, ".gd") && !work_.orders.isEmpty()) {
        step_ = Step::StartDelivery;
    } else if (Is(command, ".cost")) {
        notice_ = "cost";
    } else if (Is(command, "h") || Is(command, ".guide")) {
        notice_ = "help";
    } else if (!research.Obey(command)) {
        // A dot command whose condition failed above, such as ".pr" with nothing found, is refused
        // by Obey() and ends here too.
        notice_ = "unavailable";
    }
}

// On the ordering screens Enter takes the usual answer, and a dot command gives the order up.
void Dialogue::TakeFormat(const QString& answer)
{
    if (answer.isEmpty() || answer == "1" || answer == "2") {
        order_.citationsOnly = answer == "2";
        step_ = Step::Destination;
    } else if (answer.startsWith('.')) {
        TakeCommand(answer);
    }
}

void Dialogue::TakeDestination(const QString& answer)
{
    if (answer.isEmpty() || answer == "1" || answer == "2") {
        deliverNow_ = answer != "2";
        step_ = Step::Confirm;
    } else if (answer.startsWith('.')) {
        TakeCommand(answer);
    }
}

void Dialogue::TakeConfirmation(const QString& answer)
{
    const auto confirmed = answer.isEmpty() ? true : YesOrNo(answer);
    if (!confirmed) {
        // "1" or "2" here changes the destination and asks for confirmation again.
        TakeDestination(answer);
    } else if (*confirmed) {
        work_.orders << order_;
        step_ = Step::Confirmed;
    } else {
        ReturnToResearch();
    }
}

void Dialogue::TakeConfirmed(const QString& command)
{
    // This delivers every waiting order, also those that were put off until sign-off.
    if (command.isEmpty() && deliverNow_)
        StartDelivery();
    else
        TakeCommand(command);
}

void Dialogue::TakeSignOff(const QString& answer)
{
    if (const auto save = YesOrNo(answer)) {
        // LeaveDelivery() reads both flags, at once or after the delivery, so they are set before
        // it can run.
        signingOff_ = true;
        saving_ = *save;
        if (work_.orders.isEmpty())
            LeaveDelivery();
        else
            step_ = Step::StartDelivery;
    }
}

void Dialogue::TakeStartDelivery(const QString& answer)
{
    // After "no" the orders go on waiting, and are saved along with the rest if the user is
    // signing off so.
    if (const auto start = YesOrNo(answer))
        *start ? StartDelivery() : LeaveDelivery();
}

void Dialogue::TakeInterrupted(const QString& answer)
{
    // An answer that is neither compares unequal to false, so it does not lose the orders.
    if (YesOrNo(answer) == false)
        work_.orders.clear();
    TakeStartDelivery(answer);
}

void Dialogue::ReturnToResearch()
{
    // If this stayed set after a sign-off was taken back, the next delivery would end in the
    // summary.
    signingOff_ = false;
    step_ = work_.client.isEmpty() ? Step::Client : Step::Research;
}

void Dialogue::StartDelivery()
{
    // Laid out anew each time, so an interrupted delivery starts again from its first piece.
    pieces_ = PrintPieces(work_.orders);
    step_ = Step::Delivering;
}

void Dialogue::LeaveDelivery()
{
    if (!signingOff_) {
        ReturnToResearch();
        return;
    }
    if (saving_)
        saved_.insert_or_assign(id_, work_);
    step_ = Step::Summary;
}

} // namespace korva::host
