#pragma once
// 禁コマ入力: one row per teacher (StringGridK of the model) in which the user marks the periods a
// teacher must not teach with the school's forbidden-period symbols. The lower grid StringGridK2
// repeats the current teacher's week with everything that occupies the teacher.

#include "workscreen/WorkPage.h"

class TForbiddenPage : public TWorkPage {
 public:
  explicit TForbiddenPage(TWorkScreen& screen);

  TGridCells StringGridK2;

  TWorkTab Tab() const override { return TWorkTab::Forbidden; }
  void Refresh() override;
  bool KeyPress(const TKeyInput& key) override;
  void CurrentCellChanged(const TGridCells& grid) override;
  QList<TWorkMenuItem> MenuItems() const override;
  bool MenuCommand(const QString& id) override;
  QString Legend() const override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;

  // The current cell of StringGridK gets the symbol (empty: the cell is emptied); then the lists
  // are stored and the lower grid follows.
  void SetCurrentSymbol(const QString& symbol);
  // StringGridK2 shows the teacher of StringGridK's row.
  void RefreshLowerGrid(int row);

 private:
  TGridCells& Grid() const;
};
