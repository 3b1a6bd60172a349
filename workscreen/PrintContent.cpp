/*
 * Turns the class view or the whole view into a TTimetablePrint. Each entry point refreshes its
 * view's grid first, then hands it to WeeksOf together with a callback that fills a week's title,
 * and for teachers its count. WeeksOf copies every named row slot by slot, flagging closed slots
 * so the layout greys them.
 */
#include "workscreen/PrintContent.h"

#include <functional>

#include "workscreen/ViewPages.h"
#include "workscreen/WorkScreen.h"

namespace {

// Every named row of a view grid as a week; `name` makes the title and count of a row.
TTimetablePrint WeeksOf(TPrintKind kind, const TGridCells& grid, TWorkScreen& screen,
                        const std::function<void(TPrintWeek&, int row)>& name) {
  const TSchoolData& school = screen.Model().School();
  TTimetablePrint print{kind, screen.Preferences().HandoutComment, {}};
  // Rows below FixedRows are data. The rows are taken in grid order, and that order becomes the
  // print order.
  for (int row = grid.FixedRows; row < grid.RowCount(); ++row) {
    if (grid.Cells(0, row).isEmpty()) continue;  // the empty row of a school without teachers
    TPrintWeek week;
    name(week, row);
    for (int slot = 1; slot <= kSlots; ++slot) {
      TPrintCell& cell = week.Cells[slot - 1];
      cell.Closed = school.IsNoLessonSlot(slot);
      cell.Text = grid.Cells(ColumnOfSlot(slot), row);
      // In a closed slot the closed-slot mark is dropped, because the grey fill already shows the
      // slot is closed. Anything else placed there is kept.
      if (cell.Closed && cell.Text == school.KinkomaString) cell.Text.clear();
    }
    print.Weeks << week;
  }
  return print;
}

}  // namespace

TTimetablePrint ClassTimetablesToPrint(TWorkScreen& screen) {
  // Refresh comes before the grid is read, so the print matches the current placement and not a
  // stale grid.
  screen.Class().Refresh();
  const TGridCells& grid = screen.Class().StringGridH;
  return WeeksOf(TPrintKind::Classes, grid, screen,
                 [&](TPrintWeek& week, int row) { week.Title = grid.Cells(0, row); });
}

TTimetablePrint TeacherTimetablesToPrint(TWorkScreen& screen) {
  screen.Whole().Refresh();
  const TGridCells& grid = screen.Whole().StringGridG;
  const QStringList& teachers = screen.Model().School().TeacherList;
  return WeeksOf(TPrintKind::Teachers, grid, screen, [&](TPrintWeek& week, int row) {
    week.Title = TeacherShortName(teachers, grid.Cells(0, row));
    // Column 1 of the whole view holds the teacher's weekly period count, which is printed beside
    // the name.
    week.Count = grid.Cells(1, row);
  });
}
