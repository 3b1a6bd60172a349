/*
 * Builds a solver request in JSON for a generated lower-secondary school and can make it tighter.
 * GenerateSolverRequest creates the classes grade by grade, hires staff per subject from the hours
 * the curriculum table gives, then writes single-class requirements (homeroom teachers holding
 * fixed, pinned lessons), linked requirements (PE for pairs of classes, 技家 per class), team
 * teaching for grade-1 classes, the fillable week and forbidden cells for some teachers.
 * TightenSolverRequest takes such a request with a solved response for it and forbids a share of
 * each teacher's still-open cells, never a cell the given timetable, a fixed lesson or a
 * hand-placed linked lesson uses. A caller therefore generates, solves once, then tightens.
 */
#include "solver_request_generator.h"

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace zarumo::bench {
namespace {

using nlohmann::json;

// A teacher teaches about this many periods a week.
constexpr int kPeriodsPerTeacher = 18;

// Hours reads periods[min(grade, 3) - 1], so grades 4 and above use the grade-3 figure.
struct TSubjectHours {
  const char* name;
  int periods[3];  // grades 1, 2, 3; later grades repeat grade 3
};

// The standard weekly hours; 体育 is taught jointly, 技家 as double periods, and 学活, 道徳 and
// 総合 are fixed by hand.
const TSubjectHours kCurriculum[] = {{"国語", {4, 4, 3}}, {"社会", {3, 3, 4}}, {"数学", {4, 3, 4}},
                                     {"理科", {3, 4, 4}}, {"英語", {4, 4, 4}}, {"音楽", {1, 1, 1}},
                                     {"美術", {1, 1, 1}}, {"体育", {3, 3, 3}}, {"技家", {2, 2, 1}},
                                     {"学活", {1, 1, 1}}, {"道徳", {1, 1, 1}}, {"総合", {2, 2, 2}}};

// Where the fixed lessons stand in every class: 道徳 Mon 6, 総合 Thu 5-6, 学活 Fri 6.
const std::pair<const char*, const char*> kFixedLessons[] = {
    {"道徳", "d1p6"}, {"総合", "d4p5"}, {"総合", "d4p6"}, {"学活", "d5p6"}};

// Unknown subjects give 0; e.g. Hours("技家", 3) returns 1 and Hours("技家", 5) also returns 1.
int Hours(const char* subject, int grade) {
  for (const auto& s : kCurriculum)
    if (std::string(s.name) == subject) return s.periods[std::min(grade, 3) - 1];
  return 0;
}

// SlotId(3, 6) is "d3p6"; TightenSolverRequest reads day and period as the single characters at
// offsets 1 and 3.
std::string SlotId(int day, int period) {
  return "d" + std::to_string(day) + "p" + std::to_string(period);
}

// Saturday and Wednesday period 6 are excluded, leaving 29 of the 36 cells fillable.
bool Fillable(int day, int period) {
  return day <= 5 && !(day == 3 && period == 6);
}

// Classes are stored grade by grade, then by number; a teacher's place in the list is the index
// that decides the forbidden patterns below.
struct TSchool {
  std::vector<std::pair<int, std::string>> classes;  // (grade, name)
  std::vector<std::string> teachers;                 // names, in creation order
  json request = json::object();

  // count teachers named subject + "1", "2", ...
  std::vector<std::string> Hire(const std::string& subject, int count) {
    std::vector<std::string> hired;
    for (int i = 1; i <= count; ++i) {
      hired.push_back(subject + std::to_string(i));
      teachers.push_back(hired.back());
    }
    return hired;
  }
};

// Ceiling of periods over 18, at least one: 36 periods give 2 teachers, 37 give 3, 0 gives 1.
int TeachersFor(int periods) {
  return std::max(1, (periods + kPeriodsPerTeacher - 1) / kPeriodsPerTeacher);
}

// The teacher of item i of n when the staff share the items in contiguous blocks.
const std::string& BlockTeacher(const std::vector<std::string>& staff, size_t i, size_t n) {
  // Index i * size / n; with 3 teachers over 12 classes, classes 0-3 get teacher 0, 4-7 teacher 1
  // and 8-11 teacher 2. The min keeps the index inside the staff.
  return staff[std::min(staff.size() - 1, i * staff.size() / n)];
}

// The two PE teachers of joint lesson p: the staff take turns, each with every other colleague.
json PeTeam(const std::vector<std::string>& pe, int p) {
  // Indices 2p and 2p + 1 modulo the staff size; with 3 teachers, lesson 0 gets teachers 0 and 1,
  // lesson 1 gets 2 and 0, lesson 2 gets 1 and 2.
  const size_t n = pe.size();
  return {"t_" + pe[(2 * p) % n], "t_" + pe[(2 * p + 1) % n]};
}

// Ids carry the prefixes c_, s_ and t_ that every other part of the request also uses.
json Requirement(int index, const std::string& cls, const std::string& subject,
                 const std::string& teacher, int periods) {
  return {{"id", "req_mt_" + std::to_string(index)},
          {"classGroupId", "c_" + cls},
          {"subjectId", "s_" + subject},
          {"teacherId", "t_" + teacher},
          {"requiredPeriodsPerWeek", periods}};
}

}  // namespace

json GenerateSolverRequest(const TSolverSchoolShape& shape) {
  TSchool school;
  json& r = school.request;
  for (int g = 1; g <= shape.grades; ++g)
    for (int n = 1; n <= shape.classesPerGrade; ++n)
      school.classes.emplace_back(g, std::to_string(g) + "-" + std::to_string(n));
  const size_t classCount = school.classes.size();

  // Staff: single-class subjects by their total hours, PE in pairs, 技家, TT teachers.
  std::map<std::string, std::vector<std::string>> staff;
  // For 3 grades of 4 classes, 国語 totals 4 × (4 + 4 + 3) = 44 periods, which hires 3 teachers.
  for (const char* subject : {"国語", "社会", "数学", "理科", "英語", "音楽", "美術", "技家"}) {
    int total = 0;
    for (const auto& [grade, name] : school.classes) total += Hours(subject, grade);
    staff[subject] = school.Hire(subject, TeachersFor(total));
  }
  // Two PE teachers share each joint lesson; a PE teacher also teaches health, so gives about
  // 12 PE periods a week.
  const int pePairs = shape.grades * ((shape.classesPerGrade + 1) / 2);
  // For 6 pairs: 2 × 6 × 3 = 36 teacher periods, (36 + 11) / 12 = 3 teachers; never fewer than 2.
  staff["体育"] = school.Hire("体育", std::max(2, (2 * pePairs * Hours("体育", 1) + 11) / 12));
  // Two team-teaching periods for each grade-1 class; e.g. 4 classes give 8 periods and one TT
  // teacher.
  const int ttPeriods = 2 * std::min<int>(shape.classesPerGrade, static_cast<int>(classCount));
  staff["TT"] = school.Hire("TT", TeachersFor(ttPeriods));

  for (const auto& t : school.teachers)
    r["teachers"].push_back({{"id", "t_" + t}, {"name", t}, {"shortName", ""}});
  for (const auto& [grade, name] : school.classes)
    r["classGroups"].push_back({{"id", "c_" + name}, {"name", name}});
  for (const auto& s : kCurriculum)
    r["subjects"].push_back({{"id", std::string("s_") + s.name}, {"name", s.name}});
  // The 36 slots run day by day, the same order as fillablePattern and the position (day - 1) × 6
  // + (period - 1) used by TightenSolverRequest.
  for (int d = 1; d <= 6; ++d)
    for (int p = 1; p <= 6; ++p)
      r["timeSlots"].push_back({{"id", SlotId(d, p)}, {"day", d}, {"period", p}});

  // Single-class lessons; each class's homeroom teacher holds its fixed lessons.
  int requirementIndex = 0;
  std::vector<std::string> homeroom;
  // Pool of the eight classroom subjects' teachers in the listed subject order; class i gets
  // pool[i % size], wrapping round when there are more classes than teachers. PE and TT teachers
  // hold no homeroom.
  std::vector<std::string> homeroomPool;
  for (const char* subject : {"国語", "社会", "数学", "理科", "英語", "音楽", "美術", "技家"})
    for (const auto& t : staff[subject]) homeroomPool.push_back(t);
  for (size_t i = 0; i < classCount; ++i) {
    const auto& [grade, cls] = school.classes[i];
    // 技家 is left out here because it is written as a linked requirement below.
    for (const char* subject : {"国語", "社会", "数学", "理科", "英語", "音楽", "美術"})
      r["requirements"].push_back(Requirement(++requirementIndex, cls, subject,
                                              BlockTeacher(staff[subject], i, classCount),
                                              Hours(subject, grade)));
    homeroom.push_back(homeroomPool[i % homeroomPool.size()]);
    for (const char* subject : {"学活", "道徳", "総合"})
      r["requirements"].push_back(
          Requirement(++requirementIndex, cls, subject, homeroom.back(), Hours(subject, grade)));
    // Each class gets four initial assignments with the same keys pinned, and 総合's two slots match
    // its two weekly hours.
    for (const auto& [subject, slot] : kFixedLessons) {
      r["initialAssignments"].push_back({{"id", "init_" + cls + "_" + slot},
                                         {"classGroupId", "c_" + cls},
                                         {"teacherId", "t_" + homeroom.back()},
                                         {"roomId", ""},
                                         {"subjectId", std::string("s_") + subject},
                                         {"timeSlotId", slot}});
      r["pinnedClassSlotKeys"].push_back("c_" + cls + "#" + slot);
    }
  }

  // Linked lessons: PE for neighbouring classes of a grade, 技家 per class as double periods.
  int linkedIndex = 0;
  int pair = 0;
  // n steps by two so classes 1 and 2, 3 and 4 share PE; pair keeps counting across grades so
  // PeTeam rotates over the whole staff.
  for (int g = 1; g <= shape.grades; ++g)
    for (int n = 1; n <= shape.classesPerGrade; n += 2, ++pair) {
      json classes = {"c_" + std::to_string(g) + "-" + std::to_string(n)};
      if (n + 1 <= shape.classesPerGrade)
        classes.push_back("c_" + std::to_string(g) + "-" + std::to_string(n + 1));
      r["linkedRequirements"].push_back({{"id", "req_mr_" + std::to_string(++linkedIndex)},
                                         {"subjectId", "s_体育"},
                                         {"teacherIds", PeTeam(staff["体育"], pair)},
                                         {"classGroupIds", classes},
                                         {"requiredPeriodsPerWeek", Hours("体育", g)},
                                         {"linkedPositionPattern", nullptr}});
    }
  for (size_t i = 0; i < classCount; ++i) {
    const auto& [grade, cls] = school.classes[i];
    json linked = {{"id", "req_mr_" + std::to_string(++linkedIndex)},
                   {"subjectId", "s_技家"},
                   {"teacherIds", {"t_" + BlockTeacher(staff["技家"], i, classCount)}},
                   {"classGroupIds", {"c_" + cls}},
                   {"requiredPeriodsPerWeek", Hours("技家", grade)},
                   {"linkedPositionPattern", nullptr}};
    // The first class's double period was placed by hand on Wednesday 1-2.
    if (i == 0 && Hours("技家", grade) >= 2) {
      // The K cells are at offsets 12 and 13, that is day 3 periods 1 and 2, the same cells pinned
      // below; this happens only when the first class's grade has at least 2 hours.
      linked["linkedPositionPattern"] = "            KK                      ";
      r["pinnedClassSlotKeys"].push_back("c_" + cls + "#d3p1");
      r["pinnedClassSlotKeys"].push_back("c_" + cls + "#d3p2");
    }
    r["linkedRequirements"].push_back(linked);
  }

  // Team teaching: a second teacher in one 数学 and one 英語 period of every grade-1 class.
  int tt = 0;
  // tt - 1 runs from 0 to ttPeriods - 1, so BlockTeacher splits the TT periods into contiguous
  // blocks per TT teacher.
  for (size_t i = 0; i < classCount; ++i) {
    const auto& [grade, cls] = school.classes[i];
    if (grade != 1) continue;
    for (const char* subject : {"数学", "英語"})
      r["ttRequirements"].push_back(
          {{"id", "TT" + std::to_string(++tt)},
           {"classGroupId", "c_" + cls},
           {"subjectId", std::string("s_") + subject},
           {"ttDisplaySubject", std::string(subject) + "TT"},
           {"primaryTeacherId", "t_" + BlockTeacher(staff[subject], i, classCount)},
           {"ttTeacherId", "t_" + BlockTeacher(staff["TT"], tt - 1, ttPeriods)},
           {"requiredPeriodsPerWeek", 1}});
  }

  r["fillablePattern"] = json::array();
  for (int d = 1; d <= 6; ++d)
    for (int p = 1; p <= 6; ++p) r["fillablePattern"].push_back(Fillable(d, p));

  // Some teachers are away at times: every seventh (with a light load) on Mondays, every seventh
  // from the fourth on Friday periods 4 and 5.
  std::map<std::string, int> load;
  // Load leaves out the homeroom subjects; a team-teaching period counts only for its TT teacher.
  for (const auto& q : r["requirements"])
    if (!std::string(q["subjectId"]).ends_with("学活") &&
        !std::string(q["subjectId"]).ends_with("道徳") &&
        !std::string(q["subjectId"]).ends_with("総合"))
      load[q["teacherId"]] += q["requiredPeriodsPerWeek"].get<int>();
  for (const auto& l : r["linkedRequirements"])
    for (const auto& t : l["teacherIds"]) load[t] += l["requiredPeriodsPerWeek"].get<int>();
  for (const auto& t : r["ttRequirements"]) load[t["ttTeacherId"]] += 1;
  r["teacherForbiddenPatterns"] = json::object();
  // Teachers 3, 10, 17 and so on lose all of Monday if their load is at most 14; teachers 6, 13,
  // 20 and so on lose offsets 27-28, Friday periods 4 and 5, if at most 18; all others get no
  // pattern.
  for (size_t k = 0; k < school.teachers.size(); ++k) {
    const std::string& name = school.teachers[k];
    // 34 cells plus "XX" make 36, so every listed teacher is also barred from Saturday periods 5
    // and 6; the pattern is keyed by name, not id.
    std::string pattern(34, '.');
    if (k % 7 == 3 && load["t_" + name] <= 14)
      std::fill(pattern.begin(), pattern.begin() + 6, 'X');
    else if (k % 7 == 6 && load["t_" + name] <= 18)
      std::fill(pattern.begin() + 27, pattern.begin() + 29, 'X');
    else
      continue;
    r["teacherForbiddenPatterns"][name] = pattern + "XX";
  }

  r["rooms"] = json::array();
  r["forbiddenInputAliases"] = json::object();
  r["pinnedSubjectNamesFromFixedTimetable"] = {"学活", "道徳", "総合", "選択"};
  r["gradeClassCounts"] = json::array();
  // Always six entries, zero for grades not generated.
  for (int g = 1; g <= 6; ++g)
    r["gradeClassCounts"].push_back(g <= shape.grades ? shape.classesPerGrade : 0);
  r["physicalEducationAllowsDoublePeriodSameDay"] = false;
  r["preferArtAdjacentToGeijutsu"] = false;
  r["avoidMusicArtGeijutsuSameDay"] = false;
  r["enforceScienceSameGradeSlotExclusion"] = false;
  r["randomSeed"] = 0;
  r["maxTimeSeconds"] = 240;
  return r;
}

}  // namespace zarumo::bench

namespace zarumo::bench {

// Works on its own copy of the request; the same seed and inputs give the same patterns.
json TightenSolverRequest(json request, const json& solved, double share, unsigned seed) {
  constexpr int kPositions = 36;
  const auto position = [](const std::string& slotId) {  // "d<day>p<period>"
    // "d3p2" gives 2 × 6 + 1 = 13.
    return (slotId[1] - '1') * 6 + (slotId[3] - '1');
  };
  std::map<std::string, std::string> nameToId;
  // Forbidden patterns may be keyed by teacher name, as the generator writes them, so names are
  // mapped to ids.
  for (const auto& t : request["teachers"]) nameToId[t["name"]] = t["id"];

  // Each teacher's cells that must stay open: lessons of the timetable, fixed and linked ones.
  std::map<std::string, std::vector<bool>> taken;
  for (const auto& t : request["teachers"]) taken[t["id"]].assign(kPositions, false);
  const auto take = [&](const std::string& teacher, int p) {
    // Cells of teachers not listed in the request are ignored.
    if (taken.contains(teacher)) taken[teacher][static_cast<size_t>(p)] = true;
  };
  for (const char* list : {"assignments", "ttAssignments"})
    for (const auto& a : solved[list]) take(a["teacherId"], position(a["timeSlotId"]));
  for (const auto& a : request["initialAssignments"])
    take(a["teacherId"], position(a["timeSlotId"]));
  for (const auto& l : request["linkedRequirements"])
    if (l["linkedPositionPattern"].is_string()) {
      const std::string pattern = l["linkedPositionPattern"];
      for (size_t p = 0; p < pattern.size() && p < kPositions; ++p)
        if (pattern[p] == 'K' || pattern[p] == '&')
          for (const auto& t : l["teacherIds"]) take(t, static_cast<int>(p));
    }

  // The existing patterns, by teacher id.
  std::map<std::string, std::string> patterns;
  // A key that is no teacher's name is kept as it stands.
  for (const auto& [key, pattern] : request["teacherForbiddenPatterns"].items())
    patterns[nameToId.contains(key) ? nameToId[key] : key] = pattern.get<std::string>();
  std::mt19937 random(seed);
  json tightened = json::object();
  for (auto& [teacher, cells] : taken) {
    std::string pattern = patterns[teacher];
    // A teacher without a pattern starts all '.', and every pattern ends up exactly 36 cells long.
    pattern.resize(kPositions, '.');
    std::vector<int> open;
    // Candidates are fillable cells, not Saturday periods 5 and 6, not yet forbidden and not
    // taken.
    for (int p = 0; p < kPositions; ++p)
      if (request["fillablePattern"][static_cast<size_t>(p)].get<bool>() && !(p / 6 == 5 && p % 6 >= 4) &&
          pattern[static_cast<size_t>(p)] != 'X' && !cells[static_cast<size_t>(p)])
        open.push_back(p);
    std::shuffle(open.begin(), open.end(), random);
    // Rounded to nearest: with 7 open cells, share 0.8 gives 5.6 + 0.5, so 6 cells; share 0.95
    // gives 7.
    const auto forbid = static_cast<size_t>(share * static_cast<double>(open.size()) + 0.5);
    for (size_t i = 0; i < forbid && i < open.size(); ++i)
      pattern[static_cast<size_t>(open[i])] = 'X';
    tightened[teacher] = pattern;
  }
  // The new object holds one entry per teacher id and replaces the old patterns entirely.
  request["teacherForbiddenPatterns"] = tightened;
  return request;
}

}  // namespace zarumo::bench
