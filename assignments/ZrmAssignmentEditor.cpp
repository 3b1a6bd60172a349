// The editor's state, its commit, the filling of its three grids, the hint and the cell looks.

#include "assignments/ZrmAssignmentEditor.h"

#include "core/SchoolData.h"
#include "core/Zrmsub.h"

namespace {

// Text of a classless-grid cell whose teacher is not a member of the row. Look compares a cell's
// text with it to pick the member colour, so a member cell must never hold this exact text.
const QString kNone = QStringLiteral("—");

// Backgrounds used by Look: a selected cell, matrix cells of kind ackMT and ackMR, the delete
// column of the team-teaching and classless grids, and team-teaching cells that are filled, open
// but empty, or closed because the store refuses team teaching there.
constexpr TRgbColor kSelected{208, 232, 255};
constexpr TRgbColor kMTCell{248, 255, 240};
constexpr TRgbColor kMRCell{255, 240, 248};
constexpr TRgbColor kDeleteColumn{255, 232, 232};
constexpr TRgbColor kTTFilled{255, 248, 232};
constexpr TRgbColor kTTEmpty{255, 250, 245};
constexpr TRgbColor kTTClosed{224, 224, 224};
// A teacher who belongs to a classless row: the colour of a cell with a teacher in the matrix.
constexpr TRgbColor kClasslessMember = kMTCell;

// Header of a period column: the grade number followed by the fixed suffix.
QString PeriodHeader(int grade) {
  return QString::number(grade) + QStringLiteral("年\n\r週");
}

}  // namespace

// The final empty return is reached only for a value outside the three enumerators.
QString AssignmentTabCaption(TAssignmentTab tab) {
  switch (tab) {
    case TAssignmentTab::Matrix:
      return QStringLiteral("教科×学級");
    case TAssignmentTab::TeamTeaching:
      return QStringLiteral("TTの配置");
    case TAssignmentTab::Classless:
      return QStringLiteral("学級なし連コマ");
  }
  return {};
}

// Only references are kept here. The three grids stay at their one-cell default size until Open
// fills them.
TAssignmentEditor::TAssignmentEditor(TSchoolData& school, IUserDialogs& dialogs,
                                     IAssignmentEditorHost& host)
    : FSchool(school), FDialogs(dialogs), FHost(host), FStore(school) {}

// Order matters. The store is loaded before BuildGridColumns, and FColumns, FSubjects and
// FTeachers are set before Refill, because every fill sizes its grid from them. Both selections
// and anchors are dropped, since the subjects, classes and row ids they name may no longer exist.
void TAssignmentEditor::Open() {
  FStore.LoadFromMochi(FSchool.MochiList);
  FSubjects = FSchool.SubjectList;
  FTeachers.clear();
  // FTeachers keeps the order of TeacherList. A teacher's index t is used both in the menu id
  // "teacher:t" and as classless-grid column t + 1.
  for (const QString& entry : FSchool.TeacherList) FTeachers << TeacherKey(entry);
  FColumns = FStore.BuildGridColumns();
  FSelection.clear();
  FAnchorValid = false;
  FTTSelection.clear();
  FTTAnchorValid = false;
  Refill();
}

// Commits once more so that MochiList and the teacher loads match the store when the screen goes
// away.
void TAssignmentEditor::Close() {
  Commit();
}

// The store is saved before the loads are recomputed and the grids refilled, so both follow the
// state just written.
void TAssignmentEditor::Commit() {
  FStore.SaveToMochi(FSchool.MochiList);
  FSchool.RecomputeTeacherLoads();
  Refill();
}

// FillTT copies its header row from the matrix grid, so FillMatrix must run first.
void TAssignmentEditor::Refill() {
  FillMatrix();
  FillTT();
  FillClassless();
  FHint = MakeHint();
}

// Only the team-teaching grid is rebuilt on a tab switch. The hint is remade because its text
// depends on the active tab.
void TAssignmentEditor::ShowTab(TAssignmentTab tab) {
  FActiveTab = tab;
  if (tab == TAssignmentTab::TeamTeaching) FillTT();
  FHint = MakeHint();
}

// Matrix, and any value outside the enumerators, falls through to the matrix grid.
TGridCells& TAssignmentEditor::Grid(TAssignmentTab tab) {
  switch (tab) {
    case TAssignmentTab::TeamTeaching:
      return FTTGrid;
    case TAssignmentTab::Classless:
      return FClasslessGrid;
    case TAssignmentTab::Matrix:
      break;
  }
  return FMatrixGrid;
}

// The cast only selects the non-const overload; nothing is modified through it.
const TGridCells& TAssignmentEditor::Grid(TAssignmentTab tab) const {
  return const_cast<TAssignmentEditor*>(this)->Grid(tab);
}

// Maps a 1-based grid column to its column definition. It returns null for column 0 (the subject
// or name header) and for anything past the last column, such as the delete column, so callers use
// null to reject those clicks.
const TGridColumn* TAssignmentEditor::ColumnAt(int col) const {
  return col >= 1 && col <= FColumns.size() ? &FColumns[col - 1] : nullptr;
}

// Returns the 1-based grid column of the class column whose name matches by SameText, or -1 when
// no column has that class.
int TAssignmentEditor::ColumnOfClass(const QString& className) const {
  for (int i = 0; i < FColumns.size(); ++i)
    if (FColumns[i].Kind == TGridColKind::gckClass && SameText(FColumns[i].ClassName, className))
      return i + 1;
  return -1;
}

// --- filling -------------------------------------------------------------------------------------

void TAssignmentEditor::FillMatrix() {
  // The grid is one header column plus FColumns wide, and one header row plus the subjects tall.
  // FMatrixKinds is reset to ackEmpty for every cell, so header and period cells keep ackEmpty.
  // For example, 4 columns and 3 subjects give a 5 x 4 grid and 20 kinds.
  TGridCells& g = FMatrixGrid;
  g.SetSize(1 + FColumns.size(), 1 + FSubjects.size());
  FMatrixKinds.fill(TAssignmentCellKind::ackEmpty, qsizetype(g.ColCount()) * g.RowCount());
  g.SetCell(0, 0, QStringLiteral("教科"));
  for (int c = 1; c <= FColumns.size(); ++c) {
    const TGridColumn& column = FColumns[c - 1];
    g.SetCell(
        c, 0,
        column.Kind == TGridColKind::gckPeriod ? PeriodHeader(column.Grade) : column.ClassName);
  }
  for (int r = 1; r <= FSubjects.size(); ++r) {
    const QString& subject = FSubjects[r - 1];
    g.SetCell(0, r, subject);
    for (int c = 1; c <= FColumns.size(); ++c) {
      const TGridColumn& column = FColumns[c - 1];
      if (column.Kind == TGridColKind::gckPeriod) {
        // A period column shows the store's MT period count for this subject and grade. No kind is
        // recorded for it.
        g.SetCell(c, r, QString::number(FStore.MtPeriodsForSubject(subject, column.Grade)));
        continue;
      }
      g.SetCell(c, r, FStore.CellLabel(subject, column.ClassName, FSchool.TeacherList));
      // The row-major index r * ColCount + c is the same one Look uses to read the kind back.
      FMatrixKinds[r * g.ColCount() + c] = FStore.CellKind(subject, column.ClassName);
    }
  }
  g.MarkAllChanged();
}

// The grid has one row per team-teaching row and an extra last column at FColumns.size() + 1 for
// deleting. TTMouseDown and Look treat that same column as the delete column.
void TAssignmentEditor::FillTT() {
  TGridCells& g = FTTGrid;
  const QList<TTTabRow>& rows = FStore.TTTabRows();
  const int deleteCol = FColumns.size() + 1;
  g.SetSize(deleteCol + 1, 1 + rows.size());
  FTTStates.fill(TTCellState::None, qsizetype(g.ColCount()) * g.RowCount());
  g.SetCell(0, 0, QStringLiteral("教科"));
  for (int c = 1; c <= FColumns.size(); ++c) g.SetCell(c, 0, FMatrixGrid.Cells(c, 0));
  g.SetCell(deleteCol, 0, QStringLiteral("削除"));
  for (int r = 1; r <= rows.size(); ++r) {
    const TTTabRow& row = rows[r - 1];
    // For example, subject 英語 with RowNumber 2 is labelled "英語 (2)". A RowNumber of 0 or less
    // shows the subject alone.
    g.SetCell(0, r,
              row.RowNumber > 0
                  ? row.SubjectName + QStringLiteral(" (") + QString::number(row.RowNumber) + u')'
                  : row.SubjectName);
    for (int c = 1; c <= FColumns.size(); ++c) {
      const TGridColumn& column = FColumns[c - 1];
      if (column.Kind == TGridColKind::gckPeriod) {
        g.SetCell(c, r, QString::number(FStore.TTPeriodsForRowGrade(row.Id, column.Grade)));
        continue;
      }
      g.SetCell(c, r, FStore.TTCellLabel(row.Id, column.ClassName));
      // A class cell is Closed unless CanAssignTT allows this class and subject. An open cell is
      // Filled when FindTT finds a requirement for this row and class, and Empty otherwise. Period
      // cells keep None, which Look uses to leave them plain.
      TTCellState state = TTCellState::Closed;
      if (FStore.CanAssignTT(column.ClassName, row.SubjectName))
        state =
            FStore.FindTT(row.Id, column.ClassName) >= 0 ? TTCellState::Filled : TTCellState::Empty;
      FTTStates[r * g.ColCount() + c] = state;
    }
    g.SetCell(deleteCol, r, QStringLiteral("X"));
  }
  g.MarkAllChanged();
}

// The teachers, in FTeachers order, form the columns, and the delete column sits at
// FTeachers.size() + 1, the same index ClasslessMouseDown checks.
void TAssignmentEditor::FillClassless() {
  TGridCells& g = FClasslessGrid;
  const QList<TClasslessLinkedRow>& rows = FStore.ClasslessRows();
  const int deleteCol = FTeachers.size() + 1;
  // At least one row is always shown, empty when there is no data row.
  g.SetSize(deleteCol + 1, 1 + std::max<int>(rows.size(), 1));
  g.SetCell(0, 0, QStringLiteral("名称"));
  for (int t = 0; t < FTeachers.size(); ++t)
    g.SetCell(t + 1, 0, TeacherShortName(FSchool.TeacherList, FTeachers[t]));
  g.SetCell(deleteCol, 0, QStringLiteral("削除"));
  // With no data rows, the single shown row is blanked. Look and ClasslessMouseDown ignore it
  // because row 1 exceeds ClasslessRows().size(), which is 0.
  if (rows.isEmpty())
    for (int c = 0; c <= deleteCol; ++c) g.SetCell(c, 1, QString());
  for (int r = 1; r <= rows.size(); ++r) {
    const TClasslessLinkedRow& row = rows[r - 1];
    const QStringList members = SplitAmpNames(row.TeacherNames);
    g.SetCell(0, r, row.Name);
    // A member cell repeats the teacher's short name from the header, and any other cell shows
    // kNone. Membership is matched on trimmed names, case-insensitively.
    for (int t = 0; t < FTeachers.size(); ++t)
      g.SetCell(
          t + 1, r,
          members.contains(ZTrim(FTeachers[t]), Qt::CaseInsensitive) ? g.Cells(t + 1, 0) : kNone);
    g.SetCell(deleteCol, r, QStringLiteral("X"));
  }
  g.MarkAllChanged();
}

// Only the matrix hint carries data. It adds the per-class fillable slot count and, for each
// grade, the average periods per class (integer division) with whether the grade balances. For
// example, 2 classes with a week total of 58 show 29.
QString TAssignmentEditor::MakeHint() const {
  switch (FActiveTab) {
    case TAssignmentTab::TeamTeaching:
      return QStringLiteral(
          "「教科を追加」で行を増やします。学級セル右クリックでTT教師を設定。週時列右クリック0～10"
          "。"
          "MT未設定セルは設定不可");
    case TAssignmentTab::Classless:
      return QStringLiteral("行追加→セルクリックで教師を切替");
    case TAssignmentTab::Matrix:
      break;
  }
  QString hint = QStringLiteral(
      "縦教科、横学級。Ctrl+複選、Shift+範囲、週時列右クリック0～5、学級列右クリックで設定");
  const QList<TGradeBalanceSummary> summaries = FStore.GradeBalanceSummaries();
  if (summaries.isEmpty()) return hint;
  // PerClassF is set to the same value in every summary, so the first one stands for all grades.
  hint += QStringLiteral("\r\n配置可能枠") + QString::number(summaries.first().PerClassF);
  for (const TGradeBalanceSummary& s : summaries)
    hint += QStringLiteral("  ") + QString::number(s.Grade) + QStringLiteral("年生") +
            QString::number(s.ClassCount == 0 ? 0 : s.WeekTotal / s.ClassCount) + u'(' +
            (s.Balanced ? QStringLiteral("一致") : QStringLiteral("不一致")) + u')';
  return hint;
}

// --- looks ---------------------------------------------------------------------------------------

TCellLook TAssignmentEditor::Look(TAssignmentTab tab, int col, int row,
                                  const TCellPalette& palette) const {
  // The default look uses the palette's window colours, left-aligned in column 0 and centred
  // elsewhere. Fixed header rows and columns get the button face colour and return early.
  const TGridCells& g = Grid(tab);
  TCellLook look;
  look.Text = palette.WindowText;
  look.Background = palette.Window;
  look.Align = col == 0 ? TCellAlign::Left : TCellAlign::Centre;
  if (row < g.FixedRows || col < g.FixedCols) {
    look.Background = palette.ButtonFace;
    return look;
  }
  // This is the same row-major index the fills use. value() yields a default for an index past the
  // list instead of reading out of range.
  const qsizetype index = qsizetype(row) * g.ColCount() + col;
  switch (tab) {
    case TAssignmentTab::Matrix: {
      // Only the matrix draws a frame around the current cell.
      look.Frame = col == g.Col() && row == g.Row();
      const TGridColumn* column = ColumnAt(col);
      // Period columns and rows past the subjects keep the default look. On a class cell,
      // selection takes precedence over the kind colour.
      if (!column || column->Kind != TGridColKind::gckClass || row > FSubjects.size()) break;
      look.Align = TCellAlign::Left;
      if (IsSelected({FSubjects[row - 1], column->ClassName}))
        look.Background = kSelected;
      else if (FMatrixKinds.value(index) == TAssignmentCellKind::ackMT)
        look.Background = kMTCell;
      else if (FMatrixKinds.value(index) == TAssignmentCellKind::ackMR)
        look.Background = kMRCell;
      break;
    }
    case TAssignmentTab::TeamTeaching: {
      // The last grid column is the delete column.
      if (col == g.ColCount() - 1) {
        look.Background = kDeleteColumn;
        break;
      }
      const TTCellState state = FTTStates.value(index, TTCellState::None);
      if (state == TTCellState::None) break;  // a period cell
      look.Align = TCellAlign::Left;
      if (state == TTCellState::Closed)
        look.Background = kTTClosed;
      else if (IsTTSelected({FStore.TTTabRows().value(row - 1).Id, ColumnAt(col)->ClassName}))
        look.Background = kSelected;
      else
        look.Background = state == TTCellState::Filled ? kTTFilled : kTTEmpty;
      break;
    }
    case TAssignmentTab::Classless:
      // The blank placeholder row shown when there is no data row stays plain.
      if (row > FStore.ClasslessRows().size()) break;
      if (col == g.ColCount() - 1)
        look.Background = kDeleteColumn;
      else if (g.Cells(col, row) != kNone)
        look.Background = kClasslessMember;
      break;
  }
  return look;
}
