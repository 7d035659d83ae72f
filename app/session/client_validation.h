// Runs the client validation program and waits for the client that the user picks there.
#pragma once

#include <QObject>

#include <memory>
#include <optional>

namespace korva {

// Destroying it abandons the wait, and the validation program then closes.
class ClientValidation : public QObject {
public:
    ClientValidation();
    ~ClientValidation() override;

    // False, after a message, when the program could not be started. Otherwise UWM_CLIENTVALIDATION is posted
    // to the main frame exactly once, also when the program ends without an answer.
    bool Start();

private:
    struct Run;

    void LookForAnswer();
    void Finish(std::optional<QString> clientId);

    std::unique_ptr<Run> run_;
};

} // namespace korva
