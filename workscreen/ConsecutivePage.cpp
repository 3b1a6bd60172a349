/*
 * Drives the page for StringGridR1, where grid row 2 onwards matches entry 0 onwards of model.Ren
 * and a slot holds "&" when it is taken. Keys and menu commands go through SetCurrentCell, which
 * calls BeforeChange, clears the auto-placed mark, stores the grids into the model and refreshes
 * the lower grid and the need column. StringGridR2 shows the week of each class named in the
 * current entry's class field and of each teacher in its second field. Look adds the auto-placed
 * flag from RenAutoMarkedSlots.
 */
#include "workscreen/ConsecutivePage.h"

#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "placement/RunMarks.h"
#include "workscreen/Occupancy.h"
#include "workscreen/WorkScreen.h"

namespace {

const QString kPlaceItem = QStringLiteral("ren.place");
const QString kRemoveItem = QStringLiteral("ren.remove");
const QString kMoveItem = QStringLiteral("ren.moveTo:");
constexpr int kLowerGridRows = 200;

// The names of an "&"-separated field.
QStringList AmpersandParts(const QString& field) {
  QStringList parts;
  for (const QString& part : field.split(u'&')) {
    const QString name = ZTrim(part);
    if (!name.isEmpty()) parts << name;
  }
  return parts;
}

bool ContainsName(const QStringList& names, const QString& name) {
  for (const QString& n : names)
    if (SameTrimmed(n, name)) return true;
  return false;
}

// A row outside the mark list leaves the marks as they are.
void ClearMark(QStringList& marks, int row, int slot) {
  if (row < 0 || row >= marks.size()) return;
  QString line = Row34(marks[row]);
  line[slot - 1] = u' ';
  marks[row] = line;
}

}  // namespace

TConsecutivePage::TConsecutivePage(TWorkScreen& screen) : TWorkPage(screen) {
  // Rows are reserved here; RefreshLowerGrid later sets the count to the current entry's classes
  // and teachers plus the two header rows.
  StringGridR2.SetSize(kSlotGridColumns, kLowerGridRows);
  StringGridR2.SetDayPeriodHeader();
  StringGridR2.SetCell(0, 1, QStringLiteral("学級・教師名"));
  StringGridR2.SetCell(1, 1, QStringLiteral("ｺﾏ"));
}

TGridCells& TConsecutivePage::Grid() const {
  return FScreen.Model().StringGridR1;
}

QString TConsecutivePage::Legend() const {
  return QStringLiteral("<Enter=コマを入れる> <SPACE=コマを取る>");
}

QString TConsecutivePage::LegendBlue() const {
  return QStringLiteral("<BackSpace=直前の作業画面へ> <W=次の日>");
}

void TConsecutivePage::Refresh() {
  FScreen.Model().RefreshNeedColumn();
  RefreshLowerGrid(Grid().Row());
}

bool TConsecutivePage::KeyPress(const TKeyInput& key) {
  if (key.Is(Qt::Key_Return) || key.Is(Qt::Key_Enter)) {
    Place();
    return true;
  }
  if (key.Is(Qt::Key_Delete) || key.Is(Qt::Key_Space)) {
    Remove();
    return true;
  }
  if (key.Is(Qt::Key_W) || key.Is(Qt::Key_W, Qt::ShiftModifier)) {
    Grid().SetCurrent(NextDayColumn(Grid().Col()), Grid().Row());
    return true;
  }
  return false;
}

void TConsecutivePage::Place() {
  SetCurrentCell(QStringLiteral("&"));
}

void TConsecutivePage::Remove() {
  SetCurrentCell(QString());
}

void TConsecutivePage::SetCurrentCell(const QString& text) {
  TGridCells& grid = Grid();
  if (grid.IsFixed(grid.Col(), grid.Row())) return;
  TWorkScreenModel& model = FScreen.Model();
  const int slot = SlotOfColumn(grid.Col());
  const bool autoPlaced = IsAutoMarked(model.RenAutoMarkedSlots, grid.Row() - 2, slot);
  // An unchanged cell is skipped unless its slot is auto-marked: Enter on an auto-placed "&" still
  // goes through BeforeChange and clears the mark, so the period then counts as placed by hand.
  if (grid.Cells(grid.Col(), grid.Row()) == text && !autoPlaced) return;
  FScreen.BeforeChange(TabCaption(Tab()) + u' ' + grid.Cells(0, grid.Row()) + u' ' +
                       SlotName(slot));
  grid.SetCell(grid.Col(), grid.Row(), text);
  // A period placed or removed by hand is never counted as placed by the auto-fill.
  ClearMark(model.RenAutoMarkedSlots, grid.Row() - 2, slot);
  grid.MarkRowChanged(grid.Row());
  // The grids are stored into the model before the two refreshes, which read the model rather than
  // the grid.
  model.StoreGridsToLists(true);
  RefreshLowerGrid(grid.Row());
  model.RefreshNeedColumn();
}

void TConsecutivePage::CurrentCellChanged(const TGridCells& grid) {
  if (&grid == &Grid()) RefreshLowerGrid(grid.Row());
}

QList<int> TConsecutivePage::ClassesOfCurrentRow() const {
  const TWorkScreenModel& model = FScreen.Model();
  const int r = Grid().Row() - 2;
  QList<int> classes;
  // Header rows and rows past the last entry give no classes.
  if (r < 0 || r >= model.Ren.size()) return classes;
  const QStringList names = AmpersandParts(LineClassField(model.Ren[r]));
  for (int c = 0; c < model.TanGakkyu.size(); ++c)
    if (ContainsName(names, model.TanGakkyu[c])) classes << c;
  return classes;
}

void TConsecutivePage::RefreshLowerGrid(int row) {
  const TWorkScreenModel& model = FScreen.Model();
  const TSchoolData& school = model.School();
  const int r = row - 2;
  // With fewer than two entries, or the cursor outside the entries, the lower grid keeps what it
  // last showed.
  if (model.Ren.size() < 2 || r < 0 || r >= model.Ren.size()) return;
  // Of the fields after the first tab, field 0 becomes the lower grid's corner label and field 1
  // lists the teachers, separated by "&".
  const QStringList fields = TabFields(DropThroughFirstTab(model.Ren[r]));
  const QStringList teacherNames = AmpersandParts(fields.value(1));
  QList<int> teachers;
  for (int t = 0; t < school.TeacherList.size(); ++t)
    if (ContainsName(teacherNames, TeacherKey(school.TeacherList[t]))) teachers << t;
  const QList<int> classes = ClassesOfCurrentRow();

  // Two classes and one teacher give 2 + 1 + 2 = 5 rows; the rows are emptied first so no text of
  // a longer earlier entry stays.
  StringGridR2.SetRowCount(classes.size() + teachers.size() + 2);
  for (int gridRow = 2; gridRow < StringGridR2.RowCount(); ++gridRow)
    for (int col = 0; col < kSlotGridColumns; ++col) StringGridR2.SetCell(col, gridRow, QString());
  StringGridR2.SetCell(0, 0, fields.value(0));

  int gridRow = 2;
  for (const int c : classes) {
    StringGridR2.SetCell(0, gridRow, model.TanGakkyu[c]);
    const QStringList cells = ClassSubjectCells(model, c);
    for (int slot = 1; slot <= kSlots; ++slot)
      StringGridR2.SetCell(ColumnOfSlot(slot), gridRow, cells[slot - 1]);
    ++gridRow;
  }
  // The load column is filled only when both lists have the same length, so index t names the same
  // teacher in each.
  const bool loadsMatch = school.TeacherLoadList.size() == school.TeacherList.size();
  const QString selectedClass = model.TanGakkyu.value(model.CurrentClassIndex);
  for (const int t : teachers) {
    const QString name = TeacherKey(school.TeacherList[t]);
    StringGridR2.SetCell(0, gridRow, name);
    if (loadsMatch) StringGridR2.SetCell(1, gridRow, school.TeacherLoadList[t]);
    QStringList cells = TeacherOccupancyCells(model, t);
    // The TT marks use the class at CurrentClassIndex, which is empty when that index is out of
    // range.
    AddTTMarks(cells, model, name, {selectedClass, false, QString()});
    for (int slot = 1; slot <= kSlots; ++slot)
      StringGridR2.SetCell(ColumnOfSlot(slot), gridRow, cells[slot - 1]);
    ++gridRow;
  }
}

QList<TWorkMenuItem> TConsecutivePage::MenuItems() const {
  QList<TWorkMenuItem> items{TWorkMenuItem::MakeSeparator(),
                             {QStringLiteral("コマを入れる(&E)"), kPlaceItem},
                             {QStringLiteral("コマを取る(&D)"), kRemoveItem}};
  const QList<int> classes = ClassesOfCurrentRow();
  if (!classes.isEmpty()) items << TWorkMenuItem::MakeSeparator();
  for (const int c : classes)
    items << TWorkMenuItem{FScreen.Model().TanGakkyu[c] + QStringLiteral(" へ移動"),
                           kMoveItem + QString::number(c)};
  return items;
}

bool TConsecutivePage::MenuCommand(const QString& id) {
  if (id == kPlaceItem) {
    Place();
  } else if (id == kRemoveItem) {
    Remove();
  } else if (id.startsWith(kMoveItem)) {
    // The class index follows the prefix: "ren.moveTo:3" moves to class 3.
    FScreen.MoveToClass(id.mid(kMoveItem.size()).toInt());
  } else {
    return false;
  }
  return true;
}

TCellLook TConsecutivePage::Look(const TGridCells& grid, int col, int row,
                                 const TCellPalette& palette) const {
  if (&grid == &StringGridR2)
    return WorkCellLook(FScreen.DrawState(TWorkGrid::R2, grid, col, row), palette);
  TCellDrawState state = FScreen.DrawState(TWorkGrid::R1, grid, col, row);
  const int slot = SlotOfColumn(col);
  // Only slot cells below the two header rows are looked up in RenAutoMarkedSlots, and the result
  // overwrites whatever DrawState set.
  state.AutoPlaced = row >= 2 && slot >= 1 && slot <= kSlots &&
                     IsAutoMarked(FScreen.Model().RenAutoMarkedSlots, row - 2, slot);
  return WorkCellLook(state, palette);
}
