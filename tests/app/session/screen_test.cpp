// The cells of the screen, as the host writes them and as the user edits them.
#include "tests/app/session/fake_session.h"

namespace korva::test {
namespace {

constexpr CellRange kAllRows{0, 23};

// Without the blanks that deleting brings in at its end.
QString RowText(const ScreenGrid& grid, int row)
{
    return grid.Text(row * grid.Columns(), (row + 1) * grid.Columns() - 1, "").trimmed();
}

TEST(ScreenGrid, WrapsAndCountsALineFeedAfterAFullRowAsAnotherRow)
{
    ScreenGrid grid;
    Write(grid, QByteArray(80, 'a') + "b\r\n" + QByteArray(80, 'c') + "\r\nd");
    EXPECT_EQ(grid.Line(2), "b\r\n");
    EXPECT_EQ(grid.Line(4), "\r\n");
    EXPECT_EQ(grid.Line(5), "d\r\n");
    EXPECT_EQ(grid.Line(0) + grid.Line(25), "");
}

TEST(ScreenGrid, GrowsUpToItsLimitAndDropsTheRest)
{
    ScreenGrid grid;
    Write(grid, QByteArray(24, '\n') + "low");
    EXPECT_EQ(grid.Rows(), 25);
    Write(grid, QByteArray(100'000, 'x') + QByteArray(100'000, '\n') + "<=I1>");
    EXPECT_EQ(grid.Rows(), ScreenGrid::kMaxCells / 80);
    EXPECT_THAT(grid.Line(25), Has("lowxx"));
    EXPECT_EQ(RowText(grid, grid.Rows() - 1), QString(80, 'x'));
}

TEST(ScreenGrid, KeepsItsCellsInOrderWhenItsWidthChanges)
{
    ScreenGrid grid;
    Write(grid, "one\ntwo");
    EXPECT_FALSE(grid.SetScreenSize(24, 80));
    EXPECT_TRUE(grid.SetScreenSize(24, 132));
    Write(grid, "O");
    EXPECT_EQ(RowText(grid, 0), "Onetwo");
}

TEST(ScreenGrid, RewritesOnlyWholeImageReferences)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<=I1>x", "<=1> x"}, {"a<=I12>x", "a<=12> x"}, {"<=I123>", "<=I123>"}, {"<=I>", "<=I>"},
        {"=I1>", "=I1>"},     {"<-I1>", "<-I1>"},       {"1>", "1>"},           {">", ">"},
    };
    for (const auto& [written, shown] : cases) {
        ScreenGrid grid;
        Write(grid, written);
        EXPECT_EQ(RowText(grid, 0), shown);
    }
}

TEST(ScreenGrid, MarksBoldRuns)
{
    ScreenGrid grid;
    Write(grid, "a ");
    Write(grid, "b", true);
    Write(grid, " c ");
    Write(grid, "d", true);
    EXPECT_EQ(grid.BoldLine(1), "a {Bon}b{Boff} c {Bon}d{Boff}\r\n");
}

class Editing : public testing::Test {
protected:
    ScreenGrid grid;
    ScreenEditor editor{grid};
};

TEST_F(Editing, MaskedTypingReachesOnlyTheHostAndStaysHiddenAfterwards)
{
    Write(grid, "\nID?");
    grid.SetMask('*');
    editor.TypeString("pw");
    EXPECT_EQ(editor.GetInputText(), "pw");
    editor.SetSelection(CellRange{0, 82});
    EXPECT_EQ(editor.SelectedText(" "), "** ID?");
    EXPECT_EQ(grid.Line(1) + grid.BoldLine(1), "**\r\n**\r\n");
    grid.SetMask({});
    EXPECT_THAT(grid.ScreenText(), Has("**\r\nID?"));
}

TEST_F(Editing, OverwritesInsertsAndDeletes)
{
    editor.Backspace();
    editor.TypeString("abcd");
    editor.SetCaretCell(1);
    editor.TypeString("X");
    editor.SetInsertMode(true);
    editor.TypeString("YZ");
    EXPECT_EQ(RowText(grid, 0), "aXYZcd");
    editor.Backspace();
    editor.Delete();
    EXPECT_EQ(RowText(grid, 0), "aXYd");
    EXPECT_EQ(editor.GetInputText(), "aXY");

    editor.SetSelection(CellRange{1, 2});
    editor.TypeString("-");
    EXPECT_EQ(RowText(grid, 0), "a-d");
}

TEST_F(Editing, FillsTheGapBeforeTypingAndSendsAGapBetweenRowsAsOneBlank)
{
    editor.TypeString("a");
    editor.SetCaretCell(3);
    editor.TypeString("b");
    editor.SetCaretCell(160);
    editor.TypeString("c");
    EXPECT_EQ(grid.Line(1), "a  b\r\n");
    EXPECT_EQ(editor.GetInputText(), "a  b c");
}

TEST_F(Editing, CutsTypingAtTheEndOfTheScreen)
{
    for (const bool insert : {false, true}) {
        editor.SetInsertMode(insert);
        editor.SetCaretCell(grid.Count() - 2);
        editor.TypeString(insert ? "xyz" : "abc");
        EXPECT_EQ(RowText(grid, 23), insert ? "xy" : "ab");
    }
    editor.Paste("\n\nmore");
    EXPECT_EQ(editor.Caret(), grid.Count() - 1);
}

TEST_F(Editing, DeletingSeveralRowsMovesThoseBelowUp)
{
    Write(grid, "one two\nthree\nfour five\nsix");
    editor.SetSelection(CellRange{3, 164});
    editor.Delete();
    EXPECT_THAT((QStringList{RowText(grid, 0), RowText(grid, 1), RowText(grid, 2), RowText(grid, 3)}),
                testing::ElementsAre("one", "five", "six", ""));
    editor.SetSelection(CellRange{0, grid.Count() - 1});
    editor.Backspace();
    EXPECT_EQ(grid.ScreenText().trimmed(), "");
}

TEST_F(Editing, PastesRowsAndLetsNoControlCharacterIn)
{
    editor.Paste("a\tb\r\nc\x1B=\x02");
    EXPECT_EQ(RowText(grid, 0), "a b");
    EXPECT_EQ(grid.Line(2), "c = \r\n");
}

TEST_F(Editing, SelectsTheWordAtACell)
{
    Write(grid, "a.b.np, (w/5) x");
    const std::pair<int, const char*> cases[] = {{0, "a"}, {5, ".np"},  {6, ""},
                                                 {7, ""},  {10, "w/5"}, {30, ""}};
    for (const auto& [cell, word] : cases) {
        editor.SelectWordAt(cell);
        EXPECT_EQ(editor.SelectedText(""), word) << cell;
    }
}

TEST_F(Editing, HomeAndEndGoFurtherAtEachPress)
{
    Write(grid, "\n\nthree  \nfour\n\nsix");
    const auto press = [&](CaretMove move) {
        editor.MoveCaret(move, false, {1, 3});
        return editor.Caret();
    };
    editor.SetCaretCell(161);
    for (const int cell : {165, 244, 403, 403})
        EXPECT_EQ(press(CaretMove::End), cell);
    for (const int cell : {400, 80, 0, 0})
        EXPECT_EQ(press(CaretMove::Home), cell);
    EXPECT_EQ(press(CaretMove::Left), 0);
}

TEST_F(Editing, ShiftGrowsAndShrinksTheSelectionAboutItsAnchor)
{
    editor.SetCaretCell(81);
    editor.MoveCaret(CaretMove::Right, true, kAllRows);
    editor.MoveCaret(CaretMove::Right, true, kAllRows);
    EXPECT_EQ(editor.Selection(), (CellRange{81, 82}));
    editor.MoveCaret(CaretMove::Up, true, kAllRows);
    EXPECT_EQ(editor.Selection(), (CellRange{3, 80}));
    editor.MoveCaret(CaretMove::Left, false, kAllRows);
    EXPECT_FALSE(editor.Selection());
}

} // namespace
} // namespace korva::test
