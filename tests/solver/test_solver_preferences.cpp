// Teachers' free periods, joint-lesson start positions, 芸術 next to art, and the objective's
// weights, checked through the response's counters and objective value.
#include <gtest/gtest.h>

#include "SolverTestSupport.h"

namespace zarumo::solver::testing {
namespace {

// Open (".") at the given positions, forbidden ("X") everywhere else.
std::string FreeOnly(std::initializer_list<int> positions) {
  return Pattern(positions, '.', 'X');
}

// Opens the first days*6 cells, which are all of days 1 to days, because a cell's position is
// (day-1)*6 + (period-1). For example, FreeDays(2) opens positions 0 to 11. days must stay within
// 0 to 6 so that the writes stay inside the 36-cell string.
std::string FreeDays(int days) {
  std::string pattern(36, 'X');
  for (int i = 0; i < days * 6; ++i) pattern[i] = '.';
  return pattern;
}

// Teacher A (listed) with one single lesson in each of n classes.
json LessonsOfA(int n) {
  // Each lesson goes to its own class, 1-1 to 1-n. The lessons therefore never meet on the class
  // side, and only A's open cells limit where they go.
  json requirements = json::array();
  for (int i = 1; i <= n; ++i)
    requirements.push_back(
        Requirement("r" + std::to_string(i), "1-" + std::to_string(i), "数学", "A", 1));
  return requirements;
}

// One row of the free-period table holds A's forbidden pattern, how many single lessons A gets and
// how many initial lessons are added on day 3. It also says whether the morning rule is requested
// and gives the four counters the response must report.
struct TCounterCase {
  const char* name;
  std::string freeCells;
  int lessons;
  int busyCells;  // initial lessons of A on a forbidden day
  bool morningRule;
  int morningApplied, morningSkipped, sparseTeachers, sparseDays;
};

TEST(SolverPreferences, FreePeriodCounters) {
  // In the FreeDays(1) rows, the morning rule applies at a load of 3 and is skipped from 4 up,
  // also when one of the 4 is an initial lesson. The sparse counters appear only at 6, when the
  // load fills every open cell of the day. With two days and 11 lessons, the one sparse teacher
  // gets 2 day constraints.
  const TCounterCase cases[] = {
      // Day 1 only: morning capacity 6 - 1 = 5, sparse capacity 5.
      {"load 2 below morning capacity", FreeDays(1), 3, 0, true, 1, 0, 0, 0},
      {"load 1 below morning capacity", FreeDays(1), 4, 0, true, 0, 1, 0, 0},
      {"busy cells count toward the load", FreeDays(1), 3, 1, true, 0, 1, 0, 0},
      {"morning rule off", FreeDays(1), 3, 0, false, 0, 0, 0, 0},
      // One free morning cell: no rule that day, capacity not reduced (3 >= 1 + 2).
      {"single free morning cell", FreeOnly({0, 4, 5}), 1, 0, true, 0, 0, 0, 0},
      {"enough room for a free period daily", FreeDays(1), 5, 0, true, 0, 1, 0, 0},
      {"too little room", FreeDays(1), 6, 0, true, 0, 1, 1, 1},
      {"too little room over two days", FreeDays(2), 11, 0, false, 0, 0, 1, 2},
  };
  for (const auto& c : cases) {
    json request = SmallRequest({{"teachers", {Teacher("A")}},
                                 {"requirements", LessonsOfA(c.lessons)},
                                 {"teacherForbiddenPatterns", {{"A", c.freeCells}}},
                                 {"enforceTeacherMorningFree", c.morningRule}});
    // Class 2-1 is outside the classes 1-1 to 1-6 that LessonsOfA uses, and every pattern in the
    // table closes day 3 to A. These lessons therefore only add to A's load.
    for (int i = 0; i < c.busyCells; ++i)
      request["initialAssignments"].push_back(Initial("2-1", "数学", "A", SlotId(3, i + 1)));
    const json response = Solve(request);
    EXPECT_EQ(response["teacherMorningFreeAppliedDays"], c.morningApplied) << c.name;
    EXPECT_EQ(response["teacherMorningFreeSkippedTeachers"], c.morningSkipped) << c.name;
    EXPECT_EQ(response["teacherSparseFreeTeachers"], c.sparseTeachers) << c.name;
    EXPECT_EQ(response["teacherSparseFreeDayConstraints"], c.sparseDays) << c.name;
    // Every row expects all lessons to be placed, so the counters differ only by the rules built,
    // not by lessons dropped.
    EXPECT_EQ(response["unscheduledCount"], 0) << c.name;
  }
}

// No teachers list is given, so A is unlisted. A load of 6 in a one-day window matches the "too
// little room" row above, yet neither counter moves.
TEST(SolverPreferences, UnlistedTeachersGetNoFreePeriodRules) {
  const json response = Solve(SmallRequest(
      {{"requirements", LessonsOfA(6)}, {"teacherForbiddenPatterns", {{"t_A", FreeDays(1)}}}}));
  EXPECT_EQ(response["teacherMorningFreeSkippedTeachers"], 0);
  EXPECT_EQ(response["teacherSparseFreeTeachers"], 0);
}

// A's four lessons for 1-1 can only go into the four morning periods of Monday: one morning slack.
TEST(SolverPreferences, MorningSlackCosts8000) {
  json request =
      SmallRequest({{"teachers", {Teacher("A")}},
                    {"teacherForbiddenPatterns", {{"A", FreeOnly({0, 1, 2, 3, 4, 5, 6})}}},
                    {"pinnedClassSlotKeys", {"c_1-1#d1p5", "c_1-1#d1p6", "c_1-1#d2p1"}}});
  for (const char* subject : {"数学", "音楽", "美術", "書写"})
    request["requirements"].push_back(Requirement(subject, "1-1", subject, "A", 1));
  const json response = Solve(WithSubjects(request));
  EXPECT_EQ(response["unscheduledCount"], 0);
  EXPECT_EQ(response["teacherMorningFreeAppliedDays"], 1);
  // The whole objective comes from the single slack, so 8000 is the cost of one unit of morning
  // slack.
  EXPECT_NEAR(response["objectiveValue"].get<double>(), 8000.0, 1e-6);
}

// Two lessons on Monday where the rule asks for five busy periods: a slack of 3.
TEST(SolverPreferences, SparseSlackCosts250) {
  json request = SmallRequest({{"teachers", {Teacher("A")}},
                               {"requirements", LessonsOfA(2)},
                               {"teacherForbiddenPatterns", {{"A", FreeDays(1)}}}});
  // Four initial lessons on day 3 bring A's load to 2 + 4 = 6. That is the load at which the
  // counter table builds the sparse rule and skips the morning rule.
  for (int p = 1; p <= 4; ++p)
    request["initialAssignments"].push_back(Initial("2-1", "数学", "A", SlotId(3, p)));
  const json response = Solve(request);
  EXPECT_EQ(response["teacherSparseFreeDayConstraints"], 1);
  EXPECT_EQ(response["teacherMorningFreeSkippedTeachers"], 1);
  // The objective is 3 * 250 = 750, and the slack is the only cost in this request.
  EXPECT_NEAR(response["objectiveValue"].get<double>(), 3 * 250.0, 1e-6);
}

TEST(SolverPreferences, JointLessonPrefersItsPatternStart) {
  // Each of the three marks, placed at position 9, must draw the joint lesson to that start.
  // Position 9 is day 2 period 4, because 9 / 6 + 1 = 2 and 9 % 6 + 1 = 4.
  for (const char mark : {'&', 'K', 'k'}) {
    json linked = Linked("L", "音楽", {"1-1", "1-2"}, {"A", "B"}, 1);
    linked["linkedPositionPattern"] = Pattern({20}, 'X');  // replaced below
    const json response = Solve(SmallRequest(
        {{"linkedRequirements", {linked}}, {"linkedFixedPatterns", {{"L", Pattern({9}, mark)}}}}));
    EXPECT_EQ(SlotsOf(response, "1-2", "s_音楽"), std::vector<std::string>{"d2p4"}) << mark;
    // The -80 is the reward for starting at the pattern position, and it is the same for every
    // mark.
    EXPECT_NEAR(response["objectiveValue"].get<double>(), -80.0, 1e-6) << mark;
  }
}

// One row of the 芸術 table holds whether 芸術 is joint for 1-1 and 1-2, and the open cells of
// teachers G, B and C. It also holds the five counters and the objective expected, and the art
// slots of 1-1.
struct TArtCase {
  const char* name;
  bool twoClasses;
  std::string geijutsuFree, art1Free, art2Free;
  int rules, forbidden, interior, badPeriod;
  double objective;
  std::vector<std::string> artSlots;  // where 1-1's art ends up ("" when not checked)
};

TEST(SolverPreferences, GeijutsuNextToArt) {
  // Position p is slot d(p/6+1)p(p%6+1), so FreeOnly({4}) is d1p5 and FreeOnly({1, 5}) is d1p2 or
  // d1p6. In the third row, 芸術 can take d1p2 with art at d1p1, or d1p6 with art at d1p5; the
  // expected d1p1 and objective -5000 show d1p2 winning. In the fourth row, 芸術 is limited to
  // periods 1 and 4. Both classes' options are counted as forbidden there, and the objective is
  // 100,000,000.
  const TArtCase cases[] = {
      {"single class, period 5, art in 6",
       false,
       FreeOnly({4}),
       FreeOnly({5}),
       "",
       1,
       0,
       0,
       1,
       12000,
       {"d1p6"}},
      {"single class, period 5, art only across the break",
       false,
       FreeOnly({4}),
       FreeOnly({3}),
       "",
       0,
       1,
       0,
       1,
       100'000'000,
       {"d1p4"}},
      {"single class, period 2 preferred over 6",
       false,
       FreeOnly({1, 5}),
       FreeOnly({0, 4}),
       "",
       2,
       0,
       1,
       1,
       -5000,
       {"d1p1"}},
      {"two classes, periods 1 and 4 never",
       true,
       FreeOnly({0, 3}),
       FreeDays(6),
       FreeDays(6),
       0,
       2,
       0,
       2,
       100'000'000,
       {}},
      {"two classes, period 2 between art",
       true,
       FreeOnly({1}),
       FreeOnly({0}),
       FreeOnly({2}),
       1,
       0,
       1,
       0,
       -5000,
       {"d1p1"}},
  };
  for (const auto& c : cases) {
    // 芸術 is a joint lesson with the single teacher G, either for 1-1 alone or for both 1-1 and
    // 1-2.
    json geijutsu = c.twoClasses ? Linked("G", "芸術", {"1-1", "1-2"}, {"G"}, 1)
                                 : Linked("G", "芸術", {"1-1"}, {"G"}, 1);
    json request = SmallRequest(
        {{"preferArtAdjacentToGeijutsu", true},
         {"linkedRequirements", {geijutsu}},
         {"requirements", {Requirement("a1", "1-1", "美術", "B", 1)}},
         {"teacherForbiddenPatterns", {{"t_G", c.geijutsuFree}, {"t_B", c.art1Free}}}});
    if (c.twoClasses) {
      // The second class gets its own art lesson with teacher C. In the last row, art can
      // therefore sit on both sides of 芸術 at d1p2, with B at d1p1 and C at d1p3.
      request["requirements"].push_back(Requirement("a2", "1-2", "美術", "C", 1));
      request["teacherForbiddenPatterns"]["t_C"] = c.art2Free;
    }
    const json response = Solve(WithSubjects(request));
    // Every row sets preferArtAdjacentToGeijutsu, so this flag is expected true in each of them.
    EXPECT_EQ(response["artAdjGeijutsuHard"], true);
    EXPECT_EQ(response["artAdjHardConstraints"], c.rules) << c.name;
    EXPECT_EQ(response["artAdjHardForbiddenOptions"], c.forbidden) << c.name;
    EXPECT_EQ(response["geijutsuInteriorSoft"], c.interior) << c.name;
    EXPECT_EQ(response["geijutsuBadPeriodSoft"], c.badPeriod) << c.name;
    EXPECT_NEAR(response["objectiveValue"].get<double>(), c.objective, 1e-6) << c.name;
    // Rows with an empty artSlots, such as the two-class periods-1-and-4 row, skip the slot check.
    if (!c.artSlots.empty()) {
      EXPECT_EQ(SlotsOf(response, "1-1", "s_美術"), c.artSlots) << c.name;
    }
  }
}

// 芸術 is fixed to d1p2 and art to d1p3, while music may take d1p1 or d2p1 (position 6). Music is
// expected on day 2, away from 芸術's day, with one pair counted and the same -5000 as the art rows.
TEST(SolverPreferences, MusicAndGeijutsuApart) {
  const json response = Solve(WithSubjects(SmallRequest(
      {{"preferArtAdjacentToGeijutsu", true},
       {"linkedRequirements", {Linked("G", "芸術", {"1-1"}, {"G"}, 1)}},
       {"requirements",
        {Requirement("a", "1-1", "美術", "B", 1), Requirement("m", "1-1", "音楽", "M", 1)}},
       {"teacherForbiddenPatterns",
        {{"t_G", FreeOnly({1})}, {"t_B", FreeOnly({2})}, {"t_M", FreeOnly({0, 6})}}}})));
  EXPECT_EQ(response["musicGeijutsuSameDaySoftPairs"], 1);
  EXPECT_EQ(SlotsOf(response, "1-1", "s_音楽"), std::vector<std::string>{"d2p1"});
  EXPECT_NEAR(response["objectiveValue"].get<double>(), -5000.0, 1e-6);
}

TEST(SolverPreferences, WithoutTheArtOptionNoArtRules) {
  const json response = Solve(WithSubjects(
      SmallRequest({{"linkedRequirements", {Linked("G", "芸術", {"1-1", "1-2"}, {"G"}, 1)}},
                    {"requirements", {Requirement("m", "1-1", "音楽", "M", 1)}},
                    {"teacherForbiddenPatterns", {{"t_G", FreeOnly({0})}}}})));
  // Without preferArtAdjacentToGeijutsu, none of the art counters move and the objective stays 0,
  // even with 芸術 confined to d1p1.
  EXPECT_EQ(response["artAdjGeijutsuHard"], false);
  for (const char* counter :
       {"artAdjHardConstraints", "artAdjHardForbiddenOptions", "geijutsuInteriorSoft",
        "geijutsuBadPeriodSoft", "musicGeijutsuSameDaySoftPairs"})
    EXPECT_EQ(response[counter], 0) << counter;
  EXPECT_EQ(response["unscheduledCount"], 0);
  EXPECT_NEAR(response["objectiveValue"].get<double>(), 0.0, 1e-6);
}

}  // namespace
}  // namespace zarumo::solver::testing
