#include "app/session/screen_editor.h"

#include <algorithm>
#include <string_view>

namespace korva {
namespace {

constexpr Cell kBlank{.character = ' '};

bool IsWordCharacter(const Cell& cell)
{
    constexpr std::string_view kPunctuation = "!(),.:;<>?[]{}";
    return cell.character > ' ' && cell.character <= '~' &&
           kPunctuation.find(cell.character) == std::string_view::npos;
}

// A control character would reach the host as part of the protocol.
char ToCellCharacter(QChar character)
{
    if (!character.isPrint() || character.isSpace())
        return ' ';
    return character.toLatin1() != 0 ? character.toLatin1() : '?';
}

} // namespace

void ScreenEditor::SetCaretCell(int index)
{
    caret_ = std::clamp(index, 0, grid_.Count() - 1);
    emit CaretMoved();
}

void ScreenEditor::MoveCaret(CaretMove move, bool selecting, CellRange visibleRows)
{
    int anchor = caret_;
    if (selection_ && caret_ == selection_->first)
        anchor = selection_->last + 1;
    else if (selection_ && caret_ == selection_->last + 1)
        anchor = selection_->first;
    SetCaretCell(Destination(move, visibleRows));
    SelectBetween(selecting ? anchor : caret_, caret_);
}

int ScreenEditor::Destination(CaretMove move, CellRange visibleRows) const
{
    const int columns = grid_.Columns();
    const int row = grid_.RowOf(caret_);
    switch (move) {
    case CaretMove::Left:
        return caret_ - 1;
    case CaretMove::Right:
        return caret_ + 1;
    case CaretMove::Up:
        return row > 0 ? caret_ - columns : caret_;
    case CaretMove::Down:
        return row < grid_.Rows() - 1 ? caret_ + columns : caret_;
    case CaretMove::Home:
        if (grid_.ColumnOf(caret_) != 0)
            return row * columns;
        return row > visibleRows.first ? visibleRows.first * columns : 0;
    case CaretMove::End:
        break;
    }
    if (const int endOfRow = EndOfText(row, row); endOfRow != caret_)
        return endOfRow;
    const int endInView = EndOfText(row, std::clamp(visibleRows.last, row, grid_.Rows() - 1));
    return endInView != caret_ ? endInView : EndOfText(row, grid_.Rows() - 1);
}

// The cell after the last that is not blank, but in the same row.
int ScreenEditor::EndOfText(int firstRow, int lastRow) const
{
    const int start = firstRow * grid_.Columns();
    for (int index = (lastRow + 1) * grid_.Columns() - 1; index >= start; --index) {
        const char character = grid_.Cells()[index].character;
        if (character != 0 && character != ' ')
            return grid_.ColumnOf(index + 1) == 0 ? index : index + 1;
    }
    return start;
}

void ScreenEditor::Home()
{
    ClearSelection();
    SetCaretCell(0);
}

void ScreenEditor::SetSelection(std::optional<CellRange> cells)
{
    if (cells == selection_)
        return;
    const bool toggled = cells.has_value() != selection_.has_value();
    selection_ = cells;
    emit Changed();
    if (toggled)
        emit SelectionToggled();
}

void ScreenEditor::SelectBetween(int edge, int otherEdge)
{
    const int first = std::min(edge, otherEdge);
    const int last = std::min(std::max(edge, otherEdge), grid_.Count()) - 1;
    SetSelection(first <= last ? std::optional(CellRange{first, last}) : std::nullopt);
}

void ScreenEditor::SelectWordAt(int index)
{
    const auto cells = grid_.Cells();
    if (!IsWordCharacter(cells[index]))
        return ClearSelection();
    const int rowStart = grid_.StartOfRow(index);
    CellRange word{index, index};
    while (word.first > rowStart && IsWordCharacter(cells[word.first - 1]))
        --word.first;
    if (word.first > rowStart && cells[word.first - 1].character == '.')
        --word.first;
    while (word.last + 1 < rowStart + grid_.Columns() && IsWordCharacter(cells[word.last + 1]))
        ++word.last;
    SetSelection(word);
}

QString ScreenEditor::SelectedText(QByteArrayView rowSeparator) const
{
    return selection_ ? grid_.Text(selection_->first, selection_->last, rowSeparator) : QString();
}

void ScreenEditor::SetInsertMode(bool on)
{
    insertMode_ = on;
    emit Changed();
}

void ScreenEditor::TypeString(const QString& text)
{
    DeleteSelection();
    for (const QChar character : text) {
        if (!Type(character, insertMode_))
            break;
    }
    emit CaretMoved();
}

void ScreenEditor::Paste(const QString& text)
{
    DeleteSelection();
    bool hasRoom = true;
    for (const QChar character : text) {
        if (character == '\r' || character == '\n') {
            while (hasRoom && grid_.ColumnOf(caret_) != 0)
                hasRoom = Type(' ', true);
        } else if (hasRoom) {
            hasRoom = Type(character, true);
        }
    }
    emit CaretMoved();
}

bool ScreenEditor::Type(QChar character, bool insert)
{
    const auto cells = grid_.Cells();
    const auto target = cells.begin() + caret_;
    if (target->character == 0) {
        for (int gap = caret_ - 1; gap >= grid_.StartOfRow(caret_) && cells[gap].character == 0; --gap)
            cells[gap] = kBlank;
    } else if (insert) {
        const auto empty = std::ranges::find(target, cells.end() - 1, 0, &Cell::character);
        std::copy_backward(target, empty, empty + 1);
    }
    *target = {.character = ToCellCharacter(character), .typed = true};
    if (caret_ == grid_.Count() - 1)
        return false;
    ++caret_;
    return true;
}

void ScreenEditor::Backspace()
{
    if (DeleteSelection() || caret_ == 0)
        return;
    SetCaretCell(caret_ - 1);
    DeleteInRow(caret_, 1);
}

void ScreenEditor::Delete()
{
    if (!DeleteSelection())
        DeleteInRow(caret_, 1);
}

bool ScreenEditor::DeleteSelection()
{
    if (!selection_)
        return false;
    const auto [first, last] = *selection_;
    const int columns = grid_.Columns();
    if (grid_.RowOf(first) == grid_.RowOf(last)) {
        DeleteInRow(first, last - first + 1);
    } else {
        const int wholeRowsStart = grid_.StartOfRow(first + columns - 1);
        const int wholeRowsEnd = grid_.StartOfRow(last + 1);
        DeleteInRow(first, wholeRowsStart - first);
        DeleteInRow(wholeRowsEnd, last + 1 - wholeRowsEnd);
        const auto below = grid_.Cells().subspan(wholeRowsStart);
        std::fill(std::shift_left(below.begin(), below.end(), wholeRowsEnd - wholeRowsStart), below.end(),
                  Cell{});
    }
    ClearSelection();
    SetCaretCell(first);
    return true;
}

void ScreenEditor::DeleteInRow(int first, int count)
{
    if (count == 0)
        return;
    const auto rest = grid_.Cells().subspan(first, grid_.Columns() - grid_.ColumnOf(first));
    std::fill(std::shift_left(rest.begin(), rest.end(), count), rest.end(), kBlank);
    emit Changed();
}

QString ScreenEditor::GetInputText() const
{
    const auto [first, last] = selection_.value_or(CellRange{0, caret_ - 1});
    QString text;
    bool inGap = false;
    for (const Cell& cell : grid_.Cells().subspan(first, last - first + 1)) {
        if (cell.character != 0)
            text += QLatin1Char(cell.character);
        else if (!inGap)
            text += ' ';
        inGap = cell.character == 0;
    }
    return text.trimmed();
}

} // namespace korva
