// 単コマ入力 without widgets: the task rows of a class, placing and removing ordinary and
// team-teaching lessons, the smart jump, stepping through classes and grades, the shortage search,
// the list window, the lower grid and the command menu.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "WorkScreenFixtures.h"
#include "WorkScreenTestHost.h"
#include "core/ZrmSettings.h"
#include "core/Zrmsub.h"
#include "placement/RunMarks.h"
#include "workscreen/ConsecutivePage.h"
#include "workscreen/SingleLessonPage.h"
#include "workscreen/WorkScreen.h"

namespace {

class SingleLessonTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  // Opens the screen on 単コマ入力 with the class selected.
  TWorkScreen& Open(const QString& classLabel = QStringLiteral("1-1")) {
    Screen.reset();
    Screen = std::make_unique<TWorkScreen>(School, Settings, Dialogs, Host);
    Screen->ShowTab(TWorkTab::Single);
    EXPECT_TRUE(Page().SelectClassByLabel(classLabel));
    return *Screen;
  }
  TSingleLessonPage& Page() { return Screen->Single(); }
  TGridCells& T1() { return Page().StringGridT1; }
  QString Selected() { return T1().Cells(0, 0); }
  // The grid row of the selected class's task (first one of the subject, and of the teacher when
  // given); -1 when there is none.
  int RowOf(const QString& subject, const QString& teacher = QString()) {
    const auto& rows = Page().Rows().Rows;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      if (rows[r].Subject == subject && (teacher.isEmpty() || rows[r].Teacher == teacher))
        return r + 3;
    return -1;
  }
  QString Cell(const QString& subject, int slot) {
    return T1().Cells(ColumnOfSlot(slot), RowOf(subject));
  }
  QString Count(const QString& subject) { return T1().Cells(1, RowOf(subject)); }
  void GoTo(const QString& subject, int slot) {
    ASSERT_GE(RowOf(subject), 3) << subject.toStdString();
    T1().SetCurrent(ColumnOfSlot(slot), RowOf(subject));
    Page().CurrentCellChanged(T1());
  }
  bool Press(const TKeyInput& key) { return Screen->KeyPress(key); }
  // The class timetable cell of a class at a slot.
  QString ClassCell(int classIndex, int slot) {
    return Screen->Model().StringGridT.Cells(ColumnOfSlot(slot), classIndex + 2);
  }
  // Places a lesson in a class directly, as another page would, and shows the result.
  void PutInClass(int classIndex, int slot, const QString& subject) {
    Screen->Model().StringGridT.SetCell(ColumnOfSlot(slot), classIndex + 2, subject);
    Screen->Model().StoreGridsToLists(true);
    Page().RefreshSingleLessonGrid();
  }
  QStringList Captions(const QList<TWorkMenuItem>& items) {
    QStringList captions;
    for (const TWorkMenuItem& item : items) captions << (item.Separator ? u"-"_qs : item.Caption);
    return captions;
  }

  QTemporaryDir Dir;
  TZrmSettings Settings{Dir.filePath(QStringLiteral("Zarumo.ini")), QString()};
  TSchoolData School = TwoClassSchool();
  TRecordingDialogs Dialogs;
  TRecordingHost Host;
  std::unique_ptr<TWorkScreen> Screen;
};

const int kMon1 = SlotOf(1, 1), kMon3 = SlotOf(1, 3), kTue2 = SlotOf(2, 2), kFri6 = SlotOf(5, 6);

TEST_F(SingleLessonTest, RowsShowOccupancyPlacementsAndCounts) {
  TWorkScreen& s = Open();
  const QStringList labels = {u"国語 (青木)"_qs, u"数学 (石田)"_qs, u"数学TT (久保)"_qs,
                              u"英語 (上野)"_qs, u"学活 (青木)"_qs};
  ASSERT_EQ(T1().RowCount(), 3 + labels.size());
  QStringList shown;
  for (int row = 3; row < T1().RowCount(); ++row) shown << T1().Cells(0, row);
  EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(labels.begin(), labels.end()));
  EXPECT_EQ(Page().SelectedClassTasks.size(), labels.size());
  EXPECT_EQ(T1().Cells(0, 2), u"教師名"_qs);

  // 青木: forbidden on Monday 1 and 2, his 学活 on Friday 6 (a grade-1 lesson for the 国語 row).
  EXPECT_EQ(Cell(u"国語"_qs, kMon1), u"X"_qs);
  EXPECT_EQ(Cell(u"国語"_qs, kFri6), u"1"_qs);
  EXPECT_EQ(Cell(u"学活"_qs, kFri6), u"#"_qs);
  EXPECT_EQ(Count(u"学活"_qs), u"1 "_qs);
  EXPECT_EQ(Count(u"国語"_qs), u"3-"_qs);
  // Row 2 is the class's week; the hand-placed 技家 double period on Wednesday 1-2 is in it.
  EXPECT_EQ(T1().Cells(ColumnOfSlot(kFri6), 2), u"学活"_qs);
  EXPECT_EQ(T1().Cells(ColumnOfSlot(SlotOf(3, 1)), 2), u"技家"_qs);
  EXPECT_EQ(s.Model().CurrentClassIndex, 0);
}

TEST_F(SingleLessonTest, EnterPlacesOnAFreeCellAndReplacesAnotherSubject) {
  TWorkScreen& s = Open();
  GoTo(u"国語"_qs, kMon3);
  EXPECT_TRUE(Press(Key(Qt::Key_Return)));
  EXPECT_EQ(ClassCell(0, kMon3), u"国語"_qs);
  EXPECT_EQ(Cell(u"国語"_qs, kMon3), u"#"_qs);
  EXPECT_EQ(Count(u"国語"_qs), u"3-"_qs);
  EXPECT_TRUE(s.Model().School().zrmTan[0].contains(u"国語"_qs));
  EXPECT_EQ(s.History().UndoName(), u"単コマ入力 1-1 月3"_qs);

  // 数学 in the same slot replaces 国語; 国語 loses its period.
  const auto placed = [this](const QString& subject) {
    return Page().Rows().Rows[RowOf(subject) - 3].Placed;
  };
  EXPECT_EQ(placed(u"国語"_qs), 1);
  GoTo(u"数学"_qs, kMon3);
  Press(Key(Qt::Key_Return));
  EXPECT_EQ(ClassCell(0, kMon3), u"数学"_qs);
  EXPECT_EQ(Cell(u"数学"_qs, kMon3), u"#"_qs);
  EXPECT_EQ(Cell(u"国語"_qs, kMon3), QString());
  EXPECT_EQ(placed(u"国語"_qs), 0);
  EXPECT_EQ(placed(u"数学"_qs), 1);
  EXPECT_EQ(s.History().UndoCount(), 2);

  // SPACE removes it; a SPACE on a free cell changes nothing.
  Press(Key(Qt::Key_Space, Qt::NoModifier, u" "_qs));
  EXPECT_EQ(ClassCell(0, kMon3), QString());
  GoTo(u"国語"_qs, kTue2);
  Press(Key(Qt::Key_Delete));
  EXPECT_EQ(s.History().UndoCount(), 3);

  // Undo brings the 数学 back.
  s.Undo();
  EXPECT_EQ(ClassCell(0, kMon3), u"数学"_qs);
  EXPECT_EQ(s.StatusText(), u"元に戻しました: 単コマ入力 1-1 月3"_qs);
}

TEST_F(SingleLessonTest, EnterOnABusyCellJumpsAndNeverPlaces) {
  TWorkScreen& s = Open();
  // 青木 gives 国語 in 1-2 on Tuesday 2, and also on Monday 1, where he is forbidden ("▼").
  PutInClass(1, kTue2, u"国語"_qs);
  PutInClass(1, kMon1, u"国語"_qs);
  const QStringList before = s.Model().School().zrmTan;
  struct TCase {
    int Slot;
    QString Shown;
    QString Expected;  // the class selected after Enter
  };
  const TCase cases[] = {
      {kTue2, u"1"_qs, u"1-2"_qs}, {kMon1, u"▼"_qs, u"1-2"_qs}, {SlotOf(1, 2), u"X"_qs, u"1-1"_qs}};
  for (const TCase& c : cases) {
    Page().SelectClass(0);
    GoTo(u"国語"_qs, c.Slot);
    EXPECT_EQ(Cell(u"国語"_qs, c.Slot), c.Shown);
    Press(Key(Qt::Key_Return));
    EXPECT_EQ(Selected(), c.Expected) << c.Slot;
    // The current row is the teacher's lesson in the class found, in the same column.
    EXPECT_EQ(T1().Row(), RowOf(u"国語"_qs));
    EXPECT_EQ(T1().Col(), ColumnOfSlot(c.Slot));
  }
  EXPECT_EQ(s.Model().School().zrmTan, before);
}

TEST_F(SingleLessonTest, JumpFollowsTeamTeachingOfAnOrdinaryTeacher) {
  // 石田 also joins 数学 in 1-2 as second teacher.
  School.MochiList << u"W\t1\t数学\t石田二郎\t1-2\t1"_qs;
  School.TTPlacementList = {u"1-2\t石田二郎\t数学TT\t"_qs + RowWith({{kTue2, u'X'}})};
  Open();
  GoTo(u"数学"_qs, kTue2);
  EXPECT_EQ(Cell(u"数学"_qs, kTue2), u"1t"_qs);
  Press(Char(u'j'));
  EXPECT_EQ(Selected(), u"1-2"_qs);
  // In 1-2 the cell is its own team teaching: J there selects the class again.
  EXPECT_EQ(T1().Row(), RowOf(u"数学TT"_qs, u"石田二郎"_qs));
  EXPECT_EQ(T1().Cells(T1().Col(), T1().Row()), u"TT"_qs);
  Press(Char(u'j'));
  EXPECT_EQ(Selected(), u"1-2"_qs);
}

TEST_F(SingleLessonTest, JumpFallsBackOnTheSubjectFamily) {
  // 江藤 teaches 保健 to 1-1 and 体育 to 1-2: one family, two subjects.
  School.MochiList << u"T\t保健\t江藤四郎\t1-1\t1"_qs << u"T\t体育\t江藤四郎\t1-2\t2"_qs;
  Open();
  PutInClass(1, kTue2, u"体育"_qs);
  GoTo(u"保健"_qs, kTue2);
  EXPECT_EQ(Cell(u"保健"_qs, kTue2), u"1"_qs);
  EXPECT_EQ(Page().StringGridT2.Cells(0, 2), u"1-2"_qs);  // where he is
  Press(Key(Qt::Key_Return));
  EXPECT_EQ(Selected(), u"1-2"_qs);
  EXPECT_EQ(T1().Row(), RowOf(u"体育"_qs));
}

TEST_F(SingleLessonTest, TeamTeachingIsPlacedBesideTheClassTimetable) {
  School.TTMarkList = {u"1-1\t久保八郎\t\t"_qs + RowWith({{kMon3, u'C'}})};
  TWorkScreen& s = Open();
  const QStringList classRows = s.Model().School().zrmTan;
  GoTo(u"数学TT"_qs, kMon3);
  Press(Key(Qt::Key_Return));
  EXPECT_EQ(Cell(u"数学TT"_qs, kMon3), u"TT"_qs);
  EXPECT_EQ(Count(u"数学TT"_qs), u"1 "_qs);
  EXPECT_TRUE(IsTTSlotSet(&s.Model().zrmTanTT, u"1-1"_qs, u"久保八郎"_qs, kMon3));
  EXPECT_FALSE(IsTTMarked(&s.Model().TanTTMarks, u"1-1"_qs, u"久保八郎"_qs, kMon3));
  EXPECT_TRUE(s.Model().TTEditedByHand);
  EXPECT_EQ(s.Model().School().zrmTan, classRows);  // the class timetable is untouched
  EXPECT_EQ(s.Model().School().TTPlacementList, s.Model().zrmTanTT);
  // Placed by hand: black, darkened like "#".
  const TCellLook look = Page().Look(T1(), ColumnOfSlot(kMon3), RowOf(u"数学TT"_qs), {});
  EXPECT_EQ(look.Text, (TRgbColor{0, 0, 0}));
  EXPECT_EQ(look.Background, Darkened(kPaleYellow, 14));

  Press(Key(Qt::Key_Space, Qt::NoModifier, u" "_qs));
  EXPECT_EQ(Cell(u"数学TT"_qs, kMon3), QString());
  EXPECT_EQ(Count(u"数学TT"_qs), u"1-"_qs);
  EXPECT_FALSE(IsTTSlotSet(&s.Model().zrmTanTT, u"1-1"_qs, u"久保八郎"_qs, kMon3));

  // Reopened on the stored lists (as after saving and loading), the placement is still there.
  GoTo(u"数学TT"_qs, kTue2);
  Press(Key(Qt::Key_Return));
  s.Close();
  TWorkScreen& again = Open();
  EXPECT_EQ(Cell(u"数学TT"_qs, kTue2), u"TT"_qs);
  EXPECT_EQ(Count(u"数学TT"_qs), u"1 "_qs);
  EXPECT_TRUE(IsTTSlotSet(&again.Model().zrmTanTT, u"1-1"_qs, u"久保八郎"_qs, kTue2));
}

TEST_F(SingleLessonTest, AutoPlacedLessonsAreBlueUntilTouched) {
  School.TanMarkList = {RowWith({{kFri6, u'C'}}), Blank(kSlots)};
  TWorkScreen& s = Open();
  EXPECT_EQ(Page().Look(T1(), ColumnOfSlot(kFri6), RowOf(u"学活"_qs), {}).Text, kBlue);
  // Removing and placing again by hand makes it black.
  GoTo(u"学活"_qs, kFri6);
  Press(Key(Qt::Key_Delete));
  Press(Key(Qt::Key_Return));
  EXPECT_EQ(ClassCell(0, kFri6), u"学活"_qs);
  EXPECT_EQ(Page().Look(T1(), ColumnOfSlot(kFri6), RowOf(u"学活"_qs), {}).Text,
            (TRgbColor{0, 0, 0}));
  EXPECT_FALSE(IsAutoMarked(s.Model().TanAutoMarkedSlots, 0, kFri6));
}

TEST_F(SingleLessonTest, MenuRemovalOnAnEmptyCellChangesNothing) {
  School.TanMarkList = {RowWith({{kFri6, u'C'}}), Blank(kSlots)};
  TWorkScreen& s = Open();
  const QStringList zrmTan = s.Model().School().zrmTan;
  const QStringList marks = s.Model().TanAutoMarkedSlots;
  for (const QString& subject : {u"国語"_qs, u"数学TT"_qs}) {
    GoTo(subject, kFri6);  // the class has 学活 there, placed by the auto-fill
    EXPECT_TRUE(s.MenuCommand(u"tan.remove"_qs));
  }
  EXPECT_EQ(s.Model().School().zrmTan, zrmTan);
  EXPECT_EQ(s.Model().TanAutoMarkedSlots, marks);
  EXPECT_TRUE(s.Model().zrmTanTT.isEmpty());
  EXPECT_FALSE(s.History().CanUndo());
}

TEST_F(SingleLessonTest, ClassesStepWithWrapping) {
  School.ClassCounts = {0, 2, 3, 2, 0, 0, 0};
  Open();
  struct TCase {
    QString From;
    TKeyInput Key;
    QString To;
  };
  const TCase cases[] = {
      {u"3-2"_qs, Key(Qt::Key_Right, Qt::ShiftModifier), u"1-1"_qs},
      {u"1-1"_qs, Key(Qt::Key_Left, Qt::ShiftModifier), u"3-2"_qs},
      {u"1-2"_qs, Char(u'n'), u"2-1"_qs},
      {u"2-1"_qs, Char(u'P'), u"1-2"_qs},
      // Down: + the classes of the selected class's grade, past the end modulo the count.
      {u"1-2"_qs, Key(Qt::Key_Down, Qt::ShiftModifier), u"2-2"_qs},
      {u"2-3"_qs, Key(Qt::Key_Down, Qt::ShiftModifier), u"1-1"_qs},
      {u"3-2"_qs, Key(Qt::Key_Down, Qt::ShiftModifier), u"1-2"_qs},
      // Up: - the classes of the previous grade; from grade 1 those of the last grade.
      {u"2-3"_qs, Key(Qt::Key_Up, Qt::ShiftModifier), u"2-1"_qs},
      {u"3-1"_qs, Key(Qt::Key_Up, Qt::ShiftModifier), u"2-1"_qs},  // grade 2 has 3 classes
      {u"1-1"_qs, Key(Qt::Key_Up, Qt::ShiftModifier), u"3-1"_qs},
      // A class of the grade by number or letter, when the grade has it.
      {u"2-1"_qs, Char(u'3'), u"2-3"_qs},
      {u"2-1"_qs, Char(u'c'), u"2-3"_qs},
      {u"1-1"_qs, Char(u'3'), u"1-1"_qs},
      {u"2-2"_qs, Key(Qt::Key_F1), u"1-1"_qs},
      {u"1-1"_qs, Key(Qt::Key_F3), u"3-1"_qs},
      {u"1-1"_qs, Key(Qt::Key_F4), u"1-1"_qs},
  };
  for (const TCase& c : cases) {
    ASSERT_TRUE(Page().SelectClassByLabel(c.From));
    EXPECT_TRUE(Press(c.Key));
    EXPECT_EQ(Selected(), c.To) << c.From.toStdString() << " key " << c.Key.Key;
    EXPECT_EQ(Screen->Model().CurrentClassIndex, Page().ClassIndexByLabel(c.To));
  }
}

TEST_F(SingleLessonTest, WithOneClassStepsStay) {
  School.ClassCounts = {0, 1, 0, 0, 0, 0, 0};
  Open();
  for (const TKeyInput& key :
       {Key(Qt::Key_Right, Qt::ShiftModifier), Key(Qt::Key_Left, Qt::ShiftModifier),
        Key(Qt::Key_Up, Qt::ShiftModifier), Char(u'n'), Key(Qt::Key_F1)}) {
    Press(key);
    EXPECT_EQ(Selected(), u"1-1"_qs);
  }
}

TEST_F(SingleLessonTest, TenOrMoreClassesInAGrade) {
  School.ClassCounts[1] = 11;
  School.MochiList << u"T\t国語\t青木一郎\t1-10\t3"_qs;
  Open(u"1-10"_qs);
  EXPECT_EQ(Screen->Model().CurrentClassIndex, 9);
  EXPECT_EQ(T1().RowCount(), 4);
  EXPECT_EQ(T1().Cells(0, 3), u"国語 (青木)"_qs);
  Press(Char(u'1'));
  EXPECT_EQ(Selected(), u"1-1"_qs);
  EXPECT_EQ(RowOf(u"国語"_qs), 3);
  EXPECT_EQ(Count(u"国語"_qs), u"3-"_qs);  // only its own line, never 1-10's
  EXPECT_EQ(T1().RowCount(), 8);
  // Selecting by label ignores letter case and blanks; an unknown label selects nothing.
  EXPECT_TRUE(Page().SelectClassByLabel(u" 1-11 "_qs));
  EXPECT_EQ(Selected(), u"1-11"_qs);
  EXPECT_FALSE(Page().SelectClassByLabel(u"4-1"_qs));
  EXPECT_EQ(Selected(), u"1-11"_qs);
}

TEST_F(SingleLessonTest, LetterNotationLabels) {
  School.ClassNotation = 1;
  School.ClassCounts[1] = 3;
  for (QString& line : School.MochiList)
    line.replace(u"1-1"_qs, u"1-A"_qs).replace(u"1-2"_qs, u"1-B"_qs);
  School.zrmTan = {u"1-A\t"_qs + Cells({{kFri6, u"学活"_qs}}),
                   u"1-B\t"_qs + Cells({{kFri6, u"学活"_qs}})};
  Open(u"1-a"_qs);
  EXPECT_EQ(Selected(), u"1-A"_qs);
  EXPECT_EQ(Count(u"学活"_qs), u"1 "_qs);
  Press(Char(u'c'));
  EXPECT_EQ(Selected(), u"1-C"_qs);
  Press(Char(u'2'));
  EXPECT_EQ(Selected(), u"1-B"_qs);
  EXPECT_EQ(T1().RowCount(), 7);
}

TEST_F(SingleLessonTest, SearchStopsAtAShortageAndBeepsWhenAllBalance) {
  // Every class has its one 学活 placed: all counts balance.
  School.MochiList = {u"T\t学活\t青木一郎\t1-1\t1"_qs, u"T\t学活\t石田二郎\t1-2\t1"_qs,
                      u"T\t学活\t上野三郎\t1-3\t1"_qs};
  School.ClassCounts[1] = 3;
  School.zrmTan << u"1-3\t"_qs + Cells({{kFri6, u"学活"_qs}});
  Open(u"1-2"_qs);
  Press(Char(u's'));
  EXPECT_EQ(Host.Beeps, 1);
  EXPECT_EQ(Selected(), u"1-2"_qs);

  // 1-1 loses its 学活: from 1-2 the search passes 1-3 and stops at 1-1, without a beep.
  PutInClass(0, kFri6, QString());
  Press(Char(u'S'));
  EXPECT_EQ(Selected(), u"1-1"_qs);
  EXPECT_EQ(Host.Beeps, 1);
  // From the only class with a shortage the search comes round to it again.
  Press(Char(u's'));
  EXPECT_EQ(Selected(), u"1-1"_qs);
  EXPECT_EQ(Host.Beeps, 1);
}

TEST_F(SingleLessonTest, AmpersandJumpsToTheConsecutiveRow) {
  // 江藤 gives 保体 to 1-1 alone as well as the linked lesson of both classes.
  School.MochiList << u"T\t保体\t江藤四郎\t1-1\t1"_qs;
  TWorkScreen& s = Open();
  const int thu2 = SlotOf(4, 2);
  int peRow = -1;
  for (int r = 0; r < s.Model().Ren.size(); ++r)
    if (s.Model().Ren[r].contains(u"保体")) peRow = r;
  ASSERT_GE(peRow, 0);
  s.Model().StringGridR1.SetCell(ColumnOfSlot(thu2), peRow + 2, u"&"_qs);
  s.Model().StoreGridsToLists(true);
  Page().RefreshSingleLessonGrid();
  GoTo(u"保体"_qs, thu2);
  EXPECT_EQ(Cell(u"保体"_qs, thu2), u"&"_qs);
  // The lower grid shows the linked lesson: its classes and teachers.
  TGridCells& t2 = Page().StringGridT2;
  EXPECT_EQ(t2.Cells(0, 0), u"保体"_qs);
  ASSERT_EQ(t2.RowCount(), 6);
  EXPECT_EQ((QStringList{t2.Cells(0, 2), t2.Cells(0, 3), t2.Cells(0, 4), t2.Cells(0, 5)}),
            (QStringList{u"1-1"_qs, u"1-2"_qs, u"江藤四郎"_qs, u"小野五郎"_qs}));
  EXPECT_EQ(t2.Cells(ColumnOfSlot(thu2), 2), u"保体"_qs);

  Press(Key(Qt::Key_Return));
  EXPECT_EQ(s.ActiveTab(), TWorkTab::Consecutive);
  EXPECT_EQ(s.PreviousTab(), TWorkTab::Single);
  EXPECT_EQ(s.Model().StringGridR1.Row(), peRow + 2);
  EXPECT_EQ(s.Model().StringGridR1.Col(), ColumnOfSlot(thu2));
  EXPECT_EQ(s.Consecutive().StringGridR2.Cells(0, 0), TabFields(s.Model().Ren[peRow]).value(1));
  EXPECT_EQ(s.Model().StringGridR1.Cells(ColumnOfSlot(thu2), peRow + 2), u"&"_qs);
  // BackSpace returns to the single lessons.
  Press(Key(Qt::Key_Backspace));
  EXPECT_EQ(s.ActiveTab(), TWorkTab::Single);
}

TEST_F(SingleLessonTest, LowerGridShowsWhereTheTeacherIsAndWhoCouldStandIn) {
  TWorkScreen& s = Open();
  PutInClass(1, kTue2, u"数学"_qs);
  GoTo(u"数学"_qs, kTue2);
  TGridCells& t2 = Page().StringGridT2;
  EXPECT_EQ(t2.Cells(0, 0), u"数学 (石田)"_qs);
  EXPECT_EQ(t2.Cells(0, 2), u"1-2"_qs);  // where 石田 is at that slot
  EXPECT_EQ(t2.Cells(ColumnOfSlot(kTue2), 2), u"数学"_qs);
  // The 数学 family: the teacher himself and the team-teaching 久保, in list order.
  ASSERT_EQ(t2.RowCount(), 5);
  EXPECT_EQ(t2.Cells(0, 3), u"石田二郎"_qs);
  EXPECT_EQ(t2.Cells(0, 4), u"久保八郎"_qs);
  EXPECT_EQ(t2.Cells(1, 3), s.Model().School().TeacherLoadList[1]);
  EXPECT_EQ(t2.Cells(ColumnOfSlot(kTue2), 3), u"1"_qs);
}

TEST_F(SingleLessonTest, SubjectFamilies) {
  struct TCase {
    QString A, B;
    bool Arts, Same;
  };
  const TCase cases[] = {
      {u"数学"_qs, u"数学TT"_qs, false, true}, {u"技術"_qs, u"家庭"_qs, false, true},
      {u"技家"_qs, u"T家庭"_qs, false, true},  {u"保健"_qs, u"体育"_qs, false, true},
      {u"音楽"_qs, u"美術"_qs, true, true},    {u"音楽"_qs, u"芸術"_qs, true, true},
      {u"音楽"_qs, u"美術"_qs, false, false},  {u"国語"_qs, u"数学"_qs, true, false},
      {u"英語"_qs, u"美術"_qs, true, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(SameSubjectFamily(c.A, c.B, c.Arts), c.Same)
        << c.A.toStdString() << " " << c.B.toStdString();
}

TEST_F(SingleLessonTest, ListWindowHasTheClassWeekWithItsLinkedLessons) {
  Open();
  Press(Char(u'l'));
  ASSERT_EQ(Host.Lists.size(), 1u);
  const TListWindowContent& list = Host.Lists.front();
  EXPECT_EQ(list.Caption, u"1-1"_qs);
  EXPECT_EQ(list.Label, u"1-1 の時間割"_qs);
  EXPECT_EQ(list.Cells[4][5], u"学活"_qs);
  EXPECT_EQ(list.Cells[2][0], u"技家"_qs);  // the linked double period on Wednesday
  EXPECT_EQ(list.Cells[2][1], u"技家"_qs);
  EXPECT_EQ(list.Cells[0][0], QString());
}

TEST_F(SingleLessonTest, CommandMenuAndWKey) {
  TWorkScreen& s = Open();
  QList<TWorkMenuItem> items = s.CommandMenu();
  const QStringList own = {u"-"_qs,
                           u"コマを入れる(&E)"_qs,
                           u"コマを取る(&D)"_qs,
                           u"-"_qs,
                           u"次の学級(&N)"_qs,
                           u"前の学級(&P)"_qs,
                           u"スマートジャンプ(&J)"_qs,
                           u"リスト(&L)"_qs,
                           u"-"_qs,
                           u"1-1 へ移動"_qs,
                           u"1-2 へ移動"_qs};
  EXPECT_EQ(Captions(items).mid(Captions(items).size() - own.size()), own);

  GoTo(u"国語"_qs, kMon1);  // forbidden: nothing to place
  items = s.CommandMenu();
  EXPECT_FALSE(items[items.size() - own.size() + 1].Enabled);
  EXPECT_TRUE(s.MenuCommand(u"tan.moveTo:1"_qs));
  EXPECT_EQ(Selected(), u"1-2"_qs);
  EXPECT_TRUE(s.MenuCommand(u"tan.next"_qs));
  EXPECT_EQ(Selected(), u"1-1"_qs);

  // W: period 1 of the next day, from Saturday to Monday.
  GoTo(u"国語"_qs, SlotOf(2, 4));
  Press(Char(u'w'));
  EXPECT_EQ(T1().Col(), ColumnOfSlot(SlotOf(3, 1)));
  GoTo(u"国語"_qs, SlotOf(6, 3));
  Press(Char(u'W'));
  EXPECT_EQ(T1().Col(), ColumnOfSlot(kMon1));
  // Keys with Ctrl are the command menu's, never a class number.
  s.ShowTab(TWorkTab::Single);
  Press(Key(Qt::Key_T, Qt::ControlModifier));
  EXPECT_EQ(Selected(), u"1-1"_qs);
}

TEST_F(SingleLessonTest, OldTeamTeachingCellsAreSeeded) {
  School.zrmTan[0] = u"1-1\t"_qs + Cells({{kMon3, u"数学TT"_qs}, {kFri6, u"学活"_qs}});
  TWorkScreen& s = Open();
  EXPECT_EQ(Cell(u"数学TT"_qs, kMon3), u"TT"_qs);
  EXPECT_EQ(Count(u"数学TT"_qs), u"1 "_qs);
  EXPECT_EQ(ClassCell(0, kMon3), QString());
  EXPECT_TRUE(IsTTSlotSet(&s.Model().zrmTanTT, u"1-1"_qs, u"久保八郎"_qs, kMon3));
}

TEST_F(SingleLessonTest, KeysOnRowsWithoutATaskDoNothing) {
  School.MochiList = {};
  TWorkScreen& s = Open();
  EXPECT_EQ(T1().RowCount(), 3);
  for (const TKeyInput& key : {Key(Qt::Key_Return), Char(u'j'), Key(Qt::Key_Delete)}) Press(key);
  EXPECT_TRUE(s.MenuCommand(u"tan.place"_qs));
  EXPECT_FALSE(s.History().CanUndo());
  EXPECT_EQ(s.ActiveTab(), TWorkTab::Single);
}

}  // namespace
