#pragma once
// The structured, editable form of the requirement lines in MochiList: single requirements,
// linked requirements, teacher rows without classes, team-teaching rows and requirements. The
// assignment editor edits one store; the solver request builder loads its own to read from.
// Names compare without regard to letter case after trimming.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TSchoolData;

struct TLessonRequirement {
  QString SubjectName;
  QString ClassName;
  QString TeacherName;
  int PeriodsPerWeek = 0;
  bool operator==(const TLessonRequirement&) const = default;
};

struct TLinkedRequirement {
  QString SubjectName;
  QString TeacherNames;  // joined by "&"
  QString ClassNames;    // joined by "&"
  int PeriodsPerWeek = 0;
  bool operator==(const TLinkedRequirement&) const = default;
};

struct TClasslessLinkedRow {
  QString Name;          // a subject or activity
  QString TeacherNames;  // joined by "&"
  int PeriodsPerWeek = 0;
  bool operator==(const TClasslessLinkedRow&) const = default;
};

struct TTTabRow {
  QString Id;
  QString SubjectName;
  int RowNumber = 0;  // 1-based display row
  bool operator==(const TTTabRow&) const = default;
};

struct TTRequirement {
  QString Id;
  QString TTRowId;
  int RowNumber = 0;
  QString ClassName;
  QString SubjectName;
  QString PrimaryTeacherName;  // the class's own teacher of the subject
  QString TTTeacherName;       // the second teacher
  int PeriodsPerWeek = 0;
  QString SlotMask;  // empty, or 36 characters "0"/"1", six per day
  bool operator==(const TTRequirement&) const = default;
};

enum class TGridColKind { gckPeriod, gckClass };

struct TGridColumn {
  TGridColKind Kind = TGridColKind::gckPeriod;
  int Grade = 0;
  QString ClassName;
  bool operator==(const TGridColumn&) const = default;
};

struct TGradeBalanceSummary {
  int Grade = 0;
  int ClassCount = 0;
  int FTotal = 0;
  int WeekTotal = 0;
  int PerClassF = 0;
  bool Balanced = false;
  bool operator==(const TGradeBalanceSummary&) const = default;
};

enum class TAssignmentCellKind { ackEmpty, ackMT, ackMR };

// The cells of the editor's matrix are (subject, class) pairs: "MT" when a single requirement
// covers the cell, "MR" when a linked one does. Operations given a missing row id, requirement or
// index do nothing; ApplyGridAssignment is the only one that reports an error text.
class TAssignmentStore {
 public:
  // The school supplies the class counts, class notation and closed slots; it must outlive the
  // store.
  explicit TAssignmentStore(const TSchoolData& school);
  ~TAssignmentStore();
  TAssignmentStore(const TAssignmentStore&) = delete;
  TAssignmentStore& operator=(const TAssignmentStore&) = delete;

  const QList<TLessonRequirement>& Requirements() const { return FRequirements; }
  void SetRequirements(const QList<TLessonRequirement>& value) { FRequirements = value; }
  const QList<TLinkedRequirement>& Linked() const { return FLinked; }
  void SetLinked(const QList<TLinkedRequirement>& value) { FLinked = value; }
  const QList<TClasslessLinkedRow>& ClasslessRows() const { return FClassless; }
  void SetClasslessRows(const QList<TClasslessLinkedRow>& value) { FClassless = value; }
  const QList<TTTabRow>& TTTabRows() const { return FTTTabRows; }
  const QList<TTRequirement>& TTRequirements() const { return FTTRequirements; }

  void Clear();
  void LoadFromMochi(const QStringList& mochi);
  void SaveToMochi(QStringList& mochi);

  QStringList BuildClassNames() const;
  QList<TGridColumn> BuildGridColumns() const;
  TAssignmentCellKind CellKind(const QString& subjectName, const QString& className) const;
  // teachers is TeacherList, for the short names.
  QString CellLabel(const QString& subjectName, const QString& className,
                    const QStringList& teachers) const;
  QStringList CellTeacherNames(const QString& subjectName, const QString& className) const;
  bool LinkedRecordForCell(const QString& subjectName, const QString& className,
                           QStringList& classNames, QStringList& teacherNames) const;
  int MtPeriodsForSubject(const QString& subjectName, int grade) const;
  void SetMTPeriodsForSubject(const QString& subjectName, int grade, int periods);
  bool ApplyGridAssignment(const QString& subjectName, const QStringList& classNames,
                           const QStringList& teacherNames, QString& errorMsg);
  void ApplyGridTeachers(const QString& subjectName, const QStringList& classNames,
                         const QStringList& teacherNames);
  void ClearGridCells(const QString& subjectName, const QStringList& classNames);
  void SyncClasslessToLinked();
  void ImportClasslessFromLinked();
  int TotalMtMrPeriodsForClass(const QString& className) const;
  int FillableFSlotCount() const;
  QList<TGradeBalanceSummary> GradeBalanceSummaries() const;
  bool SchoolBalanceOk() const;
  void AddClasslessRow(const TClasslessLinkedRow& row);
  void SetClasslessRow(int index, const TClasslessLinkedRow& row);
  void DeleteClasslessRow(int index);
  void ToggleClasslessTeacher(int rowIndex, const QString& teacherName);
  bool CanAssignTT(const QString& className, const QString& subjectName) const;
  QString TTCellLabel(const QString& ttRowId, const QString& className) const;
  int TTPeriodsForRowGrade(const QString& ttRowId, int grade) const;
  void SetTTPeriodsForRowGrade(const QString& ttRowId, int grade, int periods);
  QString AddTTTabRow(const QString& subjectName);
  void DeleteTTTabRow(const QString& rowId);
  void SetTTTeacher(const QString& ttRowId, const QString& className, const QString& ttTeacherName);
  void ClearTTCells(const QString& ttRowId, const QStringList& classNames);
  bool TTTeacherAlreadyAssigned(const QString& className, const QString& subjectName,
                                const QString& excludeTTRowId, const QString& teacherName) const;
  QString TTPrimaryTeacher(const QString& className, const QString& subjectName) const;

  // Lookups that other units share with the operations above.
  // Leading decimal digits of a class name, 0 when it starts with no digit.
  static int GradeOf(const QString& className);
  QStringList ClassesOfGrade(int grade) const;
  // Index of the single requirement (subject, class), -1 if none.
  int FindRequirement(const QString& subjectName, const QString& className) const;
  // Index of the first linked requirement of the subject listing the class, -1 if none.
  int FindLinked(const QString& subjectName, const QString& className) const;
  // The grade all classes share, 0 when they differ, the list is empty or has no grade.
  static int SameGradeOf(const QStringList& classNames);
  // The periods the cells already have: the first when all set ones agree, else the largest.
  int ExistingPeriods(const QString& subjectName, const QStringList& classNames) const;
  int TTPeriodsOf(const QString& subjectName, const QString& className) const;
  // Periods of the single requirement not yet joined by a second teacher; never below 0.
  int TTRoom(const QString& subjectName, const QString& className) const;
  int FindTT(const QString& rowId, const QString& className) const;
  int FindTTTabRow(const QString& rowId) const;
  const QMap<QString, int>& TTGradeDefaults() const { return FTTGradeDefaults; }
  // prefix + "_" + monotonic milliseconds + "_" + the store's counter.
  QString NewId(const QString& prefix);

 private:
  void RemoveCellAssignment(const QString& subjectName, const QString& className);
  void RemoveTT(const QString& rowId, const QString& className);
  void RemoveTTOfCell(const QString& subjectName, const QString& className);
  void AppendTT(const TTRequirement& requirement);
  void RebuildTTTabRows();

  const TSchoolData& FSchool;
  QList<TLessonRequirement> FRequirements;
  QList<TLinkedRequirement> FLinked;
  QList<TClasslessLinkedRow> FClassless;
  QList<TTTabRow> FTTTabRows;
  QList<TTRequirement> FTTRequirements;
  // Per-grade default team-teaching periods, keyed row id + "|" + grade; not saved.
  QMap<QString, int> FTTGradeDefaults;
  int FIdCounter = 0;
  // Set once the store has held a team-teaching requirement since Clear: from then on the
  // team-teaching lines of MochiList are the store's own, so emptying it must remove them.
  bool FOwnsTTLines = false;
};

// "&"-joined names split, trimmed, blank ones dropped.
QStringList SplitAmpNames(const QString& joined);
