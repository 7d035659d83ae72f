#include "script/engine/step.h"

#include "script/engine/progress.h"
#include "script/engine/prompt.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace korva {
namespace {

constexpr Fault kStepMissing{5076, ComCode::StepMissing, "testStepName", kForUser};
constexpr Fault kSendTooLong{5077, ComCode::PromptRefused, "setSend", kForUser};
constexpr Fault kTimerMissing{5078, ComCode::TimerMissing, "setTimer", kForUser};
// By the number of fields that the value has.
constexpr Fault kTimerFieldMissing[] = {
    {5079, ComCode::TimerMissing, "setTimer", kForUser},
    {5080, ComCode::TimerMissing, "setTimer", kForUser},
    {5081, ComCode::TimerMissing, "setTimer", kForUser},
};
constexpr Fault kNegativeRetries{5082, ComCode::TimerMalformed, "setTimer", kForUser};
constexpr Fault kTooManyReceives{5083, ComCode::TooManyReceives, "setRecv", kForUser};
constexpr Fault kNoReceives{5085, ComCode::NoReceives, "setRecv", kForUser};
constexpr Fault kNullNotFirst{5100, ComCode::NullNotFirst, "setRecv", kForUser};
// By ScriptKind.
constexpr Fault kPromptRefused[] = {
    {5086, ComCode::PromptRefused, "parse(dial)"},
    {5086, ComCode::PromptRefused, "parse(logon)"},
    {5086, ComCode::PromptRefused, "parse(logon)"},
    {5086, ComCode::PromptRefused, "parse(hangup)"},
};
constexpr Fault kRetriesUsedUp{5087, ComCode::TimedOut, "determineNextStep", kForUser};
constexpr Fault kFailAfterTimeout{5104, ComCode::OutcomeFail, "determineNextStep", kForUser};

// The names that end a script with an error when a receive leads to them.
constexpr std::pair<const char*, Fault> kFailingNames[] = {
    {kFail, {5089, ComCode::OutcomeFail, "determineNextStep", kForUser}},
    {"ERROR\r\n", {5090, ComCode::ModemError, "determineNextStep", kForUser}},
    {"RING\r\n", {5090, ComCode::ModemRing, "determineNextStep", kForUser}},
    {"BUSY\r\n", {5092, ComCode::ModemBusy, "determineNextStep", kForUser}},
    {"NO DIALTONE\r\n", {5037, ComCode::ModemNoDialTone, "determineNextStep", kForUser}},
    {"NO CARRIER\r\n", {5052, ComCode::ModemNoCarrier, "determineNextStep", kForUser}},
};

constexpr char kSyntaxError[] = "Step Syntax Error:";
constexpr int kMaxReceives = 24;

// No longer than a QTimer can run.
std::chrono::seconds ToSeconds(int number)
{
    return std::chrono::seconds(std::clamp(number, 0, std::numeric_limits<int>::max() / 1000));
}

bool IsAllowed(PromptType type, ScriptKind kind)
{
    using enum PromptType;
    return type == None || type == Answer || type == Ok || type == RetryCancel || type == YesNo ||
           (type == OkCancel && kind == ScriptKind::Dial);
}

} // namespace

QByteArrayList Step::NextStepNames() const
{
    QByteArrayList names{timeoutStep_};
    for (const Recv& receive : receives_)
        names << receive.nextStep;
    return names;
}

Result Step::buildStep(const ScriptFile& file)
{
    if (!file.HasSection(name_)) {
        Report(kStepMissing, kSyntaxError, name_.isEmpty() ? QByteArray("(NO STEP NAME)") : name_, file.path);
        return ComCode::Failed;
    }
    break_ = std::clamp<int>(file.Number(name_, "break"), 0, std::numeric_limits<std::int16_t>::max());
    wait_ = ToSeconds(file.Number(name_, "wait"));
    for (const auto part : {&Step::setSend, &Step::setTimer, &Step::setRecv}) {
        if (const Result result = (this->*part)(file); !result.IsOk())
            return result;
    }
    return {};
}

Result Step::setSend(const ScriptFile& file)
{
    const QByteArray value = file.Value(name_, "send");
    if (value.size() == kMaxValueLength) {
        Report(kSendTooLong, value.size(), name_);
        return ComCode::TooLong;
    }
    send_ = ScriptText(value);
    return {};
}

Result Step::setTimer(const ScriptFile& file)
{
    const QByteArray value = file.Value(name_, "timer");
    if (value.isEmpty())
        return Report(kTimerMissing, kSyntaxError, name_, file.path, value);
    const QByteArrayList fields = SplitFields(value);
    if (fields.size() < std::ssize(kTimerFieldMissing)) {
        Report(kTimerFieldMissing[fields.size()], kSyntaxError, name_, file.path, value);
        return ComCode::TimerMalformed;
    }
    timer_ = ToSeconds(ToNumber(fields[0]));
    timeoutStep_ = ToStepName(fields[1]);
    retries_ = ToNumber(fields[2]);
    return retries_ < 0 ? Report(kNegativeRetries, kSyntaxError, name_, file.path, value) : Result();
}

Result Step::setRecv(const ScriptFile& file)
{
    for (int number = 1;; ++number) {
        const QByteArray value = file.Value(name_, "receive " + QByteArray::number(number));
        if (value.isEmpty())
            return number == 1 ? Report(kNoReceives, kSyntaxError, name_, file.path) : Result();
        if (number > kMaxReceives)
            return Report(kTooManyReceives, kSyntaxError, name_, file.path);
        Recv& receive = receives_.emplace_back();
        if (const Result result = receive.parseRecv(value, name_, file.path); !result.IsOk())
            return result;
        if (number > 1 && receive.IsNull())
            return Report(kNullNotFirst, name_);
    }
}

Result Step::parse(const Subber& subber, ScriptKind kind)
{
    if (const Result result = subber.SubstituteSend(send_, prompt_); !result.IsOk())
        return result;
    if (!IsAllowed(prompt_.type, kind))
        return Report(kPromptRefused[static_cast<int>(kind)]);
    for (Recv& receive : receives_) {
        if (const Result result = subber.SubstituteReceive(receive.match); !result.IsOk())
            return result;
    }
    return {};
}

Step::Next Step::execute(Conversation& conversation)
{
    ScriptText send = send_;
    if (const Result result = Prepare(conversation, send); !result.IsOk())
        return {result};
    // What came before a send or a pause is no answer to it. A step that only listens takes up where the one
    // before it left off, because it must not matter how soon the text arrived.
    if (!send.IsEmpty() || break_ > 0 || wait_.count() > 0)
        conversation.unheard.clear();
    if (const Result result = Send(*conversation.link, send); !result.IsOk())
        return {result};

    Recv* taken = verifyRecv(conversation);
    if (conversation.IsAborted())
        return {conversation.abortCode};
    return taken ? AfterReceive(*taken) : AfterTimeout();
}

Result Step::Prepare(Conversation& conversation, ScriptText& send) const
{
    const bool asks =
        prompt_.type == PromptType::Answer ? send.HasPlaceForAnswer() : prompt_.type != PromptType::None;
    if (asks && !conversation.IsAborted()) {
        QByteArray answer;
        if (const Result result = RunPrompt(prompt_, conversation.owner, answer); !result.IsOk())
            return result;
        if (prompt_.type == PromptType::Answer)
            send = send.WithAnswer(answer);
    }
    const QDeadlineTimer pause(wait_, Qt::PreciseTimer);
    WaitUntil([&] { return pause.hasExpired() || conversation.IsAborted(); });
    return conversation.abortCode;
}

Result Step::Send(Link& link, const ScriptText& send) const
{
    Result result;
    if (!send.IsEmpty()) {
        result = link.Send(send.Bytes(), "executeStep");
        ShowText(UiText::SentData, send.LogForm());
    } else if (break_ > 0) {
        result = link.Break(break_, "executeStep");
        ShowText(UiText::SentData, "BREAK SIGNAL");
    }
    return result;
}

Recv* Step::verifyRecv(Conversation& conversation)
{
    if (const auto null = std::ranges::find_if(receives_, &Recv::IsNull); null != receives_.end())
        return &*null;
    for (Recv& receive : receives_)
        receive.matcher = Matcher(receive.match);

    bool fired = false;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([&] { STEPTIMERPROC(fired); });
    if (timer_.count() > 0)
        timer.start(timer_);

    Recv* taken = nullptr;
    WaitUntil([&] {
        taken = FindMatch(conversation.unheard);
        return taken || fired || conversation.IsAborted();
    });
    return taken;
}

Recv* Step::FindMatch(QByteArray& unheard)
{
    for (Recv& receive : receives_) {
        if (const auto used = receive.matcher.Feed(unheard)) {
            unheard.remove(0, *used);
            return &receive;
        }
    }
    unheard.clear();
    return nullptr;
}

Step::Next Step::AfterTimeout()
{
    if (--retries_ < 0)
        return {Report(kRetriesUsedUp, name_), {}, true};
    if (timeoutStep_ == kDone)
        return {ComCode::OutcomeDone};
    if (timeoutStep_ == kFail)
        return {Report(kFailAfterTimeout, name_)};
    return {ComCode::Ok, timeoutStep_, true};
}

Step::Next Step::AfterReceive(Recv& taken)
{
    // A receive that is taken too often leads to its own text, which is how a modem's results get their
    // codes.
    const bool allowed = --taken.count >= 0;
    const QByteArray name = allowed ? taken.nextStep : taken.IsNull() ? QByteArray("ERROR\r\n") : taken.match;
    if (name == kDone)
        return {ComCode::OutcomeDone};
    for (const auto& [failingName, fault] : kFailingNames) {
        if (name == failingName)
            return {Report(fault, &taken - receives_.data() + 1, name_)};
    }
    return allowed ? Next{ComCode::Ok, name} : Next{ComCode::OutcomeCountExceeded};
}

void STEPTIMERPROC(bool& fired)
{
    fired = true;
}

} // namespace korva
