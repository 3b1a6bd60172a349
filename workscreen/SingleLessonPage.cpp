#include "workscreen/SingleLessonPage.h"

#include "core/Zrmsub.h"
#include "workscreen/Occupancy.h"
#include "workscreen/WorkScreen.h"

TSingleLessonPage::TSingleLessonPage(TWorkScreen& screen) : TWorkPage(screen) {
  StringGridT1.SetSize(kSlotGridColumns, 3);
  StringGridT1.SetDayPeriodHeader();
  StringGridT1.SetCell(0, 2, QStringLiteral("教師名"));
  StringGridT1.SetCell(1, 2, QStringLiteral("ｺﾏ"));
  StringGridT2.SetSize(kSlotGridColumns, 5);
  StringGridT2.SetDayPeriodHeader();
  StringGridT2.SetCell(0, 1, QStringLiteral("学級・教師名"));
  StringGridT2.SetCell(1, 1, QStringLiteral("ｺﾏ"));
}

QString TSingleLessonPage::Legend() const {
  return QStringLiteral(
      "<Shift+矢印=学年学級> <F1..F6=学年> <1..9=学級> <J=スマートジャンプ> <L=リスト> "
      "<S=過不足のコマがある学級へ>");
}

int TSingleLessonPage::ClassIndexByLabel(const QString& label) const {
  const TWorkScreenModel& model = FScreen.Model();
  for (int c = 0; c < model.TanGakkyu.size(); ++c)
    if (SameTrimmed(model.TanGakkyu[c], label)) return c;
  return model.ClassIndexOfLabel(label);
}

void TSingleLessonPage::SelectClass(int index) {
  TWorkScreenModel& model = FScreen.Model();
  if (index < 0 || index >= model.TanGakkyu.size()) return;
  model.CurrentClassIndex = index;
  StringGridT1.SetCell(0, 0, model.TanGakkyu[index]);
  RefreshSingleLessonGrid();
}

void TSingleLessonPage::RefreshSingleLessonGrid() {
  TWorkScreenModel& model = FScreen.Model();
  const int found = ClassIndexByLabel(StringGridT1.Cells(0, 0));
  if (found >= 0) model.CurrentClassIndex = found;
  StringGridT1.SetCell(0, 0, model.TanGakkyu.value(model.CurrentClassIndex));
  const QStringList cells = ClassSubjectCells(model, model.CurrentClassIndex);
  for (int slot = 1; slot <= kSlots; ++slot)
    StringGridT1.SetCell(ColumnOfSlot(slot), 2, cells[slot - 1]);
}

TCellLook TSingleLessonPage::Look(const TGridCells& grid, int col, int row,
                                  const TCellPalette& palette) const {
  const TWorkGrid kind = &grid == &StringGridT2 ? TWorkGrid::T2 : TWorkGrid::T1;
  return WorkCellLook(FScreen.DrawState(kind, grid, col, row), palette);
}
