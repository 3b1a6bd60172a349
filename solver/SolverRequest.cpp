/*
 * Reads one JSON solve request into a TSolverRequest in a fixed order. Slots and the fillable mask
 * come first, then subjects, classes and teachers. Next come the cells already taken by initial
 * assignments, pinned class-slot keys and linked patterns. The lesson records are read last and
 * trimmed by ApplyFilters. The busy sets are filled before filtering, so a linked record's placed
 * lessons count whether or not the record is kept. The subject maps and pinnedSubjectNames are
 * filled before ApplyFilters, because the fixed-or-pinned test and the team-teaching base subject
 * read them.
 */
#include "solver/SolverRequest.h"

#include <algorithm>
#include <stdexcept>

#include "solver/SolverSubjects.h"

namespace zarumo::solver {
namespace {

// A missing count reads as 0, which the filters later drop, as they drop negative counts. A count
// above kMaxPeriodsPerRecord throws std::out_of_range, which ends the whole read rather than
// skipping the record.
int PeriodsMember(const Json& record) {
  const int periods = IntMember(record, "requiredPeriodsPerWeek").value_or(0);
  if (periods > kMaxPeriodsPerRecord)
    throw std::out_of_range("requiredPeriodsPerWeek が大きすぎます: " + std::to_string(periods) +
                            " (上限 " + std::to_string(kMaxPeriodsPerRecord) + ")");
  return periods;
}

// A missing key gives an empty vector. Empty texts are kept, and callers drop them where that
// matters.
std::vector<std::string> TextArrayMember(const Json& record, const char* key) {
  std::vector<std::string> texts;
  if (const Json* array = ArrayMember(record, key))
    for (const Json& element : *array) texts.push_back(TextValue(element));
  return texts;
}

std::vector<TSlot> ReadSlots(const Json& request) {
  const Json* array = ArrayMember(request, "timeSlots");
  if (!array) return StandardWeek();
  std::vector<TSlot> slots;
  for (const Json& record : *array) {
    // The position is the index among the slots kept so far, so a record with an empty id takes no
    // position.
    TSlot slot{TextMember(record, "id"), IntMember(record, "day").value_or(0),
               IntMember(record, "period").value_or(0), static_cast<int>(slots.size())};
    if (!slot.id.empty()) slots.push_back(std::move(slot));
  }
  // The request's slots are used only when exactly kSlotPositions of them survive. Any other
  // count, for example one record without an id, discards them all for StandardWeek.
  return slots.size() == kSlotPositions ? slots : StandardWeek();
}

std::vector<bool> ReadFillable(const Json& request) {
  // Every position starts fillable. A shorter pattern leaves the tail true, and entries beyond
  // kSlotPositions are ignored.
  std::vector<bool> fillable(kSlotPositions, true);
  if (const Json* array = ArrayMember(request, "fillablePattern"))
    for (size_t i = 0; i < array->size() && i < fillable.size(); ++i)
      fillable[i] = (*array)[i].get<bool>();
  return fillable;
}

// Resolves a teacher key (identifier, name or non-empty short name) to the identifier; an
// identifier wins over a name, a name over a short name. Unknown keys stay as they are.
class TTeacherKeys {
 public:
  // emplace keeps the first entry for a repeated key, so when two teachers share a name or short
  // name, the first one listed wins.
  explicit TTeacherKeys(const std::vector<TTeacherRecord>& teachers) {
    for (const auto& t : teachers) FIds.emplace(t.id, t.id);
    for (const auto& t : teachers) FNames.emplace(t.name, t.id);
    for (const auto& t : teachers)
      if (!t.shortName.empty()) FShortNames.emplace(t.shortName, t.id);
  }
  // The maps are searched in the order ids, names, short names. A key that is one teacher's id and
  // another teacher's name therefore resolves to the first teacher's id.
  std::string Resolve(const std::string& key) const {
    for (const auto* map : {&FIds, &FNames, &FShortNames})
      if (const auto it = map->find(key); it != map->end()) return it->second;
    return key;
  }

 private:
  std::map<std::string, std::string> FIds, FNames, FShortNames;
};

// With one class, every teacher gets a pair for it: {c1} with {t1,t2} gives (t1,c1),(t2,c1). With
// several classes, class k gets teacher k, and classes past the teacher count get the first
// teacher: {c1,c2,c3} with {t1,t2} gives (t1,c1),(t2,c2),(t1,c3). Empty classes or teachers give
// no pairs, which later drops the record.
std::vector<TPair> FormPairs(const std::vector<std::string>& classes,
                             const std::vector<std::string>& teachers) {
  std::vector<TPair> pairs;
  if (classes.empty() || teachers.empty()) return pairs;
  if (classes.size() == 1) {
    for (const auto& t : teachers) pairs.push_back({t, classes.front()});
    return pairs;
  }
  for (size_t k = 0; k < classes.size(); ++k)
    pairs.push_back({k < teachers.size() ? teachers[k] : teachers.front(), classes[k]});
  return pairs;
}

// The listed name and the bare identifier are both tested, so either one being fixed or pinned is
// enough. pinnedSubjectNames must already be filled when this runs.
bool IsFixedOrPinned(const TSolverRequest& r, const std::string& subjectId) {
  const std::string name = r.SubjectName(subjectId);
  const std::string bare(StripSubjectPrefix(subjectId));
  return IsFixedSubjectName(name) || IsFixedSubjectName(bare) ||
         r.pinnedSubjectNames.contains(name) || r.pinnedSubjectNames.contains(bare);
}

// The subject of the lessons a second teacher joins: a "…TT" subject stands for its base subject.
std::string BaseSubjectId(const TSolverRequest& r, const std::string& subjectId) {
  const auto listed = r.subjectNameById.find(subjectId);
  // The listed name is used when there is one; otherwise the identifier without its prefix stands
  // in.
  const std::string name = listed != r.subjectNameById.end()
                               ? listed->second
                               : std::string(StripSubjectPrefix(subjectId));
  if (!EndsWithTT(name)) return subjectId;
  // Drops the two trailing characters to get the base name.
  const std::string base = name.substr(0, name.size() - 2);
  // A listed subject with the base name gives its identifier.
  if (const auto it = r.subjectIdByName.find(base); it != r.subjectIdByName.end())
    return it->second;
  const std::string_view bare = StripSubjectPrefix(subjectId);
  // An unlisted base is built as "s_" + base only when the bare identifier itself ends with TT and
  // has at least three characters. Otherwise the TT subject stays its own base.
  if (bare.size() >= 3 && EndsWithTT(bare)) return "s_" + base;
  return subjectId;
}

void MarkBusy(TSolverRequest& r, const std::string& classId, const std::string& teacherId,
              const std::string& slotId) {
  // An empty slot id marks nothing. An empty class or teacher id skips only that side of the
  // marking.
  if (slotId.empty()) return;
  // Every position sharing the slot id is marked, and the sets absorb duplicates.
  for (int position : r.PositionsOfSlot(slotId)) {
    if (!classId.empty()) r.classBusy.emplace(classId, position);
    if (!teacherId.empty()) r.teacherBusy.emplace(teacherId, position);
  }
}

// Every initial assignment is kept, and its class and teacher become busy at its slot whatever its
// subject.
void ReadInitialAssignments(const Json& request, TSolverRequest& r) {
  const Json* array = ArrayMember(request, "initialAssignments");
  if (!array) return;
  for (const Json& record : *array) {
    TInitialAssignment a{TextMember(record, "classGroupId"), TextMember(record, "subjectId"),
                         TextMember(record, "teacherId"), TextMember(record, "timeSlotId"),
                         TextMember(record, "ttPrimaryClassGroupId")};
    MarkBusy(r, a.classGroupId, a.teacherId, a.timeSlotId);
    r.initialAssignments.push_back(std::move(a));
  }
}

void ReadPinnedKeys(const Json& request, TSolverRequest& r) {
  const Json* array = ArrayMember(request, "pinnedClassSlotKeys");
  if (!array) return;
  for (const Json& element : *array) {
    const std::string key = TextValue(element);
    // Keys are split at the first '#'; keys without one are skipped. For example, "c1#s3" makes
    // class c1 busy at every position of slot s3, and no teacher is marked.
    const size_t hash = key.find('#');
    if (hash == std::string::npos) continue;
    MarkBusy(r, key.substr(0, hash), std::string(), key.substr(hash + 1));
  }
}

// All linked records as written, before the filters; the positions where a record's lesson
// already stands make its classes and teachers busy whether the record is kept or not.
std::vector<TLinkedRecord> ReadLinkedRecords(const Json& request, TSolverRequest& r) {
  std::vector<TLinkedRecord> records;
  const Json* array = ArrayMember(request, "linkedRequirements");
  if (!array) return records;
  for (const Json& record : *array) {
    TLinkedRecord l;
    l.id = TextMember(record, "id");
    l.subjectId = TextMember(record, "subjectId");
    l.classGroupIds = TextArrayMember(record, "classGroupIds");
    for (auto& t : TextArrayMember(record, "teacherIds"))
      if (!t.empty()) l.teacherIds.push_back(std::move(t));
    l.requiredPeriodsPerWeek = PeriodsMember(record);
    // Only a string value sets the pattern; any other type leaves it unset.
    if (const auto it = record.find("linkedPositionPattern"); it != record.end() && it->is_string())
      l.linkedPositionPattern = it->get<std::string>();
    l.pairs = FormPairs(l.classGroupIds, l.teacherIds);
    // A mark's index is the slot position, and PatternCharacters has already cut the pattern to
    // kSlotPositions characters. A record with no pairs marks nothing.
    if (l.linkedPositionPattern && !l.pairs.empty()) {
      const auto marks = PatternCharacters(*l.linkedPositionPattern);
      for (size_t i = 0; i < marks.size(); ++i) {
        if (!IsPlacedLessonMark(marks[i])) continue;
        const int position = static_cast<int>(i);
        // The classes come from the pairs, which cover every listed class whenever there is at
        // least one teacher.
        for (const TPair& p : l.pairs) r.classBusy.emplace(p.classGroupId, position);
        // Every teacher of the lesson is there, also those beyond the class count.
        for (const auto& t : l.teacherIds) r.teacherBusy.emplace(t, position);
      }
    }
    records.push_back(std::move(l));
  }
  return records;
}

std::vector<TRequirement> ReadRequirements(const Json& request) {
  std::vector<TRequirement> records;
  // Nothing is filtered here; ApplyFilters drops records later, after the busy cells are known.
  if (const Json* array = ArrayMember(request, "requirements"))
    for (const Json& record : *array)
      records.push_back({TextMember(record, "id"), TextMember(record, "classGroupId"),
                         TextMember(record, "subjectId"), TextMember(record, "teacherId"),
                         PeriodsMember(record)});
  return records;
}

std::vector<TTeamTeachingRecord> ReadTeamTeaching(const Json& request) {
  std::vector<TTeamTeachingRecord> records;
  if (const Json* array = ArrayMember(request, "ttRequirements"))
    for (const Json& record : *array)
      records.push_back({TextMember(record, "id"),
                         TextMember(record, "classGroupId"),
                         TextMember(record, "subjectId"),
                         TextMember(record, "primaryTeacherId"),
                         TextMember(record, "ttTeacherId"),
                         PeriodsMember(record),
                         {}});
  return records;
}

std::map<std::string, std::string> TextObjectMember(const Json& request, const char* key) {
  std::map<std::string, std::string> values;
  if (const Json* object = ObjectMember(request, key))
    for (const auto& [name, value] : object->items()) values[name] = TextValue(value);
  return values;
}

void ApplyFilters(TSolverRequest& r, std::vector<TLinkedRecord> linked,
                  std::vector<TRequirement> requirements,
                  std::vector<TTeamTeachingRecord> teamTeaching) {
  // Linked records are filtered first because leftToLinked is built only from the kept ones. A
  // requirement for the same class and subject as a dropped linked record therefore survives.
  for (auto& l : linked)
    if (!IsFixedOrPinned(r, l.subjectId) && l.requiredPeriodsPerWeek > 0 && !l.pairs.empty())
      r.linked.push_back(std::move(l));

  // (class, subject) taken over by a kept linked record, even one whose periods are all met.
  std::set<std::pair<std::string, std::string>> leftToLinked;
  for (const auto& l : r.linked)
    for (const auto& p : l.pairs) leftToLinked.emplace(p.classGroupId, l.subjectId);
  // A requirement is kept only with positive periods, a class, a subject that is not fixed or
  // pinned, and a (class, subject) not already covered by a kept linked record.
  for (auto& q : requirements)
    if (q.requiredPeriodsPerWeek > 0 && !q.classGroupId.empty() &&
        !IsFixedOrPinned(r, q.subjectId) && !leftToLinked.contains({q.classGroupId, q.subjectId}))
      r.requirements.push_back(std::move(q));

  // Team-teaching records skip the fixed-or-pinned test and the linked overlap test. They need
  // only positive periods, a class and a second teacher.
  for (auto& t : teamTeaching) {
    if (t.requiredPeriodsPerWeek <= 0 || t.classGroupId.empty() || t.ttTeacherId.empty()) continue;
    t.baseSubjectId = BaseSubjectId(r, t.subjectId);
    r.teamTeaching.push_back(std::move(t));
  }
}

}  // namespace

bool IsPlacedLessonMark(char32_t c) {
  return c == U'&' || c == U'K' || c == U'k';
}

std::vector<char32_t> PatternCharacters(const std::string& pattern) {
  std::vector<char32_t> chars;
  // Reading stops once kSlotPositions characters are taken, so any longer text is ignored.
  for (size_t i = 0; i < pattern.size() && chars.size() < kSlotPositions;) {
    const auto lead = static_cast<unsigned char>(pattern[i]);
    // The sequence length comes from the lead byte alone. A stray continuation byte (0x80–0xBF)
    // counts as one position. For example, in "あK" the 3-byte 'あ' becomes one U+FFFD at position 0
    // and 'K' sits at position 1.
    const size_t length = lead < 0x80    ? 1
                          : lead >= 0xF0 ? 4
                          : lead >= 0xE0 ? 3
                          : lead >= 0xC0 ? 2
                                         : 1;
    // Only ASCII marks matter; any other character just takes its one position.
    chars.push_back(length == 1 ? static_cast<char32_t>(lead) : U'\uFFFD');
    // The min keeps a sequence truncated at the end of the text from stepping past its size.
    i += std::min(length, pattern.size() - i);
  }
  return chars;
}

std::string TSolverRequest::SubjectName(const std::string& subjectId) const {
  const auto it = subjectNameById.find(subjectId);
  return it != subjectNameById.end() ? it->second : subjectId;
}

std::vector<int> TSolverRequest::PositionsOfSlot(const std::string& slotId) const {
  std::vector<int> positions;
  // slotPositionsById is a multimap, so a repeated slot id yields all its positions.
  const auto [first, last] = slotPositionsById.equal_range(slotId);
  for (auto it = first; it != last; ++it) positions.push_back(it->second);
  return positions;
}

TSolverRequest ReadSolverRequest(const Json& request) {
  // RequireObject runs before any member is read.
  RequireObject(request);
  TSolverRequest r;
  r.slots = ReadSlots(request);
  // This index must exist before the busy cells are marked, because MarkBusy looks positions up
  // through it.
  for (const TSlot& s : r.slots) r.slotPositionsById.emplace(s.id, s.position);
  r.fillable = ReadFillable(request);

  if (const Json* array = ArrayMember(request, "subjects")) {
    for (const Json& record : *array) {
      const std::string id = TextMember(record, "id"), name = TextMember(record, "name");
      // With a repeated id the last name wins. Empty names are left out of the name-to-id map.
      r.subjectNameById[id] = name;
      if (!name.empty()) r.subjectIdByName[name] = id;
    }
  }
  if (const Json* array = ArrayMember(request, "classGroups")) {
    for (const Json& record : *array) {
      TClassRecord c{TextMember(record, "id"), TextMember(record, "name")};
      r.classNameById[c.id] = c.name;
      r.classes.push_back(std::move(c));
    }
  }
  if (const Json* array = ArrayMember(request, "teachers"))
    for (const Json& record : *array)
      r.teachers.push_back(
          {TextMember(record, "id"), TextMember(record, "name"), TextMember(record, "shortName")});
  r.subjectDerivations = TextObjectMember(request, "subjectDerivationsByName");

  // Built after the teachers are read, so forbidden-pattern keys can match ids, names or short
  // names.
  const TTeacherKeys keys(r.teachers);
  for (const auto& [key, pattern] : TextObjectMember(request, "teacherForbiddenPatterns")) {
    const std::string teacher = keys.Resolve(key);
    const auto marks = PatternCharacters(pattern);
    // The marks '*', 'X' and 'x' forbid a position. A key that matches no teacher is stored as
    // written.
    for (size_t i = 0; i < marks.size(); ++i)
      if (marks[i] == U'*' || marks[i] == U'X' || marks[i] == U'x')
        r.teacherForbidden.emplace(teacher, static_cast<int>(i));
  }

  ReadInitialAssignments(request, r);
  ReadPinnedKeys(request, r);
  std::vector<TLinkedRecord> linked = ReadLinkedRecords(request, r);
  // The four default names are always present and the request can only add to them. They must be
  // set before ApplyFilters.
  r.pinnedSubjectNames = {"学活", "道徳", "総合", "選択"};
  for (auto& name : TextArrayMember(request, "pinnedSubjectNamesFromFixedTimetable"))
    r.pinnedSubjectNames.insert(std::move(name));
  r.peDoublePeriod =
      FlagMember(request, "physicalEducationAllowsDoublePeriodSameDay").value_or(false);
  std::vector<TRequirement> requirements = ReadRequirements(request);
  std::vector<TTeamTeachingRecord> teamTeaching = ReadTeamTeaching(request);
  r.avoidMusicArtGeijutsuSameDay =
      FlagMember(request, "avoidMusicArtGeijutsuSameDay").value_or(false);
  r.preferArtAdjacentToGeijutsu =
      FlagMember(request, "preferArtAdjacentToGeijutsu").value_or(false);
  r.enforceScienceSameGradeSlotExclusion =
      FlagMember(request, "enforceScienceSameGradeSlotExclusion").value_or(false);
  r.maxTimeSeconds = NumberMember(request, "maxTimeSeconds");
  r.maxSearchWallClockSeconds = NumberMember(request, "maxSearchWallClockSeconds");
  r.randomSeed = IntMember(request, "randomSeed").value_or(0);
  r.numSearchWorkers = IntMember(request, "numSearchWorkers");
  // Unlike the other flags, this one defaults to true when it is absent.
  r.enforceTeacherMorningFree = FlagMember(request, "enforceTeacherMorningFree").value_or(true);
  r.linkedFixedPatterns = TextObjectMember(request, "linkedFixedPatterns");

  ApplyFilters(r, std::move(linked), std::move(requirements), std::move(teamTeaching));
  return r;
}

}  // namespace zarumo::solver
