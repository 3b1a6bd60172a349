/*
 * Edits StringGridK, the model's one-row-per-teacher grid of forbidden periods. Keys and menu
 * commands all end in SetCurrentSymbol, which records a change point, writes the cell, stores the
 * lists and refreshes the lower grid. StringGridK2 has a single data row, row 2, which
 * RefreshLowerGrid fills for the teacher of the current upper row.
 */
#include "workscreen/ForbiddenPage.h"

#include "core/Zrmsub.h"
#include "workscreen/Occupancy.h"
#include "workscreen/WorkScreen.h"

namespace {

// A symbol item's id carries the symbol's list index after this prefix; the third symbol, for
// example, is "kin.symbol:2".
const QString kSymbolItem = QStringLiteral("kin.symbol:");
const QString kRemoveItem = QStringLiteral("kin.remove");

}  // namespace

TForbiddenPage::TForbiddenPage(TWorkScreen& screen) : TWorkPage(screen) {
  // Two header rows plus the one teacher row.
  StringGridK2.SetSize(kSlotGridColumns, 3);
  StringGridK2.SetDayPeriodHeader();
  StringGridK2.SetCell(0, 1, QStringLiteral("教師名"));
  StringGridK2.SetCell(1, 1, QStringLiteral("ｺﾏ"));
}

TGridCells& TForbiddenPage::Grid() const {
  return FScreen.Model().StringGridK;
}

void TForbiddenPage::Refresh() {
  RefreshLowerGrid(Grid().Row());
}

QString TForbiddenPage::Legend() const {
  return FScreen.Model().ForbiddenLegend();
}

bool TForbiddenPage::KeyPress(const TKeyInput& key) {
  // Delete and Space both empty the current cell.
  if (key.Is(Qt::Key_Delete) || key.Is(Qt::Key_Space)) {
    SetCurrentSymbol(QString());
    return true;
  }
  // W steps to the next day's column and keeps the row.
  if (key.Is(Qt::Key_W) || key.Is(Qt::Key_W, Qt::ShiftModifier)) {
    Grid().SetCurrent(NextDayColumn(Grid().Col()), Grid().Row());
    return true;
  }
  const QChar typed = key.UpperChar();
  // Combinations with Ctrl or Alt are left to other handlers.
  if (typed.isNull() || (key.Modifiers & (Qt::ControlModifier | Qt::AltModifier))) return false;
  // The first symbol entry whose first character matches the typed letter, case-insensitively,
  // wins. Only that first character goes into the cell.
  for (const QString& entry : FScreen.Model().School().KinkomaSymbolList) {
    if (!entry.isEmpty() && entry.at(0).toUpper() == typed) {
      SetCurrentSymbol(entry.left(1));
      return true;
    }
  }
  return false;
}

void TForbiddenPage::SetCurrentSymbol(const QString& symbol) {
  TGridCells& grid = Grid();
  // Fixed cells and cells that already hold the symbol are left untouched, so no change point is
  // recorded for these.
  if (grid.IsFixed(grid.Col(), grid.Row()) || grid.Cells(grid.Col(), grid.Row()) == symbol) return;
  FScreen.BeforeChange(TabCaption(Tab()) + u' ' + grid.Cells(0, grid.Row()) + u' ' +
                       SlotName(SlotOfColumn(grid.Col())));
  grid.SetCell(grid.Col(), grid.Row(), symbol);
  // The lists are stored before the lower grid is refreshed, so its occupancy cells already see
  // the new symbol.
  FScreen.Model().StoreGridsToLists(true);
  RefreshLowerGrid(grid.Row());
}

void TForbiddenPage::CurrentCellChanged(const TGridCells& grid) {
  if (&grid == &Grid()) RefreshLowerGrid(grid.Row());
}

void TForbiddenPage::RefreshLowerGrid(int row) {
  TWorkScreenModel& model = FScreen.Model();
  const TSchoolData& school = model.School();
  // With fewer than two zrmKin rows, the lower grid keeps its previous contents.
  if (school.zrmKin.size() < 2) return;
  const QString name = Grid().Cells(0, row);
  StringGridK2.SetCell(0, 2, name);
  // Teacher rows start below the two header rows: row 2 is teacher 0. An index that is out of
  // range gives an empty count.
  const int teacher = row - 2;
  StringGridK2.SetCell(1, 2, teacher >= 0 ? school.TeacherLoadList.value(teacher) : QString());
  const QStringList cells =
      TeacherOccupancyCells(model, FindTeacherIndex(school.TeacherList, name));
  for (int slot = 1; slot <= kSlots; ++slot)
    StringGridK2.SetCell(ColumnOfSlot(slot), 2, cells[slot - 1]);
}

QList<TWorkMenuItem> TForbiddenPage::MenuItems() const {
  QList<TWorkMenuItem> items{TWorkMenuItem::MakeSeparator()};
  const QStringList& symbols = FScreen.Model().School().KinkomaSymbolList;
  for (int i = 0; i < symbols.size(); ++i)
    items << TWorkMenuItem{symbols[i] + QStringLiteral("を入れる"),
                           kSymbolItem + QString::number(i)};
  items << TWorkMenuItem::MakeSeparator()
        << TWorkMenuItem{QStringLiteral("コマを取る(&D)"), kRemoveItem};
  return items;
}

bool TForbiddenPage::MenuCommand(const QString& id) {
  if (id == kRemoveItem) {
    SetCurrentSymbol(QString());
    return true;
  }
  if (!id.startsWith(kSymbolItem)) return false;
  const QString entry =
      FScreen.Model().School().KinkomaSymbolList.value(id.mid(kSymbolItem.size()).toInt());
  // An unknown index gives an empty entry and changes nothing. The id is still reported as
  // handled.
  if (!entry.isEmpty()) SetCurrentSymbol(entry.left(1));
  return true;
}

TCellLook TForbiddenPage::Look(const TGridCells& grid, int col, int row,
                               const TCellPalette& palette) const {
  // Any grid other than StringGridK2 is drawn as the upper grid.
  const TWorkGrid kind = &grid == &StringGridK2 ? TWorkGrid::K2 : TWorkGrid::K;
  return WorkCellLook(FScreen.DrawState(kind, grid, col, row), palette);
}
