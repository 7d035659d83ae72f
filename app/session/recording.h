// The session recording: a file to which every complete screen is appended.
#pragma once

#include "app/session/session_file.h"

namespace korva {

class Recording final : public SessionFile {
public:
    Recording(Session& session, CommandStates& states);

    // For every new screen, whether the recording is active or not.
    void AppendScreenToRecording();

private:
    void OnChange(Change change) override;

    bool screenWritten_ = false;
};

} // namespace korva
