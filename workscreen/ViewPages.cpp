#include "workscreen/ViewPages.h"

#include "core/Zrmsub.h"
#include "workscreen/Occupancy.h"
#include "workscreen/WorkScreen.h"

namespace {

// Teacher rows with name and load, at least one data row.
void FillTeacherRows(TGridCells& grid, const TWorkScreenModel& model) {
  const TSchoolData& school = model.School();
  grid.SetSize(kSlotGridColumns, std::max<int>(school.TeacherList.size(), 1) + 2);
  grid.SetDayPeriodHeader();
  grid.SetCell(0, 1, QStringLiteral("教師名"));
  grid.SetCell(1, 1, QStringLiteral("ｺﾏ"));
  const bool loadsMatch = school.TeacherLoadList.size() == school.TeacherList.size();
  for (int t = 0; t < school.TeacherList.size(); ++t) {
    grid.SetCell(0, t + 2, TeacherKey(school.TeacherList[t]));
    grid.SetCell(1, t + 2, loadsMatch ? school.TeacherLoadList[t] : QString());
  }
}

}  // namespace

TTeacherViewPage::TTeacherViewPage(TWorkScreen& screen) : TWorkPage(screen) {
  FillTeacherRows(StringGridF, screen.Model());
}

void TTeacherViewPage::Refresh() {
  const TWorkScreenModel& model = FScreen.Model();
  FillTeacherRows(StringGridF, model);
  for (int t = 0; t < model.School().TeacherList.size(); ++t) {
    const QStringList cells = TeacherOccupancyCells(model, t);
    for (int slot = 1; slot <= kSlots; ++slot)
      StringGridF.SetCell(ColumnOfSlot(slot), t + 2, cells[slot - 1]);
  }
}

TCellLook TTeacherViewPage::Look(const TGridCells& grid, int col, int row,
                                 const TCellPalette& palette) const {
  return WorkCellLook(FScreen.DrawState(TWorkGrid::F, grid, col, row), palette);
}

TClassViewPage::TClassViewPage(TWorkScreen& screen) : TWorkPage(screen) {
  const QStringList& classes = screen.Model().TanGakkyu;
  StringGridH.SetSize(kSlotGridColumns, classes.size() + 2);
  StringGridH.SetDayPeriodHeader();
  StringGridH.SetCell(0, 1, QStringLiteral("学級名"));
  for (int c = 0; c < classes.size(); ++c) StringGridH.SetCell(0, c + 2, classes[c]);
}

void TClassViewPage::Refresh() {
  const TGridCells& classes = FScreen.Model().StringGridT;
  for (int row = 2; row < StringGridH.RowCount(); ++row)
    for (int slot = 1; slot <= kSlots; ++slot)
      StringGridH.SetCell(ColumnOfSlot(slot), row, classes.Cells(ColumnOfSlot(slot), row));
}

TCellLook TClassViewPage::Look(const TGridCells& grid, int col, int row,
                               const TCellPalette& palette) const {
  return WorkCellLook(FScreen.DrawState(TWorkGrid::H, grid, col, row), palette);
}

TWholeViewPage::TWholeViewPage(TWorkScreen& screen) : TWorkPage(screen) {
  FillTeacherRows(StringGridG, screen.Model());
}

void TWholeViewPage::Refresh() {
  FillTeacherRows(StringGridG, FScreen.Model());
}

TCellLook TWholeViewPage::Look(const TGridCells& grid, int col, int row,
                               const TCellPalette& palette) const {
  return WorkCellLook(FScreen.DrawState(TWorkGrid::G, grid, col, row), palette);
}

TColourDisplayPage::TColourDisplayPage(TWorkScreen& screen) : TWorkPage(screen) {
  StringGridColor.SetSize(7 * kMaxClassesPerGrade, 8 * kGrades);
}

void TColourDisplayPage::Refresh() {}

TCellLook TColourDisplayPage::Look(const TGridCells& grid, int col, int row,
                                   const TCellPalette& palette) const {
  TCellLook look;
  look.Background = palette.Window;
  look.Text = palette.WindowText;
  look.Frame = col == grid.Col() && row == grid.Row();
  return look;
}
