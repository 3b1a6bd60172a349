/*
 * These tests check the mark rows kept alongside the timetable grids. Each row is a kSlots-wide
 * string where 'C' at index slot−1 flags an automatic placement, with slots counted from 1. They
 * cover resizing and reading rows, dropping marks that sit under hand placements (K or k in the
 * Ren grid), and clearing automatic single lessons and Ren slots while leaving other cells alone.
 * They also cover how many Ren slots a line needs before it counts as complete.
 */
#include <gtest/gtest.h>

#include "PlacementFixture.h"

#include "core/SchoolData.h"
#include "placement/RunMarks.h"

namespace {

// This pads to the full row width; leftJustified does not truncate longer text.
QString Row(const QString& text) {
  return text.leftJustified(kSlots, u' ');
}

TEST(RunMarks, ResizeMarkRows) {
  QStringList marks = {"C", QString(40, u'C'), "abc"};
  // The surplus row "abc" is dropped, and short rows are padded with spaces.
  ResizeMarkRows(marks, 2);
  EXPECT_EQ(marks, QStringList({Row("C"), QString(34, u'C')}));  // 40 characters cut to 34
  ResizeMarkRows(marks, 4);
  EXPECT_EQ(marks.size(), 4);
  EXPECT_EQ(marks[3], Row(""));
  // A negative count empties the list.
  ResizeMarkRows(marks, -1);
  EXPECT_TRUE(marks.isEmpty());
}

TEST(RunMarks, SetAndReadMarks) {
  QStringList marks = {"  C", ""};
  EXPECT_TRUE(IsAutoMarked(marks, 0, 3));
  EXPECT_FALSE(IsAutoMarked(marks, 0, 4));  // shorter than the slot
  EXPECT_FALSE(IsAutoMarked(marks, 2, 3));  // no such row
  EXPECT_FALSE(IsAutoMarked(marks, -1, 3));
  EXPECT_FALSE(IsAutoMarked(marks, 0, 0));
  // Setting a mark on an empty row pads it first, so slot 34 lands at index 33.
  SetAutoMark(marks, 1, 34, true);
  EXPECT_EQ(marks[1], QString(33, u' ') + u'C');
  SetAutoMark(marks, 0, 3, false);
  EXPECT_EQ(marks[0], Row(""));
  // Both out-of-range calls are ignored, so only the slot-34 mark is counted.
  SetAutoMark(marks, 0, 35, true);
  SetAutoMark(marks, 5, 1, true);
  EXPECT_EQ(CountAutoMarks(marks), 1);
  EXPECT_EQ(CountAutoMarks({"CC", "C C", "c"}), 4);  // lower-case c is no mark
}

TEST(RunMarks, HandPlacementsNeverCountAsAutomatic) {
  const QStringList zrmRen = {Row("K&k "), Row("&")};
  QStringList marks = {Row("CCCC")};
  // K and k both mean a hand placement, so the marks at index 0 and 2 go while those over '&' and
  // a blank stay. The marks grow to match the two Ren rows.
  DropMarksOfHandPlacements(zrmRen, marks);
  EXPECT_EQ(marks, QStringList({Row(" C C"), Row("")}));
}

TEST(RunMarks, ClearAutoPlacedTan) {
  QStringList cells = QStringList(34, QString());
  cells[0] = "国語";
  cells[1] = "数学 (習熟)";
  cells[2] = "-";
  cells[5] = "音楽";
  cells[33] = "理科";
  QStringList zrmTan = {
      "1-1\t" + cells.join(u'|') + u'|',
      "1-2\t" + cells.join(u'|'),  // the 34th cell without its "|"
      "a|b|",                      // a row of cells only
      "1-4\t" + cells.join(u'|') + u'|',
  };
  const QStringList before = zrmTan;
  QStringList marks = {Row("CCCC"), Row("").replace(33, 1, u'C'), Row(" C")};
  // Four cells are cleared. Two are 国語 and 数学 (習熟) in 1-1, where the "-" and the empty fourth cell
  // count as nothing. One is 理科 at slot 34 of 1-2, despite the missing final "|". One is b in the
  // label-less row. The 1-4 row has no mark row.
  EXPECT_EQ(ClearAutoPlacedTan(zrmTan, marks), 2 + 1 + 1);
  QStringList expected = cells;
  expected[0].clear();
  expected[1].clear();
  EXPECT_EQ(zrmTan[0], "1-1\t" + expected.join(u'|') + u'|');  // "-" counts as empty: kept
  expected = cells;
  expected[33].clear();
  EXPECT_EQ(zrmTan[1], "1-2\t" + expected.join(u'|'));
  EXPECT_EQ(zrmTan[2], "a||");
  EXPECT_EQ(zrmTan[3], before[3]);
  EXPECT_EQ(marks, QStringList(4, Row("")));  // resized to the rows, every mark cleared
}

TEST(RunMarks, ClearAutoPlacedRenKeepsHandPlacements) {
  QStringList zrmRen = {"&K&k", Row("&"), Row("  &")};
  QStringList marks = {Row("CCC"), Row("C"), Row("  C")};
  const QStringList ren = {"R\t音楽\tA\t1-1&1-2\t2", "R\t学活\tA\t1-1&1-2\t1"};
  // Two slots come from the 音楽 row and one from the row past the end of the Ren list; the 学活 row
  // contributes none.
  EXPECT_EQ(ClearAutoPlacedRen(zrmRen, marks, ren), 3);
  EXPECT_EQ(zrmRen[0], Row(" K k"));  // hand-placed K survives its "C"; unmarked k stays
  EXPECT_EQ(zrmRen[1], Row("&"));     // 学活 rows are never cleared
  EXPECT_EQ(zrmRen[2], Row(""));      // a row without a Ren line is processed
  // The mark over the kept K is removed too; only the 学活 row keeps its mark.
  EXPECT_EQ(marks, QStringList({Row(""), Row("C"), Row("")}));
}

TEST(RunMarks, RenNeedAndCompleteness) {
  // Each '&', K and k counts as a placed slot, anything else does not, and the total is capped at
  // 34.
  EXPECT_EQ(RenPlacedCount("&Kk x"), 3);
  EXPECT_EQ(RenPlacedCount(QString(40, u'&')), 34);
  const struct {
    const char* line;
    const char* row;
    int need;
    bool complete;
  } cases[] = {
      {"R\t芸術\tA\t1-1&1-2\t1", "&", 2, false},  // 芸術 needs two slots a period
      {"R\t芸術\tA\t1-1&1-2\t1", "&K", 2, true},   {"R\t音楽\tA\t1-1&1-2\t2", "&k", 2, true},
      {"R\t音楽\tA\t1-1&1-2\t0", "", 0, true},  // count 0: always complete
      {"R\t音楽\tA\t1-1&1-2\t３", "&&", 3, false}, {"R\t選択芸術\tA\t1-1\t2", "&&&&", 4, true},
  };
  // The need is the count field, doubled for 芸術 and 選択芸術. A line is complete once the placed count
  // reaches that need, so "&K" meets 芸術's 2 while "&&" falls short of 3.
  for (const auto& k : cases) {
    EXPECT_EQ(RenNeed(k.line), k.need) << k.line;
    EXPECT_EQ(RenComplete(k.line, k.row), k.complete) << k.line;
  }
}

}  // namespace
