// Team teaching: tab rows of the editor's TT grid and the second-teacher requirements in them.

#include <algorithm>
#include <climits>

#include "assignments/ZrmAssignmentModel.h"
#include "core/Zrmsub.h"

namespace {

// Label shown by TTCellLabel for a cell that has no team-teaching requirement in the given row.
const QString kNone = QStringLiteral("—");

// Row numbers up to this get a tab row each, gaps included; beyond it only the numbers in use do,
// so a stray huge number in a file cannot make millions of rows.
constexpr int kMaxDenseTTRows = 1000;

// For example, row id "ttrow_5_2" and grade 3 give the key "ttrow_5_2|3".
QString DefaultsKey(const QString& rowId, int grade) {
  return rowId + u'|' + QString::number(grade);
}

}  // namespace

// Sums over every tab row, so a cell taught with second teachers in two rows counts both.
int TAssignmentStore::TTPeriodsOf(const QString& subjectName, const QString& className) const {
  int sum = 0;
  for (const TTRequirement& t : FTTRequirements)
    if (SameTrimmed(t.SubjectName, subjectName) && SameTrimmed(t.ClassName, className))
      sum += t.PeriodsPerWeek;
  return sum;
}

// For example, a single requirement of 4 periods with team-teaching entries of 2 and 1 leaves a
// room of 1; a missing single requirement gives 0.
int TAssignmentStore::TTRoom(const QString& subjectName, const QString& className) const {
  const int mt = FindRequirement(subjectName, className);
  if (mt < 0) return 0;
  return std::max(0, FRequirements[mt].PeriodsPerWeek - TTPeriodsOf(subjectName, className));
}

// The row id must match exactly, while the class name is compared trimmed and without regard to
// case.
int TAssignmentStore::FindTT(const QString& rowId, const QString& className) const {
  for (int i = 0; i < FTTRequirements.size(); ++i)
    if (FTTRequirements[i].TTRowId == rowId && SameTrimmed(FTTRequirements[i].ClassName, className))
      return i;
  return -1;
}

int TAssignmentStore::FindTTTabRow(const QString& rowId) const {
  for (int i = 0; i < FTTTabRows.size(); ++i)
    if (FTTTabRows[i].Id == rowId) return i;
  return -1;
}

// Searches again after each removal so that duplicate entries for the same row and class all go.
void TAssignmentStore::RemoveTT(const QString& rowId, const QString& className) {
  for (int i = FindTT(rowId, className); i >= 0; i = FindTT(rowId, className))
    FTTRequirements.removeAt(i);
}

// Unlike RemoveTT, this drops the cell's entries in every tab row.
void TAssignmentStore::RemoveTTOfCell(const QString& subjectName, const QString& className) {
  FTTRequirements.removeIf([&](const TTRequirement& t) {
    return SameTrimmed(t.SubjectName, subjectName) && SameTrimmed(t.ClassName, className);
  });
}

// Marks the team-teaching lines as the store's own, so saving later can remove them even if the
// list becomes empty.
void TAssignmentStore::AppendTT(const TTRequirement& requirement) {
  FTTRequirements << requirement;
  FOwnsTTLines = true;
}

bool TAssignmentStore::CanAssignTT(const QString& className, const QString& subjectName) const {
  return FindRequirement(subjectName, className) >= 0;
}

QString TAssignmentStore::TTPrimaryTeacher(const QString& className,
                                           const QString& subjectName) const {
  const int mt = FindRequirement(subjectName, className);
  return mt < 0 ? QString() : FRequirements[mt].TeacherName;
}

QString TAssignmentStore::TTCellLabel(const QString& ttRowId, const QString& className) const {
  const int i = FindTT(ttRowId, className);
  return i < 0 ? kNone : FTTRequirements[i].TTTeacherName;
}

// The excluded row lets a row re-set its own teacher without that row's current entry counting as
// a clash.
bool TAssignmentStore::TTTeacherAlreadyAssigned(const QString& className,
                                                const QString& subjectName,
                                                const QString& excludeTTRowId,
                                                const QString& teacherName) const {
  for (const TTRequirement& t : FTTRequirements)
    if (t.TTRowId != excludeTTRowId && SameTrimmed(t.ClassName, className) &&
        SameTrimmed(t.SubjectName, subjectName) && SameTrimmed(t.TTTeacherName, teacherName))
      return true;
  return false;
}

// A stored default of 0 or more wins; otherwise the last requirement in the row for a class of
// that grade supplies the value, and 0 when there is none.
int TAssignmentStore::TTPeriodsForRowGrade(const QString& ttRowId, int grade) const {
  const auto stored = FTTGradeDefaults.constFind(DefaultsKey(ttRowId, grade));
  if (stored != FTTGradeDefaults.constEnd() && *stored >= 0) return *stored;
  for (int i = FTTRequirements.size() - 1; i >= 0; --i)
    if (FTTRequirements[i].TTRowId == ttRowId && GradeOf(FTTRequirements[i].ClassName) == grade)
      return FTTRequirements[i].PeriodsPerWeek;
  return 0;
}

void TAssignmentStore::SetTTPeriodsForRowGrade(const QString& ttRowId, int grade, int periods) {
  // Values outside 0 to 10 are rejected before anything changes, including the stored default.
  if (periods < 0 || periods > 10) return;
  FTTGradeDefaults.insert(DefaultsKey(ttRowId, grade), periods);
  const int row = FindTTTabRow(ttRowId);
  if (row < 0) return;
  const QString subject = FTTTabRows[row].SubjectName;
  for (const QString& cls : ClassesOfGrade(grade)) {
    const int i = FindTT(ttRowId, cls);
    if (i < 0) continue;
    // The limit adds back the entry's own periods, which TTRoom has already subtracted: single
    // requirement 4, this entry 2, another row 1 gives room 1 and limit 3, so setting 5 stores 3.
    // A value of 0 removes the entry.
    const int limit = TTRoom(subject, cls) + FTTRequirements[i].PeriodsPerWeek;
    const int value = std::min(periods, limit);
    if (value > 0)
      FTTRequirements[i].PeriodsPerWeek = value;
    else
      FTTRequirements.removeAt(i);
  }
}

QString TAssignmentStore::AddTTTabRow(const QString& subjectName) {
  int highest = 0;
  for (const TTTabRow& r : FTTTabRows) highest = std::max(highest, r.RowNumber);
  const QString id = NewId(QStringLiteral("ttrow"));
  // The new row is numbered one above the highest in use, 1 for an empty list, and stops at
  // INT_MAX instead of overflowing.
  FTTTabRows << TTTabRow{id, subjectName, highest < INT_MAX ? highest + 1 : INT_MAX};
  return id;
}

void TAssignmentStore::DeleteTTTabRow(const QString& rowId) {
  const int row = FindTTTabRow(rowId);
  if (row < 0) return;
  // Every requirement of the row goes with it; per-grade defaults under the row id are left in
  // FTTGradeDefaults.
  FTTRequirements.removeIf([&](const TTRequirement& t) { return t.TTRowId == rowId; });
  FTTTabRows.removeAt(row);
}

void TAssignmentStore::SetTTTeacher(const QString& ttRowId, const QString& className,
                                    const QString& ttTeacherName) {
  const int row = FindTTTabRow(ttRowId);
  if (row < 0) return;
  const TTTabRow tabRow = FTTTabRows[row];
  const QString subject = tabRow.SubjectName;
  // A second teacher needs a single requirement of the subject for the class.
  if (!CanAssignTT(className, subject)) return;
  const QString teacher = ZTrim(ttTeacherName);
  if (teacher.isEmpty()) {
    RemoveTT(ttRowId, className);
    return;
  }
  const QString primary = TTPrimaryTeacher(className, subject);
  // The class's own teacher, or a teacher already set for this cell in another row, is refused
  // without change.
  if (SameTrimmed(teacher, primary) ||
      TTTeacherAlreadyAssigned(className, subject, ttRowId, teacher))
    return;
  const int existing = FindTT(ttRowId, className);
  int room = TTRoom(subject, className);
  if (existing >= 0) room += FTTRequirements[existing].PeriodsPerWeek;
  if (room <= 0) return;
  // The grade default is forced into 1 to room: room 3 with default 0 gives 1, with default 5
  // gives 3. The earlier return makes sure room is at least 1.
  const int periods = std::clamp(TTPeriodsForRowGrade(ttRowId, GradeOf(className)), 1, room);
  if (existing >= 0) {
    TTRequirement& t = FTTRequirements[existing];
    t.TTTeacherName = teacher;
    t.PrimaryTeacherName = primary;
    t.PeriodsPerWeek = periods;
    return;
  }
  AppendTT(TTRequirement{NewId(QStringLiteral("tt")), ttRowId, tabRow.RowNumber, ZTrim(className),
                         subject, primary, teacher, periods, QString()});
}

void TAssignmentStore::ClearTTCells(const QString& ttRowId, const QStringList& classNames) {
  for (int i = classNames.size() - 1; i >= 0; --i) RemoveTT(ttRowId, classNames[i]);
}

// Rebuilds the tab rows from the loaded requirements and gives each requirement the id of its row.
// Missing primary teachers are first filled from the single requirements.
void TAssignmentStore::RebuildTTTabRows() {
  for (TTRequirement& t : FTTRequirements)
    if (t.PrimaryTeacherName.isEmpty())
      t.PrimaryTeacherName = TTPrimaryTeacher(t.ClassName, t.SubjectName);

  int highest = 0;
  for (const TTRequirement& t : FTTRequirements) highest = std::max(highest, t.RowNumber);
  if (highest > 0) {
    FTTTabRows.clear();
    QList<int> numbers;
    // Up to the limit every number from 1 to the highest becomes a row, so a gap yields a row with
    // no subject; beyond it only the distinct positive numbers in use, sorted, become rows.
    if (highest <= kMaxDenseTTRows) {
      for (int i = 1; i <= highest; ++i) numbers << i;
    } else {
      for (const TTRequirement& t : FTTRequirements)
        if (t.RowNumber > 0) numbers << t.RowNumber;
      std::sort(numbers.begin(), numbers.end());
      numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
    for (int number : numbers) {
      TTTabRow row{NewId(QStringLiteral("ttrow")), QString(), number};
      bool first = true;
      for (TTRequirement& t : FTTRequirements) {
        if (t.RowNumber != number) continue;
        // The subject of a numbered row is taken from the first requirement that carries its
        // number.
        if (first) row.SubjectName = t.SubjectName;
        first = false;
        t.TTRowId = row.Id;
      }
      FTTTabRows << row;
    }
    return;
  }

  // Rows from older files carry no numbers: one row per subject, in sorted order.
  QStringList subjects;
  for (const TTRequirement& t : FTTRequirements)
    if (!subjects.contains(t.SubjectName, Qt::CaseInsensitive)) subjects << t.SubjectName;
  // Sorting ignores case, so subjects that differ only in case take one row, named by the spelling
  // met first.
  std::sort(subjects.begin(), subjects.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  FTTTabRows.clear();
  for (int i = 0; i < subjects.size(); ++i) {
    const TTTabRow row{NewId(QStringLiteral("ttrow")), subjects[i], i + 1};
    for (TTRequirement& t : FTTRequirements)
      if (SameText(t.SubjectName, row.SubjectName)) {
        t.TTRowId = row.Id;
        t.RowNumber = row.RowNumber;
      }
    FTTTabRows << row;
  }
}
