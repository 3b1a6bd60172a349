// Team-teaching rows and second teachers: room and period limits, grade defaults, row ids.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "AssignmentTestSupport.h"
#include "assignments/ZrmAssignmentModel.h"

namespace {

// Grade 1: 1-1 数学 4 periods (A), 1-2 数学 3 (B), 1-3 数学 2 (A); grade 2: 数学 linked.
const QStringList kBase = L({"T\t数学\tA\t1-1\t4", "T\t数学\tB\t1-2\t3", "T\t数学\tA\t1-3\t2",
                             "R\t数学\tC\t2-1&2-2\t4", "T\t英語\tD\t1-1\t3"});

// The fixture school has grades of 3 and 2 classes. It loads kBase and then adds two 数学 rows, so
// each test starts with rows numbered 1 and 2 and no team teaching.
class TeamTeaching : public ::testing::Test {
 protected:
  TeamTeaching() : school(MakeSchool({3, 2})), store(school) {
    store.LoadFromMochi(kBase);
    row1 = store.AddTTTabRow("数学");
    row2 = store.AddTTTabRow("数学");
  }
  // Members are built in declaration order, so school must stay declared before store, which the
  // constructor builds from it.
  TSchoolData school;
  TAssignmentStore store;
  QString row1, row2;
};

// A new row gets one more than the highest remaining number: after row 1 is deleted the highest is
// 2, so the next is 3 and number 1 is not reused.
TEST_F(TeamTeaching, TabRowsAreNumberedOneAfterTheHighest) {
  ASSERT_EQ(store.TTTabRows().size(), 2);
  EXPECT_TRUE(row1.startsWith("ttrow_"));
  EXPECT_NE(row1, row2);
  EXPECT_EQ(store.TTTabRows()[0].RowNumber, 1);
  EXPECT_EQ(store.TTTabRows()[1].RowNumber, 2);
  store.DeleteTTTabRow(row1);
  EXPECT_EQ(store.TTTabRows()[store.FindTTTabRow(store.AddTTTabRow("英語"))].RowNumber, 3);
  store.DeleteTTTabRow("no-such-row");
  EXPECT_EQ(store.TTTabRows().size(), 2);
}

// Each step runs on the fixture in order; the summary after it is what the store holds.
TEST_F(TeamTeaching, SecondTeachersWithinTheRoomOfTheLessons) {
  // Summaries read row:class:subject:primary>second:periods. The room in 1-1 is its 4 periods: E
  // at 3 leaves 1 for F. Later, row 1's default of 3 is cut to 2 in 1-3, which has only 2 periods,
  // so nothing is left there for row 2.
  struct Step {
    const char* name;
    std::function<void()> run;
    const char* after;
  } steps[] = {
      {"the class's own teacher is refused", [&] { store.SetTTTeacher(row1, "1-1", "a"); }, ""},
      {"a linked cell cannot take team teaching", [&] { store.SetTTTeacher(row1, "2-1", "E"); },
       ""},
      {"unknown row", [&] { store.SetTTTeacher("x", "1-1", "E"); }, ""},
      {"no default yet: 1 period", [&] { store.SetTTTeacher(row1, "1-1", " E "); },
       "1:1-1:数学:A>E:1"},
      {"grade default 3", [&] { store.SetTTPeriodsForRowGrade(row1, 1, 3); }, "1:1-1:数学:A>E:3"},
      {"same second teacher in another row is refused",
       [&] { store.SetTTTeacher(row2, "1-1", "e"); }, "1:1-1:数学:A>E:3"},
      {"another teacher gets the one period left", [&] { store.SetTTTeacher(row2, "1-1", "F"); },
       "1:1-1:数学:A>E:3, 2:1-1:数学:A>F:1"},
      {"replacing the teacher keeps within its own periods",
       [&] { store.SetTTTeacher(row2, "1-1", "G"); }, "1:1-1:数学:A>E:3, 2:1-1:数学:A>G:1"},
      {"a row default above the room is cut to it",
       [&] { store.SetTTPeriodsForRowGrade(row2, 1, 10); }, "1:1-1:数学:A>E:3, 2:1-1:数学:A>G:1"},
      {"11 is ignored", [&] { store.SetTTPeriodsForRowGrade(row1, 1, 11); },
       "1:1-1:数学:A>E:3, 2:1-1:数学:A>G:1"},
      {"-1 is ignored", [&] { store.SetTTPeriodsForRowGrade(row1, 1, -1); },
       "1:1-1:数学:A>E:3, 2:1-1:数学:A>G:1"},
      {"new class takes the row default, cut to its room",
       [&] { store.SetTTTeacher(row1, "1-3", "E"); },
       "1:1-1:数学:A>E:3, 2:1-1:数学:A>G:1, 1:1-3:数学:A>E:2"},
      {"no room left in 1-3", [&] { store.SetTTTeacher(row2, "1-3", "F"); },
       "1:1-1:数学:A>E:3, 2:1-1:数学:A>G:1, 1:1-3:数学:A>E:2"},
      {"0 removes the row's team teaching of the grade",
       [&] { store.SetTTPeriodsForRowGrade(row1, 1, 0); }, "2:1-1:数学:A>G:1"},
      {"a blank teacher clears the cell", [&] { store.SetTTTeacher(row2, "1-1", "  "); }, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.run();
    EXPECT_EQ(TTSummary(store), QString::fromUtf8(s.after));
  }
  // 11 and -1 were not stored either.
  const QMap<QString, int> defaults = {{row1 + "|1", 0}, {row2 + "|1", 10}};
  EXPECT_EQ(store.TTGradeDefaults(), defaults);
}

TEST_F(TeamTeaching, PeriodsForRowGrade) {
  EXPECT_EQ(store.TTPeriodsForRowGrade(row1, 1), 0);
  store.SetTTTeacher(row1, "1-1", "E");
  store.SetTTTeacher(row1, "1-2", "F");
  // The default is stored before the row has any requirement, and G's requirement in 1-2 then
  // takes 2 periods from it.
  store.SetTTPeriodsForRowGrade(row2, 1, 2);  // row 2 has no requirements yet
  EXPECT_EQ(store.TTGradeDefaults().value(row2 + "|1"), 2);
  store.SetTTTeacher(row2, "1-2", "G");
  EXPECT_EQ(TTSummary(store), "1:1-1:数学:A>E:1, 1:1-2:数学:B>F:1, 2:1-2:数学:B>G:2");
  // Row 1 has no stored default: the last requirement of the row in that grade counts.
  EXPECT_EQ(store.TTPeriodsForRowGrade(row2, 1), 2);
  EXPECT_EQ(store.TTPeriodsForRowGrade(row1, 1), 1);
  EXPECT_EQ(store.TTPeriodsForRowGrade(row1, 2), 0);
  // A default for an unknown row is stored and read back, yet it creates no row and no
  // requirement.
  store.SetTTPeriodsForRowGrade("no-such-row", 1, 4);  // stored, nothing else happens
  EXPECT_EQ(store.TTPeriodsForRowGrade("no-such-row", 1), 4);
}

TEST_F(TeamTeaching, LabelsLookupsAndClearing) {
  store.SetTTTeacher(row1, "1-1", "E");
  store.SetTTTeacher(row1, "1-2", "F");
  store.SetTTTeacher(row2, "1-3", "G");
  EXPECT_EQ(store.TTCellLabel(row1, "1-1"), "E");
  // A cell without team teaching in the row reads as a dash.
  EXPECT_EQ(store.TTCellLabel(row2, "1-1"), "—");
  EXPECT_TRUE(store.CanAssignTT("1-1", "数学"));
  EXPECT_FALSE(store.CanAssignTT("2-1", "数学"));
  EXPECT_EQ(store.TTPrimaryTeacher("1-2", "数学"), "B");
  EXPECT_EQ(store.TTPrimaryTeacher("2-1", "数学"), "");
  // The teacher name is matched regardless of letter case, and only against other rows: E in row 1
  // does not block row 1 itself.
  EXPECT_TRUE(store.TTTeacherAlreadyAssigned("1-1", "数学", row2, "e"));
  EXPECT_FALSE(store.TTTeacherAlreadyAssigned("1-1", "数学", row1, "E"));
  // The 4 periods of 1-1 less the 1 period E holds in row 1.
  EXPECT_EQ(store.TTRoom("数学", "1-1"), 3);
  EXPECT_EQ(store.TTPeriodsOf("数学", "1-1"), 1);

  store.ClearTTCells(row1, L({"1-1", "1-3"}));  // 1-3 has none in this row
  EXPECT_EQ(TTSummary(store), "1:1-2:数学:B>F:1, 2:1-3:数学:A>G:1");
  store.DeleteTTTabRow(row2);
  EXPECT_EQ(TTSummary(store), "1:1-2:数学:B>F:1");
  EXPECT_EQ(store.TTTabRows().size(), 1);
}

// Changing or clearing a class's single 数学 lesson drops that class's team teaching in every row.
// Classes left untouched keep theirs.
TEST_F(TeamTeaching, ReassigningTheLessonRemovesItsTeamTeaching) {
  store.SetTTTeacher(row1, "1-1", "E");
  store.SetTTTeacher(row1, "1-2", "F");
  QString error;
  EXPECT_TRUE(store.ApplyGridAssignment("数学", L({"1-1"}), L({"H"}), error));
  EXPECT_EQ(TTSummary(store), "1:1-2:数学:B>F:1");
  store.ClearGridCells("数学", L({"1-2"}));
  EXPECT_EQ(TTSummary(store), "");
}

// The row number INT_MAX makes a single row. Adding one more row stays at INT_MAX instead of
// wrapping past it.
TEST(TeamTeachingRows, RowNumbersNeverOverflow) {
  const TSchoolData school = MakeSchool({1});
  TAssignmentStore store(school);
  store.LoadFromMochi(L({"T\t数学\tA\t1-1\t4", "W\t2147483647\t数学\tB\t1-1\t2"}));
  ASSERT_EQ(store.TTTabRows().size(), 1);  // a huge number makes one row, not billions
  const QString id = store.AddTTTabRow("英語");
  EXPECT_EQ(store.TTTabRows()[store.FindTTTabRow(id)].RowNumber, INT_MAX);
}

}  // namespace
