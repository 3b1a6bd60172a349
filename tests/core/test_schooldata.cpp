/*
 * These tests check the document's helpers. They cover slot numbers against day and period, the
 * default slot pattern, class names in both notations, and lookups on teacher entries. They also
 * cover recomputing teacher loads from requirement lines, ordering requirements by subject, and
 * clearing. Each test builds its own TSchoolData.
 */
#include <gtest/gtest.h>

#include "core/SchoolData.h"
#include "core/Zrmsub.h"

namespace {

TEST(SchoolData, SlotGeometry) {
  // There are six periods per day: day 6 period 1 is slot 31, and slot 30 is day 5 period 6. Row34
  // pads or cuts its text to 34 characters.
  EXPECT_EQ(SlotOf(6, 1), 31);
  EXPECT_EQ(DayOfSlot(30), 5);
  EXPECT_EQ(PeriodOfSlot(30), 6);
  EXPECT_EQ(DayOfSlot(31), 6);
  EXPECT_EQ(PeriodOfSlot(31), 1);
  EXPECT_EQ(Row34("ab").size(), 34);
  EXPECT_EQ(Row34(QString(40, u'x')), QString(34, u'x'));
}

TEST(SchoolData, ResetSlotPatternClosesSaturday) {
  TSchoolData d;
  d.NoLessonSlots[2][3] = true;
  d.ResetSlotPattern();
  for (int slot = 1; slot <= kSlots; ++slot) EXPECT_EQ(d.IsNoLessonSlot(slot), slot >= 31) << slot;
}

TEST(SchoolData, ClassNamesInBothNotations) {
  TSchoolData d;
  d.ClassCounts[1] = 1;
  d.ClassCounts[2] = 3;
  d.ClassCounts[4] = 12;
  EXPECT_EQ(d.ClassNames().mid(0, 4), (QStringList{"1-1", "2-1", "2-2", "2-3"}));
  EXPECT_EQ(d.ClassNames().last(), "4-12");
  // Notation 0 numbers classes and notation 1 letters them, so grade 4's twelfth class becomes
  // "4-L". GradeOfClass returns 0 when the name has no grade part.
  d.ClassNotation = 1;
  EXPECT_EQ(d.ClassNames().mid(1, 3), (QStringList{"2-A", "2-B", "2-C"}));
  EXPECT_EQ(d.ClassNames().last(), "4-L");
  EXPECT_EQ(TSchoolData::GradeOfClass("3-B"), 3);
  EXPECT_EQ(TSchoolData::GradeOfClass("B"), 0);
}

TEST(SchoolData, TeacherLookups) {
  const QStringList teachers{"山田太郎(山田)1", "山田(ヤマ)2", "(括弧)3", "田中花子(田中)3"};
  EXPECT_EQ(TeacherKey(teachers[0]), "山田太郎");
  EXPECT_EQ(TeacherKey(teachers[2]), "(括弧)3");  // "(" at position 1 is part of the name
  // A name contained in a longer name: the short name comes from the first entry containing it,
  // while the index lookup matches only the exact key.
  EXPECT_EQ(TeacherShortName(teachers, "山田"), "山田");
  EXPECT_EQ(TeacherShortName(teachers, "田中花子"), "田中");
  EXPECT_EQ(TeacherShortName(teachers, "不明"), "不明");
  // The lookup trims blanks and matches the whole key. "山" matches no entry, and an empty name
  // gives -1. A teacher entry without a trailing digit has grade 1.
  EXPECT_EQ(FindTeacherIndex(teachers, " 山田 "), 1);
  EXPECT_EQ(FindTeacherIndex(teachers, ""), -1);
  EXPECT_EQ(FindTeacherIndex(teachers, "山"), -1);
  EXPECT_EQ(TeacherGrade(teachers[3]), 3);
  EXPECT_EQ(TeacherGrade("名前(短)"), 1);
}

TEST(SchoolData, RecomputeTeacherLoadsByLineKind) {
  TSchoolData d;
  d.TeacherList = {"山田太郎(山田)1", "鈴木(鈴)2", "佐藤(佐)3", "Smith(S)1"};
  d.MochiList = {
      "T\t数学\t山田太郎\t1-1\t4",
      "T\t数学\t山田太郎先生\t1-2\t3",  // contains the key: still counts
      "R\t保体\t鈴木&佐藤\t1-1&1-2\t3",
      "W\t1\t数学\t鈴木\t1-1\t2",
      "TT\t英語\t佐藤\t1-1\t1",
      "TT\t英語\t(x)\tsmith\t1-2\t2",
      "T\t国語\t佐藤\t1-1\tx",  // periods not a number
      "T\t国語\t佐藤",          // too few fields
      "   ",
      "#\t佐藤\t9\t9\t9",
  };
  // Totals: 山田太郎 gets 4 + 3 = 7, because "山田太郎先生" contains the key. 鈴木 gets 3 from the R line plus
  // 2 from the W line, making 5, and 佐藤 gets 3 + 1 = 4. Smith gets 2 from "smith", so matching
  // ignores letter case. Lines with non-numeric periods, too few fields, blanks only, or "#" add
  // nothing.
  d.RecomputeTeacherLoads();
  EXPECT_EQ(d.TeacherLoadList, (QStringList{"7", "5", "4", "2"}));
}

TEST(SchoolData, OrderMochiBySubjectGroupsAndDrops) {
  TSchoolData d;
  d.SubjectList = {"国語", "数学"};
  d.MochiList = {"T\t数学\tA\t1-2\t4", "T\t国語\tB\t1-2\t4", "T\t数学\tA\t1-1\t4",
                 "T\t理科\tC\t1-1\t3", "R\t国語\tB&C\t1-1&1-2\t2"};
  // Rows follow the SubjectList order, and rows whose subject is not listed (理科) are dropped.
  // Within a subject, the shown order puts 1-1 rows before 1-2 rows.
  d.OrderMochiBySubject();
  EXPECT_EQ(d.MochiList, (QStringList{"R\t国語\tB&C\t1-1&1-2\t2", "T\t国語\tB\t1-2\t4",
                                      "T\t数学\tA\t1-1\t4", "T\t数学\tA\t1-2\t4"}));
}

TEST(SchoolData, ClearAllDataEmptiesListsOnly) {
  TSchoolData d;
  d.TeacherList << "a";
  d.TTMarkList << "b";
  d.ClassCounts[1] = 3;
  // Only the lists are emptied; the class count stays at 3.
  d.ClearAllData();
  EXPECT_TRUE(d.TeacherList.isEmpty());
  EXPECT_TRUE(d.TTMarkList.isEmpty());
  EXPECT_EQ(d.ClassCounts[1], 3);
}

}  // namespace
