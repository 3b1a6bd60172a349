// The work screen's grids and working lists: loading them from the school data, storing them back,
// the team-teaching seeding and the slot maps.

#include <gtest/gtest.h>

#include "WorkScreenFixtures.h"
#include "core/Zrmsub.h"
#include "shell/MasterDataModel.h"
#include "workscreen/WorkScreenModel.h"

namespace {

// Turns a 0-based list row and a 1-based slot into grid coordinates: two header rows come first,
// so row 0 and slot 1 read grid row 2 at ColumnOfSlot(1).
QString SlotCell(const TGridCells& grid, int row, int slot) {
  return grid.Cells(ColumnOfSlot(slot), row + 2);
}

}  // namespace

// Building the model fills labels and working lists without loading cells. TanGakkyu lists the
// classes, Ren has two linked lines, and Tan has nine lines including the team-teaching one. The K
// grid has two header rows plus eight teachers, with day names in row 0, period numbers in row 1,
// and the load in column 1.
TEST(WorkScreenModel, BuildsGridLabelsAndWorkingLists) {
  TSchoolData school = TwoClassSchool();
  TWorkScreenModel m(school);
  EXPECT_EQ(m.TanGakkyu, (QStringList{u"1-1"_qs, u"1-2"_qs}));
  EXPECT_EQ(m.Ren.size(), 2);
  // Single lessons plus the team-teaching line in its single form.
  EXPECT_TRUE(m.Tan.contains(u"T\t数学TT\t久保八郎\t1-1\t1"_qs));
  EXPECT_EQ(m.Tan.size(), 9);
  EXPECT_EQ(m.StringGridK.RowCount(), 10);
  EXPECT_EQ(m.StringGridK.Cells(0, 1), u"教師名"_qs);
  EXPECT_EQ(m.StringGridK.Cells(0, 2), u"青木一郎"_qs);
  EXPECT_EQ(m.StringGridK.Cells(1, 2), u"7"_qs);  // 国語 3 + 3 and 学活 1
  EXPECT_EQ(m.StringGridK.Cells(ColumnOfSlot(1), 0), u"月"_qs);
  EXPECT_EQ(m.StringGridK.Cells(ColumnOfSlot(31), 0), u"土"_qs);
  EXPECT_EQ(m.StringGridK.Cells(ColumnOfSlot(34), 1), u"4"_qs);
  EXPECT_EQ(m.StringGridR1.Cells(0, 1), u"教科名"_qs);
  EXPECT_EQ(m.StringGridR1.Cells(0, 2), u"保体 1年"_qs);
  EXPECT_EQ(m.StringGridT.Cells(0, 3), u"1-2"_qs);
  // The legend is built from the symbol list plus the Space key.
  EXPECT_EQ(m.ForbiddenLegend(), u" <X|不可> <SPACE=コマを取る>"_qs);
}

// Loading, then storing with true, gives back every list unchanged.
TEST(WorkScreenModel, LoadAndStoreKeepTheLists) {
  TSchoolData school = TwoClassSchool();
  school.zrmRen[0] = RowWith({{3, u'&'}, {4, u'&'}});
  school.RenMarkList = {RowWith({{3, u'C'}, {4, u'C'}}), Blank(34)};
  school.TanMarkList = {Blank(34), Blank(34)};
  const TSchoolData before = school;
  TWorkScreenModel m(school);
  m.LoadListsToGrids();
  EXPECT_EQ(SlotCell(m.StringGridK, 0, 1), u"X"_qs);
  EXPECT_EQ(SlotCell(m.StringGridR1, 0, 3), u"&"_qs);
  EXPECT_EQ(SlotCell(m.StringGridR1, 1, SlotOf(3, 1)), u"&"_qs);
  EXPECT_EQ(SlotCell(m.StringGridT, 1, SlotOf(5, 6)), u"学活"_qs);
  // Two periods placed against two needed shows 2 and a space.
  EXPECT_EQ(m.StringGridR1.Cells(1, 2), u"2 "_qs);
  m.StoreGridsToLists(true);
  EXPECT_EQ(school.zrmKin, before.zrmKin);
  EXPECT_EQ(school.zrmRen, before.zrmRen);
  EXPECT_EQ(school.zrmTan, before.zrmTan);
  EXPECT_EQ(school.RenMarkList, before.RenMarkList);
  EXPECT_EQ(school.TanMarkList, before.TanMarkList);
}

// Rows are matched by exact name, not by position or prefix. 山田 must not take 山田太郎's line, though
// zrmKin lists them in the other order. Classes are given from 1-11 down, so 1-10 must not be read
// as 1-1; 1-10 is grid row 9.
TEST(WorkScreenModel, RowsAreFoundByTheirWholeName) {
  TSchoolData school;
  school.ClassCounts[1] = 11;
  school.TeacherList = {u"山田(山)1"_qs, u"山田太郎(太)1"_qs};
  school.zrmKin = {u"山田太郎\tA"_qs, u"山田\t B"_qs};
  for (int n = 11; n >= 1; --n)
    school.zrmTan << QStringLiteral("1-%1\t").arg(n) + Cells({{n, QString::number(n)}});
  TWorkScreenModel m(school);
  m.LoadListsToGrids();
  EXPECT_EQ(SlotCell(m.StringGridK, 0, 2), u"B"_qs);
  EXPECT_EQ(SlotCell(m.StringGridK, 1, 1), u"A"_qs);
  EXPECT_EQ(SlotCell(m.StringGridT, 0, 1), u"1"_qs);
  EXPECT_EQ(SlotCell(m.StringGridT, 0, 10), QString());
  EXPECT_EQ(SlotCell(m.StringGridT, 9, 10), u"10"_qs);
}

// Only 国語 is shown of the padded name with its bracket, a long name is cut to its first four
// characters, and the last cell is read without a trailing bar.
TEST(WorkScreenModel, CellsShowTheirDisplayFormAndTheLastCellNeedsNoBar) {
  TSchoolData school = TwoClassSchool();
  QStringList cells(kSlots);
  cells[0] = u" 国語 (補習) "_qs;
  cells[1] = u"総合的な学習"_qs;
  cells[33] = u"理科"_qs;
  school.zrmTan[0] = u"1-1\t"_qs + cells.join(u'|');  // no "|" after the 34th cell
  TWorkScreenModel m(school);
  m.LoadListsToGrids();
  EXPECT_EQ(SlotCell(m.StringGridT, 0, 1), u"国語"_qs);
  EXPECT_EQ(SlotCell(m.StringGridT, 0, 2), u"総合的な"_qs);
  EXPECT_EQ(SlotCell(m.StringGridT, 0, 34), u"理科"_qs);
}

// One stored row for two Ren lines is rebuilt to one row per line; the old K at slot 5 comes back
// as &, and the missing row is blank.
TEST(WorkScreenModel, LinkedRowsAreRebuiltWhenTheirCountIsWrong) {
  TSchoolData school = TwoClassSchool();
  school.zrmRen = {RowWith({{5, u'K'}})};  // one row for two `Ren` lines
  TWorkScreenModel m(school);
  m.LoadListsToGrids();
  ASSERT_EQ(school.zrmRen.size(), 2);
  EXPECT_EQ(school.zrmRen[0], RowWith({{5, u'&'}}));
  EXPECT_EQ(school.zrmRen[1], Blank(34));
}

// Slot 2 is hand-placed (K), so its C mark is dropped; the short mark list is padded with a blank
// row. Storing with false writes back the model's marks.
TEST(WorkScreenModel, HandPlacedLinkedLessonsAreNeverAutoMarked) {
  TSchoolData school = TwoClassSchool();
  school.zrmRen[0] = RowWith({{1, u'&'}, {2, u'K'}});
  school.RenMarkList = {RowWith({{1, u'C'}, {2, u'C'}})};  // too few rows as well
  TWorkScreenModel m(school);
  m.LoadListsToGrids();
  EXPECT_EQ(m.RenAutoMarkedSlots, (QStringList{RowWith({{1, u'C'}}), Blank(34)}));
  m.StoreGridsToLists(false);
  EXPECT_EQ(school.zrmRen[0], RowWith({{1, u'&'}, {2, u'K'}}));
  EXPECT_EQ(school.RenMarkList, m.RenAutoMarkedSlots);
}

// Row 3's lower-case k counts as placed too, making three against two needed. 芸術 has no periods
// placed and shows 2-.
TEST(WorkScreenModel, NeedColumnComparesPlacedAndNeeded) {
  TSchoolData school = TwoClassSchool();
  school.MochiList << u"R\t芸術\t青木一郎\t1-1\t1"_qs;
  school.zrmRen = {RowWith({{1, u'&'}}), RowWith({{1, u'K'}, {2, u'K'}, {3, u'k'}}), Blank(34)};
  TWorkScreenModel m(school);
  m.LoadListsToGrids();
  EXPECT_EQ(m.StringGridR1.Cells(1, 2), u"2-"_qs);
  EXPECT_EQ(m.StringGridR1.Cells(1, 3), u"2+"_qs);
  EXPECT_EQ(m.StringGridR1.Cells(1, 4), u"2-"_qs);  // 芸術 needs twice its periods
}

// A 数学TT cell becomes a team-teaching placement line: class, then the teacher taken from the TT
// Tan line, the subject, and an X at slot 3. The cell is cleared, while plain 数学 stays; storing
// with true writes the placements into TTPlacementList.
TEST(WorkScreenModel, TeamTeachingIsSeededFromOldCells) {
  TSchoolData school = TwoClassSchool();
  school.zrmTan[0] = u"1-1\t"_qs + Cells({{3, u"数学TT"_qs}, {4, u"数学"_qs}});
  TWorkScreenModel m(school);
  m.LoadListsToGrids();
  EXPECT_EQ(m.zrmTanTT, QStringList{u"1-1\t久保八郎\t数学TT\t"_qs + RowWith({{3, u'X'}})});
  EXPECT_EQ(SlotCell(m.StringGridT, 0, 3), QString());
  EXPECT_EQ(SlotCell(m.StringGridT, 0, 4), u"数学"_qs);
  m.StoreGridsToLists(true);
  EXPECT_EQ(school.TTPlacementList, m.zrmTanTT);
}

TEST(WorkScreenModel, StoredTeamTeachingIsNotSeededAgain) {
  TSchoolData school = TwoClassSchool();
  school.TTPlacementList = {u"1-1\t久保八郎\t数学TT\t"_qs + RowWith({{7, u'X'}})};
  school.zrmTan[0] = u"1-1\t"_qs + Cells({{3, u"数学TT"_qs}});
  TWorkScreenModel m(school);
  m.LoadListsToGrids();
  EXPECT_EQ(m.zrmTanTT, school.TTPlacementList);
  // Old "…TT" cells are dropped once placements exist.
  EXPECT_EQ(SlotCell(m.StringGridT, 0, 3), QString());
}

// Slot-map characters per teacher: ~ for forbidden and teaching, X for forbidden only, 1 at slot 3
// where 1-2 has 国語, and & for linked lessons. ClassSlotSubjects holds a subject index per class
// and slot.
TEST(WorkScreenModel, SlotMapsShowWhoIsBusyAndWhatIsPlaced) {
  TSchoolData school = TwoClassSchool();
  school.zrmTan[0] = u"1-1\t"_qs + Cells({{1, u"国語"_qs}, {3, u"数学"_qs}, {5, u"保体"_qs}});
  school.zrmTan[1] = u"1-2\t"_qs + Cells({{3, u"国語"_qs}, {SlotOf(5, 6), u"学活"_qs}});
  school.zrmRen[0] = RowWith({{5, u'&'}});
  TWorkScreenModel m(school);
  m.LoadListsToGrids();
  const QString aoki = m.TeacherSlotMap[0];
  EXPECT_EQ(aoki.at(0), u'~');  // forbidden and teaching
  EXPECT_EQ(aoki.at(1), u'X');
  EXPECT_EQ(aoki.at(2), u'1');
  EXPECT_EQ(m.TeacherSlotMap[1].at(2), u'1');                 // 石田: 数学 in 1-1
  EXPECT_EQ(m.TeacherSlotMap[3].at(4), u'&');                 // 江藤: PE
  EXPECT_EQ(m.TeacherSlotMap[5].at(SlotOf(3, 1) - 1), u'&');  // 加藤: 技家 by hand
  EXPECT_EQ(m.ClassSlotSubjects[0][0], 1);                    // 国語
  EXPECT_EQ(m.ClassSlotSubjects[0][2], 2);                    // 数学
  EXPECT_EQ(m.ClassSlotSubjects[0][4], 4);  // 保体 in the cell and in the linked row
  EXPECT_EQ(m.ClassSlotSubjects[1][4], 4);  // 保体 from the linked row alone
  EXPECT_EQ(m.ClassSlotSubjects[1][SlotOf(3, 1) - 1], 5);  // 技家
  EXPECT_EQ(m.ClassSlotSubjects[1][SlotOf(5, 6) - 1], 6);  // 学活
  // Loading again re-reads the changed list; 国語 in the cell against the linked 保体 at slot 5 gives
  // kSubjectClash.
  school.zrmTan[0] = u"1-1\t"_qs + Cells({{5, u"国語"_qs}});
  m.LoadListsToGrids();
  EXPECT_EQ(m.ClassSlotSubjects[0][4], kSubjectClash);
}

// Grid & cells with a C mark are stored as & (slot 7), and unmarked ones as hand-placed K (slot
// 8); the mark list comes from RenAutoMarkedSlots.
TEST(WorkScreenModel, StoreWritesAutoAndHandLinkedLessons) {
  TSchoolData school = TwoClassSchool();
  TWorkScreenModel m(school);
  m.LoadListsToGrids();
  m.StringGridR1.SetCell(ColumnOfSlot(7), 2, u"&"_qs);
  m.StringGridR1.SetCell(ColumnOfSlot(8), 2, u"&"_qs);
  m.RenAutoMarkedSlots[0][6] = u'C';
  m.StoreGridsToLists(false);
  EXPECT_EQ(school.zrmRen[0], RowWith({{7, u'&'}, {8, u'K'}}));
  EXPECT_EQ(school.RenMarkList[0], RowWith({{7, u'C'}}));
}

// Switches the class notation to 1-A and back. Each time the model finds the team-teaching
// placements and marks under the current class name, and the stored lists end up as they began.
TEST(WorkScreenModel, NotationSwitchKeepsPlacedTeamTeaching) {
  TSchoolData s = TwoClassSchool();
  const QString placed = RowWith({{3, u'X'}, {11, u'X'}});
  const QString marks = RowWith({{3, u'C'}});
  s.TTPlacementList = {u"1-1\t久保八郎\t数学TT\t"_qs + placed};
  s.TTMarkList = {u"1-1\t久保八郎\t数学TT\t"_qs + marks};
  for (const int notation : {1, 0}) {
    // The master-data screen rewrites at once and sets the notation when it closes.
    RewriteClassNotation(s, notation);
    s.ClassNotation = notation;
    TWorkScreenModel model(s);
    model.LoadListsToGrids();
    const QString cls = model.TanGakkyu.at(0);
    EXPECT_EQ(cls, notation == 1 ? u"1-A"_qs : u"1-1"_qs);
    for (int slot = 1; slot <= kSlots; ++slot) {
      EXPECT_EQ(IsTTSlotSet(&model.zrmTanTT, cls, u"久保八郎"_qs, slot),
                placed.at(slot - 1) == u'X')
          << notation << " slot " << slot;
      EXPECT_EQ(IsTTMarked(&model.TanTTMarks, cls, u"久保八郎"_qs, slot),
                marks.at(slot - 1) == u'C')
          << notation << " slot " << slot;
    }
  }
  EXPECT_EQ(s.TTPlacementList, QStringList{u"1-1\t久保八郎\t数学TT\t"_qs + placed});
  EXPECT_EQ(s.TTMarkList, QStringList{u"1-1\t久保八郎\t数学TT\t"_qs + marks});
}
