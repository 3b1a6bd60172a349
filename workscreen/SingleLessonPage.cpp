/*
 * Shows the selected class's single-lesson tasks in StringGridT1, one row per task from
 * kFirstTaskRow down, and fills StringGridT2 below to explain the current cell.
 * RefreshSingleLessonGrid re-reads the model, builds a fresh TSingleLessonTasks, takes its rows
 * for the class named in cell (0,0) and fills both grids. Place and Remove name an undo step and
 * edit the model's class timetable grid or team-teaching lists. StoreAndRefresh then writes the
 * grids back to the lists and refreshes, so FTasks, FRows and FWhereabouts describe the timetable
 * as it was at the last refresh. Key presses and menu commands are routed to these operations and
 * to class selection, which also refreshes.
 */
#include "workscreen/SingleLessonPage.h"

#include <utility>

#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "placement/RunMarks.h"
#include "solverbridge/SolverLineFields.h"
#include "workscreen/Occupancy.h"
#include "workscreen/WorkScreen.h"

namespace {

// Menu ids that MenuCommand compares against; kMoveItem is a prefix, and the class index follows
// it in each move item's id.
const QString kPlaceItem = QStringLiteral("tan.place");
const QString kRemoveItem = QStringLiteral("tan.remove");
const QString kNextItem = QStringLiteral("tan.next");
const QString kPreviousItem = QStringLiteral("tan.previous");
const QString kJumpItem = QStringLiteral("tan.jump");
const QString kListItem = QStringLiteral("tan.list");
const QString kMoveItem = QStringLiteral("tan.moveTo:");
// Rows 0 and 1 of StringGridT1 hold the day/period header, with the class label in (0,0). Row 2
// holds the class's own subjects. Task r is drawn in row r + kFirstTaskRow.
constexpr int kFirstTaskRow = 3;

// cells.value gives an empty string past the end of the list, so a short list blanks the remaining
// slots rather than failing.
void SetSlotCells(TGridCells& grid, int row, const QStringList& cells) {
  for (int slot = 1; slot <= kSlots; ++slot)
    grid.SetCell(ColumnOfSlot(slot), row, cells.value(slot - 1));
}

// "#" is a plain placement of the row's subject and "TT" a team-teaching placement. These are the
// marks Space/Delete may remove, and the ones SmartJump ranks first.
bool IsPlacedMark(const QString& cell) {
  return cell == u"#" || cell == u"TT";
}

// The grade (1..6) of a class index in school order, and the index of that grade's first class.
int GradeOfClass(const std::array<int, kGrades + 1>& counts, int index, int& first) {
  // Adds up grade sizes until the index falls inside one; the loop stops at kGrades, so an index
  // past the counts lands in the last grade. Example: counts[1]=3, counts[2]=2, index 4 gives
  // first=3 and grade 2.
  int grade = 1;
  for (first = 0; grade < kGrades && index >= first + counts[grade]; ++grade)
    first += counts[grade];
  return grade;
}

}  // namespace

// StringGridT2 starts with a heading row and a label row, and its data rows begin at 2;
// RefreshLowerGrid resizes it.
TSingleLessonPage::TSingleLessonPage(TWorkScreen& screen) : TWorkPage(screen) {
  StringGridT1.SetSize(kSlotGridColumns, kFirstTaskRow);
  StringGridT1.SetDayPeriodHeader();
  StringGridT1.SetCell(0, 2, QStringLiteral("教師名"));
  StringGridT1.SetCell(1, 2, QStringLiteral("ｺﾏ"));
  StringGridT2.SetSize(kSlotGridColumns, 5);
  StringGridT2.SetDayPeriodHeader();
  StringGridT2.SetCell(0, 1, QStringLiteral("学級・教師名"));
  StringGridT2.SetCell(1, 1, QStringLiteral("ｺﾏ"));
}

TSingleLessonPage::~TSingleLessonPage() = default;

QString TSingleLessonPage::Legend() const {
  return QStringLiteral(
      "<Shift+矢印=学年学級> <F1..F6=学年> <1..9=学級> <J=スマートジャンプ> <L=リスト> "
      "<S=過不足のコマがある学級へ>");
}

// --- classes -------------------------------------------------------------------------------------

int TSingleLessonPage::ClassIndexByLabel(const QString& label) const {
  return ::ClassIndexByLabel(FScreen.Model(), label);
}

bool TSingleLessonPage::SelectClassByLabel(const QString& label) {
  const int index = ClassIndexByLabel(label);
  if (index < 0) return false;
  SelectClass(index);
  return true;
}

// A stale CurrentClassIndex outside the screen's class count reads as no selection (-1).
int TSingleLessonPage::SelectedClass() const {
  const int index = FScreen.Model().CurrentClassIndex;
  return index >= 0 && index < FScreen.ClassCount() ? index : -1;
}

// Cell (0,0) is written before the refresh because RefreshSingleLessonGrid re-reads the class from
// that label.
void TSingleLessonPage::SelectClass(int index) {
  TWorkScreenModel& model = FScreen.Model();
  if (index < 0 || index >= model.TanGakkyu.size()) return;
  model.CurrentClassIndex = index;
  StringGridT1.SetCell(0, 0, model.TanGakkyu[index]);
  RefreshSingleLessonGrid();
}

void TSingleLessonPage::StepClass(int delta) {
  const int count = FScreen.ClassCount();
  if (count < 2) return;
  // The double modulo keeps the result non-negative: with 5 classes, index 0 and delta -1, (0-1)%5
  // = -1, then (-1+5)%5 = 4. With no selection the step starts from class 0.
  SelectClass(((std::max(SelectedClass(), 0) + delta) % count + count) % count);
}

void TSingleLessonPage::StepGrade(int direction) {
  const int count = FScreen.ClassCount();
  const int index = SelectedClass();
  if (count == 0 || index < 0) return;
  const auto& counts = FScreen.Model().School().ClassCounts;
  int first = 0;
  const int grade = GradeOfClass(counts, index, first);
  if (direction > 0) {
    // Moving forward adds the current grade's size, so a class keeps its place within the grade.
    // With counts 3 and 2, index 1 (second class of grade 1) goes to 4 (second class of grade 2);
    // past the end it wraps modulo count.
    SelectClass((index + counts[grade]) % count);
    return;
  }
  // The previous grade that has classes; from the first grade the last one that has classes, so
  // that Shift+Up wraps round as Shift+Down does in a school of any number of grades.
  int previous = grade - 1;
  while (previous >= 1 && counts[previous] <= 0) --previous;
  if (previous < 1) {
    previous = kGrades;
    while (previous > 1 && counts[previous] <= 0) --previous;
  }
  // Moving back subtracts the previous grade's size, and a negative result wraps from the end.
  // With counts 3 and 2 and 5 classes, index 1 finds no earlier grade and falls back to grade 2.
  // The target is then -1, giving (5-1)%5 = 4.
  const int target = index - counts[previous];
  SelectClass(target < 0 ? (count + target) % count : target);
}

void TSingleLessonPage::SelectClassOfGrade(int n) {
  const int index = SelectedClass();
  if (index < 0 || n < 1) return;
  const auto& counts = FScreen.Model().School().ClassCounts;
  int first = 0;
  // Nothing happens when the grade has fewer than n classes; otherwise the selection is the
  // grade's first index plus n-1.
  if (counts[GradeOfClass(counts, index, first)] >= n) SelectClass(first + n - 1);
}

void TSingleLessonPage::StepToShortage() {
  const int count = FScreen.ClassCount();
  const int start = std::max(SelectedClass(), 0);
  const TWorkScreenModel& model = FScreen.Model();
  // The slot maps are current after every change, so a class's counts can be read without
  // selecting it; the user sees only the class where the search stops.
  const TSingleLessonTasks tasks(model);
  // Visits every other class once in order after the current one, and finally the current one
  // itself when step equals count.
  for (int step = 1; step <= count; ++step) {
    const int c = (start + step) % count;
    if (tasks.RowsOf(model.TanGakkyu[c]).HasCountMark()) {
      SelectClass(c);
      return;
    }
  }
  // No class shows a count mark: the start class is reselected, which refreshes it, and the host
  // beeps.
  SelectClass(start);
  FScreen.Host().Beep();
}

void TSingleLessonPage::ShowList() {
  const int index = SelectedClass();
  // Nothing happens without a selected class.
  if (index >= 0) FScreen.Host().ShowListWindow(ClassListWindow(FScreen.Model(), index));
}

// --- the grids -----------------------------------------------------------------------------------

void TSingleLessonPage::RefreshSingleLessonGrid() {
  // The order matters: the slot maps must be rebuilt from the reloaded class grid before
  // TSingleLessonTasks reads them.
  TWorkScreenModel& model = FScreen.Model();
  model.SeedTTFromOldData();
  model.ReloadClassGrid();
  model.RebuildSlotMaps();
  // A label in (0,0) that names a class overrides CurrentClassIndex. Otherwise the stored index
  // stands, and value() writes an empty label when that index is out of range.
  const int found = ClassIndexByLabel(StringGridT1.Cells(0, 0));
  if (found >= 0) model.CurrentClassIndex = found;
  StringGridT1.SetCell(0, 0, model.TanGakkyu.value(model.CurrentClassIndex));

  // std::exchange installs the new rows and keeps the old ones in `shown`, so rows whose
  // auto-placed colouring changed can be marked for redrawing.
  FTasks = std::make_unique<TSingleLessonTasks>(model);
  const TSingleLessonRows shown = std::exchange(FRows, FTasks->RowsOf(StringGridT1.Cells(0, 0)));
  // SelectedClassTasks is rebuilt with each row's Line, in row order.
  SelectedClassTasks.clear();
  StringGridT1.SetRowCount(FRows.GridRowCount());
  for (int r = 0; r < static_cast<int>(FRows.Rows.size()); ++r) {
    const TSingleLessonRow& row = FRows.Rows[r];
    SelectedClassTasks << row.Line;
    StringGridT1.SetCell(0, r + kFirstTaskRow, row.Label);
    StringGridT1.SetCell(1, r + kFirstTaskRow, row.Count);
    SetSlotCells(StringGridT1, r + kFirstTaskRow, row.Slots);
    // The blue of a cell can change while its text stays.
    if (r >= static_cast<int>(shown.Rows.size()) || shown.Rows[r].AutoPlaced != row.AutoPlaced)
      StringGridT1.MarkRowChanged(r + kFirstTaskRow);
  }
  // Row 2 shows the class's own timetable, looked up through FRows.ClassIndex.
  SetSlotCells(StringGridT1, 2, ClassSubjectCells(model, FRows.ClassIndex));
  // Indexed by row and then slot - 1, in parallel with FRows.Rows.
  FWhereabouts = FTasks->Whereabouts(FRows);
  RefreshLowerGrid();
}

const TSingleLessonRow* TSingleLessonPage::CurrentTask() const {
  // The pointer goes into FRows and becomes invalid at the next refresh, which replaces FRows.
  const int r = StringGridT1.Row() - kFirstTaskRow;
  return r >= 0 && r < static_cast<int>(FRows.Rows.size()) ? &FRows.Rows[r] : nullptr;
}

int TSingleLessonPage::CurrentSlot() const {
  // Columns outside the slots give 0, which every caller treats as no slot.
  const int slot = SlotOfColumn(StringGridT1.Col());
  return slot >= 1 && slot <= kSlots ? slot : 0;
}

void TSingleLessonPage::CurrentCellChanged(const TGridCells& grid) {
  if (&grid == &StringGridT1) RefreshLowerGrid();
}

// Without a task row or a slot, the lower grid keeps what it showed before.
void TSingleLessonPage::RefreshLowerGrid() {
  const TSingleLessonRow* task = CurrentTask();
  const int slot = CurrentSlot();
  if (!task || slot == 0) return;
  const TWorkScreenModel& model = FScreen.Model();
  const TSchoolData& school = model.School();
  // The load column is filled only when the load list runs parallel to the teacher list; otherwise
  // it stays blank.
  const bool loadsMatch = school.TeacherLoadList.size() == school.TeacherList.size();
  const QString selectedClass = model.TanGakkyu.value(model.CurrentClassIndex);

  QList<int> classes, teachers;
  QString heading;
  if (StringGridT1.Cells(StringGridT1.Col(), StringGridT1.Row()) == u"&") {
    // The consecutive lesson behind the "&": its classes and teachers.
    const int r = ConsecutiveRowOfTeacherAt(model, task->Teacher, slot);
    if (r >= 0) {
      heading = RenLineSubject(model.Ren[r]);
      for (const QString& name : RenLineClasses(model.Ren[r]))
        if (const int c = ClassIndexByLabel(name); c >= 0) classes << c;
      for (const QString& name : LineTeacherField(model.Ren[r]).split(u'&'))
        if (const int t = FindTeacherIndex(school.TeacherList, name); t >= 0) teachers << t;
    }
  } else {
    // Where the teacher is, and every teacher who could stand in.
    heading = task->Label;
    // This is the class where the teacher is placed by a task of the same kind, else of the other
    // kind. Failing that, it is the class of the same subject family from FWhereabouts, else the
    // selected class. task - FRows.Rows.data() is the row index because task points into FRows.
    int c = FTasks->ClassOfTeacherAt(*task, slot);
    if (c < 0) c = FWhereabouts[task - FRows.Rows.data()][slot - 1];
    classes << (c >= 0 ? c : model.CurrentClassIndex);
    teachers = FTasks->FamilyTeachers(task->Subject);
  }

  // Each cell is written once, so that only rows whose text changed are drawn again.
  StringGridT2.SetRowCount(2 + classes.size() + teachers.size());
  // The class rows come first, then the teacher rows, starting at row 2 after the two header rows.
  StringGridT2.SetCell(0, 0, heading);
  int row = 2;
  const auto writeRow = [&](const QString& name, const QString& count, const QStringList& cells) {
    StringGridT2.SetCell(0, row, name);
    StringGridT2.SetCell(1, row, count);
    SetSlotCells(StringGridT2, row++, cells);
  };
  for (const int c : classes) writeRow(model.TanGakkyu.value(c), {}, ClassSubjectCells(model, c));
  for (const int t : teachers) {
    const QString name = TeacherKey(school.TeacherList[t]);
    QStringList cells = TeacherOccupancyCells(model, t);
    // The team-teaching marks are relative to the selected class.
    AddTTMarks(cells, FTasks->TTLinesOf(name), {selectedClass, false, QString()});
    writeRow(name, loadsMatch ? school.TeacherLoadList[t] : QString(), cells);
  }
}

// --- operations ----------------------------------------------------------------------------------

void TSingleLessonPage::BeforeChange() {
  // The step is named from the tab caption, the class label and the slot name.
  FScreen.BeforeChange(TabCaption(Tab()) + u' ' + FRows.ClassLabel + u' ' +
                       SlotName(CurrentSlot()));
}

void TSingleLessonPage::StoreAndRefresh() {
  // The refresh rebuilds the slot maps from the stored lists itself: a recompute here would
  // only do the same work twice.
  FScreen.Model().StoreGridsToLists(false);
  RefreshSingleLessonGrid();
}

// A non-empty cell holds a mark, so Enter jumps instead of placing.
void TSingleLessonPage::EnterKey() {
  if (StringGridT1.Cells(StringGridT1.Col(), StringGridT1.Row()).isEmpty())
    Place();
  else
    SmartJump();
}

void TSingleLessonPage::Place() {
  const TSingleLessonRow* task = CurrentTask();
  const int slot = CurrentSlot();
  const int classIndex = FRows.ClassIndex;
  // Any mark blocks placing, whether the teacher is busy, the task is placed or a team-teaching
  // mark is there; the check comes before BeforeChange, so a refusal leaves no undo step.
  if (!task || slot == 0 || classIndex < 0 ||
      !StringGridT1.Cells(StringGridT1.Col(), StringGridT1.Row()).isEmpty())
    return;
  TWorkScreenModel& model = FScreen.Model();
  BeforeChange();
  // A team-teaching task sets its class/teacher slot in zrmTanTT and clears that slot's mark in
  // TanTTMarks. TTEditedByHand records that the team teaching was edited by hand.
  if (task->TeamTeaching) {
    model.TTEditedByHand = true;
    SetTTSlot(&model.zrmTanTT, FRows.ClassLabel, task->Teacher, task->Subject, slot, true);
    SetTTMark(&model.TanTTMarks, FRows.ClassLabel, task->Teacher, slot, false);
  } else {
    // Whatever the class had there is replaced.
    model.StringGridT.SetCell(ColumnOfSlot(slot), classIndex + 2, task->Subject);
  }
  // The slot's auto-fill mark is cleared, so the placement is no longer drawn as the auto-fill's.
  SetAutoMark(model.TanAutoMarkedSlots, classIndex, slot, false);
  StoreAndRefresh();
}

void TSingleLessonPage::Remove() {
  const TSingleLessonRow* task = CurrentTask();
  const int slot = CurrentSlot();
  const int classIndex = FRows.ClassIndex;
  if (!task || slot == 0 || classIndex < 0) return;
  TWorkScreenModel& model = FScreen.Model();
  // Only what the task placed there is removed: the class's other lesson in the slot, and the
  // auto-fill's mark on it, stay as they are.
  if (task->TeamTeaching) {
    // When the task is not placed in the slot, this returns before BeforeChange, so no undo step
    // is recorded.
    if (!IsTTSlotSet(&model.zrmTanTT, FRows.ClassLabel, task->Teacher, slot)) return;
    BeforeChange();
    model.TTEditedByHand = true;
    SetTTSlot(&model.zrmTanTT, FRows.ClassLabel, task->Teacher, task->Subject, slot, false);
    SetTTMark(&model.TanTTMarks, FRows.ClassLabel, task->Teacher, slot, false);
  } else {
    const int col = ColumnOfSlot(slot), row = classIndex + 2;
    // The subject is cleared only when the cell matches the task's subject plainly.
    if (!SubjectCellMatchesPlain(model.StringGridT.Cells(col, row), task->Subject)) return;
    BeforeChange();
    model.StringGridT.SetCell(col, row, QString());
  }
  // Here the auto-fill mark is cleared too, as in Place.
  SetAutoMark(model.TanAutoMarkedSlots, classIndex, slot, false);
  StoreAndRefresh();
}

void TSingleLessonPage::SmartJump() {
  const TSingleLessonRow* task = CurrentTask();
  const int slot = CurrentSlot();
  if (!task || slot == 0) return;
  TWorkScreenModel& model = FScreen.Model();
  const QString cell = StringGridT1.Cells(StringGridT1.Col(), StringGridT1.Row());
  // An "&" leads to the consecutive-lesson tab, with the current cell on that line's row of
  // StringGridR1 (two header rows, hence r + 2).
  if (cell == u"&") {
    const int r = ConsecutiveRowOfTeacherAt(model, task->Teacher, slot);
    if (r < 0) return;
    model.StringGridR1.SetCurrent(ColumnOfSlot(slot), r + 2);
    FScreen.ShowTab(TWorkTab::Consecutive);
    return;
  }
  // A TT mark is the selected class's own team teaching, so the jump only reselects the class,
  // which refreshes it.
  if (SameText(cell, QStringLiteral("TT"))) {
    SelectClass(SelectedClass());
    return;
  }
  // This uses the same lookup as the lower grid, but without falling back to the selected class:
  // with no class found, nothing happens.
  int target = FTasks->ClassOfTeacherAt(*task, slot);
  if (target < 0) target = FWhereabouts[task - FRows.Rows.data()][slot - 1];
  if (target < 0) return;
  // In the class found, the current row is the teacher's lesson placed in that slot, else the
  // teacher's row of the same subject, else any of the teacher's rows; the column stays.
  const QString teacher = task->Teacher, subject = task->Subject;
  // SelectClass replaces FRows, leaving task pointing at freed rows. That is why teacher and
  // subject were copied first; after the call, FRows holds the target class's rows.
  SelectClass(target);
  int best = -1, bestRank = 0;
  for (int r = 0; r < static_cast<int>(FRows.Rows.size()); ++r) {
    const TSingleLessonRow& row = FRows.Rows[r];
    if (!SameText(row.Teacher, teacher)) continue;
    // Rank 3 is a placed mark in this slot, 2 the same subject, 1 any row of the teacher. The
    // strict comparison keeps the first row of the best rank.
    const int rank = IsPlacedMark(row.Slots[slot - 1]) ? 3 : SameText(row.Subject, subject) ? 2 : 1;
    if (rank > bestRank) best = r, bestRank = rank;
  }
  // The lower grid is redrawn only when SetCurrent reports success.
  if (best >= 0 && StringGridT1.SetCurrent(StringGridT1.Col(), best + kFirstTaskRow))
    RefreshLowerGrid();
}

// --- input ---------------------------------------------------------------------------------------

bool TSingleLessonPage::KeyPress(const TKeyInput& key) {
  // Ctrl and Alt combinations are left unhandled (false).
  if (key.Modifiers & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (key.Is(Qt::Key_Return) || key.Is(Qt::Key_Enter)) {
    EnterKey();
    return true;
  }
  if (key.Is(Qt::Key_Space) || key.Is(Qt::Key_Delete)) {
    // Space and Delete are consumed even when the cell holds no removable mark.
    if (IsPlacedMark(StringGridT1.Cells(StringGridT1.Col(), StringGridT1.Row()))) Remove();
    return true;
  }
  // F1 goes to the first class, and only when there are at least two classes.
  if (key.Is(Qt::Key_F1)) {
    if (FScreen.ClassCount() >= 2) SelectClass(0);
    return true;
  }
  // F2..F(kGrades) go to that grade's first class; the Qt function-key codes are consecutive, so
  // Key_F1 + grade - 1 is the grade's key.
  for (int grade = 2; grade <= kGrades; ++grade) {
    if (!key.Is(Qt::Key_F1 + grade - 1)) continue;
    SelectClass(FScreen.FirstClassOfGrade(grade));
    return true;
  }
  // Left and Right step one class; Up and Down pass ±2 to StepGrade, which only looks at the sign.
  const std::pair<int, int> shiftArrows[] = {
      {Qt::Key_Right, 1}, {Qt::Key_Left, -1}, {Qt::Key_Down, 2}, {Qt::Key_Up, -2}};
  for (const auto& [arrow, step] : shiftArrows) {
    if (!key.Is(arrow, Qt::ShiftModifier)) continue;
    if (step == 1 || step == -1)
      StepClass(step);
    else
      StepGrade(step);
    return true;
  }
  const QChar typed = key.UpperChar();
  if (typed.isNull()) return false;
  if (typed >= u'1' && typed <= u'9') {
    SelectClassOfGrade(typed.unicode() - u'0');
  } else if (typed >= u'A' && typed <= u'I') {
    SelectClassOfGrade(typed.unicode() - u'A' + 1);
  } else if (typed == u'N') {
    StepClass(1);
  } else if (typed == u'P') {
    StepClass(-1);
  } else if (typed == u'J') {
    SmartJump();
  } else if (typed == u'L') {
    ShowList();
  } else if (typed == u'S') {
    StepToShortage();
  } else if (typed == u'W') {
    StringGridT1.SetCurrent(NextDayColumn(StringGridT1.Col()), StringGridT1.Row());
    RefreshLowerGrid();
  } else {
    return false;
  }
  return true;
}

QList<TWorkMenuItem> TSingleLessonPage::MenuItems() const {
  TWorkMenuItem place{QStringLiteral("コマを入れる(&E)"), kPlaceItem};
  // The place item is enabled only on a task row with an empty cell, mirroring part of Place's own
  // check. The remove item is always enabled, and Remove checks for itself.
  place.Enabled =
      CurrentTask() && StringGridT1.Cells(StringGridT1.Col(), StringGridT1.Row()).isEmpty();
  QList<TWorkMenuItem> items{TWorkMenuItem::MakeSeparator(),
                             place,
                             {QStringLiteral("コマを取る(&D)"), kRemoveItem},
                             TWorkMenuItem::MakeSeparator(),
                             {QStringLiteral("次の学級(&N)"), kNextItem},
                             {QStringLiteral("前の学級(&P)"), kPreviousItem},
                             {QStringLiteral("スマートジャンプ(&J)"), kJumpItem},
                             {QStringLiteral("リスト(&L)"), kListItem},
                             TWorkMenuItem::MakeSeparator()};
  const QStringList& classes = FScreen.Model().TanGakkyu;
  // There is one move item per class, and its id carries the class index after kMoveItem.
  for (int c = 0; c < classes.size(); ++c)
    items << TWorkMenuItem{classes[c] + QStringLiteral(" へ移動"), kMoveItem + QString::number(c)};
  return items;
}

bool TSingleLessonPage::MenuCommand(const QString& id) {
  if (id == kPlaceItem) {
    Place();
  } else if (id == kRemoveItem) {
    Remove();
  } else if (id == kNextItem) {
    StepClass(1);
  } else if (id == kPreviousItem) {
    StepClass(-1);
  } else if (id == kJumpItem) {
    SmartJump();
  } else if (id == kListItem) {
    ShowList();
  } else if (id.startsWith(kMoveItem)) {
    // QString::toInt gives 0 for text that is not a number, so a malformed suffix moves to class
    // 0.
    FScreen.MoveToClass(id.mid(kMoveItem.size()).toInt());
  } else {
    return false;
  }
  return true;
}

TCellLook TSingleLessonPage::Look(const TGridCells& grid, int col, int row,
                                  const TCellPalette& palette) const {
  // The lower grid is drawn as the screen states it. Upper-grid cells also get AutoPlaced from
  // FRows, but only for task rows within the slot columns.
  if (&grid == &StringGridT2)
    return WorkCellLook(FScreen.DrawState(TWorkGrid::T2, grid, col, row), palette);
  TCellDrawState state = FScreen.DrawState(TWorkGrid::T1, grid, col, row);
  const int r = row - kFirstTaskRow, slot = SlotOfColumn(col);
  state.AutoPlaced = r >= 0 && r < static_cast<int>(FRows.Rows.size()) && slot >= 1 &&
                     slot <= kSlots && FRows.Rows[r].AutoPlaced[slot - 1];
  return WorkCellLook(state, palette);
}
