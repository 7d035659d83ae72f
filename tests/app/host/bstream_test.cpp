/*
 * Feeds host bytes to the stream and compares what it does with a log. RecordingSession takes the
 * place of the windows: it writes shown text as it is and other calls in braces, and collects the
 * answers to the host in replies. The tests vary where blocks are cut, what arrives during a
 * screen, how long a text is, and when the window, the download or the line puts an end to it. A
 * new session for each case keeps state from leaking into the next.
 */
#include "tests/app/host_fakes/host_bytes.h"
#include "tests/app/host_fakes/recording_session.h"
#include "tests/support/testing.h"

namespace korva::test {

using testing::ElementsAre;

// One input with the log it must give. The dialog flag decides whether printed text is logged as
// written to a download or as plain print.
struct StreamCase {
    const char* name;
    QByteArray bytes;
    QByteArray log;
    bool downloadDialog = false;
};

TEST(Stream, GivesTheSameResultHoweverTheBytesAreCut)
{
    // Some results rest on small rules. The high bit is dropped, so E6 becomes 66, an f. In the
    // header case the value "1<" does not end the header, because its length is counted, and the
    // first field 1 wins over the second. A dash in the log marks a missing field 6, a blank an
    // empty one, and a header serves one screen only.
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
        // Blocks of one byte cut every escape, length and marker in two, while 4096 delivers each
        // case whole.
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
    // The window still gets the second piece, but its refusal turns the answer into a stop and
    // finishes the download.
    session.acceptsText = false;
    session.Feed("\033Pb" + kPieceMarker);
    EXPECT_THAT(session.replies, ElementsAre("FORMAT", kReplyGoOn, kReplyStop));
    EXPECT_EQ(session.log, "{write a}{write b}{finished}");
}

TEST(Stream, QueuesBlocksThatArriveWhileAScreenIsHandled)
{
    RecordingSession session;
    // Calls Process from within Process. The new block must wait for the rest of the current one,
    // so "late" comes after "b".
    session.duringNewScreen = [&] { session.stream.Process("late"); };
    session.Feed("a\033Ub");
    EXPECT_EQ(session.log, "a{screen}{ready}blate");
}

TEST(Stream, RefusesATextThatOutgrowsTheBufferAndThenShowsTheScreen)
{
    RecordingSession session;
    // The rest of the block that passes the limit goes with the text, marker and all.
    session.Feed("\033P" + QByteArray(CCharBuf::kLimit, 'x') + "lost" + kPieceMarker + "lost",
                 CCharBuf::kLimit + 100);
    // The stream is still skipping what belongs to the refused text, so this piece is neither
    // printed nor answered, and only what follows its marker is shown.
    session.Feed("\033Pa" + kPieceMarker + "next\033U");
    EXPECT_THAT(session.replies, ElementsAre(kReplyStop));
    EXPECT_EQ(session.log, "{finished}next{screen}{ready}");
    EXPECT_TRUE(FindWindow("messages"));
    EXPECT_EQ(session.stream.Backlog().Bytes(), 0);
}

TEST(Stream, TakesATextOfUpToTheLimitWhereverItsBlocksAreCut)
{
    // The limit itself is still allowed, and one byte more is refused.
    for (const qsizetype length : {CCharBuf::kLimit - 10, CCharBuf::kLimit, CCharBuf::kLimit + 1}) {
        const bool taken = length <= CCharBuf::kLimit;
        const QByteArray text(length, 'x');
        const QByteArray bytes = "\033P" + text + kPieceMarker + "after";
        // The two bytes are the escape and the P, which do not count towards the limit.
        const qsizetype end = 2 + length; // of the text
        for (const qsizetype cut : {end - 4095, end - 1, end, end + 3, end + 6, end + 7, bytes.size()}) {
            RecordingSession session;
            session.Feed(bytes.first(cut), cut);
            session.Feed(bytes.sliced(cut));
            session.Feed("next");
            // What follows a refused text in its block is lost, so only the next block is sure to show.
            EXPECT_TRUE(taken ? session.log == "{print " + text + "}afternext"
                              : session.log.startsWith("{finished}") && session.log.endsWith("next"))
                << length << " bytes, cut " << cut - end << " from the end of the text: "
                << session.log.first(std::min<qsizetype>(session.log.size(), 20)).toStdString();
            // A printed text that is taken gets no answer at all; a refused one gets exactly one
            // stop.
            EXPECT_EQ(session.replies, taken ? QByteArrayList{} : QByteArrayList{kReplyStop}) << length;
        }
    }
}

TEST(Stream, WritesNoQueuedPieceOnceTheHostWasStoppedOrTheLineLost)
{
    const QByteArray queued = "\033Pa" + kPieceMarker + "\033Pb" + kPieceMarker;
    // The screen ends the stopped text, so the piece after it is tried afresh, except when the
    // line is lost.
    const QByteArray afterScreen = "x\033U\033Pc" + kPieceMarker;
    const struct {
        const char* name;
        std::function<void(RecordingSession&)> before;
        QByteArray log;
    } cases[] = {
        {"a piece that the window refuses", [](RecordingSession& session) { session.acceptsText = false; },
         "{write a}{finished}x{screen}{ready}{write c}{finished}"},
        {"a stop that the download sent",
         [](RecordingSession& session) { session.stream.OnPrintTextStopped(); }, "x{screen}{ready}{write c}"},
        {"a lost line", [](RecordingSession& session) { session.stream.OnLineLost(); }, "x{screen}{ready}"},
    };
    for (const auto& test : cases) {
        RecordingSession session;
        session.downloadDialog = true;
        // Has to come before Feed, since all the pieces arrive in one block and are queued
        // together.
        test.before(session);
        session.Feed(queued + afterScreen);
        EXPECT_EQ(session.log, test.log) << test.name;
    }
}

TEST(Stream, StartsCleanAfterADisconnect)
{
    // These leave behind a bold attribute with a half-read escape, a header without its full
    // length, a delivery with unfinished text, and the beginning of an image. Kept state would
    // show as a capital C, as "stale", or as a delivery in place of the print.
    for (const QByteArray unfinished : {"\0331\033?", "\033S00", "\033?C\033Pstale", "\033I00"}) {
        RecordingSession session;
        session.Feed(unfinished);
        session.stream.ResetOnDisconnect();
        session.Feed("c\033C\033Pa" + kPieceMarker);
        EXPECT_EQ(session.log, "c{80}{clear}{print a}") << unfinished.toStdString();
    }
}

} // namespace korva::test
