/*
 * Holds the assignment screen's requirements: single lessons, linked lessons whose classes and
 * teachers are joined with '&', linked rows without classes, and team teaching. A grid cell is a
 * subject and a class, found by trimmed comparison in the single list first and then the linked
 * list. Grid edits clear every record covering a cell before adding one new record. Period changes
 * for a grade spread over all its lessons and trim team teaching to fit. Class columns and grades
 * come from the school's class names, a grade being a name's leading digits.
 */
#include "assignments/ZrmAssignmentModel.h"

#include <algorithm>
#include <chrono>

#include "core/SchoolData.h"
#include "core/Zrmsub.h"

namespace {

// Label for a cell with no record, or whose linked record lists no teachers.
const QString kNone = QStringLiteral("—");

bool ListHasName(const QStringList& names, const QString& name) {
  for (const QString& n : names)
    if (SameTrimmed(n, name)) return true;
  return false;
}

}  // namespace

// Empty parts are dropped and the others trimmed. For example, " A & &B " gives A and B.
QStringList SplitAmpNames(const QString& joined) {
  QStringList names;
  for (const QString& part : joined.split(u'&')) {
    const QString name = ZTrim(part);
    if (!name.isEmpty()) names << name;
  }
  return names;
}

TAssignmentStore::TAssignmentStore(const TSchoolData& school) : FSchool(school) {}

TAssignmentStore::~TAssignmentStore() = default;

void TAssignmentStore::Clear() {
  FRequirements.clear();
  FLinked.clear();
  FClassless.clear();
  FTTTabRows.clear();
  FTTRequirements.clear();
  FTTGradeDefaults.clear();
  FOwnsTTLines = false;
}

QString TAssignmentStore::NewId(const QString& prefix) {
  // The counter keeps ids distinct even when two are made within the same millisecond, for example
  // "tt_<ms>_7" and "tt_<ms>_8".
  ++FIdCounter;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  return prefix + u'_' + QString::number(ms) + u'_' + QString::number(FIdCounter);
}

// --- classes and columns ------------------------------------------------------------------------

int TAssignmentStore::GradeOf(const QString& className) {
  const QString name = ZTrim(className);
  qsizetype digits = 0;
  while (digits < name.size() && name.at(digits) >= u'0' && name.at(digits) <= u'9') ++digits;
  bool ok = false;
  const int grade = name.left(digits).toInt(&ok);
  return ok ? grade : 0;
}

QStringList TAssignmentStore::BuildClassNames() const {
  return FSchool.ClassNames();
}

QStringList TAssignmentStore::ClassesOfGrade(int grade) const {
  QStringList classes;
  for (const QString& name : BuildClassNames())
    if (GradeOf(name) == grade) classes << name;
  return classes;
}

QList<TGridColumn> TAssignmentStore::BuildGridColumns() const {
  QList<TGridColumn> columns;
  // A period column opens each run of classes of one grade. For example, 1-1, 1-2, 2-1 give
  // period(1), 1-1, 1-2, period(2), 2-1. Only the previous class is compared, so a grade that
  // returns after another starts a new run.
  bool first = true;
  int lastGrade = 0;
  for (const QString& name : BuildClassNames()) {
    const int grade = GradeOf(name);
    if (first || grade != lastGrade)
      columns << TGridColumn{TGridColKind::gckPeriod, grade, QString()};
    columns << TGridColumn{TGridColKind::gckClass, grade, name};
    first = false;
    lastGrade = grade;
  }
  return columns;
}

int TAssignmentStore::SameGradeOf(const QStringList& classNames) {
  // Returns 0 for an empty list, for a first class without a grade, or for mixed grades.
  if (classNames.isEmpty()) return 0;
  const int grade = GradeOf(classNames.first());
  if (grade <= 0) return 0;
  for (const QString& name : classNames)
    if (GradeOf(name) != grade) return 0;
  return grade;
}

// --- cells --------------------------------------------------------------------------------------

int TAssignmentStore::FindRequirement(const QString& subjectName, const QString& className) const {
  // Returns the first match only; RemoveCellAssignment loops to catch any further ones.
  for (int i = 0; i < FRequirements.size(); ++i)
    if (SameTrimmed(FRequirements[i].SubjectName, subjectName) &&
        SameTrimmed(FRequirements[i].ClassName, className))
      return i;
  return -1;
}

int TAssignmentStore::FindLinked(const QString& subjectName, const QString& className) const {
  // An empty class name never matches, since SplitAmpNames never yields an empty name to compare
  // it with.
  if (ZTrim(className).isEmpty()) return -1;
  for (int i = 0; i < FLinked.size(); ++i)
    if (SameTrimmed(FLinked[i].SubjectName, subjectName) &&
        ListHasName(SplitAmpNames(FLinked[i].ClassNames), className))
      return i;
  return -1;
}

TAssignmentCellKind TAssignmentStore::CellKind(const QString& subjectName,
                                               const QString& className) const {
  // When both a single and a linked record cover the cell, the single one decides the kind.
  if (FindRequirement(subjectName, className) >= 0) return TAssignmentCellKind::ackMT;
  if (FindLinked(subjectName, className) >= 0) return TAssignmentCellKind::ackMR;
  return TAssignmentCellKind::ackEmpty;
}

QString TAssignmentStore::CellLabel(const QString& subjectName, const QString& className,
                                    const QStringList& teachers) const {
  const int mt = FindRequirement(subjectName, className);
  if (mt >= 0) {
    // TeacherShortName would match every entry for an empty name.
    const QString teacher = FRequirements[mt].TeacherName;
    return teacher.isEmpty() ? QString() : TeacherShortName(teachers, teacher);
  }
  const int mr = FindLinked(subjectName, className);
  if (mr < 0) return kNone;
  const QStringList names = SplitAmpNames(FLinked[mr].TeacherNames);
  if (names.isEmpty()) return kNone;
  QStringList shortNames;
  for (const QString& name : names) shortNames << TeacherShortName(teachers, name);
  // More than three teachers show the first two and an ellipsis. For example, four names A, B, C,
  // D show "A&B…".
  if (shortNames.size() > 3) return shortNames[0] + u'&' + shortNames[1] + u'…';
  return shortNames.join(u'&');
}

QStringList TAssignmentStore::CellTeacherNames(const QString& subjectName,
                                               const QString& className) const {
  const int mt = FindRequirement(subjectName, className);
  if (mt >= 0) return {FRequirements[mt].TeacherName};
  const int mr = FindLinked(subjectName, className);
  if (mr >= 0) return SplitAmpNames(FLinked[mr].TeacherNames);
  return {};
}

bool TAssignmentStore::LinkedRecordForCell(const QString& subjectName, const QString& className,
                                           QStringList& classNames,
                                           QStringList& teacherNames) const {
  const int mr = FindLinked(subjectName, className);
  if (mr < 0) return false;
  classNames = SplitAmpNames(FLinked[mr].ClassNames);
  teacherNames = SplitAmpNames(FLinked[mr].TeacherNames);
  return true;
}

// --- periods ------------------------------------------------------------------------------------

int TAssignmentStore::ExistingPeriods(const QString& subjectName,
                                      const QStringList& classNames) const {
  // Takes each class's single record, or else its linked record, and ignores zero or missing
  // periods. It returns the common value, or else the largest: 3 and 3 give 3, and 2 and 4 give 4.
  QList<int> values;
  for (const QString& name : classNames) {
    int periods = 0;
    const int mt = FindRequirement(subjectName, name);
    if (mt >= 0) {
      periods = FRequirements[mt].PeriodsPerWeek;
    } else {
      const int mr = FindLinked(subjectName, name);
      if (mr >= 0) periods = FLinked[mr].PeriodsPerWeek;
    }
    if (periods > 0) values << periods;
  }
  if (values.isEmpty()) return 0;
  int largest = values.first();
  bool allEqual = true;
  for (int v : values) {
    allEqual = allEqual && v == values.first();
    largest = std::max(largest, v);
  }
  return allEqual ? values.first() : largest;
}

int TAssignmentStore::MtPeriodsForSubject(const QString& subjectName, int grade) const {
  return ExistingPeriods(subjectName, ClassesOfGrade(grade));
}

void TAssignmentStore::SetMTPeriodsForSubject(const QString& subjectName, int grade, int periods) {
  const QStringList classes = ClassesOfGrade(grade);
  // Linked records are changed only when every one of their classes is in this grade.
  for (TLessonRequirement& r : FRequirements)
    if (SameTrimmed(r.SubjectName, subjectName) && ListHasName(classes, r.ClassName))
      r.PeriodsPerWeek = periods;
  for (TLinkedRequirement& l : FLinked)
    if (SameTrimmed(l.SubjectName, subjectName) &&
        SameGradeOf(SplitAmpNames(l.ClassNames)) == grade)
      l.PeriodsPerWeek = periods;

  // Team teaching never asks for more periods than the lessons it joins.
  for (const QString& cls : classes) {
    const int mt = FindRequirement(subjectName, cls);
    if (mt < 0) {
      // A class without a single record for the subject keeps no team teaching for it.
      RemoveTTOfCell(subjectName, cls);
      continue;
    }
    // Takes one period at a time from the last matching entry, removing an entry once it is down
    // to 1, until the team-teaching total fits. For example, a lesson of 3 with entries of 2 and 2
    // ends with 2 and 1.
    while (FRequirements[mt].PeriodsPerWeek < TTPeriodsOf(subjectName, cls)) {
      int last = -1;
      for (int i = 0; i < FTTRequirements.size(); ++i)
        if (SameTrimmed(FTTRequirements[i].SubjectName, subjectName) &&
            SameTrimmed(FTTRequirements[i].ClassName, cls))
          last = i;
      if (last < 0) break;  // negative periods: nothing left to trim
      if (FTTRequirements[last].PeriodsPerWeek < 2)
        FTTRequirements.removeAt(last);
      else
        --FTTRequirements[last].PeriodsPerWeek;
    }
  }
}

// --- grid edits ---------------------------------------------------------------------------------

void TAssignmentStore::RemoveCellAssignment(const QString& subjectName, const QString& className) {
  // Loaded data may cover a cell twice; the cell is empty afterwards either way.
  for (int mr = FindLinked(subjectName, className); mr >= 0;
       mr = FindLinked(subjectName, className)) {
    QStringList others;
    for (const QString& name : SplitAmpNames(FLinked[mr].ClassNames))
      if (!SameTrimmed(name, className)) others << name;
    // A record whose only class was this one is deleted. Otherwise the class is dropped from its
    // list, so "1-1&1-2" without 1-2 becomes "1-1".
    if (others.isEmpty())
      FLinked.removeAt(mr);
    else
      FLinked[mr].ClassNames = others.join(u'&');
  }
  for (int mt = FindRequirement(subjectName, className); mt >= 0;
       mt = FindRequirement(subjectName, className))
    FRequirements.removeAt(mt);
  RemoveTTOfCell(subjectName, className);
}

bool TAssignmentStore::ApplyGridAssignment(const QString& subjectName,
                                           const QStringList& classNames,
                                           const QStringList& teacherNames, QString& errorMsg) {
  errorMsg.clear();
  // Uses the common grade, or else the first graded class's grade, only to look up periods.
  int grade = SameGradeOf(classNames);
  if (grade == 0)
    for (const QString& name : classNames)
      if (GradeOf(name) > 0) {
        grade = GradeOf(name);
        break;
      }
  // Periods are read before the cells are cleared below; afterwards the old values would be gone.
  // When none exist, the subject's value for the grade is used.
  int periods = ExistingPeriods(subjectName, classNames);
  if (periods <= 0 && grade > 0) periods = MtPeriodsForSubject(subjectName, grade);

  // Every named cell is cleared first, so an empty teacher list simply deletes the assignment.
  for (const QString& name : classNames) RemoveCellAssignment(subjectName, name);
  if (teacherNames.isEmpty()) return true;
  // Several classes need one common grade, or a single one of them with a grade. Otherwise the
  // call fails, with the cells already cleared.
  if (classNames.size() >= 2 && grade == 0) {
    errorMsg = QStringLiteral("連コマは同学年・同教科の学級のみ指定できます");
    return false;
  }
  // Without a class nothing can be recorded: a linked requirement without classes would be
  // dropped by the next save.
  const QStringList classes = SplitAmpNames(classNames.join(u'&'));
  if (classes.isEmpty()) return false;
  // Several classes or several teachers make a linked record, whose periods may be 0. One class
  // with one teacher makes a single record of at least 1 period.
  if (classNames.size() >= 2 || teacherNames.size() > 1) {
    FLinked << TLinkedRequirement{subjectName, SplitAmpNames(teacherNames.join(u'&')).join(u'&'),
                                  classes.join(u'&'), periods};
    return true;
  }
  FRequirements << TLessonRequirement{subjectName, ZTrim(classNames.first()),
                                      ZTrim(teacherNames.first()), periods > 0 ? periods : 1};
  return true;
}

void TAssignmentStore::ApplyGridTeachers(const QString& subjectName, const QStringList& classNames,
                                         const QStringList& teacherNames) {
  // Only a lone teacher is applied, class by class, so every class gets its own single record.
  // Errors are discarded.
  if (teacherNames.size() != 1) return;
  QString ignored;
  for (const QString& name : classNames)
    ApplyGridAssignment(subjectName, {name}, teacherNames, ignored);
}

void TAssignmentStore::ClearGridCells(const QString& subjectName, const QStringList& classNames) {
  for (const QString& name : classNames) RemoveCellAssignment(subjectName, name);
}

// --- rows without classes -----------------------------------------------------------------------

void TAssignmentStore::SyncClasslessToLinked() {
  // Class-less linked records are removed first, so saving twice does not add the classless rows
  // twice.
  for (int i = FLinked.size() - 1; i >= 0; --i)
    if (ZTrim(FLinked[i].ClassNames).isEmpty()) FLinked.removeAt(i);
  for (const TClasslessLinkedRow& row : FClassless)
    if (!ZTrim(row.TeacherNames).isEmpty())
      FLinked << TLinkedRequirement{row.Name, row.TeacherNames, QString(), row.PeriodsPerWeek};
}

void TAssignmentStore::ImportClasslessFromLinked() {
  FClassless.clear();
  QList<TLinkedRequirement> kept;
  for (const TLinkedRequirement& l : FLinked) {
    // Splits FLinked in place: records without classes become rows, and the rest are kept in their
    // order.
    if (ZTrim(l.ClassNames).isEmpty())
      FClassless << TClasslessLinkedRow{l.SubjectName, l.TeacherNames, l.PeriodsPerWeek};
    else
      kept << l;
  }
  FLinked = kept;
}

void TAssignmentStore::AddClasslessRow(const TClasslessLinkedRow& row) {
  FClassless << row;
}

void TAssignmentStore::SetClasslessRow(int index, const TClasslessLinkedRow& row) {
  // Out-of-range indexes are ignored here and in DeleteClasslessRow.
  if (index >= 0 && index < FClassless.size()) FClassless[index] = row;
}

void TAssignmentStore::DeleteClasslessRow(int index) {
  if (index >= 0 && index < FClassless.size()) FClassless.removeAt(index);
}

void TAssignmentStore::ToggleClasslessTeacher(int rowIndex, const QString& teacherName) {
  if (rowIndex < 0 || rowIndex >= FClassless.size()) return;
  QStringList names = SplitAmpNames(FClassless[rowIndex].TeacherNames);
  if (ListHasName(names, teacherName))
    names.removeIf([&](const QString& n) { return SameTrimmed(n, teacherName); });
  else
    names << teacherName;
  // Rejoining through SplitAmpNames trims each name and drops empty ones.
  FClassless[rowIndex].TeacherNames = SplitAmpNames(names.join(u'&')).join(u'&');
}
