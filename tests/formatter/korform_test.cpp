/*
 * Runs the formatter on small documents built in memory and compares its whole output. Formatted
 * writes the input file, calls FMT_KRFRM through Call, and returns the output with a bar for each
 * line end, so the expected texts fit on one line. At, Page and Centred place text in the columns
 * by which the formatter knows page marks and titles. Other tests go through Call directly to
 * check result codes, the temporary copy and what happens to an existing output file.
 */
#include "include/korform.h"

#include "platform/drives.h"
#include "platform/module.h"
#include "tests/support/testing.h"

#include <QDir>
#include <QRandomGenerator>

namespace korva::test {
namespace {

using enum KorformLayout;
using enum KorformResult;

constexpr char kIn[] = "C:\\DOC\\IN.DSK";
constexpr char kOut[] = "C:\\DOC\\Out.frm";
const QByteArray kEnd = "****---- END";

// The order of the members matters, as tests fill them by position. A true value for levels or
// pages strips those lines from the output, just as it does for leaders.
struct Options {
    KorformLayout layout = MaintFmt;
    std::int16_t lineLen = 62;
    bool leaders = true; // true: strip them
    bool levels = false;
    bool pages = false;
    bool id = false;
    KorformMode mode = KorformMode::Replace;
};

KorformResult Call(const QString& input, const QString& output, const Options& with = {})
{
    return FMT_KRFRM(with.leaders, with.levels, with.pages, with.id, with.layout, with.lineLen,
                     input.toUtf8(), output.toUtf8(), with.mode);
}

// CR CR LF reads as CR LF, which ends a line without the help of the copy.
QByteArray Lines(const QByteArrayList& lines)
{
    return lines.join("\r\r\n") + "\r\r\n";
}

// The output, with | for each CR LF.
QByteArray Formatted(const QByteArray& input, const Options& options = {})
{
    PutFile(kIn, input);
    EXPECT_EQ(Call(kIn, kOut, options), Done);
    return GetFile(kOut).replace("\r\n", "|");
}

QByteArray At(int indent, const QByteArray& text)
{
    return QByteArray(indent, ' ') + text;
}

QByteArray Page(int number)
{
    return At(69, "PAGE " + QByteArray::number(number));
}

QByteArray Centred(const QByteArray& text)
{
    // The 16 characters of "1 of 2 - LEVEL 1" get an indent of (80 - 16) / 2 = 32.
    return At(static_cast<int>(80 - text.size()) / 2, text);
}

} // namespace

TEST(Korform, IsFoundUnderTheNameThatTheClientUses)
{
    // The name looked up differs in case from the function, and must be found all the same.
    decltype(FMT_KRFRM)* entry = nullptr;
    EXPECT_TRUE(Module(kFormatterLibrary).Bind(entry, "FMT_krfrm"));
}

TEST(Korform, RefusesFilesThatItCannotUseAndTouchesNone)
{
    PutFile(kIn, "A: text");
    QFile::link(ToNativePath(kIn), ToNativePath("C:\\LINK"));
    EXPECT_EQ(Call("", kOut), NoInputPath);
    EXPECT_EQ(Call(kIn, ""), NoOutputPath);
    // The second path differs in case, climbs through a parent folder and ends in a dot, and the
    // third is a symbolic link. Missing that they are the input would let the output overwrite it.
    for (const char* same : {kIn, "c:\\doc\\..\\Doc\\in.dsk.", "C:\\LINK"})
        EXPECT_EQ(Call(kIn, same), SameFile) << same;
    EXPECT_EQ(Call("C:\\NONE", kOut), CannotOpen);
    EXPECT_EQ(Call("C:\\DOC", kOut), CannotOpen);
    for (const char* output : {"C:\\NO\\OUT", "C:\\DOC", "Q:\\OUT"})
        EXPECT_EQ(Call(kIn, output), OutputNotWritable) << output;
    EXPECT_EQ(GetFile(kIn), "A: text");
    EXPECT_FALSE(QFile::exists(ToNativePath(kOut)));

    // Linux lets /dev/full be opened but fails each write to it for lack of space.
    QFile::link("/dev/full", ToNativePath("C:\\FULL"));
    EXPECT_EQ(Call(kIn, "C:\\FULL"), WriteFailed);
}

TEST(Korform, AppendsOrReplacesAndNamesTheOutput)
{
    PutFile(kOut, "old|");
    // The bar after "old" is a real character in the file, so the appended text follows it
    // directly. The document ID shows the path in capitals.
    EXPECT_EQ(Formatted(Lines({"A: x", kEnd}), {.id = true, .mode = KorformMode::Append}),
              "old|Document ID: C:\\DOC\\OUT.FRM| |A: x||");
    // A mode outside the named values replaces the file.
    EXPECT_EQ(Formatted(Lines({"A: x", kEnd}), {.mode = KorformMode{2}}), "A: x||");

    const QString longPath = "C:\\" + QString(125, 'n');
    EXPECT_EQ(Call(kIn, longPath, {.id = true}), Done);
    // The path has 128 characters, of which the document ID shows the first 66.
    EXPECT_TRUE(GetFile(longPath).startsWith("Document ID: C:\\" + QByteArray(63, 'N') + "\r\n"));
}

TEST(Korform, ReadsDosTextFiles)
{
    const QByteArray x(190, 'x');
    // Trailing blanks go, 0x1A ends the input, and a lone CR or a form feed ends a line. NUL bytes
    // vanish but 0xFF is kept, so it must not be taken for the end of the file. A full stop at the
    // end of a line adds an empty line after it. Long lines break at a space once they have 200
    // characters (3 + 190 + 7), or after 229 (3 + 190 + 36) if no space comes.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"A: a\n\nb\nc\n", "A: a||b|c||"},
        {"A: a\r\n\r\nb  \t\r\nc\r\n\x1Agone", "A: a||b|c||"},
        {"A: a\rb\fc\xFF-\xFF\r", "A: a|b|c\xFF-\xFF||"},
        {QByteArray("A: a\0b\r", 7), "A: ab||"},
        {"A: a.\rb\nc\r", "A: a.||b|c||"},
        {"A: a\r\t\nb\r", "A: a||\tb||"},
        {"A: " + x + " 456789 rest", "A: " + x + " 456789| rest||"},
        {"A: " + x + QByteArray(40, 'y'), "A: " + x + QByteArray(36, 'y') + "|yyyy||"},
    };
    for (const auto& [input, output] : cases)
        EXPECT_EQ(Formatted(input), output);

    // Whichever byte the read buffer ends at, a CR LF stays one line end.
    for (int shift = 0; shift < 3; ++shift) {
        const QByteArray first = "A: a" + QByteArray(shift, 'a');
        EXPECT_TRUE(Formatted(first + "\r\n\r\n" + QByteArray("b\r\n").repeated(30'000)) ==
                    first + "||" + QByteArray("b|").repeated(30'000) + '|');
    }
}

TEST(Korform, MakesItsCopyInTempAndRemovesIt)
{
    // An empty line made by bare LFs calls for the copy, so a TEMP folder that does not exist
    // makes the call fail.
    PutFile(kIn, "A: a\n\nb\n");
    qputenv("TEMP", "C:\\NOWHERE");
    EXPECT_EQ(Call(kIn, kOut), CannotCreateCopy);
    qputenv("TEMP", QFile::encodeName(ToNativePath("C:\\DOC")));
    EXPECT_EQ(Call(kIn, kOut), Done);
    EXPECT_EQ(QDir(ToNativePath("C:\\DOC")).entryList(QDir::Files), QStringList({"IN.DSK", "Out.frm"}));

    // An empty line after the first 10,000 characters calls for no copy.
    qputenv("TEMP", "C:\\NOWHERE");
    // The first LF is character 10,000, so the empty line begins just after the part that is
    // examined.
    PutFile(kIn, QByteArray(9'999, 'a') + "\n\n");
    EXPECT_EQ(Call(kIn, kOut), Done);
}

TEST(Korform, KeepsOrDropsLeadingAndTrailingMatter)
{
    // Text starts at the first heading. "TOO" is indented too far and "A-B-C" has two hyphens, so
    // "BY-LINE" is the first to qualify. The end mark drops what follows it until another heading
    // comes after the form feed.
    const QByteArray input = Lines({"cover", "    TOO: deep", "A-B-C: no", "  BY-LINE: x", "one.", "   two",
                                    kEnd, "trailer\fnext", "B: y", "last"});
    EXPECT_EQ(Formatted(input), "  BY-LINE: x|one.||   two||B: y|last||");
    EXPECT_EQ(
        Formatted(input, {.leaders = false}),
        "cover|    TOO: deep|A-B-C: no|  BY-LINE: x|one.||   two||****---- END|trailer|next|B: y|last||");
}

TEST(Korform, TreatsTheTopOfAPageByItsOptions)
{
    const QByteArray header = Centred("1 of 2 - LEVEL 1");
    const auto title = [](const QByteArray& star) { return Centred("Ash v. Birch, " + star); };
    // "PAGE 9" stands at column 39 and not 69, so it is ordinary text and survives each option.
    // The running title counts as a title although its star number changes from page to page.
    const QByteArray input = Lines({Page(1), header, "", "A: one", At(39, "PAGE 9"), Page(2), title("*11"),
                                    "", "two.", Page(3), title("*12"), "", "three", kEnd});
    const QByteArray notAPage = At(39, "PAGE 9");

    EXPECT_EQ(Formatted(input, {.levels = true, .pages = true}), "||A: one|" + notAPage + "|two.||three||");
    EXPECT_EQ(Formatted(input, {.levels = true}),
              "| ||PAGE 1||A: one|" + notAPage + "| ||PAGE 2||two.| ||PAGE 3||three||");
    EXPECT_THAT(Formatted(input), Has("|two.| ||PAGE 3||  Ash v. Birch, *12||||three||"));
    EXPECT_THAT(Formatted(input, {.layout = AutoWrap, .pages = true}), Has("two. | | ||  Ash"));

    const QByteArray second = Lines({Page(1), header, "", "A: a", Page(2), header, "", "B: b", kEnd});
    // Page 2 carries the level header again, so it opens a new document, set off by a form feed.
    EXPECT_EQ(Formatted(second, {.levels = true, .pages = true}), "|A: a||\f|B: b||");

    // The input ends where the text of a page should begin.
    EXPECT_EQ(Formatted(Lines({"A: a", Page(2), "", ""}), {.levels = true, .pages = true}), "A: a||||");
}

TEST(Korform, DropsADateHeaderInTheBody)
{
    const auto input = [](const QByteArray& last) {
        return Lines({"A: a", Page(2), At(10, "DATE: today"), "x", "y", last, "b", "c", kEnd});
    };
    // The header runs from DATE to the CITATION line. When it ends with NUMBER OF LINES instead,
    // the line after that goes too, here "b".
    EXPECT_EQ(Formatted(input("CITATION: 1"), {.layout = FixedLL, .pages = true}), "A: a|b|c||");
    EXPECT_EQ(Formatted(input("NUMBER OF LINES"), {.layout = FixedLL, .pages = true}), "A: a|c||");
    EXPECT_THAT(Formatted(input("CITATION: 1"), {.leaders = false}), Has("DATE: today|x|y|CITATION: 1|b"));
}

TEST(Korform, RefusesLevelLinesThatNoDownloadHas)
{
    const QByteArray title = At(30, QByteArray(20, 'T'));
    // This ends with the title of page 2, so each case below begins while level lines are still
    // being read.
    const QByteArray start = Lines({Page(1), title, "A: a", Page(2), title});
    QByteArray manyTitles;
    // These 299 titles and the one in start make 300 different ones, which still pass. "One more"
    // is then too many.
    for (int number = 1000; number < 1299; ++number)
        manyTitles += Lines({Page(number), Centred("Title " + QByteArray::number(number)), "text"});

    const std::pair<QByteArray, KorformResult> cases[] = {
        {Lines({title, " a FULL b", " KORSEE", At(61, "TOLVAR"), "text", kEnd}), TooManyLevelLinesInARow},
        {Lines({title, title, title, At(5, title), "text", kEnd}), Done},
        {"", EndInsideLevelLines},
        {Lines({title, title, title, title}), EndInsideLevelLines},
        {Lines({kEnd}), Done},
        {"text\r" + manyTitles + Lines({kEnd}), Done},
        {"text\r" + manyTitles + Lines({Page(3), Centred("One more"), kEnd}), LevelTableFull},
    };
    for (const auto& [rest, result] : cases) {
        PutFile(kIn, start + rest);
        PutFile(kOut, "old");
        EXPECT_EQ(Call(kIn, kOut, {.levels = true}), result) << rest.left(200).constData();
        // A refused input must leave the old output as it was, and a successful one must replace
        // it.
        EXPECT_EQ(GetFile(kOut) == "old", result != Done);
    }
}

TEST(Korform, WritesTheLayouts)
{
    const QByteArray sixty = "A: " + QByteArray(57, 'w');
    // Layout 7 is unknown and behaves as AutoWrap, which joins a line to the one before unless
    // that one is short or a wide gap marks a table. FixedLL keeps lines shorter than the given
    // length: at 11, "AA: bbb ccc" has 11 characters and must break. A word that is too long is
    // cut, at 5 into pieces of four, and a negative length still leaves one character a line.
    const struct {
        Options options;
        QByteArrayList lines;
        QByteArray output;
    } cases[] = {
        {{AutoWrap}, {"A: 4567890", "second"}, "A: 4567890 |second ||"},
        {{KorformLayout{7}}, {sixty, "last"}, sixty + " last ||"},
        {{AutoWrap}, {sixty, "a      b", "c      d", "e"}, sixty + "  |a      b |c      d e ||"},
        {{AutoWrap}, {"A:      b"}, " |A:      b|"},
        {{AutoWrap}, {"A: a.", "   b"}, "A: a. | |   b ||"},
        {{FixedLL, 11}, {"AA: bbb ccc ddd"}, "AA: bbb|ccc ddd||"},
        {{FixedLL, 11}, {"AA: bbb ccc", "ddd", "eee.", "   f"}, "AA: bbb|ccc ddd|eee.||   f||"},
        {{FixedLL, 11}, {"A:      b cc", "dd"}, "A:      b|cc|dd||"},
        {{FixedLL, 5}, {"A:", "abcdefghij"}, "A:|abcd|efgh|ij||"},
        {{FixedLL, -3}, {"A:b"}, "A|:|b||"},
    };
    for (const auto& [options, lines, output] : cases)
        EXPECT_EQ(Formatted(Lines(lines + QByteArrayList{kEnd}), options), output);
}

TEST(Korform, NoLayoutLosesOrRepeatsAWord)
{
    QRandomGenerator random(5);
    QByteArrayList lines{"TEXT:"};
    for (int number = 0; lines.size() < 2000;) {
        QByteArray line;
        // Words are consecutive numbers, so a lost, repeated or moved one shows up. About one in
        // forty gets six spaces before it, which makes a deep indent or a wide gap, and the first
        // 400 lines are never empty.
        for (int words = random.bounded(lines.size() < 400 ? 1 : 0, 32); words > 0; --words)
            line += At(random.bounded(40) ? !line.isEmpty() : 6, QByteArray::number(++number));
        lines << (random.bounded(8) ? line : line + '.');
    }
    const QByteArray input = Lines(lines + QByteArrayList{"unfinished"});

    for (const Options& options : {Options{AutoWrap}, {MaintFmt}, {FixedLL, 12}, {FixedLL}, {FixedLL, 150}}) {
        // Leaders are kept here, since the comparison needs each word of the input.
        const QByteArray output = Formatted(input, {options.layout, options.lineLen, false});
        EXPECT_TRUE(QByteArray(output).replace('|', ' ').simplified() == input.simplified())
            << options.lineLen;
        for (const QByteArray& line : output.split('|'))
            ASSERT_TRUE(options.layout != FixedLL || line.size() < options.lineLen) << line.constData();
    }
}

} // namespace korva::test
