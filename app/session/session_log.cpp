/*
 * Composes the entries for new screens and sent text, and passes them to WriteSessionLog.
 */
#include "app/session/session_log.h"

#include "app/support/debug_log.h"
#include "app/support/settings.h"
#include "platform/text.h"

namespace korva {

void LogNewScreen(const SessionScreen& screen, bool hasHeader)
{
    // Testing the setting first saves formatting a whole screen that nobody logs.
    if (Settings().debug.SessionDebugFile.isEmpty())
        return;
    // An absent field is written as NULL, while a missing header is reported by the pOlsInfo line
    // instead.
    const QString header = Format("CsmStateInfo == %s\n", screen.header.CsmStateInfo.value_or("NULL")) +
                           Format("UceInfo == %s\n", screen.header.UceInfo.value_or("NULL"));
    WriteSessionLog("\n////////////////////////// NewScreenEscS() //////////////////////////\n" +
                    (hasHeader ? header : "pOlsInfo == NULL\n") +
                    Format("m_nCurrentScreenType = %d\n", static_cast<int>(screen.m_nCurrentScreenType)) +
                    Format("%s\n", screen.text));
}

void LogSentText(int sessionNumber, const QString& text, ScreenType type)
{
    // The screen type decides on masking, not the text. The mask has a fixed length, so it does
    // not reveal how long the secret is.
    WriteSessionLog(
        Format("sess%d: SendString(%s)\n", sessionNumber, AsksForSecret(type) ? "********" : text));
}

} // namespace korva
