#pragma once
// Undo and redo on the work screen: before every change of the timetable the screen records the
// state the change will alter (the forbidden, consecutive and class grids, the team-teaching
// placements and every mark list); undo puts the state before the step back, redo the state
// after it. Copies are cheap: the grids and lists share their texts until one side changes.

#include <QString>
#include <QStringList>
#include <deque>

#include "workscreen/GridCells.h"

class TWorkScreenModel;

// What a step can alter.
struct TTimetableState {
  TGridCells Forbidden;
  TGridCells Consecutive;
  TGridCells Classes;
  QStringList TTPlacements;
  QStringList TTMarks;
  QStringList RenAutoMarks;
  QStringList TanAutoMarks;
  bool TTEditedByHand = false;

  static TTimetableState Of(const TWorkScreenModel& model);
  // Puts the texts back into the model's grids and lists (the current cells stay).
  void RestoreInto(TWorkScreenModel& model) const;
};

class TUndoHistory {
 public:
  static constexpr int kMaxSteps = 100;

  // A change is about to be made: records the state before it. Redo steps are dropped.
  void Record(const TWorkScreenModel& model, const QString& what);
  // For a command that may end without changing anything (the auto-fill, the deletion dialog):
  // records like Record but keeps the redo steps until Commit; Cancel forgets the step.
  void RecordTentative(const TWorkScreenModel& model, const QString& what);
  void CommitTentative();
  void CancelTentative();

  bool CanUndo() const { return !FUndo.empty() && !FTentative; }
  bool CanRedo() const { return !FRedo.empty() && !FTentative; }
  int UndoCount() const { return static_cast<int>(FUndo.size()); }
  // What the next undo or redo takes back or makes again.
  QString UndoName() const { return FUndo.empty() ? QString() : FUndo.back().What; }
  QString RedoName() const { return FRedo.empty() ? QString() : FRedo.back().What; }

  // Restore the state before the last step (after the last undone step); the name of the step,
  // empty when there was nothing to do.
  QString Undo(TWorkScreenModel& model);
  QString Redo(TWorkScreenModel& model);
  void Clear();

 private:
  struct TStep {
    TTimetableState State;
    QString What;
  };
  void Push(std::deque<TStep>& stack, TStep step);

  std::deque<TStep> FUndo;
  std::deque<TStep> FRedo;
  bool FTentative = false;
};
