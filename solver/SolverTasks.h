#pragma once
// The lessons still to place: one task per single lesson or double period, each with the
// placements open to it.

#include <string>
#include <vector>

#include "solver/CpModelBuilder.h"
#include "solver/SolverRequest.h"
#include "solver/SolverWeek.h"

namespace zarumo::solver {

enum class TTaskKind { kLinked, kSingle };
// "mr" or "mt", as in task ids and unscheduled records.
const char* TaskKindText(TTaskKind kind);

struct TPlacementOption {
  std::vector<int> slots;  // positions: one, or the two of a double period
  sat::BoolVar flag;
};

struct TLessonTask {
  std::string id;
  TTaskKind kind = TTaskKind::kSingle;
  std::string subjectId;
  std::string subjectName;
  std::vector<TPair> pairs;
  // Every teacher the lesson occupies: the pairs' teachers and, for a joint lesson with more
  // teachers than classes, the remaining ones as well.
  std::vector<std::string> teachers;
  std::string recordId;
  int record = 0;  // the record's index among the kept records of its kind
  int duration = 1;
  int index = 0;
  std::string family;
  bool core = false;
  bool science = false;
  std::vector<TPlacementOption> options;  // flags are set when the model is built
  sat::BoolVar unplaced;
};

// Single lessons and double periods for the remaining periods of a record, in that order.
std::vector<int> TaskDurations(const std::string& subjectName, int remaining, bool peDoublePeriod);

// Periods of a joint lesson already in place: slots where every pair has an initial lesson, and
// the positions its own position pattern marks as placed; a slot counts once.
int LinkedMetCount(const TSolverRequest& request, const TLinkedRecord& record);
// Distinct slots holding an initial lesson of exactly this class, subject and teacher.
int RequirementMetCount(const TSolverRequest& request, const TRequirement& requirement);

// Tasks of the kept linked records (request order), then of the kept requirements.
std::vector<TLessonTask> BuildLessonTasks(const TSolverRequest& request, const TWeek& week);

}  // namespace zarumo::solver
