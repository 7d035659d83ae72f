// One step of a script: it sends a text, waits for one of its receives or its timer, and names the next step.
#pragma once

#include "include/dialview.h"
#include "script/engine/conversation.h"
#include "script/engine/receive.h"
#include "script/engine/subber.h"

#include <chrono>
#include <vector>

namespace korva {

inline constexpr char kDone[] = "DONE";
inline constexpr char kFail[] = "FAIL";

class Step {
public:
    // Where the script goes from here: on to a step, or to its end with the outcome.
    struct Next {
        Result outcome;
        QByteArray step;
        bool timedOut = false;
    };

    explicit Step(QByteArray name) : name_(std::move(name)) {}

    const QByteArray& Name() const { return name_; }
    // The timeout step, then those of the receives.
    QByteArrayList NextStepNames() const;

    Result buildStep(const ScriptFile& file);
    Result parse(const Subber& subber, ScriptKind kind);

    // Retries and counts are used up for good, which is what ends the loops of a script.
    Next execute(Conversation& conversation);

    Progress progressCode = Progress::None;

private:
    Result setSend(const ScriptFile& file);
    Result setTimer(const ScriptFile& file);
    Result setRecv(const ScriptFile& file);

    Result Prepare(Conversation& conversation, ScriptText& send) const;
    Result Send(Link& link, const ScriptText& send) const;
    // The receive that was taken; null after the timer or an abort.
    Recv* verifyRecv(Conversation& conversation);
    Recv* FindMatch(QByteArray& unheard);
    Next AfterTimeout();
    Next AfterReceive(Recv& taken);

    QByteArray name_;
    std::chrono::seconds wait_{};
    ScriptText send_;
    std::int16_t break_ = 0;
    Prompt prompt_;
    std::chrono::seconds timer_{}; // 0: none
    QByteArray timeoutStep_;
    int retries_ = 0;
    std::vector<Recv> receives_;
};

// What the timer of a waiting step calls.
KORVA_EXPORT void STEPTIMERPROC(bool& fired);

} // namespace korva
