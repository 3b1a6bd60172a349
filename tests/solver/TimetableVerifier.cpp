/*
 * Checks a solver response against the request's hard rules, independently of the solver.
 * TVerifier's constructor reads the week's slots, the names, the cells already taken before
 * solving, and the placed lessons decoded from assignment ids. Run then runs each check in turn
 * and appends a readable message for each violation. VerifyTimetable returns that list, where
 * empty means every check passed. Cells are keyed by (id, position) pairs with positions 0..35.
 */
#include "TimetableVerifier.h"

#include <map>
#include <set>
#include <tuple>

namespace zarumo::solver::testing {
namespace {

using nlohmann::json;

struct TSlotInfo {
  // position is the slot's index in the request's timeSlots order, or (day-1)*6 + period-1 in the
  // default week.
  int day = 0, period = 0, position = 0;
};

// One placed lesson, as the verifier understands it from the response.
struct TLesson {
  // task is the assignment id before its "-class-teacher-slot" tail, kind is its first two
  // characters, and record lies between "kind:" and its last colon.
  std::string task, kind, record, cls, teacher, subjectId;
  int position = 0;
};

std::string Text(const json& j, const char* key) {
  // Missing or wrongly typed fields give "", 0 or the default, so reading a sparse request never
  // throws.
  return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : "";
}

int Int(const json& j, const char* key) {
  // Numbers are read as double and truncated, so 2.9 becomes 2.
  return j.contains(key) && j[key].is_number() ? static_cast<int>(j[key].get<double>()) : 0;
}

bool Flag(const json& j, const char* key, bool def) {
  return j.contains(key) && j[key].is_boolean() ? j[key].get<bool>() : def;
}

class TVerifier {
 public:
  TVerifier(const json& request, const json& response) : FRequest(request), FResponse(response) {
    // Order matters: ReadTakenCells needs the slots and teacher keys, and ReadLessons needs the
    // slots.
    ReadWeek();
    ReadNames();
    ReadTakenCells();
    ReadLessons();
  }

  std::vector<std::string> Run() {
    CheckSlots();
    CheckClassClash();
    CheckTeacherClash();
    CheckDoublePeriods();
    CheckDailyRules();
    CheckPeriodCounts();
    CheckTeamTeaching();
    CheckGeijutsu();
    return FViolations;
  }

 private:
  void Fail(const std::string& what) { FViolations.push_back(what); }

  void ReadWeek() {
    std::vector<std::string> ids;
    if (FRequest.contains("timeSlots") && FRequest["timeSlots"].is_array()) {
      for (const auto& s : FRequest["timeSlots"])
        if (!Text(s, "id").empty()) {
          FSlots[Text(s, "id")] = {Int(s, "day"), Int(s, "period"), static_cast<int>(ids.size())};
          ids.push_back(Text(s, "id"));
        }
    }
    // Unless exactly 36 named slots are given, the whole table falls back to d1p1..d6p6; e.g. d2p3
    // gets position 8.
    if (ids.size() != 36) {
      FSlots.clear();
      for (int d = 1; d <= 6; ++d)
        for (int p = 1; p <= 6; ++p)
          FSlots["d" + std::to_string(d) + "p" + std::to_string(p)] = {d, p, (d - 1) * 6 + p - 1};
    }
    FFillable.assign(36, true);
    // Cells past the pattern's end stay fillable; each entry is read with get<bool>, which throws
    // on a non-boolean.
    if (FRequest.contains("fillablePattern") && FRequest["fillablePattern"].is_array())
      for (size_t i = 0; i < FRequest["fillablePattern"].size() && i < 36; ++i)
        FFillable[i] = FRequest["fillablePattern"][i].get<bool>();
    for (const auto& [id, s] : FSlots) FSlotIdAt[s.position] = id;
  }

  void ReadNames() {
    for (const auto& s : FRequest.value("subjects", json::array()))
      FSubjectName[Text(s, "id")] = Text(s, "name");
    for (const auto& t : FRequest.value("teachers", json::array())) {
      // The id, name and short name all map to the id, so a forbidden pattern keyed by any of them
      // lands on the same teacher.
      FTeacherKey[Text(t, "id")] = Text(t, "id");
      FTeacherKey[Text(t, "name")] = Text(t, "id");
      if (!Text(t, "shortName").empty()) FTeacherKey[Text(t, "shortName")] = Text(t, "id");
    }
    for (const auto& c : FRequest.value("classGroups", json::array()))
      FClassName[Text(c, "id")] = Text(c, "name");
    for (const auto& l : FRequest.value("linkedRequirements", json::array()))
      FLinked[Text(l, "id")] = l;
    for (const auto& r : FRequest.value("requirements", json::array()))
      FRequirements[Text(r, "id")] = r;
  }

  std::string SubjectName(const std::string& id) const {
    const auto it = FSubjectName.find(id);
    return it != FSubjectName.end() ? it->second : id;
  }

  // Linked-pattern cells marked &, K or k are lessons already in place.
  static bool Placed(char c) { return c == '&' || c == 'K' || c == 'k'; }

  // Fills both taken-cell maps with reason texts that the clash checks quote in their messages.
  void ReadTakenCells() {
    for (const auto& a : FRequest.value("initialAssignments", json::array())) {
      const auto slot = FSlots.find(Text(a, "timeSlotId"));
      if (slot == FSlots.end()) continue;
      if (!Text(a, "classGroupId").empty())
        FClassTaken[{Text(a, "classGroupId"), slot->second.position}] = "initial lesson";
      if (!Text(a, "teacherId").empty())
        FTeacherTaken[{Text(a, "teacherId"), slot->second.position}] = "initial lesson";
    }
    for (const auto& key : FRequest.value("pinnedClassSlotKeys", json::array())) {
      const std::string k = key.get<std::string>();
      // Keys have the form classId#slotId; keys without # or with an unknown slot are ignored.
      const auto hash = k.find('#');
      const auto slot = FSlots.find(k.substr(hash + 1));
      if (hash != std::string::npos && slot != FSlots.end())
        FClassTaken[{k.substr(0, hash), slot->second.position}] = "pinned cell";
    }
    for (const auto& [id, l] : FLinked) {
      const std::string pattern = Text(l, "linkedPositionPattern");
      for (size_t i = 0; i < pattern.size() && i < 36; ++i) {
        if (!Placed(pattern[i])) continue;
        for (const auto& c : l.value("classGroupIds", json::array()))
          FClassTaken[{c.get<std::string>(), static_cast<int>(i)}] = "linked lesson in place";
        for (const auto& t : l.value("teacherIds", json::array()))
          FTeacherTaken[{t.get<std::string>(), static_cast<int>(i)}] = "linked lesson in place";
      }
    }
    const json forbidden = FRequest.value("teacherForbiddenPatterns", json::object());
    for (const auto& [key, pattern] : forbidden.items()) {
      const std::string text = pattern.get<std::string>();
      // Keys that match no teacher are used unchanged as teacher ids.
      const auto teacher = FTeacherKey.contains(key) ? FTeacherKey[key] : key;
      for (size_t i = 0; i < text.size() && i < 36; ++i)
        if (text[i] == 'X' || text[i] == 'x' || text[i] == '*')
          FTeacherTaken[{teacher, static_cast<int>(i)}] = "forbidden period";
    }
  }

  // The task id is what precedes "-class-teacher-slot" in a record's id.
  void ReadLessons() {
    for (const auto& a : FResponse.value("assignments", json::array())) {
      TLesson l;
      l.cls = Text(a, "classGroupId");
      l.teacher = Text(a, "teacherId");
      l.subjectId = Text(a, "subjectId");
      const std::string slot = Text(a, "timeSlotId");
      const std::string id = Text(a, "id");
      // E.g. id "mt:r1:0-c_A-t_B-d1p2" has tail "-c_A-t_B-d1p2", giving task "mt:r1:0", kind "mt"
      // and record "r1" (from index 3 up to the colon at 5).
      const std::string tail = "-" + l.cls + "-" + l.teacher + "-" + slot;
      // A bad id is reported and left out, so the later checks see only decoded lessons.
      if (!FSlots.contains(slot) || id.size() <= tail.size() || !id.ends_with(tail)) {
        Fail("malformed assignment " + a.dump());
        continue;
      }
      l.position = FSlots[slot].position;
      l.task = id.substr(0, id.size() - tail.size());
      l.kind = l.task.substr(0, 2);
      l.record = l.task.substr(3, l.task.rfind(':') - 3);
      FLessons.push_back(l);
    }
  }

  // Teachers a placed lesson occupies: a joint lesson takes all teachers of its record.
  std::set<std::string> TeachersOf(const TLesson& l) const {
    std::set<std::string> teachers{l.teacher};
    // Only "mr" lessons of a known linked record add that record's other non-empty teachers.
    if (l.kind == "mr" && FLinked.contains(l.record))
      for (const auto& t : FLinked.at(l.record).value("teacherIds", json::array()))
        if (!t.get<std::string>().empty()) teachers.insert(t.get<std::string>());
    return teachers;
  }

  // Uses at(), which throws for a position with no slot; positions from decoded lessons always
  // have one.
  const TSlotInfo& SlotAt(int position) const { return FSlots.at(FSlotIdAt.at(position)); }

  void CheckSlots() {
    for (const TLesson& l : FLessons) {
      const TSlotInfo& s = SlotAt(l.position);
      // Besides unfillable cells, day 6 periods 5 and 6 are never usable.
      if (!FFillable[s.position] || (s.day == 6 && s.period >= 5))
        Fail(l.task + " placed in unusable slot " + FSlotIdAt[l.position]);
    }
  }

  void CheckClassClash() {
    std::map<std::pair<std::string, int>, std::set<std::string>> tasks;
    for (const TLesson& l : FLessons) {
      // Tasks are gathered in a set, so a task repeated in one cell is not a clash; two different
      // tasks in a cell are.
      tasks[{l.cls, l.position}].insert(l.task);
      if (const auto it = FClassTaken.find({l.cls, l.position}); it != FClassTaken.end())
        Fail(l.task + " placed over a " + it->second + " of " + l.cls);
    }
    for (const auto& [cell, set] : tasks)
      if (set.size() > 1)
        Fail("class " + cell.first + " has two lessons in " + FSlotIdAt[cell.second]);
  }

  void CheckTeacherClash() {
    std::map<std::pair<std::string, int>, std::set<std::string>> occupied;
    for (const TLesson& l : FLessons)
      for (const auto& t : TeachersOf(l)) {
        occupied[{t, l.position}].insert(l.task);
        if (const auto it = FTeacherTaken.find({t, l.position}); it != FTeacherTaken.end())
          Fail(l.task + " puts teacher " + t + " into a " + it->second);
      }
    // TT assignments take their teacher's cell under their own id, so they clash with ordinary
    // lessons too; those with an unknown slot are skipped.
    for (const auto& a : FResponse.value("ttAssignments", json::array())) {
      const auto slot = FSlots.find(Text(a, "timeSlotId"));
      if (slot == FSlots.end()) continue;
      const std::string t = Text(a, "teacherId");
      occupied[{t, slot->second.position}].insert(Text(a, "id"));
      if (const auto it = FTeacherTaken.find({t, slot->second.position}); it != FTeacherTaken.end())
        Fail(Text(a, "id") + " puts teacher " + t + " into a " + it->second);
    }
    for (const auto& [cell, set] : occupied)
      if (set.size() > 1)
        Fail("teacher " + cell.first + " teaches twice in " + FSlotIdAt[cell.second]);
  }

  void CheckDoublePeriods() {
    std::map<std::string, std::set<int>> slotsOfTask;
    for (const TLesson& l : FLessons) slotsOfTask[l.task].insert(l.position);
    for (const auto& [task, slots] : slotsOfTask) {
      if (slots.size() == 1) continue;
      const TSlotInfo& a = SlotAt(*slots.begin());
      const TSlotInfo& b = SlotAt(*slots.rbegin());
      // The set is sorted, so a and b are the first and last slot. The task needs exactly two
      // adjacent periods on one day, not starting at period 4: 3–4 passes and 4–5 fails.
      if (slots.size() != 2 || a.day != b.day || b.period != a.period + 1 || a.period == 4)
        Fail(task + " is not a proper double period");
    }
  }

  // Maps PE and health names to one family and the science variants to another, so the daily rules
  // treat them alike.
  static std::string Family(const std::string& name) {
    if (name == "体育" || name == "保健" || name == "保体") return "保体";
    if (name == "理科" || name == "理A" || name == "理B" || name == "理Ａ" || name == "理Ｂ")
      return "理科";
    return name;
  }
  static bool Core(const std::string& family) {
    return family == "国語" || family == "社会" || family == "数学" || family == "理科" ||
           family == "英語";
  }

  void CheckDailyRules() {
    const bool peOption = Flag(FRequest, "physicalEducationAllowsDoublePeriodSameDay", false);
    // Per (class, day, subject name): the lessons and the periods they take.
    std::map<std::tuple<std::string, int, std::string>, std::set<std::string>> tasks, families;
    std::map<std::tuple<std::string, int, std::string>, std::set<std::pair<std::string, int>>>
        periods;
    std::map<std::pair<std::string, int>, std::set<int>> pe;
    std::set<std::pair<std::string, int>> health;
    for (const TLesson& l : FLessons) {
      const TSlotInfo& s = SlotAt(l.position);
      const std::string name = SubjectName(l.subjectId);
      // tasks counts distinct tasks, so one double-period task is still one lesson of that subject
      // for the day.
      tasks[{l.cls, s.day, name}].insert(l.task);
      periods[{l.cls, s.day, name}].insert({l.task, l.position});
      if (Core(Family(name))) families[{l.cls, s.day, Family(name)}].insert(l.task);
      if (name == "体育") pe[{l.cls, s.day}].insert(s.period);
      if (name == "保健") health.insert({l.cls, s.day});
    }
    for (const auto& [key, set] : tasks) {
      const auto& [cls, day, name] = key;
      const std::string where = cls + " day " + std::to_string(day) + " " + name;
      // With the option, PE may take up to two (task, period) pairs per day; otherwise any subject
      // seen in two different tasks on one day fails.
      if (name == "体育" && peOption) {
        if (periods[key].size() > 2) Fail(where + ": more than two PE periods");
      } else if (set.size() > 1) {
        Fail(where + ": subject twice a day");
      }
    }
    // Catches two different names of one core family on one day, e.g. 理A and 理B.
    for (const auto& [key, set] : families)
      if (set.size() > 1)
        Fail(std::get<0>(key) + " has core family " + std::get<2>(key) + " twice a day");
    for (const auto& [cell, ps] : pe) {
      if (health.contains(cell)) Fail(cell.first + ": PE and health on one day");
      if (!peOption)
        for (int p : ps)
          if (ps.contains(p + 1)) Fail(cell.first + ": PE in neighbouring periods");
    }
  }

  // A record never gets more periods than it asks for, counting those already in place.
  void CheckPeriodCounts() {
    std::map<std::string, std::set<std::pair<std::string, int>>> placed;  // record -> (task, slot)
    for (const TLesson& l : FLessons) placed[l.kind + ":" + l.record].insert({l.task, l.position});
    for (const auto& [id, l] : FLinked) {
      std::set<int> inPlace;
      const std::string pattern = Text(l, "linkedPositionPattern");
      for (size_t i = 0; i < pattern.size() && i < 36; ++i)
        if (Placed(pattern[i])) inPlace.insert(static_cast<int>(i));
      // Cells already placed by the pattern count toward the total, and a negative requirement
      // counts as 0.
      const size_t periods = inPlace.size() + placed["mr:" + id].size();
      if (static_cast<int>(periods) > std::max(0, Int(l, "requiredPeriodsPerWeek")))
        Fail("linked " + id + " gets " + std::to_string(periods) + " periods");
    }
    for (const auto& [id, r] : FRequirements) {
      std::set<std::string> initial;
      // Initial lessons count toward a requirement only when class, subject and teacher match
      // exactly and the lesson is not a TT entry; each slot counts once.
      for (const auto& a : FRequest.value("initialAssignments", json::array()))
        if (Text(a, "classGroupId") == Text(r, "classGroupId") &&
            Text(a, "subjectId") == Text(r, "subjectId") &&
            Text(a, "teacherId") == Text(r, "teacherId") &&
            Text(a, "ttPrimaryClassGroupId").empty())
          initial.insert(Text(a, "timeSlotId"));
      const size_t periods = initial.size() + placed["mt:" + id].size();
      if (static_cast<int>(periods) > std::max(0, Int(r, "requiredPeriodsPerWeek")))
        Fail("requirement " + id + " gets " + std::to_string(periods) + " periods");
    }
  }

  void CheckTeamTeaching() {
    std::map<std::string, json> records;
    for (const auto& t : FRequest.value("ttRequirements", json::array()))
      records[Text(t, "id")] = t;
    std::set<std::tuple<std::string, int, std::string>> lessonsAt;  // (class, slot, teacher)
    // A TT teacher may join the primary teacher's lesson whether the solver placed it or it was an
    // initial lesson.
    for (const TLesson& l : FLessons) lessonsAt.insert({l.cls, l.position, l.teacher});
    for (const auto& a : FRequest.value("initialAssignments", json::array()))
      if (FSlots.contains(Text(a, "timeSlotId")))
        lessonsAt.insert({Text(a, "classGroupId"), FSlots[Text(a, "timeSlotId")].position,
                          Text(a, "teacherId")});
    std::map<std::tuple<std::string, std::string, int>, int> perLesson;
    for (const auto& a : FResponse.value("ttAssignments", json::array())) {
      const std::string cls = Text(a, "ttPrimaryClassGroupId");
      const int position = FSlots[Text(a, "timeSlotId")].position;
      std::string primary;
      // The ttRequirement matching class, TT teacher and subject gives the primary teacher; if
      // several match, the last one in id order wins.
      for (const auto& [id, t] : records)
        if (Text(t, "classGroupId") == cls && Text(t, "ttTeacherId") == Text(a, "teacherId") &&
            Text(t, "subjectId") == Text(a, "subjectId"))
          primary = Text(t, "primaryTeacherId");
      if (!lessonsAt.contains({cls, position, primary}))
        Fail(Text(a, "id") + ": no lesson of the primary teacher to join");
      // At most one TT teacher per class, subject and slot.
      if (++perLesson[{cls, Text(a, "subjectId"), position}] > 1)
        Fail(Text(a, "id") + ": a second TT teacher in the same lesson");
    }
  }

  void CheckGeijutsu() {
    if (!Flag(FRequest, "preferArtAdjacentToGeijutsu", false)) return;
    std::set<std::tuple<std::string, int, int>> art;  // (class, day, period)
    for (const TLesson& l : FLessons)
      if (SubjectName(l.subjectId) == "美術")
        art.insert({l.cls, SlotAt(l.position).day, SlotAt(l.position).period});
    std::map<std::string, std::vector<const TLesson*>> geijutsu;
    for (const TLesson& l : FLessons)
      if (SubjectName(l.subjectId) == "芸術") geijutsu[l.task].push_back(&l);
    for (const auto& [task, lessons] : geijutsu) {
      std::vector<std::string> classes;
      for (const TLesson* l : lessons)
        if (std::find(classes.begin(), classes.end(), l->cls) == classes.end())
          classes.push_back(l->cls);
      // The first lesson's slot stands for the whole task.
      const TSlotInfo& s = SlotAt(lessons.front()->position);
      const auto artAt = [&](const std::string& cls, int period) {
        // Art counts only within the same half of the day: 芸術 in period 4 with art in period 5
        // does not count.
        return period >= 1 && period <= 6 && ((period <= 4) == (s.period <= 4)) &&
               art.contains({cls, s.day, period});
      };
      bool ok;
      // One class needs art just before or after. With two or more classes, only the first two are
      // checked: 芸術 must be in period 2 or 3, with art before it in one class and after it in the
      // other.
      if (classes.size() == 1)
        ok = artAt(classes[0], s.period - 1) || artAt(classes[0], s.period + 1);
      else
        ok = (s.period == 2 || s.period == 3) &&
             ((artAt(classes[0], s.period - 1) && artAt(classes[1], s.period + 1)) ||
              (artAt(classes[0], s.period + 1) && artAt(classes[1], s.period - 1)));
      if (!ok) Fail(task + ": 芸術 without art next to it");
    }
  }

  // Held by reference, so the verifier must not outlive the request or response it was built from.
  const json& FRequest;
  const json& FResponse;
  std::map<std::string, TSlotInfo> FSlots;
  std::map<int, std::string> FSlotIdAt;
  std::vector<bool> FFillable;
  std::map<std::string, std::string> FSubjectName, FTeacherKey, FClassName;
  std::map<std::string, json> FLinked, FRequirements;
  std::map<std::pair<std::string, int>, std::string> FClassTaken, FTeacherTaken;
  std::vector<TLesson> FLessons;
  std::vector<std::string> FViolations;
};

}  // namespace

std::vector<std::string> VerifyTimetable(const json& request, const json& response) {
  // Builds and runs the verifier in one expression, so the references never outlive the caller's
  // arguments.
  return TVerifier(request, response).Run();
}

}  // namespace zarumo::solver::testing
