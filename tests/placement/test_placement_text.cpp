#include <gtest/gtest.h>

#include "PlacementFixture.h"

#include "placement/PlacementText.h"

namespace {

TEST(PlacementText, EmptyCells) {
  const std::pair<const char16_t*, bool> cases[] = {
      {u"", true},   {u" 　\t", true}, {u"-", true},   {u" | ", true},  {u"\\", true},
      {u"[", true},  {u"E", true},     {u"．", false}, {u".", true},    {u"--", false},
      {u"e", false}, {u"国語", false}, {u"E1", false}, {u"　x", false},
  };
  for (const auto& [cell, empty] : cases)
    EXPECT_EQ(IsEmptyCell(QString::fromUtf16(cell)), empty)
        << QString::fromUtf16(cell).toStdString();
}

TEST(PlacementText, CleanedCellsAndKeys) {
  EXPECT_EQ(CleanCell(" T体育 (2組)"), "体育");
  EXPECT_EQ(CleanCell("R音楽\tx"), "音楽");
  EXPECT_EQ(CleanCell("理科"), "理科");
  EXPECT_EQ(SubjectKey("  保健体育TT "), "保健体育");
  EXPECT_EQ(SubjectKey("数学TT"), "数学TT");
}

TEST(PlacementText, CellMatchingBothWays) {
  // A 数学 lesson counts for the team-teaching task 数学TT; a 数学TT cell never counts for 数学.
  EXPECT_TRUE(CellMatchesSubject("数学", "数学TT"));
  EXPECT_FALSE(CellMatchesSubject("数学TT", "数学"));
  EXPECT_TRUE(CellMatchesSubject("数学TT", "数学TT"));
  EXPECT_TRUE(CellMatchesSubject("english", "English"));
  EXPECT_FALSE(CellMatchesSubject("-", "-"));
  EXPECT_FALSE(CellMatchesSubject("", "数学"));
}

TEST(PlacementText, SplitCellsPadsToThirtyFour) {
  const QStringList cells = SplitCells("国語|数学");
  ASSERT_EQ(cells.size(), 34);
  EXPECT_EQ(cells[1], "数学");
  EXPECT_EQ(cells[33], "");
  EXPECT_EQ(SplitCells(QString(40, u'|')).size(), 34);
  EXPECT_EQ(CellAt(cells, 2), "数学");
  EXPECT_EQ(CellAt(cells, 35), "");
}

TEST(PlacementText, ReadCount) {
  const std::pair<const char16_t*, int> cases[] = {
      {u"T\t数学\tA\t1-1\t4", 4},
      {u"T\t数学\tA\t1-1\t１２", 12},    // full-width digits
      {u"T\t数学\tA\t1-1\t40", 34},      // cut to 34
      {u"T\t数学\tA\t1-1\t週3時間", 3},  // non-digits before the digits are skipped
      {u"T\t数学\tA\t1-1\t2コマ5", 2},   // reading stops at the first non-digit after digits
      {u"T\t数学\tA\t1-1\t0", 0},        // an explicit 0 stays 0
      {u"T\t数学\tA\t2-1\t", 2},         // no count: the first positive field (2-1 reads 2)
      {u"数学\t3\tA", 3},                // "A" holds no digit: fields from the left
      {u"T\t数学\tA\t-\tx", 0},
      {u"T\t数学\tA\t1-1\t99999999999999", 34},  // no overflow
  };
  for (const auto& [line, count] : cases)
    EXPECT_EQ(ReadCount(QString::fromUtf16(line)), count) << QString::fromUtf16(line).toStdString();
}

TEST(PlacementText, TeacherAndClassNames) {
  EXPECT_EQ(NormalizeTeacherName(" 山田　太郎 "), "山田太郎");
  const std::pair<const char16_t*, const char16_t*> classes[] = {
      {u" 1-1 ", u"1-1"},   {u"１－１", u"1-1"}, {u"1-1組", u"1-1"},
      {u"1-1&1-2", u"1-1"}, {u"1 - A", u"1-A"},  {u"２−Ｂ", u"2-B"},
  };
  for (const auto& [raw, normal] : classes)
    EXPECT_EQ(NormalizeClassName(QString::fromUtf16(raw)), QString::fromUtf16(normal));
  const std::pair<const char*, const char*> notation[] = {
      {"1-1", "1-A"}, {"1-A", "1-1"}, {"2-c", "2-3"}, {"3-10", "3-J"},
      {"1-0", ""},    {"1", ""},      {"1-AB", ""},
  };
  for (const auto& [name, other] : notation) EXPECT_EQ(OtherNotationClassName(name), other) << name;
}

TEST(PlacementText, FirstClassOfAField) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"1-1&1-2", u"1-1"},         {u"1-1/1-2,1-3", u"1-1"},
      {u"1-2,1-3/1-4", u"1-2,1-3"}, {u"1-2,1-3", u"1-2"},
      {u"1-1＆1-2", u"1-1"},        {u"1-3／1-4", u"1-3"},
      {u" 1-1 ", u"1-1"},           {u"", u""},
  };
  for (const auto& [field, first] : cases)
    EXPECT_EQ(FirstClassOf(QString::fromUtf16(field)), QString::fromUtf16(first));
}

TEST(PlacementText, LineFields) {
  // Marked lines of five or more fields: teacher field 3, class field 4 (1-based).
  EXPECT_EQ(LineTeacherField("T\t数学\t山田\t1-1\t4"), "山田");
  EXPECT_EQ(LineClassField("T\t数学\t山田\t1-1\t4"), "1-1");
  // Otherwise, with four or more fields: teacher field 2, class field 3.
  EXPECT_EQ(LineTeacherField("数学\t山田\t1-2\t4"), "山田");
  EXPECT_EQ(LineClassField("数学\t山田\t1-2\t4"), "1-2");
  EXPECT_EQ(LineTeacherField("T\t数学\t山田\t1-1"), "数学");  // four fields: not the marked form
  EXPECT_EQ(LineClassField("数学\t山田\t1-1"), "");
  EXPECT_EQ(RenSubject("R\t音楽\tA&B\t1-1&1-2\t2"), "音楽");
  EXPECT_EQ(RenSubject("R学活\tA\t1-1\t1"), "学活");
}

TEST(PlacementText, RenNames) {
  EXPECT_EQ(RenTeacherNames("R\t音楽\t山田 太郎&鈴木／佐藤\t1-1\t2"),
            QStringList({"山田太郎", "鈴木", "佐藤"}));
  EXPECT_EQ(RenClassNames("R\t音楽\tA\t1-1・1-2：1-3,1-4\t2"),
            QStringList({"1-1", "1-2", "1-3", "1-4"}));
  // No class in the class field: the fields holding "-" are the classes.
  EXPECT_EQ(RenClassNames("R\t音楽\tA\t\t2\t2-1&2-2"), QStringList({"2-1", "2-2"}));
}

}  // namespace
