#include "tests/app/host_fakes/host_bytes.h"
#include "tests/app/host_fakes/recording_session.h"
#include "tests/support/testing.h"

namespace korva::test {

using testing::ElementsAre;

struct StreamCase {
    const char* name;
    QByteArray bytes;
    QByteArray log;
    bool downloadDialog = false;
};

TEST(Stream, GivesTheSameResultHoweverTheBytesAreCut)
{
    const StreamCase cases[] = {
        {"text and attributes", QByteArray(1, '\0') + "a\0331b\033A0c\033A9d\033Ze\x8D\xE6", "aBcde\rf"},
        {"screen controls", "\033L\033C\033B\033Hx\033U", "{busy}{80}{clear}{132}{home}x{screen}{ready}"},
        {"header",
         ScreenHeader(Field('9', "1<") + Field('1', "FF") + Field('1', "no") + Field('6', "")) +
             "x\033Uy\033U",
         "x{screen FF }{ready}y{screen}{ready}"},
        {"header without its end", "\033S" + Counted(Field('1', "FF")) + "x\033U", "x{screen}{ready}"},
        // The fields before a field that is cut short count, and what follows the header is text.
        {"field past the header's end", "\033S" + Counted(Field('1', "FF") + "605AB<") + "CDE\033U",
         "CDE{screen FF -}{ready}"},
        {"negative field length",
         "\033S" + Counted(Field('1', "FF") + "9-3" + Field('6', "NEWS") + "<") + "x\033U",
         "x{screen FF -}{ready}"},
        {"negative header length", "\033S-009x\033U", "x{screen}{ready}"},
        {"the question mark outlasts other escapes", "\033?X\033C\033C", "{80}{clear}"},
        {"text after a marker", "\033Pone\xE1" + kPieceMarker + "x\033Ptwo" + kDocumentMarker + "\033Hy",
         "{print onea}x{print two}{home}y"},
        {"delivery until the final marker", "\033?D\033Pa" + kFinalMarker + "\033Pb" + kPieceMarker,
         "{open}{delivery a}{finished}{print b}"},
        {"a blank screen after an announcement", "\033?D\r\n\033U", "{open}\r\n{ready}"},
        {"an escape that only begins like the final marker",
         "\033Pa" + kDocumentMarker + "\033?C\033Pb" + kPieceMarker, "{print a}{delivery b}"},
        {"pass-through until the document ends",
         "\0338\033Pa" + kPieceMarker + "\033Pb" + kDocumentMarker + "\033Pc" + kFinalMarker,
         "{raw a}{raw b}{write c}{finished}", true},
    };
    for (const StreamCase& test : cases) {
        for (const int blockSize : {1, 2, 3, 7, 4096}) {
            RecordingSession session;
            session.downloadDialog = test.downloadDialog;
            session.Feed(test.bytes, blockSize);
            EXPECT_EQ(session.log, test.log) << test.name << " in blocks of " << blockSize;
        }
    }
}

TEST(Stream, AnswersTheHost)
{
    RecordingSession session;
    session.downloadDialog = true;
    session.Feed("\033?P\033Pa" + kPieceMarker);
    session.acceptsText = false;
    session.Feed("\033Pb" + kPieceMarker);
    EXPECT_THAT(session.replies, ElementsAre("FORMAT", kReplyGoOn, kReplyStop));
    EXPECT_EQ(session.log, "{write a}{write b}{finished}");
}

TEST(Stream, QueuesBlocksThatArriveWhileAScreenIsHandled)
{
    RecordingSession session;
    session.duringNewScreen = [&] { session.stream.Process("late"); };
    session.Feed("a\033Ub");
    EXPECT_EQ(session.log, "a{screen}{ready}blate");
}

TEST(Stream, StopsATextThatOutgrowsTheBufferAndCarriesOnAfterIt)
{
    RecordingSession session;
    session.Feed("\033P" + QByteArray(CCharBuf::kLimit + 10000, 'x') + kPieceMarker + "next");
    EXPECT_THAT(session.replies, ElementsAre(kReplyStop));
    EXPECT_EQ(session.log, "{finished}next");
    EXPECT_TRUE(FindWindow("messages"));
}

TEST(Stream, StartsCleanAfterADisconnect)
{
    for (const QByteArray unfinished : {"\0331\033?", "\033S00", "\033?C\033Pstale", "\033I00"}) {
        RecordingSession session;
        session.Feed(unfinished);
        session.stream.ResetOnDisconnect();
        session.Feed("c\033C\033Pa" + kPieceMarker);
        EXPECT_EQ(session.log, "c{80}{clear}{print a}") << unfinished.toStdString();
    }
}

} // namespace korva::test
