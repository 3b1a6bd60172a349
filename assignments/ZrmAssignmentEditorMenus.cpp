// The editor's pop-up menus as plain items, and what choosing an item does.

#include "assignments/ZrmAssignmentEditor.h"
#include "core/UserDialogs.h"
#include "core/Zrmsub.h"

namespace {

// Menu item ids. The plain ids mark clearing and linked registration. The prefixes are followed by
// a teacher index, a period count or a subject index, which NumberOf reads back.
const QString kClearItem = QStringLiteral("clear");
const QString kLinkedItem = QStringLiteral("linked");
const QString kTeacherItem = QStringLiteral("teacher:");
const QString kPeriodItem = QStringLiteral("period:");
const QString kSubjectItem = QStringLiteral("subject:");

// The highest counts offered by the matrix and team-teaching period menus. MenuCommand rejects any
// count above them.
constexpr int kMaxMatrixPeriods = 5;
constexpr int kMaxTTPeriods = 10;

TWorkMenuItem Item(const QString& caption, const QString& id, bool enabled = true,
                   bool checked = false) {
  TWorkMenuItem item;
  item.Caption = caption;
  item.Id = id;
  item.Enabled = enabled;
  item.Checked = checked;
  return item;
}

// "0".."highest", the current value ticked.
QList<TWorkMenuItem> PeriodItems(int highest, int current) {
  // For example, highest 5 and current 2 give items 0 to 5 with ids "period:0" to "period:5", and
  // the item for 2 is ticked.
  QList<TWorkMenuItem> items;
  for (int n = 0; n <= highest; ++n)
    items << Item(QString::number(n), kPeriodItem + QString::number(n), true, n == current);
  return items;
}

// The number after the item's prefix, -1 when the id is not of that kind.
int NumberOf(const QString& id, const QString& prefix) {
  // For example, "teacher:3" with the prefix "teacher:" gives 3, while "clear" or a non-numeric or
  // negative suffix gives -1.
  if (!id.startsWith(prefix)) return -1;
  bool ok = false;
  const int n = id.mid(prefix.size()).toInt(&ok);
  return ok && n >= 0 ? n : -1;
}

// Names are compared by SameTrimmed.
bool HasName(const QStringList& names, const QString& name) {
  for (const QString& n : names)
    if (SameTrimmed(n, name)) return true;
  return false;
}

}  // namespace

QList<TWorkMenuItem> TAssignmentEditor::MenuItems(TAssignmentMenu menu) const {
  QList<TWorkMenuItem> items;
  switch (menu) {
    case TAssignmentMenu::None:
      break;
    case TAssignmentMenu::MatrixPeriods:
      items =
          PeriodItems(kMaxMatrixPeriods, FStore.MtPeriodsForSubject(FPeriodSubject, FPeriodGrade));
      break;
    case TAssignmentMenu::MatrixCell: {
      // A teacher is ticked when they teach the working subject in any of the working classes.
      QStringList taught;
      for (const QString& cls : WorkingClasses())
        taught << FStore.CellTeacherNames(WorkingSubject(), cls);
      items << Item(QStringLiteral("担当をクリア"), kClearItem) << TWorkMenuItem::MakeSeparator();
      for (int t = 0; t < FTeachers.size(); ++t)
        items << Item(FTeachers[t], kTeacherItem + QString::number(t), true,
                      HasName(taught, FTeachers[t]));
      items << TWorkMenuItem::MakeSeparator()
            << Item(QStringLiteral("連コマとして登録…"), kLinkedItem);
      break;
    }
    case TAssignmentMenu::TTPeriods:
      items = PeriodItems(kMaxTTPeriods, FStore.TTPeriodsForRowGrade(FTTCtxRowId, FTTCtxGrade));
      break;
    case TAssignmentMenu::TTCell: {
      // Only the first selected cell is used. A teacher is disabled when the cell is closed, when
      // the teacher is the primary teacher for the class and subject, or when the store reports
      // them already assigned for this row. The current team-teaching teacher is ticked.
      const QString rowId = TTTargetRow();
      const int row = FStore.FindTTTabRow(rowId);
      const QString subject = row >= 0 ? FStore.TTTabRows()[row].SubjectName : QString();
      const QString cls = FTTSelection.isEmpty() ? QString() : FTTSelection.first().ClassName;
      const bool open = !cls.isEmpty() && FStore.CanAssignTT(cls, subject);
      const QString primary = FStore.TTPrimaryTeacher(cls, subject);
      const int current = FStore.FindTT(rowId, cls);
      const QString second =
          current >= 0 ? FStore.TTRequirements()[current].TTTeacherName : QString();
      items << Item(QStringLiteral("TTをクリア"), kClearItem) << TWorkMenuItem::MakeSeparator();
      for (int t = 0; t < FTeachers.size(); ++t) {
        const QString& teacher = FTeachers[t];
        const bool enabled = open && !SameTrimmed(teacher, primary) &&
                             !FStore.TTTeacherAlreadyAssigned(cls, subject, rowId, teacher);
        items << Item(teacher, kTeacherItem + QString::number(t), enabled,
                      current >= 0 && SameTrimmed(teacher, second));
      }
      break;
    }
    case TAssignmentMenu::TTSubjects:
      // Each subject's id carries its index into FSubjects.
      for (int s = 0; s < FSubjects.size(); ++s)
        items << Item(FSubjects[s], kSubjectItem + QString::number(s));
      break;
  }
  return items;
}

void TAssignmentEditor::MenuCommand(TAssignmentMenu menu, const QString& id) {
  // Both numbers are parsed up front. An id of the wrong kind gives -1, which the range checks
  // below reject.
  const int teacher = NumberOf(id, kTeacherItem);
  const int periods = NumberOf(id, kPeriodItem);
  switch (menu) {
    case TAssignmentMenu::None:
      return;
    case TAssignmentMenu::MatrixPeriods:
      // An out-of-range count returns without a commit.
      if (periods < 0 || periods > kMaxMatrixPeriods) return;
      FStore.SetMTPeriodsForSubject(FPeriodSubject, FPeriodGrade, periods);
      break;
    case TAssignmentMenu::MatrixCell:
      if (id == kLinkedItem) {
        LinkedRegistration();
        return;
      }
      // Clear empties the working cells and drops the selection. A teacher item applies that one
      // teacher to the working subject in each working class.
      if (id == kClearItem) {
        FStore.ClearGridCells(WorkingSubject(), WorkingClasses());
        FSelection.clear();
      } else if (teacher >= 0 && teacher < FTeachers.size()) {
        FStore.ApplyGridTeachers(WorkingSubject(), WorkingClasses(), {FTeachers[teacher]});
      } else {
        return;
      }
      break;
    case TAssignmentMenu::TTPeriods:
      if (periods < 0 || periods > kMaxTTPeriods) return;
      FStore.SetTTPeriodsForRowGrade(FTTCtxRowId, FTTCtxGrade, periods);
      break;
    case TAssignmentMenu::TTCell:
      // Clearing and setting act only on the selected classes of the target row.
      if (id == kClearItem) {
        FStore.ClearTTCells(TTTargetRow(), TTTargetClasses());
        FTTSelection.clear();
      } else if (teacher >= 0 && teacher < FTeachers.size()) {
        for (const QString& cls : TTTargetClasses())
          FStore.SetTTTeacher(TTTargetRow(), cls, FTeachers[teacher]);
      } else {
        return;
      }
      break;
    case TAssignmentMenu::TTSubjects: {
      const int subject = NumberOf(id, kSubjectItem);
      if (subject < 0 || subject >= FSubjects.size()) return;
      FStore.AddTTTabRow(FSubjects[subject]);
      break;
    }
  }
  // Every accepted command commits, so MochiList, the loads and the grids update at once. Rejected
  // ids returned earlier and leave everything as it was.
  Commit();
}

// "連コマとして登録…": the dialog opens with the linked requirement of the first selected class,
// or else with the selected classes and no teachers.
void TAssignmentEditor::LinkedRegistration() {
  const QString subject = WorkingSubject();
  const QStringList selected = WorkingClasses();
  // With no selected class there is nothing to register.
  if (selected.isEmpty()) return;
  // The dialog lists every class from the store and the editor's teachers.
  TLinkedRegisterRequest request{subject, FStore.BuildClassNames(), FTeachers, {}, {}};
  if (!FStore.LinkedRecordForCell(subject, selected.first(), request.PreselectClasses,
                                  request.PreselectTeachers)) {
    request.PreselectClasses = selected;
    request.PreselectTeachers.clear();
  }
  QStringList classes, teachers;
  // A cancelled dialog changes nothing.
  if (!FHost.RegisterLinked(request, classes, teachers)) return;
  QString error;
  const bool applied = FStore.ApplyGridAssignment(subject, classes, teachers, error);
  if (applied) FSelection.clear();
  // A refused registration has already emptied the chosen cells: MochiList follows the store
  // either way.
  Commit();
  // The warning shows only when the store refused and gave a reason.
  if (!applied && !error.isEmpty())
    FDialogs.MessageBox(QStringLiteral("Zarumo"), error, TMsgIcon::Warning, TMsgButtons::Ok);
}
