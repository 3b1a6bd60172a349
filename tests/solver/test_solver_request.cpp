// Reading a request: slots, patterns, teacher keys, pairs of linked records, filters and names.
#include <gtest/gtest.h>

#include "SolverTestSupport.h"
#include "solver/SolverRequest.h"
#include "solver/SolverWeek.h"

namespace zarumo::solver::testing {
namespace {

TSolverRequest Read(const json& request) {
  return ReadSolverRequest(request);
}

// Builds count slot records in day-major order, with s0 at day 1 period 1 and s7 at day 2 period
// 2. blankOne empties the id of the fourth record (i == 3).
json Slots(int count, bool blankOne = false) {
  json slots = json::array();
  for (int i = 0; i < count; ++i)
    slots.push_back({{"id", blankOne && i == 3 ? "" : "s" + std::to_string(i)},
                     {"day", i / 6 + 1},
                     {"period", i % 6 + 1}});
  return slots;
}

// A custom slot list is used only when it yields exactly 36 records. Lists of 35 or 37, a list
// left at 36 by a blank id, or a value that is not an array all fall back to the standard week,
// whose first id is d1p1.
TEST(SolverRequest, SlotListMustHoldExactly36) {
  struct {
    json slots;
    const char* firstId;
  } cases[] = {{Slots(36), "s0"},         {Slots(35), "d1p1"},     {Slots(37), "d1p1"},
               {Slots(36, true), "d1p1"}, {Slots(37, true), "s0"}, {json("x"), "d1p1"}};
  for (const auto& c : cases) {
    const TSolverRequest r = Read({{"timeSlots", c.slots}});
    ASSERT_EQ(r.slots.size(), 36u);
    EXPECT_EQ(r.slots[0].id, c.firstId) << c.slots.dump();
  }
  // Blank records are skipped before numbering: the 37 minus the blank one are the week.
  const TSolverRequest r = Read({{"timeSlots", Slots(37, true)}});
  // s3 is the blank record, so s4 moves up to position 3.
  EXPECT_EQ(r.slots[3].id, "s4");
  EXPECT_EQ(r.slots[3].position, 3);
  // StandardWeek numbers its slots the same day-major way: position 5 is day 1 period 6, and
  // position 6 starts day 2.
  const auto week = StandardWeek();
  EXPECT_EQ(week[5].id, "d1p6");
  EXPECT_EQ(week[6].id, "d2p1");
  EXPECT_EQ(week[35].id, "d6p6");
}

TEST(SolverRequest, CustomSlotIdsReachTheResponse) {
  json request = SmallRequest(
      {{"timeSlots", Slots(36)}, {"requirements", {Requirement("r", "1-1", "数学", "A", 1)}}});
  // Only the slot at position 7 is open.
  request["fillablePattern"] = json::array();
  for (int i = 0; i < 36; ++i) request["fillablePattern"].push_back(i == 7);
  // CallSolver goes through the string interface. A code of 0 is expected, and error is printed
  // when it is not.
  const TCallResult r = CallSolver(request.dump());
  ASSERT_EQ(r.code, 0) << r.error;
  ASSERT_EQ(r.response["assignments"].size(), 1u);
  EXPECT_EQ(r.response["assignments"][0]["timeSlotId"], "s7");
  // slotCount counts only the open slots, which is 1 here.
  EXPECT_EQ(r.response["slotCount"], 1);
}

TEST(SolverRequest, FillablePatternReadsAtMost36) {
  json longPattern = json::array(), shortPattern = json::array();
  for (int i = 0; i < 40; ++i) longPattern.push_back(i % 2 == 0);
  for (int i = 0; i < 10; ++i) shortPattern.push_back(false);
  // Only the first 36 entries of a longer pattern are read. In the alternating 40-entry pattern,
  // index 34 is even and open, and index 35 is odd and closed.
  const TSolverRequest a = Read({{"fillablePattern", longPattern}});
  EXPECT_EQ(a.fillable.size(), 36u);
  EXPECT_TRUE(a.fillable[34]);
  EXPECT_FALSE(a.fillable[35]);
  // Entries missing from a short pattern default to open. Ten closed entries leave positions 10 to
  // 35 open, 26 in all, and dropping Saturday's positions 34 and 35 leaves the 24 usable slots
  // checked below.
  const TSolverRequest b = Read({{"fillablePattern", shortPattern}});
  EXPECT_FALSE(b.fillable[9]);
  EXPECT_TRUE(b.fillable[10]);
  EXPECT_TRUE(b.fillable[35]);
  // Saturday's periods 5 and 6 never count, fillable or not.
  EXPECT_EQ(BuildWeek(b.slots, b.fillable).usable.size(), 24u);
}

// A pattern key may be a teacher's shortName, name or id, and each maps to t_1; a key matching
// none is kept as given. 'X', 'x' and '*' forbid a cell, while '.', '-' and the multi-byte
// character do not. A pattern longer than 36 stops at position 35.
TEST(SolverRequest, ForbiddenPatternsAndTeacherKeys) {
  const json teachers = {{{"id", "t_1"}, {"name", "佐藤"}, {"shortName", "ABC"}},
                         {{"id", "t_2"}, {"name", "鈴木"}, {"shortName", ""}}};
  struct {
    const char* key;
    std::string pattern;
    std::string teacher;
    std::vector<int> forbidden;
  } cases[] = {
      {"ABC", "XX", "t_1", {0, 1}},
      {"佐藤", "..x.*", "t_1", {2, 4}},
      {"t_1", "-X", "t_1", {1}},
      {"鈴木", std::string(40, 'X'), "t_2", {}},  // all 36, checked below
      {"unknown", "X", "unknown", {0}},
      {"", "X", "", {0}},          // empty short names lead nowhere
      {"t_2", "全X", "t_2", {1}},  // a multi-byte character takes one position
  };
  for (const auto& c : cases) {
    const TSolverRequest r =
        Read({{"teachers", teachers}, {"teacherForbiddenPatterns", {{c.key, c.pattern}}}});
    std::vector<int> got;
    // Every forbidden cell must belong to the expected teacher, and the positions must come out in
    // the order each case lists.
    for (const auto& [teacher, position] : r.teacherForbidden) {
      EXPECT_EQ(teacher, c.teacher) << c.key;
      got.push_back(position);
    }
    if (std::string(c.key) == "鈴木")
      EXPECT_EQ(got.size(), 36u);
    else
      EXPECT_EQ(got, c.forbidden) << c.key;
  }
}

// Teachers are paired with classes in order. Surplus teachers are dropped when there are several
// classes, and all teachers pair with a lone class. With more classes than teachers, the teachers
// repeat, so t1 pairs again with c3. Empty teacher ids are removed before pairing, and an empty
// list on either side gives no pairs.
TEST(SolverRequest, LinkedPairs) {
  struct {
    json classes, teachers;
    std::vector<std::pair<std::string, std::string>> pairs;  // (teacher, class)
  } cases[] = {
      {{"c1", "c2"}, {"t1", "t2", "t3"}, {{"t1", "c1"}, {"t2", "c2"}}},
      {{"c1"}, {"t1", "t2", "t3"}, {{"t1", "c1"}, {"t2", "c1"}, {"t3", "c1"}}},
      {{"c1", "c2", "c3"}, {"t1", "t2"}, {{"t1", "c1"}, {"t2", "c2"}, {"t1", "c3"}}},
      {{"c1", "c2"}, {"", "t2"}, {{"t2", "c1"}, {"t2", "c2"}}},  // empty teachers dropped
      {{"c1"}, json::array(), {}},
      {json::array(), {"t1"}, {}},
  };
  for (const auto& c : cases) {
    const TSolverRequest r = Read({{"linkedRequirements",
                                    {{{"id", "L"},
                                      {"subjectId", "s_音楽"},
                                      {"classGroupIds", c.classes},
                                      {"teacherIds", c.teachers},
                                      {"requiredPeriodsPerWeek", 1}}}}});
    std::vector<std::pair<std::string, std::string>> got;
    // The guard lets a request whose linked record is not kept compare as having no pairs.
    if (!r.linked.empty())
      for (const auto& p : r.linked[0].pairs) got.emplace_back(p.teacherId, p.classGroupId);
    EXPECT_EQ(got, c.pairs) << c.classes.dump() << c.teachers.dump();
  }
}

TEST(SolverRequest, PlacedPositionsMakeClassesAndAllTeachersBusy) {
  json linked = Linked("L", "音楽", {"1-1", "1-2"}, {"A", "B", "C"}, 2);
  // Positions 0 to 2 carry the marks &, K and k, and position 3 carries X. The trailing spaces pad
  // the pattern to 36 characters.
  linked["linkedPositionPattern"] = "&KkX" + std::string(32, ' ');
  const TSolverRequest r = Read({{"linkedRequirements", {linked}}});
  for (int position : {0, 1, 2}) {
    EXPECT_TRUE(r.classBusy.contains({"c_1-1", position})) << position;
    EXPECT_TRUE(r.classBusy.contains({"c_1-2", position})) << position;
    // The third teacher stands in the lesson too, though no class is paired with it.
    for (const char* t : {"t_A", "t_B", "t_C"})
      EXPECT_TRUE(r.teacherBusy.contains({t, position})) << t << position;
  }
  // X does not mark a placed position, so position 3 stays free for the class.
  EXPECT_FALSE(r.classBusy.contains({"c_1-1", 3}));
}

TEST(SolverRequest, BusyCellsFromInitialLessonsAndPinnedKeys) {
  const TSolverRequest r =
      Read({{"initialAssignments",
             {Initial("1-1", "数学", "A", "d1p2"),
              Initial("1-2", "学活", "", "d2p1"),
              {{"classGroupId", ""}, {"teacherId", "t_B"}, {"timeSlotId", "d3p3"}},
              {{"classGroupId", "c_1-3"}, {"teacherId", "t_C"}, {"timeSlotId", ""}}}},
            {"pinnedClassSlotKeys", {"c_1-4#d5p6", "c_1-5#nowhere", "broken"}}});
  // The d1p2 lesson marks c_1-1 and t_A at position 1, and the lesson with an empty teacher marks
  // only its class (d2p1, position 6). The lesson with an empty class marks only t_B (d3p3 = 2*6+2
  // = 14), and the one with no slot marks nothing. Of the pinned keys, only c_1-4#d5p6 resolves,
  // to 4*6+5 = 29; an unknown slot or a key without '#' is ignored.
  EXPECT_EQ(r.classBusy, (std::set<TCell>{{"c_1-1", 1}, {"c_1-2", 6}, {"c_1-4", 29}}));
  EXPECT_EQ(r.teacherBusy, (std::set<TCell>{{"t_A", 1}, {"t_B", 14}}));
}

TEST(SolverRequest, FiltersKeepWhatIsToBeScheduled) {
  const json request = {
      {"subjects",
       {Subject("数学"), Subject("音楽"), Subject("英語"), {{"id", "s_x"}, {"name", "書写"}}}},
      {"pinnedSubjectNamesFromFixedTimetable", {"書写"}},
      {"linkedRequirements",
       {Linked("L1", "音楽", {"1-1", "1-2"}, {"A"}, 2),
        Linked("L2", "道徳", {"1-1"}, {"A"}, 1),
        Linked("L3", "英語", {"1-1"}, {"B"}, 0),
        {{"id", "L4"},
         {"subjectId", "s_英語"},
         {"classGroupIds", {"c_1-1"}},
         {"teacherIds", {""}},
         {"requiredPeriodsPerWeek", 2}}}},
      {"requirements",
       {Requirement("r1", "1-1", "数学", "A", 4),
        Requirement("r2", "1-1", "数学", "A", 0),
        {{"id", "r3"}, {"classGroupId", ""}, {"requiredPeriodsPerWeek", 4}},
        Requirement("r4", "1-2", "道徳", "A", 1),
        {{"id", "r5"},
         {"classGroupId", "c_1-1"},
         {"subjectId", "s_x"},
         {"requiredPeriodsPerWeek", 1}},
        Requirement("r6", "1-2", "音楽", "B", 1),  // left to L1
        Requirement("r7", "1-3", "音楽", "B", 1),
        Requirement("r8", "1-1", "英語", "B", 3),  // L3 and L4 are not kept
        {{"id", "r9"},
         {"classGroupId", "c_1-1"},
         {"subjectId", "s_道徳"},
         {"requiredPeriodsPerWeek", 1}}}},
      {"ttRequirements",
       {TeamTeaching("T1", "1-1", "数学", "A", "B", 2),
        {{"id", "T2"}, {"classGroupId", ""}, {"ttTeacherId", "t_B"}, {"requiredPeriodsPerWeek", 2}},
        {{"id", "T3"},
         {"classGroupId", "c_1-1"},
         {"ttTeacherId", ""},
         {"requiredPeriodsPerWeek", 2}},
        TeamTeaching("T4", "1-1", "数学", "A", "B", 0)}}};
  // Only L1, r1, r7, r8 and T1 survive. L2, r4 and r9 all carry s_道徳 and are dropped. Zero periods
  // drop L3, r2 and T4. An empty teacher id drops L4, a missing class drops r3 and T2, and a
  // missing team teacher drops T3. r5 goes because its subject name is listed in
  // pinnedSubjectNamesFromFixedTimetable.
  const TSolverRequest r = Read(request);
  std::vector<std::string> linked, requirements, tt;
  for (const auto& l : r.linked) linked.push_back(l.id);
  for (const auto& q : r.requirements) requirements.push_back(q.id);
  for (const auto& t : r.teamTeaching) tt.push_back(t.id);
  EXPECT_EQ(linked, (std::vector<std::string>{"L1"}));
  EXPECT_EQ(requirements, (std::vector<std::string>{"r1", "r7", "r8"}));
  EXPECT_EQ(tt, (std::vector<std::string>{"T1"}));
}

// An id without a trailing TT is its own base. With TT, the name left after stripping it is looked
// up in the subjects list, and when no subject matches, the stripped id is used.
TEST(SolverRequest, TeamTeachingBaseSubject) {
  struct {
    json subjects;
    const char* subjectId;
    const char* base;
  } cases[] = {
      {{Subject("数学")}, "s_数学", "s_数学"},                       // what the main program sends
      {{Subject("数学"), Subject("数学TT")}, "s_数学TT", "s_数学"},  // listed base name
      {{{{"id", "m"}, {"name", "数学"}}}, "s_数学TT", "m"},          // base found by name
      {json::array(), "s_英語TT", "s_英語"},                         // unlisted: built from the id
      {json::array(), "s_TT", "s_TT"},                               // too short to strip
      {{{{"id", "q"}, {"name", "理科TT"}}}, "q", "q"},               // name ends TT, id does not
  };
  for (const auto& c : cases) {
    const TSolverRequest r = Read({{"subjects", c.subjects},
                                   {"ttRequirements",
                                    {{{"id", "T"},
                                      {"classGroupId", "c"},
                                      {"subjectId", c.subjectId},
                                      {"ttTeacherId", "t"},
                                      {"requiredPeriodsPerWeek", 1}}}}});
    ASSERT_EQ(r.teamTeaching.size(), 1u);
    EXPECT_EQ(r.teamTeaching[0].baseSubjectId, c.base) << c.subjectId;
  }
}

// An empty object gives the defaults: morning rule on, PE double period off, no time limit, no
// worker count and seed 0.
TEST(SolverRequest, DefaultsAndNumbers) {
  const TSolverRequest d = Read(json::object());
  EXPECT_TRUE(d.enforceTeacherMorningFree);
  EXPECT_FALSE(d.peDoublePeriod);
  EXPECT_FALSE(d.maxTimeSeconds.has_value());
  EXPECT_FALSE(d.numSearchWorkers.has_value());
  EXPECT_EQ(d.randomSeed, 0);
  // Fractions are cut toward zero.
  const TSolverRequest r = Read({{"randomSeed", -3.7},
                                 {"numSearchWorkers", 2.9},
                                 {"requirements", {Requirement("r", "1-1", "数学", "A", 0)}}});
  // -3.7 becomes -3 rather than -4, which shows truncation rather than flooring.
  EXPECT_EQ(r.randomSeed, -3);
  EXPECT_EQ(*r.numSearchWorkers, 2);
  const TSolverRequest f = Read({{"requirements",
                                  {{{"id", "r"},
                                    {"classGroupId", "c"},
                                    {"subjectId", "s"},
                                    {"requiredPeriodsPerWeek", 3.9}}}}});
  ASSERT_EQ(f.requirements.size(), 1u);
  // 3.9 required periods becomes 3, and the record is still kept because 3 is above zero.
  EXPECT_EQ(f.requirements[0].requiredPeriodsPerWeek, 3);
}

}  // namespace
}  // namespace zarumo::solver::testing
