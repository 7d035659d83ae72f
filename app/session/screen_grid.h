// The cells of the host's screen, the position at which the host writes, and the texts that the cells make.
#pragma once

#include "app/host/host_records.h"

#include <span>
#include <vector>

namespace korva {

// Cells are numbered row by row from 0. There are always some: a new grid has 24 rows of 80.
class ScreenGrid {
public:
    static constexpr int kMaxCells = 32767;

    ScreenGrid();

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int Count() const { return rows_ * columns_; }
    int RowOf(int index) const { return index / columns_; }
    int ColumnOf(int index) const { return index % columns_; }
    int StartOfRow(int index) const { return index - ColumnOf(index); }
    std::span<Cell> Cells() { return cells_; }
    std::span<const Cell> Cells() const { return cells_; }
    std::span<const Cell> Row(int row) const { return Cells().subspan(row * columns_, columns_); }

    // Wraps at the end of a row and adds rows as needed. What lies beyond kMaxCells is dropped.
    void PutCell(Cell cell);
    // The same for each character, but quicker.
    void PutCells(QByteArrayView text, bool bold);

    // Keeps the cells in the order of their numbers. False, with nothing done, for the size that it has.
    bool SetScreenSize(int rows, int columns);
    void ClearScreen();
    void HomeCursor();

    // While there is a substitute, it stands for every typed character. What it has hidden stays hidden.
    void SetMask(std::optional<char> substitute);
    bool IsMasked() const { return substitute_.has_value(); }
    // The character as everybody but the host gets it; 0 for a cell that was never written.
    char Shown(const Cell& cell) const { return cell.typed && substitute_ ? *substitute_ : cell.character; }

    // The written cells from `first` to `last`, with the separator between rows.
    QString Text(int first, int last, QByteArrayView separator) const;
    // All written cells, with CR LF after every row.
    QString ScreenText() const;
    // One byte a cell, for searching across the ends of rows.
    QByteArray Characters() const;
    // Row `number`, counted from 1, up to its first unwritten cell, and CR LF. Empty without such a row.
    QString Line(int number) const;
    // The same, with {Bon} and {Boff} around what is bold.
    QString BoldLine(int number) const;

private:
    void NextRow();
    void RewriteImageReference();
    QString MarkedLine(int number, const char* boldOn, const char* boldOff) const;

    int rows_;
    int columns_;
    int writeRow_ = 0;
    int writeColumn_ = 0;
    std::vector<Cell> cells_;
    std::optional<char> substitute_;
};

} // namespace korva
