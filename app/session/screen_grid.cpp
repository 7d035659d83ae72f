/*
 * Stores a terminal screen as one flat run of cells, row after row, and turns it into text.
 * Incoming characters land at writeRow_ and writeColumn_, wrap at the right edge and add rows
 * until the cell limit is reached. The texts are read through Shown, so a mask applies to them
 * too. The writing position only has meaning for the current columns_, so a change of size sends
 * it home.
 */
#include "app/session/screen_grid.h"

#include <algorithm>
#include <cstring>

namespace korva {
namespace {

constexpr int kInitialRows = 24;
constexpr int kInitialColumns = 80;
constexpr int kMaxReferenceDigits = 2;
constexpr char kEndOfRow[] = "\r\n";

bool IsDigit(const Cell& cell)
{
    return cell.character >= '0' && cell.character <= '9';
}

} // namespace

ScreenGrid::ScreenGrid() : rows_(kInitialRows), columns_(kInitialColumns), cells_(Count()) {}

void ScreenGrid::PutCells(QByteArrayView text, bool bold)
{
    for (const char *next = text.begin(), *const end = text.end(); next != end;) {
        // Ordinary characters that fit the row need none of PutCell's tests.
        if (writeRow_ < rows_) {
            Cell* const first = cells_.data() + writeRow_ * columns_ + writeColumn_;
            Cell* const limit = first + std::min<qsizetype>(columns_ - writeColumn_, end - next);
            Cell* cell = first;
            while (cell != limit && *next >= ' ' && *next != '>')
                *cell++ = {*next++, bold};
            writeColumn_ += static_cast<int>(cell - first);
        }
        // Whatever ended the run goes through PutCell: a control character, a '>', or an ordinary
        // character that has to wrap first. Where char is signed, codes from 128 up come here as
        // well.
        if (next != end)
            PutCell({*next++, bold});
    }
}

void ScreenGrid::PutCell(Cell cell)
{
    if (cell.character == '\r')
        return;
    // The wrap waits for the next character, so 80 characters in a row of 80 leave writeColumn_ at
    // 80 and add no row yet. A line feed that comes then moves down twice.
    if (writeColumn_ >= columns_)
        NextRow();
    if (cell.character == '\n')
        return NextRow();
    if (writeRow_ >= rows_) {
        // With 80 columns this allows 409 rows, or 32720 cells; characters for row index 409 and
        // beyond are dropped.
        if (writeRow_ >= kMaxCells / columns_)
            return;
        rows_ = writeRow_ + 1;
        cells_.resize(Count());
    }
    cells_[writeRow_ * columns_ + writeColumn_] = cell;
    if (cell.character == '>')
        RewriteImageReference();
    ++writeColumn_;
}

void ScreenGrid::NextRow()
{
    writeColumn_ = 0;
    // The bound keeps a long series of line feeds from overflowing writeRow_.
    writeRow_ = std::min(writeRow_ + 1, kMaxCells);
}

// "<=I12>" is shown as "<=12> ", which the user can send back as it stands.
void ScreenGrid::RewriteImageReference()
{
    constexpr std::string_view kOpening = "<=I";
    const auto row = Cells().subspan(writeRow_ * columns_, writeColumn_ + 1);
    const auto closing = row.end() - 1;
    // Walking back from the '>', base() gives the first digit: in "<=I12>" digits stands at 3 and
    // closing at 5. Only the current row is searched, so a reference that wraps stays as it is.
    const auto digits = std::find_if_not(row.rbegin() + 1, row.rend(), IsDigit).base();
    if (digits == closing || closing - digits > kMaxReferenceDigits ||
        digits - row.begin() < std::ssize(kOpening) ||
        !std::ranges::equal(std::span(digits - kOpening.size(), digits), kOpening, {}, &Cell::character))
        return;
    std::copy(digits, row.end(), digits - 1);
    closing->character = ' ';
}

bool ScreenGrid::SetScreenSize(int rows, int columns)
{
    if (rows == rows_ && columns == columns_)
        return false;
    rows_ = rows;
    columns_ = columns;
    cells_.resize(Count());
    HomeCursor();
    return true;
}

void ScreenGrid::ClearScreen()
{
    // Many times quicker than assigning cells of three bytes.
    static_assert(std::is_trivially_copyable_v<Cell>);
    std::memset(static_cast<void*>(cells_.data()), 0, Cells().size_bytes());
    HomeCursor();
}

void ScreenGrid::HomeCursor()
{
    writeRow_ = 0;
    writeColumn_ = 0;
}

void ScreenGrid::SetMask(std::optional<char> substitute)
{
    if (substitute_ && !substitute) {
        // This must run while substitute_ still has its old value, because Shown reads it.
        // Afterwards the typed characters are gone from the grid.
        for (Cell& cell : cells_)
            cell.character = Shown(cell);
    }
    substitute_ = substitute;
}

QString ScreenGrid::Text(int first, int last, QByteArrayView separator) const
{
    QByteArray text(last - first + 1 + rows_ * separator.size(), Qt::Uninitialized);
    char* next = text.data();
    for (int start = first; start <= last;) {
        // For cells 75 to 84 in 80 columns this takes 75 to 79, then a separator, then 80 to 84.
        const int end = std::min(StartOfRow(start) + columns_, last + 1);
        for (const Cell& cell : Cells().subspan(start, end - start)) {
            if (cell.character != 0)
                *next++ = Shown(cell);
        }
        start = end;
        if (start <= last)
            next = std::ranges::copy(separator, next).out;
    }
    return QString::fromLatin1(text.constData(), next - text.constData());
}

QString ScreenGrid::ScreenText() const
{
    return Text(0, Count() - 1, kEndOfRow) + kEndOfRow;
}

QByteArray ScreenGrid::Characters() const
{
    // Unwritten cells stay in as 0 bytes, so a byte's position is also its cell's number.
    QByteArray characters(Count(), Qt::Uninitialized);
    std::ranges::transform(cells_, characters.data(), [this](const Cell& cell) { return Shown(cell); });
    return characters;
}

QString ScreenGrid::Line(int number) const
{
    return MarkedLine(number, "", "");
}

QString ScreenGrid::BoldLine(int number) const
{
    return MarkedLine(number, "{Bon}", "{Boff}");
}

QString ScreenGrid::MarkedLine(int number, const char* boldOn, const char* boldOff) const
{
    if (number < 1 || number > rows_)
        return {};
    QString line;
    bool bold = false;
    for (const Cell& cell : Row(number - 1)) {
        if (cell.character == 0)
            break;
        // After the exchange, bold describes the current cell, so it tells which marker the change
        // needs.
        if (std::exchange(bold, cell.bold) != cell.bold)
            line += bold ? boldOn : boldOff;
        line += QLatin1Char(Shown(cell));
    }
    return line + (bold ? boldOff : "") + kEndOfRow;
}

} // namespace korva
