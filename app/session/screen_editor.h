// The user's side of the screen: the caret, the selection, and typing into the cells.
#pragma once

#include "app/session/screen_grid.h"

#include <QObject>

namespace korva {

// Both ends belong to it.
struct CellRange {
    int first;
    int last;

    bool Contains(int index) const { return index >= first && index <= last; }
    bool operator==(const CellRange&) const = default;
};

enum class CaretMove { Left, Right, Up, Down, Home, End };

class ScreenEditor : public QObject {
    Q_OBJECT

public:
    explicit ScreenEditor(ScreenGrid& grid) : grid_(grid) {}

    int Caret() const { return caret_; }
    void SetCaretCell(int index);
    // Home and End go further at each press, by way of the rows that are in view.
    void MoveCaret(CaretMove move, bool selecting, CellRange visibleRows);
    // For a new screen, which may also have another size.
    void Home();

    const std::optional<CellRange>& Selection() const { return selection_; }
    void SetSelection(std::optional<CellRange> cells);
    void ClearSelection() { SetSelection({}); }
    // An edge is the number of the cell to its right.
    void SelectBetween(int edge, int otherEdge);
    // With the dot before it, so that a command such as .np is selected whole.
    void SelectWordAt(int index);
    QString SelectedText(QByteArrayView rowSeparator) const;

    bool InsertMode() const { return insertMode_; }
    void SetInsertMode(bool on);

    // Each of these replaces or deletes the selection when there is one.
    void TypeString(const QString& text);
    void Paste(const QString& text);
    void Backspace();
    void Delete();

    // What the user has for the host, never masked: the selection, or else all that stands before the caret.
    QString GetInputText() const;

signals:
    void Changed();
    void CaretMoved();
    void SelectionToggled();

private:
    int Destination(CaretMove move, CellRange visibleRows) const;
    int EndOfText(int firstRow, int lastRow) const;
    // False when the character went into the last cell, so that there is no room for another.
    bool Type(QChar character, bool insert);
    bool DeleteSelection();
    void DeleteInRow(int first, int count);

    ScreenGrid& grid_;
    int caret_ = 0;
    std::optional<CellRange> selection_;
    bool insertMode_ = false;
};

} // namespace korva
