// The selective deletion of "データ削除": which cells and consecutive rows count as core or
// practical, what each box clears (marks and team teaching included), the confirmation, and the
// work screen's reload afterwards.

#include <gtest/gtest.h>

#include "placement/RunMarks.h"
#include "shell/DataDeletion.h"
#include "shell/ShellTestSupport.h"
#include "shell/SmallDialogFixtures.h"
#include "workscreen/WorkScreen.h"
#include "workscreen/WorkScreenModel.h"

namespace {

const QString kQuestion = u"チェックを入れたデータを削除します。\nよろしいですか？"_qs;

class DataDeletionTest : public ::testing::Test {
 protected:
  DataDeletionTest() : School(DeletionSchool()), Model(School) {
    Model.LoadListsToGrids();
    Loaded = School;
  }

  TDataDeletion Deletion(QStringList definitions = {}) {
    return TDataDeletion(Model, Dialogs, std::move(definitions));
  }
  QStringList CellsOf11() const { return CellsOf(School.zrmTan.at(0)); }

  TSchoolData School;
  TWorkScreenModel Model;
  TSchoolData Loaded;  // the lists as the screen's load left them
  TScriptedDialogs Dialogs;
};

TEST_F(DataDeletionTest, NoBoxTickedDoesNothingAndAsksNothing) {
  TDataDeletion deletion = Deletion();
  EXPECT_FALSE(deletion.Delete());
  EXPECT_FALSE(deletion.DataDeleted());
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(School.zrmTan, Loaded.zrmTan);
  EXPECT_EQ(School.zrmRen, Loaded.zrmRen);
  EXPECT_EQ(School.TTPlacementList, Loaded.TTPlacementList);
}

TEST_F(DataDeletionTest, CancelledQuestionKeepsEverything) {
  Dialogs.Answers.push_back(TMsgResult::Cancel);
  TDataDeletion deletion = Deletion();
  deletion.CoreSingles = deletion.PracticalSingles = deletion.PracticalLinked = true;
  EXPECT_FALSE(deletion.Delete());
  EXPECT_FALSE(deletion.DataDeleted());
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Caption, u"確認"_qs);
  EXPECT_EQ(Dialogs.Shown[0].Text, kQuestion);
  EXPECT_EQ(Dialogs.Shown[0].Buttons, TMsgButtons::OkCancel);
  EXPECT_EQ(School.zrmTan, Loaded.zrmTan);
  EXPECT_EQ(School.zrmRen, Loaded.zrmRen);
  EXPECT_EQ(School.TanMarkList, Loaded.TanMarkList);
  EXPECT_EQ(School.TTPlacementList, Loaded.TTPlacementList);
  EXPECT_FALSE(Model.TTEditedByHand);
}

TEST_F(DataDeletionTest, CoreSinglesClearCoreCellsTheirMarksAndAllTeamTeaching) {
  TDataDeletion deletion = Deletion();
  deletion.CoreSingles = true;
  EXPECT_TRUE(deletion.Delete());
  EXPECT_TRUE(deletion.DataDeleted());
  EXPECT_EQ(Dialogs.Shown.size(), 1u);
  // 数学, 国語 with a note and 理科 go; 音楽, 体育 and 学活 stay.
  const QStringList cells = CellsOf11();
  EXPECT_EQ(cells.mid(0, 6), (QStringList{{}, {}, u"音楽"_qs, u"R体育"_qs, u"学活"_qs, {}}));
  EXPECT_EQ(CellsOf(School.zrmTan.at(1)).at(0), QString());
  EXPECT_EQ(deletion.ClearedCells(), 4);
  // The rebuilt row keeps its label and ends every cell with "|".
  EXPECT_EQ(School.zrmTan.at(0),
            u"1-1\t"_qs + Cells({{3, u"音楽"_qs}, {4, u"R体育"_qs}, {5, u"学活"_qs}}));
  // Marks of cleared cells go, in the working list and in the stored one; 音楽's stays.
  for (const QStringList* marks : {&Model.TanAutoMarkedSlots, &School.TanMarkList}) {
    EXPECT_EQ(marks->at(0), RowWith({{3, u'C'}, {5, u'C'}}));
    EXPECT_EQ(marks->at(1), Blank(kSlots));
  }
  EXPECT_TRUE(School.TTPlacementList.isEmpty());
  EXPECT_TRUE(School.TTMarkList.isEmpty());
  EXPECT_TRUE(Model.zrmTanTT.isEmpty());
  EXPECT_TRUE(Model.TanTTMarks.isEmpty());
  EXPECT_TRUE(Model.TTEditedByHand);
  // Consecutive lessons are another box's.
  EXPECT_EQ(School.zrmRen, Loaded.zrmRen);
}

TEST_F(DataDeletionTest, PracticalSinglesClearPracticalCellsAndTheirMarks) {
  TDataDeletion deletion = Deletion();
  deletion.PracticalSingles = true;
  EXPECT_TRUE(deletion.Delete());
  const QStringList cells = CellsOf11();
  EXPECT_EQ(cells.mid(0, 6),
            (QStringList{u"数学"_qs, u"国語 (補習)"_qs, {}, {}, u"学活"_qs, u"理科"_qs}));
  EXPECT_EQ(deletion.ClearedCells(), 2);
  EXPECT_EQ(Model.TanAutoMarkedSlots.at(0), RowWith({{1, u'C'}, {5, u'C'}}));
  EXPECT_EQ(School.TanMarkList.at(0), RowWith({{1, u'C'}, {5, u'C'}}));
  EXPECT_FALSE(School.TTPlacementList.isEmpty());
  EXPECT_FALSE(Model.TTEditedByHand);
}

TEST_F(DataDeletionTest, PracticalLinkedClearsPlacedPracticalRowsWithTheirMarks) {
  TDataDeletion deletion = Deletion();
  deletion.PracticalLinked = true;
  EXPECT_TRUE(deletion.Delete());
  // 体育 placed: cleared. 国語 (teacher 保坂) and 学活: not practical. 音楽: nothing placed.
  EXPECT_EQ(School.zrmRen.at(0), Blank(kSlots));
  EXPECT_EQ(School.zrmRen.mid(1), Loaded.zrmRen.mid(1));
  EXPECT_EQ(deletion.ClearedRows(), 1);
  // The stored marks were padded to the rows of zrmRen first.
  EXPECT_EQ(School.RenMarkList, QStringList(4, Blank(kSlots)));
  EXPECT_EQ(Model.RenAutoMarkedSlots.at(0), Blank(kSlots));
  EXPECT_EQ(School.zrmTan, Loaded.zrmTan);
}

TEST_F(DataDeletionTest, AllThreeBoxesRunInOrder) {
  TDataDeletion deletion = Deletion();
  deletion.CoreSingles = deletion.PracticalSingles = deletion.PracticalLinked = true;
  EXPECT_TRUE(deletion.Delete());
  EXPECT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(CellsOf11().mid(0, 6), (QStringList{{}, {}, {}, {}, u"学活"_qs, {}}));
  EXPECT_EQ(deletion.ClearedCells(), 6);
  EXPECT_EQ(deletion.ClearedRows(), 1);
  EXPECT_EQ(Model.TanAutoMarkedSlots.at(0), RowWith({{5, u'C'}}));
}

TEST_F(DataDeletionTest, ConfirmedDeletionReportsDeletedEvenWhenNothingMatched) {
  School.zrmTan = {u"1-1\t"_qs + Cells({{5, u"学活"_qs}})};
  TDataDeletion deletion = Deletion();
  deletion.PracticalSingles = true;
  EXPECT_TRUE(deletion.Delete());
  EXPECT_EQ(deletion.ClearedCells(), 0);
  EXPECT_TRUE(deletion.DataDeleted());
}

TEST_F(DataDeletionTest, RowsWithoutATabAreRebuiltWithoutALabel) {
  School.zrmTan = {Cells({{2, u"数学"_qs}, {3, u"道徳"_qs}}), u"1-2\t数学|"_qs};
  TDataDeletion deletion = Deletion();
  deletion.CoreSingles = true;
  EXPECT_TRUE(deletion.Delete());
  EXPECT_EQ(School.zrmTan.at(0), Cells({{3, u"道徳"_qs}}));
  // A short row comes back with all 34 cells.
  EXPECT_EQ(School.zrmTan.at(1), u"1-2\t"_qs + Cells({}));
}

// --- the tests of practical subjects
// --------------------------------------------------------------

struct TCellCase {
  const char16_t* Cell;
  bool Practical;
};

TEST(PracticalSingleCell, ByTheNameItself) {
  const TPracticalContext context{{u"国語"_qs, u"学活"_qs}, {}, {}};
  const TCellCase cases[] = {
      {u"音楽", true},  {u"美術 (前半)", true}, {u"R体育", true}, {u"保健", true},
      {u"技家", true},  {u"家庭", true},        {u"芸術1", true}, {u"体育TT", true},
      {u"国語", false}, {u"学活", false},       {u"", false},     {u"-", false},
      {u"選択", false}, {u"選択1", false},      {u"総合", false},
  };
  for (const TCellCase& c : cases)
    EXPECT_EQ(IsPracticalSingleCell(QString::fromUtf16(c.Cell), context), c.Practical)
        << QString::fromUtf16(c.Cell).toStdString();
}

TEST(PracticalSingleCell, ByTheSubjectsTasksAndDefinitions) {
  // A short form of a 芸術 subject of the school.
  EXPECT_TRUE(IsPracticalSingleCell(u"選択"_qs, {{u"選択芸術"_qs}, {}, {}}));
  EXPECT_FALSE(IsPracticalSingleCell(u"選択"_qs, {{u"選択教科"_qs}, {}, {}}));
  // Of the 芸術 family of a practical subject that a single-lesson line teaches.
  EXPECT_TRUE(IsPracticalSingleCell(u"選択1"_qs, {{}, {u"T\t芸術1\t上野三郎\t1-1\t1"_qs}, {}}));
  EXPECT_FALSE(IsPracticalSingleCell(u"選択1"_qs, {{}, {u"T\t国語1\t青木一郎\t1-1\t1"_qs}, {}}));
  // 芸術 by the definition file.
  EXPECT_TRUE(IsPracticalSingleCell(u"選択1"_qs, {{}, {}, {u"芸術1\t2"_qs}}));
  EXPECT_FALSE(IsPracticalSingleCell(u"選択2"_qs, {{}, {}, {u"芸術1\t2"_qs}}));
}

TEST(CoreSingleCell, FirstCharacterOfTheCleanedText) {
  EXPECT_TRUE(IsCoreSingleCell(u"数学"_qs));
  EXPECT_TRUE(IsCoreSingleCell(u" 国語 (補習)"_qs));
  EXPECT_TRUE(IsCoreSingleCell(u"T英語"_qs));
  EXPECT_TRUE(IsCoreSingleCell(u"数学TT"_qs));
  EXPECT_FALSE(IsCoreSingleCell(u"音楽"_qs));
  EXPECT_FALSE(IsCoreSingleCell(u"道徳"_qs));
  EXPECT_FALSE(IsCoreSingleCell(u""_qs));
}

struct TLineCase {
  const char16_t* Line;
  bool Practical;
};

TEST(PracticalLinkedLine, BySubjectNotByTeacherOrClass) {
  const TPracticalContext context{{u"国語"_qs, u"音楽"_qs, u"学活"_qs}, {}, {}};
  const TLineCase cases[] = {
      {u"R\t体育\t江藤四郎&小野五郎\t1-1&1-2\t2", true},
      {u"R\tR保体\t江藤四郎\t1-1&1-2\t2", true},
      {u"R\t芸術\t上野三郎\t1-1&1-2\t1", true},
      {u"R\t技家\t加藤\t\t2", true},                 // a row without classes
      {u"R\t器楽音楽\t上野三郎\t1-1&1-2\t1", true},  // names the school's 音楽
      {u"R\t国語\t保坂六郎\t1-1&1-2\t1", false},
      {u"R\t国語\t美濃部\t1-1\t1", false},
      {u"R\t学活\t青木一郎\t1-1&1-2\t1", false},
      {u"R\t選択\t青木一郎\t1-1&1-2\t1", false},
  };
  for (const TLineCase& c : cases)
    EXPECT_EQ(IsPracticalLinkedLine(QString::fromUtf16(c.Line), context), c.Practical)
        << QString::fromUtf16(c.Line).toStdString();
}

TEST(PracticalLinkedLine, ByTheSubjectsTasksAndDefinitions) {
  const QString line = u"R\t選択1\t青木一郎\t1-1&1-2\t1"_qs;
  EXPECT_FALSE(IsPracticalLinkedLine(line, {}));
  EXPECT_TRUE(IsPracticalLinkedLine(line, {{u"芸術1"_qs}, {}, {}}));
  EXPECT_TRUE(IsPracticalLinkedLine(line, {{}, {u"T\t芸術1\t上野三郎\t1-1\t1"_qs}, {}}));
  EXPECT_TRUE(IsPracticalLinkedLine(line, {{}, {}, {u"芸術1\t2"_qs}}));
  EXPECT_FALSE(IsPracticalLinkedLine(line, {{}, {}, {u"国語1\t4"_qs}}));
}

TEST(SubjectCandidates, StoredLinesOfferTheirSubjectFieldOnly) {
  EXPECT_EQ(SubjectCandidates(u"R\t体育\t保坂&美濃部\t1-1&1-2\t2"_qs), QStringList{u"体育"_qs});
  EXPECT_EQ(SubjectCandidates(u"R\tR音楽\t上野\t\t1"_qs), QStringList{u"音楽"_qs});
  EXPECT_EQ(SubjectCandidates(u"R\t家庭\t2"_qs), (QStringList{u"家庭"_qs, u"2"_qs}));
}

// --- through the work screen
// ----------------------------------------------------------------------

// Runs the deletion with the 必修 box ticked, as the dialog would.
class TDeletingHost : public IWorkScreenHost {
 public:
  bool RunDataDeletion(TWorkScreen& screen) override {
    TDataDeletion deletion(screen.Model(), screen.Dialogs(), {});
    deletion.CoreSingles = true;
    deletion.Delete();
    return deletion.DataDeleted();
  }
};

class WorkScreenDeletionTest : public TShellFixture {};

TEST_F(WorkScreenDeletionTest, ReloadAfterDeletionSeedsNoTeamTeachingBack) {
  TSchoolData school = DeletionSchool();
  school.MochiList << u"W\t2\t体育\t久保八郎\t1-1\t1"_qs;
  TDeletingHost host;
  TWorkScreen screen(school, *Settings, Dialogs, host);
  ASSERT_FALSE(screen.Model().zrmTanTT.isEmpty());
  // An old team-teaching cell of 体育TT in the class timetable, as older data files have them.
  screen.Model().StringGridT.SetCell(ColumnOfSlot(12), 2, u"体育TT"_qs);

  screen.DeleteData();
  EXPECT_TRUE(screen.Model().zrmTanTT.isEmpty());
  EXPECT_TRUE(school.TTPlacementList.isEmpty());
  EXPECT_TRUE(screen.Model().TTEditedByHand);
  // The screen was loaded again from the lists: the core lessons are gone from its grid.
  EXPECT_EQ(screen.Model().StringGridT.Cells(ColumnOfSlot(1), 2), QString());
  EXPECT_EQ(screen.Model().StringGridT.Cells(ColumnOfSlot(3), 2), u"音楽"_qs);
  // The reload reads the stored marks: the cleared 数学 is no longer auto-placed, 音楽 still is.
  EXPECT_FALSE(IsAutoMarked(screen.Model().TanAutoMarkedSlots, 0, 1));
  EXPECT_TRUE(IsAutoMarked(screen.Model().TanAutoMarkedSlots, 0, 3));
  screen.Model().StoreGridsToLists(true);
  EXPECT_TRUE(school.TTPlacementList.isEmpty());
}

}  // namespace
