// Grade balance: assigned periods per grade against the fillable slots of its classes.

#include <gtest/gtest.h>

#include "AssignmentTestSupport.h"
#include "assignments/ZrmAssignmentModel.h"

namespace {

// Per class of the grade: a single requirement of `single` periods, plus one linked
// requirement of 9 periods over all three classes, plus team teaching that must not count.
QStringList GradeLines(int grade, const std::array<int, 3>& single) {
  QStringList lines;
  QStringList classes;
  for (int n = 1; n <= 3; ++n) {
    const QString cls = QStringLiteral("%1-%2").arg(grade).arg(n);
    classes << cls;
    lines << QStringLiteral("T\t国語\tA%1\t%2\t%3").arg(grade).arg(cls).arg(single[n - 1]);
    lines << QStringLiteral("W\t1\t国語\tB\t%1\t2").arg(cls);
  }
  lines << QStringLiteral("R\t体育\tC\t%1\t9").arg(classes.join(u'&'));
  return lines;
}

// 3 classes per grade; Saturday and Friday period 6 closed: 29 fillable slots.
TSchoolData School29() {
  TSchoolData school = MakeSchool({3, 3, 3});
  school.NoLessonSlots[5][6] = true;
  return school;
}

TEST(GradeBalance, Summaries) {
  struct Case {
    const char* name;
    std::array<std::array<int, 3>, 3> single;  // per grade, per class
    QList<int> weekTotals;
    QList<bool> balanced;
    bool schoolOk;
  } cases[] = {
      {"87 in every grade",
       {{{20, 20, 20}, {20, 20, 20}, {20, 20, 20}}},
       {87, 87, 87},
       {true, true, true},
       true},
      {"86 in one grade",
       {{{20, 20, 20}, {20, 20, 19}, {20, 20, 20}}},
       {87, 86, 87},
       {true, false, true},
       false},
      // One grade's surplus does not make up for another grade's gap, though the sums agree.
      {"88 and 86",
       {{{20, 20, 20}, {20, 20, 21}, {19, 20, 20}}},
       {87, 88, 86},
       {true, false, false},
       false},
      // Per grade only: classes within a grade may differ.
      {"87 spread unevenly",
       {{{19, 20, 21}, {20, 20, 20}, {20, 20, 20}}},
       {87, 87, 87},
       {true, true, true},
       true},
  };
  const TSchoolData school = School29();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAssignmentStore store(school);
    QStringList mochi;
    for (int g = 1; g <= 3; ++g) mochi << GradeLines(g, c.single[g - 1]);
    store.LoadFromMochi(mochi);
    EXPECT_EQ(store.FillableFSlotCount(), 29);
    const QList<TGradeBalanceSummary> s = store.GradeBalanceSummaries();
    ASSERT_EQ(s.size(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(s[i].Grade, i + 1);
      EXPECT_EQ(s[i].ClassCount, 3);
      EXPECT_EQ(s[i].PerClassF, 29);
      EXPECT_EQ(s[i].FTotal, 87);
      EXPECT_EQ(s[i].WeekTotal, c.weekTotals[i]);
      EXPECT_EQ(s[i].Balanced, c.balanced[i]);
    }
    EXPECT_EQ(store.SchoolBalanceOk(), c.schoolOk);
  }
}

TEST(GradeBalance, GradesWithoutClassesAreLeftOut) {
  TSchoolData school = MakeSchool({0, 2, 0, 0, 0, 1});
  TAssignmentStore store(school);
  store.LoadFromMochi(L({"T\t国語\tA\t2-1\t30", "T\t国語\tA\t2-2\t30", "T\t国語\tA\t6-1\t30",
                         "T\t国語\tA\t7-1\t30"}));
  const QList<TGradeBalanceSummary> expected = {{2, 2, 60, 60, 30, true}, {6, 1, 30, 30, 30, true}};
  EXPECT_EQ(store.GradeBalanceSummaries(), expected);
  EXPECT_TRUE(store.SchoolBalanceOk());
}

TEST(GradeBalance, NothingToFillIsNeverOk) {
  TSchoolData empty = MakeSchool({});
  EXPECT_TRUE(TAssignmentStore(empty).GradeBalanceSummaries().isEmpty());
  EXPECT_FALSE(TAssignmentStore(empty).SchoolBalanceOk());

  TSchoolData closed = MakeSchool({1});
  for (auto& day : closed.NoLessonSlots) day.fill(true);
  TAssignmentStore store(closed);
  EXPECT_EQ(store.FillableFSlotCount(), 0);
  ASSERT_EQ(store.GradeBalanceSummaries().size(), 1);
  EXPECT_TRUE(store.GradeBalanceSummaries()[0].Balanced);  // 0 = 0
  EXPECT_FALSE(store.SchoolBalanceOk());
}

}  // namespace
