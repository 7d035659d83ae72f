// One client's visit, from the request for an ID to the last screen. It knows nothing of sockets.
#pragma once

#include "tools/practice_host/image_transfer.h"
#include "tools/practice_host/print_text.h"
#include "tools/practice_host/research.h"

#include <map>

namespace korva::host {

// What a subscriber can save at sign-off and resume later.
struct Work {
    explicit Work(const Content& content) : research(content) {}

    QString client;
    Research research;
    QList<Order> orders;
};

// By ID. It lasts as long as the host runs.
using SavedWork = std::map<QString, Work>;

// Each operation gives the bytes to send.
class Dialogue {
public:
    Dialogue(const Content& content, SavedWork& saved) : content_(content), saved_(saved), work_(content) {}

    QByteArray Greet() { return Show(); }
    // A line holds commands chained with ';'. Only the screen that the last one leads to is shown.
    QByteArray Answer(const QString& line);
    QByteArray End();

    bool IsSendingImages() const { return images_.IsActive(); }
    bool AtSummary() const { return step_ == Step::Summary; }
    bool Ended() const { return step_ == Step::Ended; }

private:
    enum class Step {
        Id,
        Resume,
        Client,
        Research,
        Format,
        Destination,
        Confirm,
        Confirmed,
        SignOff,
        StartDelivery,
        Delivering,
        Interrupted,
        Summary,
        Ended,
    };

    struct StepRule {
        Step step;
        const char* screen; // null: the research tells
        void (Dialogue::*take)(const QString& answer);
    };

    const StepRule& Rule() const;
    QByteArray Show();
    QByteArray Deliver(const QString& reply);
    QByteArray SendImages(const QString& reply);
    void Take(const QString& command);

    void TakeId(const QString& id);
    void TakeResume(const QString& answer);
    void TakeClient(const QString& client);
    void TakeCommand(const QString& command);
    void TakeFormat(const QString& answer);
    void TakeDestination(const QString& answer);
    void TakeConfirmation(const QString& answer);
    void TakeConfirmed(const QString& command);
    void TakeSignOff(const QString& answer);
    void TakeStartDelivery(const QString& answer);
    void TakeInterrupted(const QString& answer);

    void ReturnToResearch();
    void StartDelivery();
    void LeaveDelivery();

    const Content& content_;
    SavedWork& saved_;
    Step step_ = Step::Id;
    QString notice_; // a screen that covers the step's own until the next command
    QString id_;
    Work work_;
    Order order_;
    bool destinationOffered_ = false;
    bool deliverNow_ = true;
    QByteArrayList pieces_;
    ImageTransfer images_;
    QStringList typedAhead_; // lines that came while images were being sent
    bool signingOff_ = false;
    bool saving_ = false;
    int commands_ = 0;
    qsizetype delivered_ = 0;
};

} // namespace korva::host
