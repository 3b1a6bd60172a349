#pragma once
// 単コマ入力: the single lessons of the selected class, one row per task (StringGridT1), and the
// lower grid StringGridT2 that explains the current cell. Enter places a lesson on a free cell
// (or jumps to where the teacher is), SPACE removes it; the other keys select classes.

#include <memory>

#include "workscreen/SingleLessonTasks.h"
#include "workscreen/WorkPage.h"

class TSingleLessonPage : public TWorkPage {
 public:
  explicit TSingleLessonPage(TWorkScreen& screen);
  ~TSingleLessonPage() override;

  TGridCells StringGridT1{2, 3};
  TGridCells StringGridT2;
  QStringList SelectedClassTasks;

  TWorkTab Tab() const override { return TWorkTab::Single; }
  void Refresh() override { RefreshSingleLessonGrid(); }
  bool KeyPress(const TKeyInput& key) override;
  void CurrentCellChanged(const TGridCells& grid) override;
  QList<TWorkMenuItem> MenuItems() const override;
  bool MenuCommand(const QString& id) override;
  QString Legend() const override;
  TCellLook Look(const TGridCells& grid, int col, int row,
                 const TCellPalette& palette) const override;

  // Rebuilds the grid for the selected class (cell (0,0) names it).
  void RefreshSingleLessonGrid();
  // Selects the class (index into TanGakkyu) and refreshes; nothing outside the classes.
  void SelectClass(int index);
  // The class whose label equals the text, else the one its grade and number name; -1 for none.
  int ClassIndexByLabel(const QString& label) const;
  // Selects the class that ClassIndexByLabel finds; false when there is none.
  bool SelectClassByLabel(const QString& label);

  // The task of the current row, nullptr above the tasks or past them.
  const TSingleLessonRow* CurrentTask() const;
  const TSingleLessonRows& Rows() const { return FRows; }

  // The operations of the keys and menu items, on the current cell.
  // Enter: places on an empty cell, jumps from any other.
  void EnterKey();
  // Places the current row's task at the current slot (the cell must be empty).
  void Place();
  // Removes the current row's task from the current slot when it is placed there.
  void Remove();
  // To the consecutive-lesson row behind an "&", or the class where the teacher is.
  void SmartJump();
  // Next (+1) or previous (-1) class, wrapping; nothing with only one class.
  void StepClass(int delta);
  // The class at the same position in the next (+1) or previous (-1) grade.
  void StepGrade(int direction);
  // Class n (1-based) of the selected class's grade, when the grade has that many.
  void SelectClassOfGrade(int n);
  // The next class whose counts show a shortage or an excess; the host beeps when none does.
  void StepToShortage();
  // The class-week window of the selected class.
  void ShowList();
  void RefreshLowerGrid();

 private:
  int SelectedClass() const;
  int CurrentSlot() const;
  // Names the undo step: "単コマ入力 1-2 月3".
  void BeforeChange();
  void StoreAndRefresh();

  // The tasks as read at the last refresh; every change of the timetable refreshes.
  std::unique_ptr<TSingleLessonTasks> FTasks;
  TSingleLessonRows FRows;
  TWhereaboutsTable FWhereabouts;
};
