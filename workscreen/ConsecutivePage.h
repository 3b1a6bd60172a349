#pragma once
// 連コマ入力: one row per linked requirement (StringGridR1 of the model); "&" marks a placed
// period. The need column compares the placed periods with the required ones; the lower grid
// StringGridR2 shows the classes and teachers of the current row with their weeks.

#include "workscreen/WorkPage.h"

class TConsecutivePage : public TWorkPage {
 public:
  explicit TConsecutivePage(TWorkScreen& screen);

  TGridCells StringGridR2;

  TWorkTab Tab() const override { return TWorkTab::Consecutive; }
  void Refresh() override;
  bool KeyPress(const TKeyInput& key) override;
  void CurrentCellChanged(const TGridCells& grid) override;
  QList<TWorkMenuItem> MenuItems() const override;
  bool MenuCommand(const QString& id) override;
  QString Legend() const override;
  QString LegendBlue() const override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;

  // Enter / Delete on the current cell of StringGridR1: its auto mark is cleared, the lists are
  // stored, the lower grid and the need column follow.
  void Place();
  void Remove();
  void RefreshLowerGrid(int row);
  // The classes of the current row's `Ren` line, as indices of the class rows.
  QList<int> ClassesOfCurrentRow() const;

 private:
  TGridCells& Grid() const;
  void SetCurrentCell(const QString& text);
};
