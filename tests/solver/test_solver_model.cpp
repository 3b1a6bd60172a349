// Lessons, placements and the hard rules, solved by the real CP-SAT; every timetable is checked by
// the independent verifier inside Solve().
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "SolverTestSupport.h"
#include "solver/SolverTasks.h"

namespace zarumo::solver::testing {
namespace {

// Drops everything from the first "-c_" on, so "mt:r:0-c_1-1" becomes "mt:r:0". An id without
// "-c_" is kept whole.
std::set<std::string> TaskIds(const json& response) {
  std::set<std::string> ids;
  for (const auto& a : response["assignments"]) {
    const std::string id = a["id"];
    ids.insert(id.substr(0, id.find("-c_")));
  }
  return ids;
}

// Four periods are required, and two initial lessons in the same slot d1p1 count once, leaving 4 -
// 1 = 3 tasks numbered 0 to 2.
TEST(SolverModel, RequirementTasksCountInitialLessons) {
  const json response = Solve(
      SmallRequest({{"requirements", {Requirement("r", "1-1", "数学", "A", 4)}},
                    {"initialAssignments",
                     {Initial("1-1", "数学", "A", "d1p1"), Initial("1-1", "数学", "A", "d1p1")}}}));
  EXPECT_EQ(response["taskCount"], 3);
  EXPECT_EQ(TaskIds(response), (std::set<std::string>{"mt:r:0", "mt:r:1", "mt:r:2"}));
}

// The tasks of one record take their slots in order: task 0 the earliest.
TEST(SolverModel, InterchangeableTasksTakeSlotsInOrder) {
  const json response =
      Solve(SmallRequest({{"requirements", {Requirement("r", "1-1", "数学", "A", 4)}},
                          {"fillablePattern", OpenDays(3)}}));
  std::map<std::string, int> positionOf;
  // The first six characters, such as "mt:r:0", are the task id. Position gives the slot's order
  // in the week.
  for (const auto& a : response["assignments"])
    positionOf[a["id"].get<std::string>().substr(0, 6)] = Position(a["timeSlotId"]);
  // Only three of the four tasks fit, since the subject goes at most once on each of the three
  // open days.
  ASSERT_EQ(positionOf.size(), 3u);
  EXPECT_LT(positionOf["mt:r:0"], positionOf["mt:r:1"]);
  EXPECT_LT(positionOf["mt:r:1"], positionOf["mt:r:2"]);
  EXPECT_EQ(RemainingCount(response, "mt", "1-1", "s_数学"), 1);  // the last task stays unplaced
}

TEST(SolverModel, TeamTeachingInitialLessonOnlyMakesCellsBusy) {
  json initial = Initial("1-1", "数学", "A", "d1p1");
  initial["ttPrimaryClassGroupId"] = "c_1-1";
  const json response =
      Solve(SmallRequest({{"requirements", {Requirement("r", "1-1", "数学", "A", 2)}},
                          {"fillablePattern", OpenDays(2)},
                          {"initialAssignments", {initial}}}));
  // An initial lesson that names a ttPrimaryClassGroupId does not count toward the requirement, so
  // both periods stay as tasks.
  EXPECT_EQ(response["taskCount"], 2);
  // Two tasks, each with 11 options: the two open days' slots minus the busy d1p1.
  EXPECT_EQ(response["totalPlacementOptions"], 2 * 11);  // d1p1 is taken
}

TEST(SolverModel, LinkedMetCountNeedsEveryPair) {
  const json response = Solve(
      SmallRequest({{"linkedRequirements", {Linked("L", "音楽", {"1-1", "1-2"}, {"A", "B"}, 3)}},
                    {"initialAssignments",
                     {Initial("1-1", "音楽", "A", "d1p1"), Initial("1-2", "音楽", "B", "d1p1"),
                      Initial("1-1", "音楽", "A", "d1p2")}}}));
  // d1p1 has both classes and counts as met. d1p2 has only 1-1 and does not, so 3 - 1 = 2 tasks
  // remain.
  EXPECT_EQ(response["taskCount"], 2);
}

// Linked lessons placed by hand reach the request only through their record's pattern; they are
// periods already given, whatever their mark ("&", "K" or "k"), and one slot counts once.
TEST(SolverModel, LessonsInThePatternCountAsMet) {
  struct {
    std::string pattern;
    bool initialAtFirstMark;
    int tasks;
  } cases[] = {
      {"KK", false, 1},  {"kk", false, 1}, {"&K", false, 1}, {"K k", false, 1},
      {"KKK", false, 0}, {"K", true, 2},  // the initial lesson in the same slot counts once
      {"XY", false, 3},                   // other characters are no lessons
  };
  for (const auto& c : cases) {
    json linked = Linked("L", "音楽", {"1-1"}, {"A"}, 3);
    // The pattern is padded with spaces to 36 characters; a space is no lesson.
    linked["linkedPositionPattern"] = c.pattern + std::string(36 - c.pattern.size(), ' ');
    json request = SmallRequest({{"linkedRequirements", {linked}}});
    // The initial lesson lies in the same slot as the single "K", so it adds nothing: 3 - 1 = 2
    // tasks.
    if (c.initialAtFirstMark) request["initialAssignments"] = {Initial("1-1", "音楽", "A", "d1p1")};
    const json response = Solve(request);
    EXPECT_EQ(response["taskCount"], c.tasks) << c.pattern;
    // Every case places all of its remaining tasks.
    EXPECT_EQ(response["unscheduledCount"], 0) << c.pattern;
  }
}

// A lesson placed by hand under a lower-case "k" occupies its teacher like "K" does: the teacher's
// own lesson, possible only in that slot, cannot be placed.
TEST(SolverModel, LowerCaseKOccupiesTheTeacher) {
  for (const char mark : {'k', 'K', '&', ' '}) {
    // With a space the linked record needs 0 periods and leaves the slot free, so the 1-2 lesson
    // can take it.
    const bool inPlace = mark != ' ';
    json linked = Linked("L", "音楽", {"1-1"}, {"A"}, inPlace ? 1 : 0);
    linked["linkedPositionPattern"] = Pattern({0}, mark);
    const json response =
        Solve(SmallRequest({{"linkedRequirements", {linked}},
                            {"requirements", {Requirement("r", "1-2", "数学", "A", 1)}},
                            {"teacherForbiddenPatterns", {{"t_A", Pattern({0}, '.', 'X')}}}}));
    // The 1-2 lesson always remains as one task. Whether it has any placement option depends on
    // the mark.
    EXPECT_EQ(response["taskCount"], 1) << mark;
    EXPECT_EQ(response["tasksWithZeroOptions"], inPlace ? 1 : 0) << mark;
    EXPECT_EQ(RemainingCount(response, "mt", "1-2", "s_数学"), inPlace ? 1 : 0) << mark;
  }
}

TEST(SolverModel, TaskDurations) {
  struct {
    const char* subject;
    int remaining;
    bool peOption;
    std::vector<int> durations;
  } cases[] = {
      {"技家", 4, false, {2, 2}},    {"技家", 3, false, {2, 1}},   {"技家", 1, false, {1}},
      {"体育", 3, true, {2, 1}},     {"体育", 4, true, {2, 1, 1}}, {"体育", 2, true, {1, 1}},
      {"体育", 3, false, {1, 1, 1}}, {"数学", 2, true, {1, 1}},    {"技家", 0, false, {}},
  };
  // 技家 is split into doubles with an odd remainder as a single. 体育 with the option gets one double
  // and singles after it, and without the option only singles. 数学 always gets singles, and 0
  // periods give no tasks.
  for (const auto& c : cases)
    EXPECT_EQ(TaskDurations(c.subject, c.remaining, c.peOption), c.durations)
        << c.subject << c.remaining;
}

// Double periods: neighbouring usable periods of one day, never over the break after period 4
// and never over a closed slot. Days 1..5 offer 4 pairs each, Saturday 3.
TEST(SolverModel, DoublePeriodOptions) {
  // The whole week is 5 * 4 + 3 = 23 pairs. Closing d1p2, or forbidding it for the teacher,
  // removes pairs 1-2 and 2-3, leaving 21. p4 with p5 crosses the break, so it gives 0.
  struct {
    const char* name;
    json fillable;
    std::string forbidden;
    int options;
  } cases[] = {
      {"whole week", nullptr, "", 23},
      {"d1p2 closed", OpenDays(6), "", 21},
      {"only p4 and p5", OnlyOpen({3, 4, 33}), "", 0},
      {"Saturday p4 and p5", OnlyOpen({33, 34, 35}), "", 0},
      {"p5 and p6", OnlyOpen({4, 5}), "", 1},
      {"forbidden p2", nullptr, Pattern({1}, 'X', '.'), 21},
  };
  // Set after the initializer, because OpenDays(6) must be built first. Position 1 is d1p2.
  cases[1].fillable[1] = false;
  for (const auto& c : cases) {
    json request = SmallRequest({{"linkedRequirements", {Linked("L", "技家", {"1-1"}, {"A"}, 2)}}});
    if (!c.fillable.is_null()) request["fillablePattern"] = c.fillable;
    if (!c.forbidden.empty()) request["teacherForbiddenPatterns"] = {{"A", c.forbidden}};
    request["teachers"] = {Teacher("A")};
    // Switched off here, so the expected counts are the bare pair counts.
    request["enforceTeacherMorningFree"] = false;
    const json response = Solve(WithSubjects(request));
    EXPECT_EQ(response["taskCount"], 1) << c.name;
    EXPECT_EQ(response["totalPlacementOptions"], c.options) << c.name;
    // A placed double period gives two assignments.
    EXPECT_EQ(response["assignments"].size(), c.options > 0 ? 2u : 0u) << c.name;
  }
}

TEST(SolverModel, TeamTeachingRecordsOfOneLessonNeverShareASlot) {
  const json response =
      Solve(SmallRequest({{"requirements", {Requirement("r", "1-1", "数学", "A", 3)}},
                          {"ttRequirements",
                           {TeamTeaching("T1", "1-1", "数学", "A", "B", 2),
                            TeamTeaching("T2", "1-1", "数学", "A", "C", 2)}}}));
  std::set<std::string> slots;
  for (const auto& t : response["ttAssignments"])
    EXPECT_TRUE(slots.insert(t["timeSlotId"]).second) << t.dump();
  EXPECT_EQ(response["ttAssignments"].size(), 3u);
  EXPECT_EQ(RemainingCount(response, "tt", "1-1", "s_数学"), 1);
  EXPECT_EQ(response["ttTaskCount"], 2);
  // 3 regular periods plus 2 + 2 team-teaching periods.
  EXPECT_EQ(response["requiredCount"], 3 + 4);
}

TEST(SolverModel, RequirementsWithoutTeacherShareTheEmptyTeacher) {
  const json noTeacher = {{"id", "r1"},
                          {"classGroupId", "c_1-1"},
                          {"subjectId", "s_数学"},
                          {"teacherId", ""},
                          {"requiredPeriodsPerWeek", 2}};
  json other = noTeacher;
  other["id"] = "r2";
  other["classGroupId"] = "c_1-2";
  // Two open slots, one per day. Each class needs 2 periods, and the shared empty teacher blocks
  // overlap, so only 2 of the 4 fit.
  const json response = Solve(
      SmallRequest({{"requirements", {noTeacher, other}}, {"fillablePattern", OnlyOpen({0, 6})}}));
  EXPECT_EQ(response["placedCount"], 2);
  EXPECT_EQ(response["unscheduledCount"], 2);
  for (const auto& a : response["assignments"]) EXPECT_EQ(a["teacherId"], "");
}

TEST(SolverModel, TeamTeachingJoinsAFixedLessonWithoutATask) {
  const json response =
      Solve(SmallRequest({{"requirements", {Requirement("r", "1-1", "数学", "A", 1)}},
                          {"initialAssignments", {Initial("1-1", "数学", "A", "d2p3")}},
                          {"ttRequirements", {TeamTeaching("T", "1-1", "数学", "A", "B", 1)}}}));
  // The initial lesson already meets the requirement, so no task is made, yet the team teaching is
  // placed in its slot.
  EXPECT_EQ(response["taskCount"], 0);
  ASSERT_EQ(response["ttAssignments"].size(), 1u);
  EXPECT_EQ(response["ttAssignments"][0]["timeSlotId"], "d2p3");
  EXPECT_EQ(response["feasible"], true);
}

// Daily rules of a class, each shown on a week cut down to a few days.
TEST(SolverModel, DailyRules) {
  // Each case counts the placed tasks on openDays open days. For example, subject once a day
  // places 3 of 4, and 書写 derived from 国語 joins its family, so only 2 of 4 fit on two days.
  struct {
    const char* name;
    json requirements;
    int openDays;
    json extra;
    int placed;
  } cases[] = {
      {"subject once a day", {Requirement("r", "1-1", "数学", "A", 4)}, 3, {}, 3},
      {"core family once a day",
       {Requirement("a", "1-1", "理A", "A", 2), Requirement("b", "1-1", "理B", "B", 2)},
       3,
       {},
       3},
      {"derived family",
       {Requirement("a", "1-1", "国語", "A", 2), Requirement("b", "1-1", "書写", "B", 2)},
       2,
       {{"subjectDerivationsByName", {{"書写", "国語"}}}},
       2},
      {"non-core subjects may share a day",
       {Requirement("a", "1-1", "音楽", "A", 2), Requirement("b", "1-1", "美術", "B", 2)},
       2,
       {},
       4},
      {"PE and health apart",
       {Requirement("a", "1-1", "体育", "A", 2), Requirement("b", "1-1", "保健", "B", 1)},
       2,
       {},
       2},
      {"PE 2+1 keeps the double and the single apart",
       {Linked("a", "体育", {"1-1"}, {"A"}, 3)},
       1,
       {{"physicalEducationAllowsDoublePeriodSameDay", true}},
       1},
      {"PE singles may share a day with the option",
       {Requirement("a", "1-1", "体育", "A", 2)},
       1,
       {{"physicalEducationAllowsDoublePeriodSameDay", true}},
       2},
      {"PE singles apart without the option", {Requirement("a", "1-1", "体育", "A", 2)}, 1, {}, 1},
      {"arts on different days",
       {Requirement("a", "1-1", "音楽", "A", 1), Requirement("b", "1-1", "美術", "B", 1)},
       1,
       {{"avoidMusicArtGeijutsuSameDay", true}},
       1},
  };
  for (const auto& c : cases) {
    json request = SmallRequest({{"fillablePattern", OpenDays(c.openDays)}});
    // A case with no extra leaves the member empty and not an object, so nothing is merged.
    if (c.extra.is_object()) request.update(c.extra);
    for (const auto& r : c.requirements)
      request[r.contains("classGroupIds") ? "linkedRequirements" : "requirements"].push_back(r);
    request["classGroups"] = {ClassGroup("1-1")};
    const json response = Solve(WithSubjects(request));
    EXPECT_EQ(response["placedCount"], c.placed) << c.name;
  }
}

TEST(SolverModel, ScienceRoomsPerGrade) {
  struct {
    bool option;
    const char* secondClass;
    int placed;
  } cases[] = {{false, "1-2", 2}, {true, "1-2", 1}, {true, "2-1", 2}, {true, "X", 2}};
  for (const auto& c : cases) {
    const json response = Solve(WithSubjects(SmallRequest(
        {{"classGroups", {ClassGroup("1-1"), {{"id", "c_other"}, {"name", c.secondClass}}}},
         {"requirements",
          {Requirement("a", "1-1", "理科", "A", 1),
           {{"id", "b"},
            {"classGroupId", "c_other"},
            {"subjectId", "s_理Ｂ"},
            {"teacherId", "t_B"},
            {"requiredPeriodsPerWeek", 1}}}},
         {"fillablePattern", OnlyOpen({0})},
         {"enforceScienceSameGradeSlotExclusion", c.option}})));
    EXPECT_EQ(response["placedCount"], c.placed) << c.option << c.secondClass;
  }
}

// Every teacher of a joint lesson is in it, also one beyond the number of classes: that teacher's
// own lesson cannot take the same slot.
TEST(SolverModel, JointLessonOccupiesAllItsTeachers) {
  json pinned = json::array();
  // Pins every slot of class 1-3 except d1p1, so its math lesson can go only in d1p1.
  for (int d = 1; d <= 6; ++d)
    for (int p = 1; p <= 6; ++p)
      if (!(d == 1 && p == 1)) pinned.push_back("c_1-3#" + SlotId(d, p));
  // Teacher A is free only at d1p1, so the joint lesson takes it and occupies C as well. C's math
  // lesson then has no slot left.
  const json response = Solve(SmallRequest(
      {{"linkedRequirements", {Linked("L", "体育", {"1-1", "1-2"}, {"A", "B", "C"}, 1)}},
       {"requirements", {Requirement("r", "1-3", "数学", "C", 1)}},
       {"teacherForbiddenPatterns", {{"t_A", Pattern({0}, '.', 'X')}}},
       {"pinnedClassSlotKeys", pinned}}));
  EXPECT_EQ(response["placedCount"], 1);
  EXPECT_EQ(response["unscheduledCount"], 1);
}

// A small school: two classes with a full week, shared teachers, joint PE, a 技家 double period
// and fixed 学活/道徳/総合. Everything fits.
TEST(SolverModel, SmallSchoolIsFilled) {
  json request = SmallRequest();
  request["classGroups"] = {ClassGroup("1-1"), ClassGroup("1-2")};
  request["teachers"] = json::array();
  for (const char* t : {"国", "社", "数", "理", "英", "音", "美", "体", "技"})
    request["teachers"].push_back(Teacher(t));
  const std::vector<std::tuple<const char*, const char*, int>> subjects = {
      {"国語", "国", 4}, {"社会", "社", 3}, {"数学", "数", 4}, {"理科", "理", 3},
      {"英語", "英", 4}, {"音楽", "音", 1}, {"美術", "美", 1}, {"保健", "体", 1}};
  for (const char* cls : {"1-1", "1-2"}) {
    for (const auto& [subject, teacher, periods] : subjects)
      request["requirements"].push_back(
          Requirement(std::string("r") + cls + subject, cls, subject, teacher, periods));
    // Fixed lessons with an empty teacher, two per class on day 5.
    request["initialAssignments"].push_back(Initial(cls, "学活", "", "d1p6"));
    request["initialAssignments"].push_back(Initial(cls, "道徳", "", "d3p6"));
    request["initialAssignments"].push_back(Initial(cls, "総合", "", "d5p5"));
    request["initialAssignments"].push_back(Initial(cls, "総合", "", "d5p6"));
  }
  request["linkedRequirements"] = {Linked("pe", "体育", {"1-1", "1-2"}, {"体"}, 2),
                                   Linked("gk", "技家", {"1-1", "1-2"}, {"技"}, 2)};
  // Team teaching only in 1-1, pairing 英 with 音.
  request["ttRequirements"] = {TeamTeaching("tt", "1-1", "英語", "英", "音", 2)};
  const json response = Solve(WithSubjects(request));
  EXPECT_EQ(response["unscheduledCount"], 0);
  EXPECT_EQ(response["feasible"], true);
  // 21 periods from the plain requirements plus 2 joint 体育 and 2 技家 periods. The four initial
  // lessons are not part of this count.
  EXPECT_EQ(AssignmentsOf(response, "1-1").size(), 21u + 2 + 2);
}

}  // namespace
}  // namespace zarumo::solver::testing
