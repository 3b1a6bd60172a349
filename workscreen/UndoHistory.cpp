/*
 * Takes snapshots of the timetable state and puts them back, and keeps two bounded stacks of named
 * snapshots. Record pushes the current state onto the undo stack and empties the redo stack. Undo
 * and Redo each push the current state onto the other stack under the same name, then restore the
 * step they popped, so repeated undo and redo move one step back and forth between the stacks. A
 * tentative step sits on the undo stack and blocks CanUndo and CanRedo until CommitTentative keeps
 * it or CancelTentative pops it.
 */
#include "workscreen/UndoHistory.h"

#include "workscreen/WorkScreenModel.h"

namespace {

// The slot texts of a grid of the same shape, keeping its labels and current cell.
void CopySlotTexts(const TGridCells& from, TGridCells& to) {
  // Copies only the overlap past the fixed rows and columns. The target's headers and current cell
  // stay as they are.
  const int rows = std::min(from.RowCount(), to.RowCount());
  const int cols = std::min(from.ColCount(), to.ColCount());
  for (int row = to.FixedRows; row < rows; ++row)
    for (int col = to.FixedCols; col < cols; ++col) to.SetCell(col, row, from.Cells(col, row));
}

}  // namespace

TTimetableState TTimetableState::Of(const TWorkScreenModel& model) {
  return {model.StringGridK,        model.StringGridR1,  model.StringGridT,
          model.zrmTanTT,           model.TanTTMarks,    model.RenAutoMarkedSlots,
          model.TanAutoMarkedSlots, model.TTEditedByHand};
}

void TTimetableState::RestoreInto(TWorkScreenModel& model) const {
  CopySlotTexts(Forbidden, model.StringGridK);
  CopySlotTexts(Consecutive, model.StringGridR1);
  CopySlotTexts(Classes, model.StringGridT);
  model.zrmTanTT = TTPlacements;
  model.TanTTMarks = TTMarks;
  model.RenAutoMarkedSlots = RenAutoMarks;
  model.TanAutoMarkedSlots = TanAutoMarks;
  model.TTEditedByHand = TTEditedByHand;
  // Marks decide looks without changing texts.
  model.StringGridR1.MarkAllChanged();
}

void TUndoHistory::Push(std::deque<TStep>& stack, TStep step) {
  stack.push_back(std::move(step));
  // Drops the oldest step, so each stack holds at most kMaxSteps.
  if (static_cast<int>(stack.size()) > kMaxSteps) stack.pop_front();
}

void TUndoHistory::Record(const TWorkScreenModel& model, const QString& what) {
  if (FTentative) CommitTentative();
  Push(FUndo, {TTimetableState::Of(model), what});
  FRedo.clear();
}

void TUndoHistory::RecordTentative(const TWorkScreenModel& model, const QString& what) {
  if (FTentative) CommitTentative();
  // Not trimmed here: with 100 steps, trimming the 101st would drop the oldest step, and a later
  // cancel would leave 99. Trimming waits for CommitTentative.
  FUndo.push_back({TTimetableState::Of(model), what});
  FTentative = true;
}

void TUndoHistory::CommitTentative() {
  if (!FTentative) return;
  FTentative = false;
  // Only a committed step proves the timetable changed, so only then are the redo steps dropped.
  FRedo.clear();
  if (static_cast<int>(FUndo.size()) > kMaxSteps) FUndo.pop_front();
}

void TUndoHistory::CancelTentative() {
  if (!FTentative) return;
  FTentative = false;
  FUndo.pop_back();
}

QString TUndoHistory::Undo(TWorkScreenModel& model) {
  if (!CanUndo()) return QString();
  // Saves the state as it is now under the same name, so Redo can bring it back, and then restores
  // the older state.
  TStep step = std::move(FUndo.back());
  FUndo.pop_back();
  Push(FRedo, {TTimetableState::Of(model), step.What});
  step.State.RestoreInto(model);
  return step.What;
}

QString TUndoHistory::Redo(TWorkScreenModel& model) {
  if (!CanRedo()) return QString();
  // Mirrors Undo: the state from before the redo goes back onto the undo stack.
  TStep step = std::move(FRedo.back());
  FRedo.pop_back();
  Push(FUndo, {TTimetableState::Of(model), step.What});
  step.State.RestoreInto(model);
  return step.What;
}

void TUndoHistory::Clear() {
  FUndo.clear();
  FRedo.clear();
  FTentative = false;
}
