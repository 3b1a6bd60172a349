#pragma once
// One solve request read into plain records: the slots of the week, subjects, classes, teachers,
// the cells already taken, and the lesson records that survive the filters. Reading resolves
// names and teacher keys; the model (SolverModel) works only on this.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "solver/SolverJson.h"
#include "solver/SolverWeek.h"

namespace zarumo::solver {

// A record's periods above this are refused: no record can take more than the week's 36
// positions, and a corrupt count must not make the model exhaust memory.
constexpr int kMaxPeriodsPerRecord = 1000;

struct TPair {
  std::string teacherId;
  std::string classGroupId;
};

struct TClassRecord {
  std::string id, name;
};

struct TTeacherRecord {
  std::string id, name, shortName;
};

struct TInitialAssignment {
  std::string classGroupId, subjectId, teacherId, timeSlotId, ttPrimaryClassGroupId;
};

struct TLinkedRecord {
  std::string id, subjectId;
  std::vector<std::string> classGroupIds;
  std::vector<std::string> teacherIds;  // empty identifiers dropped
  int requiredPeriodsPerWeek = 0;
  std::optional<std::string> linkedPositionPattern;
  std::vector<TPair> pairs;
};

struct TRequirement {
  std::string id, classGroupId, subjectId, teacherId;
  int requiredPeriodsPerWeek = 0;
};

struct TTeamTeachingRecord {
  std::string id, classGroupId, subjectId, primaryTeacherId, ttTeacherId;
  int requiredPeriodsPerWeek = 0;
  std::string baseSubjectId;  // the subject of the lessons the second teacher joins
};

// A cell: an identifier (class or teacher) and a slot position.
using TCell = std::pair<std::string, int>;

struct TSolverRequest {
  std::vector<TSlot> slots;  // 36, by position
  std::vector<bool> fillable;
  std::map<std::string, std::string> subjectNameById;
  std::map<std::string, std::string> subjectIdByName;
  std::vector<TClassRecord> classes;
  std::map<std::string, std::string> classNameById;
  std::vector<TTeacherRecord> teachers;
  std::map<std::string, std::string> subjectDerivations;
  std::set<TCell> teacherForbidden;
  std::vector<TInitialAssignment> initialAssignments;
  std::set<TCell> classBusy;
  std::set<TCell> teacherBusy;
  std::vector<TLinkedRecord> linked;  // kept records, request order
  std::set<std::string> pinnedSubjectNames;
  bool peDoublePeriod = false;
  std::vector<TRequirement> requirements;         // kept records
  std::vector<TTeamTeachingRecord> teamTeaching;  // kept records
  bool avoidMusicArtGeijutsuSameDay = false;
  bool preferArtAdjacentToGeijutsu = false;
  bool enforceScienceSameGradeSlotExclusion = false;
  std::optional<double> maxTimeSeconds;
  std::optional<double> maxSearchWallClockSeconds;
  int randomSeed = 0;
  std::optional<int> numSearchWorkers;
  bool enforceTeacherMorningFree = true;
  std::map<std::string, std::string> linkedFixedPatterns;

  // The name listed for the subject, else the identifier itself.
  std::string SubjectName(const std::string& subjectId) const;
  // Positions of the slots with this identifier (one, unless the request repeats identifiers).
  std::vector<int> PositionsOfSlot(const std::string& slotId) const;
  std::multimap<std::string, int> slotPositionsById;
};

TSolverRequest ReadSolverRequest(const Json& request);

// Position-pattern marks of a lesson already in place: "&" (placed by the fill), "K" and "k"
// (placed by hand).
bool IsPlacedLessonMark(char32_t c);
// The first 36 characters of a pattern text, one per slot position (UTF-8 decoded, so a
// multi-byte character takes one position).
std::vector<char32_t> PatternCharacters(const std::string& pattern);

}  // namespace zarumo::solver
