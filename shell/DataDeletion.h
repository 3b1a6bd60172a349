#pragma once
// The selective deletion behind the work screen's "データ削除", without its dialog: it clears
// groups of placed lessons from the timetable lists - single lessons of the core subjects (and
// with them every team-teaching placement), single lessons of practical subjects, and practical
// consecutive lessons - together with the auto-placed marks of what it clears. The work screen
// stores its grids before and loads them again after a confirmed deletion; Tdeleteform shows the
// three boxes and forwards its buttons here.

#include <QString>
#include <QStringList>

class IUserDialogs;
class TWorkScreenModel;

// What tells a practical subject apart beyond the name itself: the school's subjects, the work
// screen's single-lesson lines (`Tan`) and the subject-definition entries (ReadSubjectDefinitions).
struct TPracticalContext {
  QStringList SubjectList;
  QStringList Tan;
  QStringList Definitions;
};

// A non-empty cell whose cleaned text begins with 国, 数, 理, 社 or 英.
bool IsCoreSingleCell(const QString& cell);
// A non-empty cell whose subject is practical or of the 芸術 family of a practical subject.
bool IsPracticalSingleCell(const QString& cell, const TPracticalContext& context);
// A `Ren` line whose subject is practical or of the 芸術 family of a practical subject.
bool IsPracticalLinkedLine(const QString& renLine, const TPracticalContext& context);
// The subject candidates of a requirement line: the subject field of a stored line (marker and
// five fields or more); otherwise, the layout being unsure, every field but the marker, trimmed
// and without a leading "R" or "T". Teacher, class and count fields of a stored line are never
// candidates, so a teacher named 保坂 does not make a 国語 line practical.
QStringList SubjectCandidates(const QString& line);

class TDataDeletion {
 public:
  // The model must be stored (StoreGridsToLists) with `Tan` and `Ren` rebuilt, and outlive this.
  TDataDeletion(TWorkScreenModel& model, IUserDialogs& dialogs, QStringList definitions);

  // The three boxes, in the order their deletions run.
  bool CoreSingles = false;       // "必修教科の単コマ"
  bool PracticalSingles = false;  // "実技教科の単コマ"
  bool PracticalLinked = false;   // "実技教科の連コマ"

  bool AnyTicked() const { return CoreSingles || PracticalSingles || PracticalLinked; }
  // "削除": nothing without a ticked box. Otherwise asks; on OK runs the ticked deletions. True
  // when the deletion ran and the dialog closes.
  bool Delete();
  // A confirmed deletion reports data deleted even when nothing matched: the screen reloads.
  bool DataDeleted() const { return FDataDeleted; }
  // What the last deletion cleared: single-lesson cells and consecutive-lesson rows.
  int ClearedCells() const { return FClearedCells; }
  int ClearedRows() const { return FClearedRows; }

 private:
  template <typename Test>
  int ClearSingleCells(Test clears);
  void ClearTeamTeaching();
  int ClearPracticalLinkedRows();
  TPracticalContext Context() const;

  TWorkScreenModel& FModel;
  IUserDialogs& FDialogs;
  QStringList FDefinitions;
  bool FDataDeleted = false;
  int FClearedCells = 0;
  int FClearedRows = 0;
};
