// Any bytes from the host. A 0xFE byte stands for a pause, in which the client's answer would travel.
#include "app/support/settings.h"
#include "fuzz/support/fuzzer.h"
#include "platform/drives.h"
#include "tests/app/host_fakes/recording_session.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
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

// ESC I, also behind the prefixes that keep the escape open, and whatever bit 7 of each byte.
bool MayStartImage(QByteArray input)
{
    static const QRegularExpression start("\x1B[A?]*I");
    for (char& byte : input.replace('\xFE', ""))
        byte &= 0x7F;
    return start.match(QString::fromLatin1(input)).hasMatch();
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
    // Only image frames can tell: a frame takes what follows it in its block as its own, as a surplus or as
    // part of a frame that ended the image.
    Require(whole == cut || MayStartImage(input), "the cut does not matter");
    Require(QDir(ToNativePath(Paths().tempImageDirectory)).isEmpty(), "no temporary file is left");
}

} // namespace korva::fuzz
