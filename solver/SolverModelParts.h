#pragma once
// Shared by the files that build the model: the groups that placement flags join, the named
// objective terms, and the rule families. Not part of the library's interface.

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "solver/SolverModel.h"

namespace zarumo::solver {

template <typename Key>
using TGroups = std::map<Key, std::vector<sat::BoolVar>>;
using TClassDay = std::pair<std::string, int>;
using TClassSlot = std::pair<std::string, int>;
using TTeacherSlot = std::pair<std::string, int>;
// (class, subject id, teacher, slot): where a lesson of that teacher and subject may stand.
using TLessonKey = std::tuple<std::string, std::string, std::string, int>;

struct TDayFlag {
  sat::BoolVar flag;
  int duration = 1;
};

// Every placement flag joins the groups of its task's pairs (slot-wise for each slot of its
// option, day-wise by the day of its first slot).
struct TModelGroups {
  TGroups<TClassSlot> classSlot;
  TGroups<TTeacherSlot> teacherSlot;  // also the TT flags
  TGroups<TLessonKey> lessonKey;
  std::map<std::tuple<std::string, int, std::string>, std::vector<TDayFlag>> classDaySubject;
  TGroups<std::tuple<std::string, int, std::string>> classDayFamily;
  TGroups<TClassDay> peDay;
  TGroups<std::tuple<std::string, int, int>> pePeriod;
  TGroups<TClassDay> healthDay;
  TGroups<std::tuple<std::string, int, std::string>> artsDay;
  TGroups<std::pair<char, int>> gradeSlotScience;
  TGroups<std::tuple<std::string, int, int>> artPeriod;  // 美術 by (class, day, period)
  TGroups<TClassDay> geijutsuDay;
  TGroups<TClassDay> musicDay;
  TGroups<std::tuple<std::string, std::string, int>> ttClassSubjectSlot;
};

// The objective's terms, by what they stand for; SumObjective weighs them.
struct TObjectiveTerms {
  std::vector<sat::BoolVar> unplaced;
  std::vector<sat::IntVar> ttMissing;
  std::vector<sat::IntVar> sparseSlack;
  std::vector<sat::IntVar> morningSlack;
  std::vector<sat::BoolVar> preferredStart;
  std::vector<sat::BoolVar> geijutsuInterior;
  std::vector<sat::BoolVar> geijutsuBadPeriod;
  std::vector<sat::BoolVar> musicGeijutsuSameDay;
};

struct TModelContext {
  const TSolverRequest& request;
  TSolverModel& model;
  sat::CpModelBuilder& builder;
  TModelGroups groups;
  TObjectiveTerms terms;
};

// Each variable once, in index order.
std::vector<sat::BoolVar> Distinct(std::vector<sat::BoolVar> vars);
// A new literal equal to (a and b).
sat::BoolVar AddAndIndicator(sat::CpModelBuilder& builder, sat::BoolVar a, sat::BoolVar b);
// Forbids every pair (a, b) with a from the first list and b from the second to be both 1.
void AddNotBoth(sat::CpModelBuilder& builder, const std::vector<sat::BoolVar>& first,
                const std::vector<sat::BoolVar>& second);

// Hard rules (SolverHardRules.cpp).
void AddPlacementChoice(TModelContext& c);
void AddInterchangeableTaskOrder(TModelContext& c);
void AddClassClash(TModelContext& c);
void AddSameSubjectOncePerDay(TModelContext& c);
void AddOneCoreFamilyPerDay(TModelContext& c);
void AddPeAndHealthApart(TModelContext& c);
void AddNoPeInNeighbouringPeriods(TModelContext& c);
void AddArtsOnDifferentDays(TModelContext& c);
void AddScienceRoomExclusion(TModelContext& c);
void AddTeamTeaching(TModelContext& c);
void AddTeacherClash(TModelContext& c);
void AddOneSecondTeacherPerLesson(TModelContext& c);

// After the hard rules (SolverCompleteness.cpp).
void CollectCompleteness(TModelContext& c);

// Preferences (SolverPreferences.cpp).
void AddMorningFree(TModelContext& c);
void AddSparseFree(TModelContext& c);
void AddJointLessonStartPreference(TModelContext& c);
void AddArtNextToGeijutsu(TModelContext& c);
void AddMusicGeijutsuSameDay(TModelContext& c);
void SumObjective(TModelContext& c);

}  // namespace zarumo::solver
