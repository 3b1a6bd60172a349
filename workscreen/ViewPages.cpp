/*
 * The view pages of the work screen: the teacher list, the class list, the whole-school view and
 * the colour display. Each page fills its own grid from the model, answers letter keys and menu
 * commands, and picks cell looks either through WorkCellLook or, for the colour display, by
 * itself. The pages keep their filters, count display, handout choices and colour groups in the
 * screen's preferences, so these outlast the page. The colour display copies the class view's
 * grid, so it shows what that grid held at its last Refresh.
 */
#include "workscreen/ViewPages.h"

#include <algorithm>

#include "core/UserDialogs.h"
#include "core/Zrmsub.h"
#include "placement/PlacementText.h"
#include "workscreen/ClipboardTransfers.h"
#include "workscreen/Occupancy.h"
#include "workscreen/PrintContent.h"
#include "workscreen/SingleLessonPage.h"
#include "workscreen/WorkScreen.h"

namespace {

const QString kPrintItem = QStringLiteral("view.print");
const QString kJumpItem = QStringLiteral("class.jump");
const QString kListItem = QStringLiteral("class.list");
// A prefix: each colour-display menu id appends the class index, which MenuCommand reads back.
const QString kMoveItem = QStringLiteral("colour.moveTo:");
// The single row shown when the teacher list has no rows, such as a filter that finds nobody.
const QString kNobody = QStringLiteral("Nobody");
const QString kDayNames = QStringLiteral("月火水木金土");
// A colour display block: 7 columns (periods, six days) by 8 rows (header, days, six periods).
constexpr int kBlockCols = 7;
// Row 0 holds the class caption, row 1 the day names, rows 2 to 7 the periods. Column 0 holds the
// period numbers and columns 1 to 6 the days.
constexpr int kBlockRows = 8;

// Letters are the same key with and without Shift.
bool IsLetter(const TKeyInput& key, int qtKey) {
  return key.Is(qtKey) || key.Is(qtKey, Qt::ShiftModifier);
}

TWorkMenuItem PrintMenuItem() {
  return {QStringLiteral("印刷(&P)"), kPrintItem, Qt::Key_P, Qt::ControlModifier};
}

int HighestGradeWithClasses(const TSchoolData& school) {
  // The highest grade that has a class; kGrades when no grade has one.
  for (int grade = kGrades; grade >= 1; --grade)
    if (school.ClassCounts[grade] > 0) return grade;
  return kGrades;
}

int LargestClassCount(const TSchoolData& school) {
  int largest = 0;
  for (int grade = 1; grade <= kGrades; ++grade)
    largest = std::max(largest, school.ClassCounts[grade]);
  // Capped at kMaxClassesPerGrade, and also kMaxClassesPerGrade when no grade has a class.
  return largest > 0 ? std::min(largest, kMaxClassesPerGrade) : kMaxClassesPerGrade;
}

// Grid header and one row per teacher with name and load (at least one data row).
void SetTeacherGridSize(TGridCells& grid, int dataRows) {
  // Row 0 holds the day and period header and row 1 the captions. At least one data row is kept so
  // that the "Nobody" row has room.
  grid.SetSize(kSlotGridColumns, std::max(dataRows, 1) + 2);
  grid.SetDayPeriodHeader();
  grid.SetCell(0, 1, QStringLiteral("教師名"));
  grid.SetCell(1, 1, QStringLiteral("ｺﾏ"));
}

QString LoadOf(const TSchoolData& school, int teacher) {
  // A load is shown only when the load list lines up one to one with the teacher list; otherwise
  // every load is blank.
  return school.TeacherLoadList.size() == school.TeacherList.size()
             ? school.TeacherLoadList.value(teacher)
             : QString();
}

// The whole view writes a forbidden symbol as its print text ("X|出張" prints 出張); a symbol
// missing from the list shows itself rather than vanish.
QString SymbolPrintText(const QStringList& symbols, const QString& cell) {
  // Compares first characters and returns the text after "|". The caller must pass a non-empty
  // cell. With symbols {"X|出張"}, cell "X" gives 出張 and cell "Y" gives "Y".
  for (const QString& entry : symbols)
    if (!entry.isEmpty() && entry.at(0) == cell.at(0)) return entry.section(u'|', 1);
  return cell.left(1);
}

void TransferToClipboard(TWorkScreen& screen, const QString& text) {
  screen.Host().SetClipboardText(text);
  screen.Dialogs().MessageBox(QStringLiteral("Zarumo"), TransferDoneMessage(),
                              TMsgIcon::Information, TMsgButtons::Ok);
}

}  // namespace

// --- 教師別一覧 ---

TTeacherViewPage::TTeacherViewPage(TWorkScreen& screen) : TWorkPage(screen) {
  // One item per grade up to the highest grade with classes, e.g. "1学年" to "3学年".
  const int grades = HighestGradeWithClasses(screen.Model().School());
  for (int grade = 1; grade <= grades; ++grade)
    FGradeItems << QString::number(grade) + QStringLiteral("学年");
  RebuildSubjectItems();
  SetTeacherGridSize(StringGridF, screen.Model().School().TeacherList.size());
}

void TTeacherViewPage::RebuildSubjectItems() {
  // Remembered filter texts come first, then each non-empty subject not yet among them (compared
  // trimmed).
  FSubjectItems = FScreen.Preferences().FilterItems;
  for (const QString& entry : FScreen.Model().School().SubjectList) {
    const QString subject = ZTrim(entry);
    const bool listed =
        std::any_of(FSubjectItems.cbegin(), FSubjectItems.cend(),
                    [&](const QString& item) { return SameTrimmed(item, subject); });
    if (!subject.isEmpty() && !listed) FSubjectItems << subject;
  }
}

bool TTeacherViewPage::GradeFilterChosen() const {
  return FScreen.Preferences().GradeFilterChosen;
}

void TTeacherViewPage::ChooseGradeFilter(bool grade) {
  FScreen.Preferences().GradeFilterChosen = grade;
}

void TTeacherViewPage::ChooseGrade(int index) {
  if (index < 0 || index >= FGradeItems.size()) return;
  // Choosing a grade or typing a subject also switches which filter ApplyFilter uses.
  FGradeIndex = index;
  ChooseGradeFilter(true);
}

void TTeacherViewPage::SetSubjectText(const QString& text) {
  FSubjectText = text;
  ChooseGradeFilter(false);
}

bool TTeacherViewPage::CountDisplay() const {
  return FScreen.Preferences().CountDisplay;
}

void TTeacherViewPage::ToggleCountDisplay() {
  FScreen.Preferences().CountDisplay = !CountDisplay();
  // Only the looks change, so every cell is marked for redrawing.
  StringGridF.MarkAllChanged();
}

TTeacherViewPage::TTeacherRow TTeacherViewPage::RowOf(int teacher) const {
  const TWorkScreenModel& model = FScreen.Model();
  const QString name = TeacherKey(model.School().TeacherList[teacher]);
  QStringList cells = TeacherOccupancyCells(model, teacher);
  AddTTMarks(cells, model, name, {});
  return {name, LoadOf(model.School(), teacher), cells};
}

void TTeacherViewPage::ShowAllTeachers() {
  TWorkScreenModel& model = FScreen.Model();
  // The slot maps are rebuilt from the grids as they stand before the teacher rows are read.
  model.RebuildSlotMaps();
  QList<TTeacherRow> rows;
  for (int t = 0; t < model.School().TeacherList.size(); ++t) rows << RowOf(t);
  ShowRows(rows);
}

void TTeacherViewPage::ApplyFilter() {
  const TSchoolData& school = FScreen.Model().School();
  QList<TTeacherRow> rows;
  if (GradeFilterChosen()) {
    const QString item = FGradeItems.value(FGradeIndex);
    // With no grade item, or later no subject text, the grid keeps its rows.
    if (item.isEmpty()) return;
    // Matches teacher entries that contain ")" followed by the grade digit: "2学年" looks for ")2".
    const QString grade = u')' + item.left(1);
    for (int t = 0; t < school.TeacherList.size(); ++t)
      if (school.TeacherList[t].contains(grade)) rows << RowOf(t);
  } else {
    const QString subject = ZTrim(FSubjectText);
    if (subject.isEmpty()) return;
    QStringList& remembered = FScreen.Preferences().FilterItems;
    // The subject moves to the front of the remembered texts with its duplicates removed, the list
    // is cut to kMaxFilterItems, and the combo items are rebuilt.
    remembered.removeIf([&](const QString& item) { return SameTrimmed(item, subject); });
    remembered.prepend(subject);
    while (remembered.size() > kMaxFilterItems) remembered.removeLast();
    RebuildSubjectItems();
    for (int t = 0; t < school.TeacherList.size(); ++t) {
      const QString name = TeacherKey(school.TeacherList[t]);
      const bool teaches =
          std::any_of(school.MochiList.cbegin(), school.MochiList.cend(), [&](const QString& line) {
            // A linked line only needs the subject and the teacher's name somewhere in the line.
            // Any other line must name the teacher in field 2 and the subject in field 1, with or
            // without TT.
            if (IsLinkedLine(line))
              return line.contains(subject, Qt::CaseInsensitive) &&
                     line.contains(name, Qt::CaseInsensitive);
            const QStringList f = TabFields(SingleFormOf(line));
            return f.size() >= 3 && SameTrimmed(f[2], name) &&
                   (SameTrimmed(f[1], subject) || SameTrimmed(StripTT(f[1]), subject));
          });
      if (teaches) rows << SubjectFilteredRow(t, subject);
    }
  }
  ShowRows(rows);
}

// The teacher's week as far as it concerns the subject: what blocks the teacher (forbidden
// symbols, consecutive lessons, double bookings) stays; single lessons of other subjects give way
// to the grade digit of each class the teacher has in that subject (team teaching: its mark).
TTeacherViewPage::TTeacherRow TTeacherViewPage::SubjectFilteredRow(int teacher,
                                                                   const QString& subject) const {
  const TWorkScreenModel& model = FScreen.Model();
  TTeacherRow row{TeacherKey(model.School().TeacherList[teacher]), LoadOf(model.School(), teacher),
                  TeacherOccupancyCells(model, teacher)};
  // Single-character grade digits are other classes' single lessons, so they are cleared.
  // Forbidden symbols, consecutive lessons and "~" stay.
  for (QString& cell : row.Cells)
    if (cell.size() == 1 && cell.at(0) >= u'1' && cell.at(0) <= u'6') cell.clear();
  for (const QString& line : model.Tan) {
    const QStringList f = TabFields(line);
    if (f.size() < 4 || !SameTrimmed(f[2], row.Name)) continue;
    if (!SameTrimmed(f[1], subject) && !SameTrimmed(StripTT(f[1]), subject)) continue;
    const QString className = ZTrim(f[3]);
    // An unknown class gives -1 + 2 = 1, which the classRow >= 2 test below turns away.
    const int classRow = model.ClassIndexOfLabel(className) + 2;
    const bool tt = EndsWithTT(f[1]);
    // A plain lesson marks the class's first character, team teaching adds "t": class "2-3" gives
    // "2" or "2t", and an empty TT class gives "?t".
    const QString mark = tt ? (className.isEmpty() ? QStringLiteral("?") : className.left(1)) + u't'
                            : className.left(1);
    for (int slot = 1; slot <= kSlots; ++slot) {
      const bool placed =
          tt ? IsTTSlotSet(&model.zrmTanTT, className, f[2], slot)
             : classRow >= 2 &&
                   SubjectCellMatchesPlain(model.StringGridT.Cells(ColumnOfSlot(slot), classRow),
                                           StripRTPrefix(f[1]));
      if (!placed) continue;
      QString& cell = row.Cells[slot - 1];
      // An empty or consecutive-lesson cell takes the mark. Anything else, including an earlier
      // mark from another class at the same slot, becomes "▼".
      cell = cell.isEmpty() || IsPlacedRenChar(cell.at(0)) ? mark : QStringLiteral("▼");
    }
  }
  return row;
}

void TTeacherViewPage::ShowRows(const QList<TTeacherRow>& rows) {
  SetTeacherGridSize(StringGridF, rows.size());
  // The grid is sized for the real rows (at least one), and an empty list shows a single
  // nameless-load "Nobody" row.
  const QList<TTeacherRow> shown = rows.isEmpty() ? QList<TTeacherRow>{{kNobody, {}, {}}} : rows;
  for (int r = 0; r < shown.size(); ++r) {
    StringGridF.SetCell(0, r + 2, shown[r].Name);
    StringGridF.SetCell(1, r + 2, shown[r].Load);
    for (int slot = 1; slot <= kSlots; ++slot)
      StringGridF.SetCell(ColumnOfSlot(slot), r + 2, shown[r].Cells.value(slot - 1));
  }
  // Runs after the cells are written, because FlagCounts reads them from the grid.
  FlagCounts();
  StringGridF.MarkAllChanged();
}

// How many lessons each day holds, shown as that many periods from the first: the count display
// says how full a day is, not where its lessons lie. Saturday counts periods 1..3 only.
void TTeacherViewPage::FlagCounts() {
  FCountHighlight.clear();
  for (int row = 2; row < StringGridF.RowCount(); ++row) {
    std::array<bool, kSlots> flags{};
    for (int day = 1; day <= kDays; ++day) {
      // A day's lessons are the cells starting with "&" or a grade digit. Lessons in periods 2 and
      // 5 give a count of 2 and flag periods 1 and 2. Saturday looks only at periods 1 to 3.
      const int counted = day == kDays ? 3 : kPeriods;
      int lessons = 0;
      for (int period = 1; period <= counted; ++period) {
        const QString cell = StringGridF.Cells(ColumnOfSlot(SlotOf(day, period)), row);
        if (!cell.isEmpty() && (cell.at(0) == u'&' || (cell.at(0) >= u'1' && cell.at(0) <= u'6')))
          ++lessons;
      }
      for (int period = 1; period <= lessons; ++period) flags[SlotOf(day, period) - 1] = true;
    }
    FCountHighlight << flags;
  }
}

bool TTeacherViewPage::CountFlagged(int col, int row) const {
  const int slot = SlotOfColumn(col);
  // Header rows and columns outside the slots are never flagged; data row r reads
  // FCountHighlight[r - 2].
  if (row < 2 || row - 2 >= FCountHighlight.size() || slot < 1 || slot > kSlots) return false;
  return FCountHighlight[row - 2][slot - 1];
}

bool TTeacherViewPage::KeyPress(const TKeyInput& key) {
  if (IsLetter(key, Qt::Key_F)) {
    ApplyFilter();
  } else if (IsLetter(key, Qt::Key_R)) {
    ShowAllTeachers();
  } else if (IsLetter(key, Qt::Key_C)) {
    ToggleCountDisplay();
  } else if (IsLetter(key, Qt::Key_G)) {
    FScreen.Host().FocusControl(QStringLiteral("ComboBox1"));
  } else if (IsLetter(key, Qt::Key_K)) {
    FScreen.Host().FocusControl(QStringLiteral("ComboBox2"));
  } else if (IsLetter(key, Qt::Key_W)) {
    // W jumps to the same row in the next day's column.
    StringGridF.SetCurrent(NextDayColumn(StringGridF.Col()), StringGridF.Row());
  } else {
    return false;
  }
  return true;
}

QList<TWorkMenuItem> TTeacherViewPage::MenuItems() const {
  return {TWorkMenuItem::MakeSeparator(), PrintMenuItem()};
}

bool TTeacherViewPage::MenuCommand(const QString& id) {
  if (id != kPrintItem) return false;
  FScreen.Host().PrintTimetables(TeacherTimetablesToPrint(FScreen));
  return true;
}

TCellLook TTeacherViewPage::Look(const TGridCells& grid, int col, int row,
                                 const TCellPalette& palette) const {
  // The shared draw state plus this page's count display and flag.
  TCellDrawState state = FScreen.DrawState(TWorkGrid::F, grid, col, row);
  state.CountDisplay = CountDisplay();
  state.CountFlagged = CountFlagged(col, row);
  return WorkCellLook(state, palette);
}

// --- 学級別一覧 ---

TClassViewPage::TClassViewPage(TWorkScreen& screen) : TWorkPage(screen) {
  // One row per class, labelled in column 0; rows 0 and 1 are headers.
  const QStringList& classes = screen.Model().TanGakkyu;
  StringGridH.SetSize(kSlotGridColumns, classes.size() + 2);
  StringGridH.SetDayPeriodHeader();
  StringGridH.SetCell(0, 1, QStringLiteral("学級名"));
  for (int c = 0; c < classes.size(); ++c) StringGridH.SetCell(0, c + 2, classes[c]);
}

void TClassViewPage::Refresh() {
  const TWorkScreenModel& model = FScreen.Model();
  for (int row = 2; row < StringGridH.RowCount(); ++row) {
    // Rows without a label get blank slot cells.
    const bool labelled = !ZTrim(StringGridH.Cells(0, row)).isEmpty();
    const QStringList cells =
        labelled ? ClassWeekCells(model, row - 2, model.School().KinkomaString) : QStringList();
    for (int slot = 1; slot <= kSlots; ++slot)
      StringGridH.SetCell(ColumnOfSlot(slot), row, cells.value(slot - 1));
  }
}

int TClassViewPage::CurrentClass() const {
  const int index = StringGridH.Row() - 2;
  // The class under the current row, or -1 in the header rows or past the last class.
  return index >= 0 && index < FScreen.ClassCount() ? index : -1;
}

bool TClassViewPage::KeyPress(const TKeyInput& key) {
  // J and L go through MenuCommand, so the key and the menu item do the same thing.
  if (IsLetter(key, Qt::Key_J)) return MenuCommand(kJumpItem);
  if (IsLetter(key, Qt::Key_L)) return MenuCommand(kListItem);
  if (IsLetter(key, Qt::Key_A)) {
    CopyClassList();
  } else if (IsLetter(key, Qt::Key_B)) {
    CopyStudentHandout();
  } else if (IsLetter(key, Qt::Key_W)) {
    StringGridH.SetCurrent(NextDayColumn(StringGridH.Col()), StringGridH.Row());
  } else {
    return false;
  }
  return true;
}

void TClassViewPage::CurrentCellChanged(const TGridCells& grid) {
  const int index = CurrentClass();
  // Only a move within this grid onto a different class selects it on the single-lesson page.
  if (&grid == &StringGridH && index >= 0 && index != FScreen.Model().CurrentClassIndex)
    FScreen.Single().SelectClass(index);
}

QList<TWorkMenuItem> TClassViewPage::MenuItems() const {
  return {TWorkMenuItem::MakeSeparator(),
          {QStringLiteral("スマートジャンプ(&J)"), kJumpItem},
          {QStringLiteral("リスト(&L)"), kListItem},
          TWorkMenuItem::MakeSeparator(),
          PrintMenuItem()};
}

bool TClassViewPage::MenuCommand(const QString& id) {
  if (id == kJumpItem) {
    FScreen.MoveToClass(CurrentClass());
  } else if (id == kListItem) {
    // The list window needs a class under the cursor.
    if (CurrentClass() >= 0)
      FScreen.Host().ShowListWindow(ClassListWindow(FScreen.Model(), CurrentClass()));
  } else if (id == kPrintItem) {
    FScreen.Host().PrintTimetables(ClassTimetablesToPrint(FScreen));
  } else {
    return false;
  }
  return true;
}

QString TClassViewPage::Legend() const {
  return QStringLiteral(
      "<J=スマートジャンプ> <L=リスト> <A=クリップボードへ転送(学級一覧)> "
      "<B=クリップボードへ転送(生徒配布用)>");
}

TCellLook TClassViewPage::Look(const TGridCells& grid, int col, int row,
                               const TCellPalette& palette) const {
  return WorkCellLook(FScreen.DrawState(TWorkGrid::H, grid, col, row), palette);
}

void TClassViewPage::CopyClassList() {
  TransferToClipboard(FScreen, ClassListText(StringGridH));
}

// The comment dialog decides: a cancel or "いいえ" stops here, anything else is stored and used.
void TClassViewPage::CopyStudentHandout() {
  TWorkScreenSettings& preferences = FScreen.Preferences();
  const std::optional<THandoutChoice> choice =
      FScreen.Host().AskHandoutComment({preferences.HandoutComment, preferences.HandoutSideBySide});
  if (!choice) return;
  // The dialog's choices are stored, so they become its defaults next time.
  preferences.HandoutComment = choice->Comment;
  preferences.HandoutSideBySide = choice->SideBySide;
  TransferToClipboard(FScreen, StudentHandoutText(StringGridH, *choice));
}

// --- 全体表示 ---

TWholeViewPage::TWholeViewPage(TWorkScreen& screen) : TWorkPage(screen) {
  SetTeacherGridSize(StringGridG, screen.Model().School().TeacherList.size());
}

// Later steps write over earlier ones: forbidden periods, closed slots, consecutive lessons, then
// single and team-teaching lessons, which show "▼" where the teacher already has something else.
void TWholeViewPage::Refresh() {
  const TWorkScreenModel& model = FScreen.Model();
  const TSchoolData& school = model.School();
  const int teachers = school.TeacherList.size();
  // Sized again on each refresh, because the teacher count can change after construction.
  SetTeacherGridSize(StringGridG, teachers);
  for (int t = 0; t < teachers; ++t) {
    StringGridG.SetCell(0, t + 2, TeacherKey(school.TeacherList[t]));
    StringGridG.SetCell(1, t + 2, LoadOf(school, t));
  }
  StringGridG.ClearSlotCells();

  // Only forbidden marks are copied, and they show their print text.
  for (int t = 0; t < teachers && t + 2 < model.StringGridK.RowCount(); ++t)
    for (int slot = 1; slot <= kSlots; ++slot) {
      const QString symbol = model.StringGridK.Cells(ColumnOfSlot(slot), t + 2);
      if (!symbol.isEmpty() && IsKinMark(symbol.at(0)))
        StringGridG.SetCell(ColumnOfSlot(slot), t + 2,
                            SymbolPrintText(school.KinkomaSymbolList, symbol));
    }

  // A slot with no lessons shows KinkomaString on every teacher row, over any forbidden symbol.
  for (int slot = 1; slot <= kSlots; ++slot)
    if (school.IsNoLessonSlot(slot))
      for (int t = 0; t < teachers; ++t)
        StringGridG.SetCell(ColumnOfSlot(slot), t + 2, school.KinkomaString);

  // Each teacher named by a consecutive-lesson row gets "subject classes" at its placed slots.
  // These overwrite the earlier steps directly, without "▼".
  for (int r = 0; r < model.Ren.size() && r + 2 < model.StringGridR1.RowCount(); ++r) {
    const QString subject = ZTrim(TabFields(model.Ren[r]).value(1));
    const QString classes = ClassGroupLabel(LineClassField(model.Ren[r]), school.ClassCounts);
    const QString text = classes.isEmpty() ? subject : subject + u' ' + classes;
    for (const QString& name : LineTeacherField(model.Ren[r]).split(u'&')) {
      const int t = FindTeacherIndex(school.TeacherList, name);
      if (t < 0) continue;
      for (int slot = 1; slot <= kSlots; ++slot) {
        const QString placed = model.StringGridR1.Cells(ColumnOfSlot(slot), r + 2);
        if (!placed.isEmpty() && IsPlacedRenChar(placed.at(0)))
          StringGridG.SetCell(ColumnOfSlot(slot), t + 2, text);
      }
    }
  }

  // Ordinary lines run before team-teaching ones, so a team-teaching lesson that meets an ordinary
  // one in a slot turns it into "▼".
  for (const bool teamTeaching : {false, true}) {
    for (const QString& line : model.Tan) {
      const QStringList f = TabFields(line);
      if (f.size() < 4 || EndsWithTT(f[1]) != teamTeaching) continue;
      const int t = FindTeacherIndex(school.TeacherList, f[2]);
      if (t < 0) continue;
      if (teamTeaching) {
        const QString className = ZTrim(f[3]);
        const QString text = TTShortLabel(f[1], school.SubjectList) + u' ' + className;
        for (int slot = 1; slot <= kSlots; ++slot)
          if (IsTTSlotSet(&model.zrmTanTT, className, f[2], slot)) WriteLesson(t + 2, slot, text);
        continue;
      }
      const int c = model.ClassIndexOfLabel(f[3]);
      if (c < 0) continue;
      const QString subject = StripRTPrefix(f[1]);
      const QString text = subject + u' ' + model.TanGakkyu.value(c);
      for (int slot = 1; slot <= kSlots; ++slot)
        if (SubjectCellMatchesPlain(model.StringGridT.Cells(ColumnOfSlot(slot), c + 2), subject))
          WriteLesson(t + 2, slot, text);
    }
  }
}

void TWholeViewPage::WriteLesson(int row, int slot, const QString& text) {
  const QString held = StringGridG.Cells(ColumnOfSlot(slot), row);
  // Writing the same text again keeps it. A different text, or a forbidden or consecutive entry
  // already there, gives "▼": "数 1-2" then "数 1-3" in one cell shows "▼".
  StringGridG.SetCell(ColumnOfSlot(slot), row,
                      held.isEmpty() || held == text ? text : QStringLiteral("▼"));
}

bool TWholeViewPage::KeyPress(const TKeyInput& key) {
  if (IsLetter(key, Qt::Key_A)) {
    CopyOneLine();
  } else if (IsLetter(key, Qt::Key_B)) {
    CopyTwoLines();
  } else if (IsLetter(key, Qt::Key_W)) {
    StringGridG.SetCurrent(NextDayColumn(StringGridG.Col()), StringGridG.Row());
  } else {
    return false;
  }
  return true;
}

QList<TWorkMenuItem> TWholeViewPage::MenuItems() const {
  return {TWorkMenuItem::MakeSeparator(), PrintMenuItem()};
}

bool TWholeViewPage::MenuCommand(const QString& id) {
  if (id != kPrintItem) return false;
  FScreen.Host().PrintTimetables(TeacherTimetablesToPrint(FScreen));
  return true;
}

QString TWholeViewPage::Legend() const {
  return QStringLiteral("<A=クリップボードへ転送(1段)> <B=クリップボードへ転送(2段)>");
}

TCellLook TWholeViewPage::Look(const TGridCells& grid, int col, int row,
                               const TCellPalette& palette) const {
  return WorkCellLook(FScreen.DrawState(TWorkGrid::G, grid, col, row), palette);
}

void TWholeViewPage::CopyOneLine() {
  TransferToClipboard(FScreen,
                      WholeSchoolOneLine(StringGridG, FScreen.Model().School().TeacherList));
}

void TWholeViewPage::CopyTwoLines() {
  TransferToClipboard(FScreen,
                      WholeSchoolTwoLines(StringGridG, FScreen.Model().School().TeacherList));
}

// --- 色分け表示 ---

TColourDisplayPage::TColourDisplayPage(TWorkScreen& screen) : TWorkPage(screen) {
  const TSchoolData& school = screen.Model().School();
  // One block column per class position, up to the largest class count, and one block row per
  // grade, up to the highest grade with classes.
  StringGridColor.SetSize(kBlockCols * LargestClassCount(school),
                          kBlockRows * HighestGradeWithClasses(school));
  // The day names and period numbers are written once here; Refresh clears only captions and
  // lesson cells.
  for (int top = 0; top < StringGridColor.RowCount(); top += kBlockRows)
    for (int left = 0; left < StringGridColor.ColCount(); left += kBlockCols) {
      for (int day = 1; day <= kDays; ++day)
        StringGridColor.SetCell(left + day, top + 1, kDayNames.at(day - 1));
      for (int period = 1; period <= kPeriods; ++period)
        StringGridColor.SetCell(left, top + 1 + period, QString::number(period));
    }
}

// Every class of the class view gets the block of its grade and position: the grade and "-",
// its class after the "-" (all of it, so 1-10 and 1-11 stay apart), and the first two characters
// of each lesson.
void TColourDisplayPage::Refresh() {
  const TGridCells& classes = FScreen.Class().StringGridH;
  for (int top = 0; top < StringGridColor.RowCount(); top += kBlockRows)
    for (int left = 0; left < StringGridColor.ColCount(); left += kBlockCols) {
      // Clears each block's two caption cells and its 6×6 lesson cells, so a class that is gone
      // leaves no trace.
      StringGridColor.SetCell(left + 1, top, QString());
      StringGridColor.SetCell(left + 2, top, QString());
      for (int day = 1; day <= kDays; ++day)
        for (int period = 1; period <= kPeriods; ++period)
          StringGridColor.SetCell(left + day, top + 1 + period, QString());
    }
  // The next free block column for each grade, indexed by grade number.
  std::array<int, kGrades + 1> position{};
  for (int row = 2; row < classes.RowCount(); ++row) {
    const QString label = ZTrim(classes.Cells(0, row));
    // The grade is the label's first digit. A non-digit gives -1, so that row is skipped.
    const int grade = label.isEmpty() ? 0 : label.at(0).digitValue();
    if (grade < 1 || grade > kGrades) continue;
    const int top = kBlockRows * (grade - 1);
    const int left = kBlockCols * position[grade]++;
    StringGridColor.SetCell(left + 1, top, label.left(1) + u'-');
    // Everything after the second character: label "1-10" gives the captions "1-" and "10".
    StringGridColor.SetCell(left + 2, top, label.mid(2));
    for (int slot = 1; slot <= kSlots; ++slot)
      StringGridColor.SetCell(left + DayOfSlot(slot), top + 1 + PeriodOfSlot(slot),
                              classes.Cells(ColumnOfSlot(slot), row).left(2));
  }
  StringGridColor.MarkAllChanged();
}

bool TColourDisplayPage::KeyPress(const TKeyInput& key) {
  for (int group = 0; group < kColourGroups; ++group) {
    // Keys A, B, C and on focus the group edits Edit1, Edit2 and so on, one per colour group.
    if (!IsLetter(key, Qt::Key_A + group)) continue;
    FScreen.Host().FocusControl(QStringLiteral("Edit%1").arg(group + 1));
    return true;
  }
  return false;
}

QList<TWorkMenuItem> TColourDisplayPage::MenuItems() const {
  QList<TWorkMenuItem> items{TWorkMenuItem::MakeSeparator()};
  const QStringList& classes = FScreen.Model().TanGakkyu;
  for (int c = 0; c < classes.size(); ++c)
    items << TWorkMenuItem{classes[c] + QStringLiteral(" へ移動"), kMoveItem + QString::number(c)};
  return items;
}

bool TColourDisplayPage::MenuCommand(const QString& id) {
  if (!id.startsWith(kMoveItem)) return false;
  // The class index is the text after the prefix.
  FScreen.MoveToClass(id.mid(kMoveItem.size()).toInt());
  return true;
}

TRgbColor TColourDisplayPage::GroupColour(int group) const {
  return FScreen.Preferences().GroupColours.at(group);
}

QString TColourDisplayPage::GroupText(int group) const {
  return FScreen.Preferences().GroupTexts.at(group);
}

void TColourDisplayPage::SetGroupColour(int group, TRgbColor colour) {
  if (group < 0 || group >= kColourGroups) return;
  FScreen.Preferences().GroupColours[group] = colour;
  StringGridColor.MarkAllChanged();
}

void TColourDisplayPage::SetGroupText(int group, const QString& text) {
  if (group < 0 || group >= kColourGroups) return;
  FScreen.Preferences().GroupTexts[group] = text;
  StringGridColor.MarkAllChanged();
}

void TColourDisplayPage::RestoreDefaults() {
  FScreen.Preferences().RestoreDefaultGroups();
  StringGridColor.MarkAllChanged();
}

int TColourDisplayPage::GroupOf(const QString& text) const {
  for (int group = 0; group < kColourGroups; ++group) {
    const QString& characters = FScreen.Preferences().GroupTexts[group];
    // The first group with any of its characters in the cell's text wins, so lower groups take
    // precedence, and an empty group text never matches.
    if (std::any_of(characters.cbegin(), characters.cend(),
                    [&](QChar c) { return text.contains(c); }))
      return group;
  }
  return -1;
}

TRgbColor TColourDisplayPage::CaptionColour(TRgbColor panel) {
  // A weighted luminance in per mille: pure blue (0,0,255) gives 29 and a white caption, yellow
  // (255,255,0) gives 225 and a black one.
  const int luminance = (299 * panel.Red + 587 * panel.Green + 114 * panel.Blue) / 1000;
  return luminance < 128 ? kWhite : TRgbColor{0, 0, 0};
}

// Header rows and the period column are tinted; the lesson cells of Saturday periods 4..6 and of
// closed slots are button-face; a lesson of a group takes the group's colour over all of that.
TCellLook TColourDisplayPage::Look(const TGridCells& grid, int col, int row,
                                   const TCellPalette& palette) const {
  // The position within the repeating block decides the role of the cell.
  const int blockCol = col % kBlockCols;
  const int blockRow = row % kBlockRows;
  TCellLook look;
  look.Background = palette.Window;
  if (blockRow == 0 || blockCol == 0) look.Background = kPaleYellow;
  if (blockRow == 1) look.Background = kPalePink;
  if (blockRow >= 2 && blockCol >= 1) {
    const int day = blockCol;
    const int period = blockRow - 1;
    // Saturday periods 4 to 6 and no-lesson slots are greyed, but a group colour still paints over
    // them.
    if ((day == kDays && period >= 4) ||
        FScreen.Model().School().IsNoLessonSlot(SlotOf(day, period)))
      look.Background = palette.ButtonFace;
    const int group = GroupOf(grid.Cells(col, row));
    if (group >= 0) look.Background = GroupColour(group);
  }
  look.Text = palette.WindowText;
  // Only the grid's current cell is framed.
  look.Frame = col == grid.Col() && row == grid.Row();
  return look;
}
