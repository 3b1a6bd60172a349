#pragma once
// The cell texts of one work-screen grid: columns × rows with fixed leading columns and rows, as
// a string grid shows them. Day × period grids have 36 columns: name, count ("ｺﾏ") and slots
// 1..34 in columns 2..35.
//
// Like the string grid it stands for, it also carries the current cell (Col, Row) and remembers
// which rows changed since a view last asked, so a view repaints only those.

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

  // The current cell; always a non-fixed cell once the grid has one (kept so by SetSize).
  int Col() const { return FCol; }
  int Row() const { return FRow; }
  // Clamped into the non-fixed cells. True when the current cell moved.
  bool SetCurrent(int col, int row);
  bool IsFixed(int col, int row) const { return col < FixedCols || row < FixedRows; }

  // Rows whose texts changed (or that were marked) since the last TakeChanges, and whether the
  // size changed; a view repaints those rows, or everything after a size change.
  struct TChanges {
    bool Resized = false;
    int FirstRow = -1;  // -1: no row changed
    int LastRow = -1;
  };
  TChanges TakeChanges();
  // For changes of a cell's look that leave its text as it is.
  void MarkRowChanged(int row);
  void MarkAllChanged();

  int FixedCols = 2;
  int FixedRows = 2;

 private:
  void ClampCurrent();

  int FCols = 0;
  int FRows = 0;
  int FCol = 0;
  int FRow = 0;
  QList<QString> FCells;  // row-major
  TChanges FChanges;
};
