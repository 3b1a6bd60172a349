/*
 * A row-major store of cell texts. Besides the texts, it keeps a current cell clamped into the
 * non-fixed area and the first and last row changed since the last TakeChanges. Every text change
 * and every move of the current cell widens that row range.
 */
#include "workscreen/GridCells.h"

#include "core/SchoolData.h"

#include <algorithm>
#include <utility>

void TGridCells::SetSize(int cols, int rows) {
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  // New cells are empty. The overlap of the old and new sizes is copied with each size's own
  // width: with 3 old columns and 2 new ones, cell (1,1) moves from index 4 to index 3.
  QList<QString> cells(qsizetype(cols) * rows);
  for (int r = 0; r < std::min(rows, FRows); ++r)
    for (int c = 0; c < std::min(cols, FCols); ++c) cells[r * cols + c] = FCells[r * FCols + c];
  FCells = std::move(cells);
  if (cols != FCols || rows != FRows) FChanges.Resized = true;
  FCols = cols;
  FRows = rows;
  ClampCurrent();
}

void TGridCells::ClampCurrent() {
  // The lower bound is capped at the last index, so a grid with no non-fixed cells still clamps.
  // The max lines cover an empty grid: with 0 columns the clamp range is -1..0, then the value
  // becomes 0.
  FCol = std::clamp(FCol, std::min(FixedCols, FCols - 1), std::max(FCols - 1, 0));
  FRow = std::clamp(FRow, std::min(FixedRows, FRows - 1), std::max(FRows - 1, 0));
  FCol = std::max(FCol, 0);
  FRow = std::max(FRow, 0);
}

bool TGridCells::SetCurrent(int col, int row) {
  const int oldCol = FCol, oldRow = FRow;
  FCol = col;
  FRow = row;
  ClampCurrent();
  // When the cell did not move, no row is marked.
  if (FCol == oldCol && FRow == oldRow) return false;
  // Both the old and the new row are marked, so the highlight is repainted where it left and where
  // it arrived.
  MarkRowChanged(oldRow);
  MarkRowChanged(FRow);
  return true;
}

TGridCells::TChanges TGridCells::TakeChanges() {
  return std::exchange(FChanges, TChanges{});
}

void TGridCells::MarkRowChanged(int row) {
  if (row < 0 || row >= FRows) return;
  FChanges.FirstRow = FChanges.FirstRow < 0 ? row : std::min(FChanges.FirstRow, row);
  FChanges.LastRow = std::max(FChanges.LastRow, row);
}

void TGridCells::MarkAllChanged() {
  // Marking the first and last row makes the range cover every row.
  if (FRows == 0) return;
  MarkRowChanged(0);
  MarkRowChanged(FRows - 1);
}

QString TGridCells::Cells(int col, int row) const {
  if (col < 0 || row < 0 || col >= FCols || row >= FRows) return QString();
  return FCells[row * FCols + col];
}

void TGridCells::SetCell(int col, int row, const QString& text) {
  if (col < 0 || row < 0 || col >= FCols || row >= FRows) return;
  QString& cell = FCells[row * FCols + col];
  // Writing the same text does not count as a change.
  if (cell == text) return;
  cell = text;
  MarkRowChanged(row);
}

void TGridCells::ClearSlotCells() {
  for (int row = FixedRows; row < FRows; ++row)
    for (int slot = 1; slot <= kSlots; ++slot) SetCell(ColumnOfSlot(slot), row, QString());
}

void TGridCells::SetDayPeriodHeader() {
  static const QString kDayNames = QStringLiteral("月火水木金土");
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int period = PeriodOfSlot(slot);
    // The day name goes only over period 1 of each day. The other slots of that day get an empty
    // header cell.
    SetCell(ColumnOfSlot(slot), 0,
            period == 1 ? QString(kDayNames.at(DayOfSlot(slot) - 1)) : QString());
    SetCell(ColumnOfSlot(slot), 1, QString::number(period));
  }
}
