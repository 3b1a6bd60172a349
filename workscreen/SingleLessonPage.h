#pragma once
// 単コマ入力: the single lessons of the selected class, one row per task (StringGridT1), and the
// lower grid StringGridT2 that explains the current cell.

#include "workscreen/WorkPage.h"

class TSingleLessonPage : public TWorkPage {
 public:
  explicit TSingleLessonPage(TWorkScreen& screen);

  TGridCells StringGridT1{2, 3};
  TGridCells StringGridT2;
  QStringList SelectedClassTasks;

  TWorkTab Tab() const override { return TWorkTab::Single; }
  void Refresh() override { RefreshSingleLessonGrid(); }
  QString Legend() const override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;

  // Rebuilds the grid for the selected class (cell (0,0) names it).
  void RefreshSingleLessonGrid();
  // Selects the class (index into TanGakkyu) and refreshes; nothing outside the classes.
  void SelectClass(int index);
  // The class whose label equals the text, else the one its grade and number name; -1 for none.
  int ClassIndexByLabel(const QString& label) const;
};
