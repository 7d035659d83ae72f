/*
 * Joins the real byte stream to the real output without a visible session. Host bytes are queued
 * to the stream, events that reach the window are handed to the output, and SendReply records what
 * goes back to the host and lets the script continue. The exchange advances only while an event
 * loop runs.
 */
#include "tests/app/output_fixture/bare_session.h"

#include "app/support/settings.h"
#include "tests/sandbox/sandbox.h"

namespace korva::test {

void UseInstalledSettings()
{
    InstallDrive();
    const QString directory = "C:\\KORVA\\INI\\";
    Paths() = {.admin = directory + "ADMIN.INI",
               .display = directory + "DISPLAY.INI",
               .optionsOff = directory + "OPTSOFF.INI",
               .userPreferences = directory + "USERPREF.INI",
               .session = directory + "SESSION.INI",
               .macros = directory + "MACROS.INI",
               .downloadPrint = directory + "DNLDPRT.INI"};
    ReadSettings();
}

BareSession::BareSession() : stream_([this](const QByteArray& reply) { SendReply(reply); })
{
    stream_.SetSessionWindow(this);
    states.AddCommandStateWindow(this, this, true);
}

void BareSession::Receive(const QByteArray& bytes)
{
    // Each block is a queued call holding its own copy: 10 bytes with a blockSize of 4 arrive as
    // 4, 4 and 2. Empty input queues nothing.
    for (qsizetype first = 0; first < bytes.size(); first += blockSize)
        QMetaObject::invokeMethod(
            this, [this, block = bytes.mid(first, blockSize)] { stream_.Process(block); },
            Qt::QueuedConnection);
}

void BareSession::SendReply(const QByteArray& text)
{
    replies << text;
    if (onReply)
        onReply(text);
    // A stop uses up no script entry, so the next one waits for a later reply.
    if (text == kReplyStop)
        Receive("\033U");
    else if (!script.isEmpty())
        Receive(script.takeFirst());
}

void BareSession::customEvent(QEvent* event)
{
    if (const auto* text = As<UWM_PRINTTEXT>(event))
        output.OnPrintText(text->block);
    else if (const auto* delivery = As<UWM_DELIVERYTEXT>(event))
        output.OnDeliveryText(delivery->block);
    else if (const auto* posted = As<PostedCommand>(event))
        posted->command == Command::OpenDownloadDialog ? output.OnOpenDownloadDialog()
                                                       : output.OnDownloadFinished();
}

} // namespace korva::test
