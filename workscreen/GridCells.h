#pragma once
// The cell texts of one work-screen grid: columns × rows with fixed leading columns and rows, as
// a string grid shows them. Day × period grids have 36 columns: name, count ("ｺﾏ") and slots
// 1..34 in columns 2..35.

#include <QList>
#include <QString>

inline constexpr int kSlotGridColumns = 36;
// Column of slot 1..34 and back.
constexpr int ColumnOfSlot(int slot) {
  return slot + 1;
}
constexpr int SlotOfColumn(int column) {
  return column - 1;
}

class TGridCells {
 public:
  TGridCells(int fixedCols = 2, int fixedRows = 2) : FixedCols(fixedCols), FixedRows(fixedRows) {}

  int ColCount() const { return FCols; }
  int RowCount() const { return FRows; }
  // Keeps the texts of cells that remain; new cells are empty.
  void SetSize(int cols, int rows);
  void SetRowCount(int rows) { SetSize(FCols, rows); }

  // Empty outside the grid.
  QString Cells(int col, int row) const;
  // Ignored outside the grid.
  void SetCell(int col, int row, const QString& text);
  // Empties the slot columns of every row below the fixed rows.
  void ClearSlotCells();

  // Row 0: the day names over the first period of each day; row 1: the period numbers.
  void SetDayPeriodHeader();

  int FixedCols = 2;
  int FixedRows = 2;

 private:
  int FCols = 0;
  int FRows = 0;
  QList<QString> FCells;  // row-major
};
