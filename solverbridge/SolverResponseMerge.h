#pragma once
// After a successful solver call: the response's placed lessons written into the timetable lists,
// with the counts of what was written.

#include <QString>
#include <QStringList>

#include "solverbridge/JsonText.h"
#include "solverbridge/ZarumoSolverTypes.h"

// The lists a merge writes. `Ren` is read only; without `Ren`/`zrmRen` no linked row is marked,
// without `zrmTanTT` no team teaching is merged.
struct TSolverMergeTarget {
  QStringList& zrmTan;
  const QStringList* Ren;
  QStringList* zrmRen;
  QStringList* zrmTanTT;
  QStringList& RenAutoMarkedSlots;
  QStringList& TanAutoMarkedSlots;
};

// Merges the response into the lists and fills the statistics (the three requirement counts are
// the caller's). Returns false with the error text, and changes no list, when the response is
// empty, not JSON, not an object, or has an assignment member that is not an array.
bool ApplySolverResponse(const QString& responseJson, TSolverMergeTarget& target,
                         TZarumoSolveApplyStats& stats, QString& error);

// Writes the placed lessons into empty cells only (marked "C") and marks the linked rows they
// belong to with "&" while their need is not met. A value that is not an array merges nothing.
void MergeAssignments(const TJsonValue& items, TSolverMergeTarget& target,
                      TZarumoSolveApplyStats& stats);
// Replaces, per class and teacher met in the response, the team-teaching pattern with the
// response's slots. No auto-placed mark is written for team teaching.
void MergeTtAssignments(const TJsonValue& items, QStringList* zrmTanTT,
                        TZarumoSolveApplyStats& stats);

// The value of a member as text: a string's content, a number or literal as written, empty when
// the member is missing.
QString ResponseMemberText(const TJsonValue& object, const QString& name);
// The text without a leading "c_", "s_" or "t_" (any letter case).
QString WithoutIdPrefix(const QString& id);
