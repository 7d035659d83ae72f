/*
 * Gathers 1-bit rows into cells and writes a row of gray bytes whenever a row of cells is
 * complete. The decoder calls Write through Ops(), and Write passes the rows one by one to AddRow.
 * The counts in cells_ build up over several rows until WriteCells sends and clears them.
 */
#include "imaging/bilevel/gray_reducer.h"

#include "imaging/bilevel/format/codes.h"

namespace korva {
namespace {

constexpr int kWhite = 255;

} // namespace

GrayReducer::GrayReducer(const TpcStreamOps& output, const TpcDecodeContext& box, TpcReduction reduction)
    : output_(output), box_(box), reduction_(reduction)
{
}

// Returns how many rows were taken, so a failed output shows as a short count.
int GrayReducer::Write(void* buffer, int bytesPerRow, int rowCount, void* reducer)
{
    const auto* rows = static_cast<const std::uint8_t*>(buffer);
    int row = 0;
    while (row < rowCount && static_cast<GrayReducer*>(reducer)->AddRow(rows + row * bytesPerRow))
        ++row;
    return row;
}

bool GrayReducer::AddRow(const std::uint8_t* row)
{
    const int lastColumn = box_.x + box_.width - 1;
    const int firstCell = ReducedColumn(box_.x, reduction_);
    // New cells start at zero. This adds them only after WriteCells has cleared the row, and
    // otherwise keeps the counts.
    cells_.resize(ReducedColumn(lastColumn, reduction_) - firstCell + 1);
    for (int column = box_.x; column <= lastColumn; ++column) {
        // Rows start at the byte that holds the box's first column: for x = 10, column 10 is bit 5
        // of byte 0.
        const std::uint8_t byte = row[column / kPixelsPerByte - box_.x / kPixelsPerByte];
        Cell& cell = cells_[ReducedColumn(column, reduction_) - firstCell];
        ++cell.pixels;
        cell.black += byte >> (kPixelsPerByte - 1 - column % kPixelsPerByte) & 1;
    }

    const int nextRow = box_.y + ++rowsAdded_;
    const bool cellsComplete =
        rowsAdded_ == box_.height || ReducedRow(nextRow, reduction_) != ReducedRow(nextRow - 1, reduction_);
    return !cellsComplete || WriteCells();
}

bool GrayReducer::WriteCells()
{
    std::vector<std::uint8_t> grays;
    grays.reserve(cells_.size());
    // One black pixel in four gives 255 * 3 / 4 = 191.
    for (const Cell& cell : cells_)
        grays.push_back(kWhite * (cell.pixels - cell.black) / cell.pixels);
    cells_.clear();
    return output_.transfer(grays.data(), static_cast<int>(grays.size()), 1, output_.stream) == 1;
}

} // namespace korva
