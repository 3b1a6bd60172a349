#include "workscreen/GridCells.h"

#include "core/SchoolData.h"

void TGridCells::SetSize(int cols, int rows) {
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  QList<QString> cells(qsizetype(cols) * rows);
  for (int r = 0; r < std::min(rows, FRows); ++r)
    for (int c = 0; c < std::min(cols, FCols); ++c) cells[r * cols + c] = FCells[r * FCols + c];
  FCells = std::move(cells);
  FCols = cols;
  FRows = rows;
}

QString TGridCells::Cells(int col, int row) const {
  if (col < 0 || row < 0 || col >= FCols || row >= FRows) return QString();
  return FCells[row * FCols + col];
}

void TGridCells::SetCell(int col, int row, const QString& text) {
  if (col < 0 || row < 0 || col >= FCols || row >= FRows) return;
  FCells[row * FCols + col] = text;
}

void TGridCells::ClearSlotCells() {
  for (int row = FixedRows; row < FRows; ++row)
    for (int slot = 1; slot <= kSlots; ++slot) SetCell(ColumnOfSlot(slot), row, QString());
}

void TGridCells::SetDayPeriodHeader() {
  static const QString kDayNames = QStringLiteral("月火水木金土");
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int period = PeriodOfSlot(slot);
    SetCell(ColumnOfSlot(slot), 0,
            period == 1 ? QString(kDayNames.at(DayOfSlot(slot) - 1)) : QString());
    SetCell(ColumnOfSlot(slot), 1, QString::number(period));
  }
}
