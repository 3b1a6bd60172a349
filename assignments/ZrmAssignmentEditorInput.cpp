// Clicks and keys of the editor's grids: which cells become selected, which menu opens, and the
// changes made by clicks on the delete columns and the classless grid.

#include <algorithm>

#include "assignments/ZrmAssignmentEditor.h"
#include "core/UserDialogs.h"
#include "core/Zrmsub.h"

namespace {

// Subject and class are compared by SameText, so names that differ only as SameText allows count
// as the same cell.
bool SameCell(const TSelectedCell& a, const TSelectedCell& b) {
  return SameText(a.SubjectName, b.SubjectName) && SameText(a.ClassName, b.ClassName);
}

// The row id must match exactly; the class is compared by SameText.
bool SameCell(const TTSelectedCell& a, const TTSelectedCell& b) {
  return a.TTRowId == b.TTRowId && SameText(a.ClassName, b.ClassName);
}

// Ctrl: the cell leaves the selection when it is in it, else joins it.
template <typename Cell>
void Toggle(QList<Cell>& selection, const Cell& cell) {
  // removeIf removes every entry equal to the cell under SameCell and returns how many it removed.
  // Zero means the cell was not selected, so it is appended.
  const qsizetype removed =
      selection.removeIf([&](const Cell& selected) { return SameCell(selected, cell); });
  if (removed == 0) selection << cell;
}

}  // namespace

// --- matrix --------------------------------------------------------------------------------------

bool TAssignmentEditor::IsSelected(const TSelectedCell& cell) const {
  // Membership uses SameCell rather than the defaulted operator==, so the SameText comparison
  // applies.
  return std::any_of(FSelection.begin(), FSelection.end(),
                     [&](const TSelectedCell& s) { return SameCell(s, cell); });
}

// A plain click: the cell becomes the whole selection and the anchor for later Shift clicks.
void TAssignmentEditor::SelectAlone(const TSelectedCell& cell) {
  FSelection = {cell};
  FAnchor = cell;
  FAnchorValid = true;
}

// Every class cell of the subject row between the two columns, either way round.
void TAssignmentEditor::SelectRowRange(int row, int fromCol, int toCol) {
  // Replaces the selection and skips period columns in the range. For example, an anchor at column
  // 5 and a click at column 2 select the class cells of columns 2 to 5 in this row. Callers must
  // pass a valid subject row.
  const QString& subject = FSubjects[row - 1];
  FSelection.clear();
  for (int c = std::min(fromCol, toCol); c <= std::max(fromCol, toCol); ++c)
    if (const TGridColumn* column = ColumnAt(c); column && column->Kind == TGridColKind::gckClass)
      FSelection << TSelectedCell{subject, column->ClassName};
}

TAssignmentMenu TAssignmentEditor::MatrixMouseDown(int col, int row, Qt::MouseButton button,
                                                   Qt::KeyboardModifiers modifiers) {
  // Clicks on column 0, past the columns, outside the subject rows or on a blank subject are
  // ignored, as are buttons other than left and right. Any other click first makes the cell
  // current.
  const TGridColumn* column = ColumnAt(col);
  if (!column || row < 1 || row > FSubjects.size() || ZTrim(FSubjects[row - 1]).isEmpty())
    return TAssignmentMenu::None;
  if (button != Qt::LeftButton && button != Qt::RightButton) return TAssignmentMenu::None;
  FMatrixGrid.SetCurrent(col, row);
  FMatrixGrid.MarkAllChanged();
  const QString& subject = FSubjects[row - 1];
  // A right click on a period column remembers the subject and grade for the MatrixPeriods menu. A
  // left click there selects nothing.
  if (column->Kind == TGridColKind::gckPeriod) {
    if (button != Qt::RightButton) return TAssignmentMenu::None;
    FPeriodSubject = subject;
    FPeriodGrade = column->Grade;
    return TAssignmentMenu::MatrixPeriods;
  }

  const TSelectedCell cell{subject, column->ClassName};
  // A right click keeps an existing selection that contains the cell, so the menu acts on every
  // selected cell; otherwise the cell is selected alone. Either way the cell becomes the anchor.
  if (button == Qt::RightButton) {
    if (!IsSelected(cell)) FSelection = {cell};
    FAnchor = cell;
    FAnchorValid = true;
    return TAssignmentMenu::MatrixCell;
  }
  // Ctrl toggles the cell and moves the anchor to it. Shift selects within the clicked row from
  // the anchor's column, or from this cell when the anchor's class has no column, and leaves the
  // anchor where it is.
  if (modifiers & Qt::ControlModifier) {
    Toggle(FSelection, cell);
    FAnchor = cell;
    FAnchorValid = true;
  } else if (modifiers & Qt::ShiftModifier) {
    if (!FAnchorValid) {
      FAnchor = cell;
      FAnchorValid = true;
    }
    const int anchorCol = ColumnOfClass(FAnchor.ClassName);
    SelectRowRange(row, anchorCol > 0 ? anchorCol : col, col);
  } else {
    SelectAlone(cell);
  }
  return TAssignmentMenu::None;
}

// Makes the cell current; a plain move selects the class cell it lands on (a period cell
// selects nothing), an extending move selects from the anchor as a Shift click does.
void TAssignmentEditor::GoTo(int col, int row, bool extend) {
  // Moves onto column 0, past the last column, onto row 0 or past the last row are ignored.
  if (!ColumnAt(col) || row < 1 || row >= FMatrixGrid.RowCount()) return;
  FMatrixGrid.SetCurrent(col, row);
  FMatrixGrid.MarkAllChanged();
  if (ColumnAt(col)->Kind == TGridColKind::gckClass)
    MatrixMouseDown(col, row, Qt::LeftButton, extend ? Qt::ShiftModifier : Qt::NoModifier);
  else if (!extend)
    FSelection.clear();
}

// The next column in the direction; extending moves skip the period columns and stay where
// they are at the row's end.
int TAssignmentEditor::StepColumn(int col, int step, bool classOnly) const {
  // For example, an extending step to the right from a class column skips period columns to the
  // next class column. If none remains, ColumnAt returns null and the column is left unchanged.
  int c = col + step;
  while (classOnly && ColumnAt(c) && ColumnAt(c)->Kind != TGridColKind::gckClass) c += step;
  return ColumnAt(c) ? c : col;
}

bool TAssignmentEditor::MatrixKeyPress(const TKeyInput& key, TAssignmentMenu& menu) {
  menu = TAssignmentMenu::None;
  const TGridCells& g = FMatrixGrid;
  // A grid without any data row or data column takes no key.
  if (g.RowCount() <= g.FixedRows || g.ColCount() <= g.FixedCols) return false;
  // The menu key and Shift+F10 act as a right click on the current cell and return that cell's
  // menu.
  if (key.Is(Qt::Key_Menu) || key.Is(Qt::Key_F10, Qt::ShiftModifier)) {
    menu = MatrixMouseDown(g.Col(), g.Row(), Qt::RightButton, Qt::NoModifier);
    return true;
  }
  // The keypad flag is dropped so keypad arrows act like arrows. Any modifier other than Shift
  // leaves the key unused.
  const Qt::KeyboardModifiers mods = key.Modifiers & ~Qt::KeypadModifier;
  if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) return false;
  const bool extend = mods == Qt::ShiftModifier;
  const int col = g.Col(), row = g.Row();
  switch (key.Key) {
    case Qt::Key_Left:
      GoTo(StepColumn(col, -1, extend), row, extend);
      return true;
    case Qt::Key_Right:
      GoTo(StepColumn(col, 1, extend), row, extend);
      return true;
    case Qt::Key_Up:
      GoTo(col, row - 1, extend);
      return true;
    case Qt::Key_Down:
      GoTo(col, row + 1, extend);
      return true;
    case Qt::Key_Home:
    case Qt::Key_End: {
      // The row's first or last class cell.
      const int step = key.Key == Qt::Key_Home ? -1 : 1;
      // Steps over class columns until StepColumn stops moving. For example, with class columns 1
      // to 6 and the current cell in column 4, Home ends at column 1. Starting on a period column
      // with no class column in that direction, the target stays where it is.
      int target = col;
      for (int c = StepColumn(col, step, true); c != target; c = StepColumn(c, step, true))
        target = c;
      GoTo(target, row, extend);
      return true;
    }
    default:
      return false;
  }
}

// The subject of the first selected cell; empty when nothing is selected.
QString TAssignmentEditor::WorkingSubject() const {
  return FSelection.isEmpty() ? QString() : FSelection.first().SubjectName;
}

// The selected cells of the first selected cell's subject.
QStringList TAssignmentEditor::WorkingClasses() const {
  // Selected cells of other subjects are left out, so menu actions touch a single subject row.
  QStringList classes;
  for (const TSelectedCell& s : FSelection)
    if (SameText(s.SubjectName, WorkingSubject())) classes << s.ClassName;
  return classes;
}

// --- team teaching -------------------------------------------------------------------------------

bool TAssignmentEditor::IsTTSelected(const TTSelectedCell& cell) const {
  return std::any_of(FTTSelection.begin(), FTTSelection.end(),
                     [&](const TTSelectedCell& s) { return SameCell(s, cell); });
}

// True only for a class column within the team-teaching rows whose class and subject the store
// accepts.
bool TAssignmentEditor::CanTakeTT(int col, int row) const {
  const TGridColumn* column = ColumnAt(col);
  return column && column->Kind == TGridColKind::gckClass && row >= 1 &&
         row <= FStore.TTTabRows().size() &&
         FStore.CanAssignTT(column->ClassName, FStore.TTTabRows()[row - 1].SubjectName);
}

TAssignmentMenu TAssignmentEditor::TTMouseDown(int col, int row, Qt::MouseButton button,
                                               Qt::KeyboardModifiers modifiers) {
  const QList<TTTabRow>& rows = FStore.TTTabRows();
  // Clicks on the header row or past the rows are ignored. The row is copied so that its id stays
  // valid while DeleteTTTabRow changes the store's list.
  if (row < 1 || row > rows.size()) return TAssignmentMenu::None;
  const TTTabRow tabRow = rows[row - 1];
  FTTGrid.MarkAllChanged();

  // On the delete column, a left click asks for confirmation. On Yes it deletes the row together
  // with its assignments, drops the selection and anchor, and commits.
  if (col == FColumns.size() + 1) {
    if (button != Qt::LeftButton) return TAssignmentMenu::None;
    if (FDialogs.MessageBox(QStringLiteral("確認"),
                            QStringLiteral("このTT行と関連する割当を削除します。よろしいですか？"),
                            TMsgIcon::Question, TMsgButtons::YesNo) != TMsgResult::Yes)
      return TAssignmentMenu::None;
    FStore.DeleteTTTabRow(tabRow.Id);
    FTTSelection.clear();
    FTTAnchorValid = false;
    Commit();
    return TAssignmentMenu::None;
  }

  const TGridColumn* column = ColumnAt(col);
  if (!column) return TAssignmentMenu::None;
  // A right click on a period column remembers the row, grade and subject for the TTPeriods menu.
  if (column->Kind == TGridColKind::gckPeriod) {
    if (button != Qt::RightButton) return TAssignmentMenu::None;
    FTTCtxRowId = tabRow.Id;
    FTTCtxGrade = column->Grade;
    FTTCtxSubject = tabRow.SubjectName;
    return TAssignmentMenu::TTPeriods;
  }
  // Closed cells take no click.
  if (!CanTakeTT(col, row)) return TAssignmentMenu::None;

  const TTSelectedCell cell{tabRow.Id, column->ClassName};
  // As in the matrix, a right click keeps a selection that contains the cell, remembers the row
  // and subject for the menu, and moves the anchor.
  if (button == Qt::RightButton) {
    if (!IsTTSelected(cell)) FTTSelection = {cell};
    FTTCtxRowId = tabRow.Id;
    FTTCtxSubject = tabRow.SubjectName;
    FTTAnchor = cell;
    FTTAnchorValid = true;
    return TAssignmentMenu::TTCell;
  }
  if (button != Qt::LeftButton) return TAssignmentMenu::None;
  if (modifiers & Qt::ControlModifier) {
    Toggle(FTTSelection, cell);
  } else if (modifiers & Qt::ShiftModifier) {
    // Shift extends only within the anchor's row. With no anchor, or an anchor in another row, it
    // selects the cell alone without setting an anchor.
    const int anchorCol =
        FTTAnchorValid && FTTAnchor.TTRowId == tabRow.Id ? ColumnOfClass(FTTAnchor.ClassName) : -1;
    if (anchorCol < 0) {
      FTTSelection = {cell};
    } else {
      // Cells that cannot take team teaching in between are not selectable.
      FTTSelection.clear();
      for (int c = std::min(anchorCol, col); c <= std::max(anchorCol, col); ++c)
        if (CanTakeTT(c, row)) FTTSelection << TTSelectedCell{tabRow.Id, ColumnAt(c)->ClassName};
    }
  } else {
    FTTSelection = {cell};
    FTTAnchor = cell;
    FTTAnchorValid = true;
  }
  return TAssignmentMenu::None;
}

// The row the team-teaching menu acts on: the first selected cell's, else the remembered one.
QString TAssignmentEditor::TTTargetRow() const {
  return FTTSelection.isEmpty() ? FTTCtxRowId : FTTSelection.first().TTRowId;
}

// Only the selected classes of the target row are returned; selected cells of other rows are
// ignored.
QStringList TAssignmentEditor::TTTargetClasses() const {
  QStringList classes;
  const QString rowId = TTTargetRow();
  for (const TTSelectedCell& s : FTTSelection)
    if (s.TTRowId == rowId) classes << s.ClassName;
  return classes;
}

// --- rows without classes ------------------------------------------------------------------------

void TAssignmentEditor::ClasslessMouseDown(int col, int row, Qt::MouseButton button) {
  // Right clicks, the header row and the blank placeholder row are ignored.
  if (button != Qt::LeftButton || row < 1 || row > FStore.ClasslessRows().size()) return;
  // The delete column removes the row, a teacher column toggles that teacher's membership, and
  // column 0 changes nothing. Any change is synced to the linked requirements before the commit
  // writes MochiList.
  if (col == FTeachers.size() + 1)
    FStore.DeleteClasslessRow(row - 1);
  else if (col >= 1 && col <= FTeachers.size())
    FStore.ToggleClasslessTeacher(row - 1, FTeachers[col - 1]);
  else
    return;
  FStore.SyncClasslessToLinked();
  Commit();
}

void TAssignmentEditor::AddClasslessRow() {
  QString name;
  if (!FHost.AskRowName(name)) return;
  // The name is trimmed; a cancelled or blank name adds nothing. The new row starts with no
  // teachers.
  name = ZTrim(name);
  if (name.isEmpty()) return;
  FStore.AddClasslessRow(TClasslessLinkedRow{name, QString(), 0});
  FStore.SyncClasslessToLinked();
  Commit();
}
