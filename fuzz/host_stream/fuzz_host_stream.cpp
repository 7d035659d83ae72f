// Any bytes from the host. A 0xFE byte stands for a pause, in which the client's answer would travel.
#include "app/support/settings.h"
#include "fuzz/support/fuzzer.h"
#include "platform/drives.h"
#include "tests/app/host_fakes/recording_session.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace korva::fuzz {
namespace {

QByteArray Interpret(const QByteArray& input, qsizetype blockSize)
{
    test::RecordingSession session;
    session.downloadDialog = input.size() % 2 != 0;
    for (const QByteArray& burst : input.split('\xFE'))
        session.Feed(burst, blockSize);
    return session.log + session.replies.join();
}

} // namespace

void TestOneInput(const QByteArray& input)
{
    RequireApplication();
    // The Messages window would otherwise grow with every input.
    qDeleteAll(QApplication::topLevelWidgets());
    Paths().tempImageDirectory = "C:\\KORVA\\TEMP\\";
    Settings().images = {.ImgDnldTimeOut = 600'000, .ImgRetransCnt = 3};

    const QByteArray whole = Interpret(input, input.size() + 1);
    const QByteArray cut = Interpret(input, 3);
    // Only a frame that is too long can tell: its surplus is noticed when it comes in the same block. Its tag
    // may be split by a pause.
    Require(whole == cut || QByteArray(input).replace('\xFE', "").contains(kBeginImageTag),
            "the cut does not matter");
    Require(QDir(ToNativePath(Paths().tempImageDirectory)).isEmpty(), "no temporary file is left");
}

} // namespace korva::fuzz
