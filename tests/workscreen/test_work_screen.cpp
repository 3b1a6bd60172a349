// The work screen without widgets: tabs and the keys every page shares, the command menu, the
// forbidden-period and consecutive-lesson pages, and the preferences.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "WorkScreenFixtures.h"
#include "WorkScreenTestHost.h"
#include "core/ZrmSettings.h"
#include "workscreen/ConsecutivePage.h"
#include "workscreen/ForbiddenPage.h"
#include "workscreen/SingleLessonPage.h"
#include "workscreen/WorkScreen.h"

namespace {

// Each test gets a fresh temporary directory for the settings file, a two-class school and
// recording dialogs and host. The screen is built only by Open, so a test can change School first
// (class counts, lists). Changes the screen makes to the timetable show up in School, which the
// tests check.
class WorkScreenTest : public ::testing::Test {
 protected:
  // The settings file sits inside the temporary directory, so a second TZrmSettings on the same
  // path can read back what Close wrote.
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Settings =
        std::make_unique<TZrmSettings>(Dir.filePath(QStringLiteral("Zarumo.ini")), QString());
  }
  // Replaces any earlier screen; each call starts from the current School and Settings.
  TWorkScreen& Open() {
    Screen = std::make_unique<TWorkScreen>(School, *Settings, Dialogs, Host);
    return *Screen;
  }
  // Separators become "-", so a whole menu compares as one list.
  QStringList MenuCaptions() const {
    QStringList captions;
    for (const TWorkMenuItem& item : Screen->CommandMenu())
      captions << (item.Separator ? QStringLiteral("-") : item.Caption);
    return captions;
  }
  // Shorthand for the forbidden-period grid and the consecutive-lesson grid; valid only after
  // Open.
  TGridCells& K() { return Screen->Model().StringGridK; }
  TGridCells& R1() { return Screen->Model().StringGridR1; }

  QTemporaryDir Dir;
  std::unique_ptr<TZrmSettings> Settings;
  TSchoolData School = TwoClassSchool();
  TRecordingDialogs Dialogs;
  TRecordingHost Host;
  // Declared last, so the screen is destroyed before the host, dialogs, school and settings it was
  // built over.
  std::unique_ptr<TWorkScreen> Screen;
};

// The loop ends on Forbidden, just after Whole, so the two BackSpaces show that BackSpace swaps
// between the last two tabs rather than walking further back.
TEST_F(WorkScreenTest, TabShortcutsBackSpaceAndFunctionKeys) {
  TWorkScreen& s = Open();
  const std::pair<int, TWorkTab> shortcuts[] = {
      {Qt::Key_R, TWorkTab::Consecutive}, {Qt::Key_T, TWorkTab::Single},
      {Qt::Key_I, TWorkTab::Colour},      {Qt::Key_F, TWorkTab::Teacher},
      {Qt::Key_G, TWorkTab::Class},       {Qt::Key_Z, TWorkTab::Whole},
      {Qt::Key_K, TWorkTab::Forbidden}};
  for (const auto& [key, tab] : shortcuts) {
    EXPECT_TRUE(s.KeyPress(Key(key, Qt::ControlModifier)));
    EXPECT_EQ(s.ActiveTab(), tab);
  }
  // BackSpace returns to the tab shown before, and a second one comes back.
  EXPECT_TRUE(s.KeyPress(Key(Qt::Key_Backspace)));
  EXPECT_EQ(s.ActiveTab(), TWorkTab::Whole);
  s.KeyPress(Key(Qt::Key_Backspace));
  EXPECT_EQ(s.ActiveTab(), TWorkTab::Forbidden);

  // F1 selects the first class; F2 does nothing here, as grade 2 has no classes.
  s.Model().CurrentClassIndex = 1;
  // From class index 1, F1 switches to the single-lesson tab, selects index 0 and shows 1-1 in the
  // T1 grid.
  s.KeyPress(Key(Qt::Key_F1));
  EXPECT_EQ(s.ActiveTab(), TWorkTab::Single);
  EXPECT_EQ(s.Model().CurrentClassIndex, 0);
  EXPECT_EQ(s.Single().StringGridT1.Cells(0, 0), u"1-1"_qs);
  // Forbidden is shown first, so an F2 that does nothing leaves the tab unchanged.
  s.ShowTab(TWorkTab::Forbidden);
  s.KeyPress(Key(Qt::Key_F2));
  EXPECT_EQ(s.ActiveTab(), TWorkTab::Forbidden);

  // Escape is reported as handled and opens the menu through the host; Ctrl+C only asks the host
  // to close.
  EXPECT_TRUE(s.KeyPress(Key(Qt::Key_Escape)));
  EXPECT_EQ(Host.MenusOpened, 1);
  s.KeyPress(Key(Qt::Key_C, Qt::ControlModifier));
  EXPECT_EQ(Host.CloseRequests, 1);
}

// The two grade-1 classes take indexes 0 and 1, so the first of grade 2's three classes is index
// 2; grade 3 has none and gives -1.
TEST_F(WorkScreenTest, FunctionKeysSelectTheFirstClassOfAGrade) {
  School.ClassCounts[2] = 3;
  TWorkScreen& s = Open();
  EXPECT_EQ(s.FirstClassOfGrade(2), 2);
  EXPECT_EQ(s.FirstClassOfGrade(3), -1);
  s.KeyPress(Key(Qt::Key_F2));
  EXPECT_EQ(s.ActiveTab(), TWorkTab::Single);
  EXPECT_EQ(s.Model().CurrentClassIndex, 2);
  EXPECT_EQ(s.Single().StringGridT1.Cells(0, 0), u"2-1"_qs);
}

// Tab switches, undo/redo, save and exit are common to every page. The forbidden page adds one
// item per symbol (here only X|不可) and a removal; the consecutive page adds placing, removal and
// one move item per class.
TEST_F(WorkScreenTest, CommandMenuHasTheTabsThenThePagesItems) {
  Open();
  const QStringList common = {u"禁コマ入力(&K)"_qs,
                              u"連コマ入力(&R)"_qs,
                              u"単コマ入力(&T)"_qs,
                              u"色分け表示(&I)"_qs,
                              u"教師別一覧(&F)"_qs,
                              u"学級別一覧(&G)"_qs,
                              u"全体表示(&Z)"_qs,
                              u"-"_qs,
                              u"元に戻す(&U)"_qs,
                              u"やり直し(&Y)"_qs,
                              u"-"_qs,
                              u"途中経過保存(&S)"_qs,
                              u"作業終了(&X)"_qs};
  EXPECT_EQ(MenuCaptions(),
            (common + QStringList{u"-"_qs, u"X|不可を入れる"_qs, u"-"_qs, u"コマを取る(&D)"_qs}));
  Screen->ShowTab(TWorkTab::Consecutive);
  EXPECT_EQ(MenuCaptions(),
            (common + QStringList{u"-"_qs, u"コマを入れる(&E)"_qs, u"コマを取る(&D)"_qs, u"-"_qs,
                                  u"1-1 へ移動"_qs, u"1-2 へ移動"_qs}));
}

TEST_F(WorkScreenTest, ForbiddenSymbolsAreTypedAndRemoved) {
  School.KinkomaSymbolList << u"K|研修"_qs;
  TWorkScreen& s = Open();
  // Data rows start at grid row 2, so row 3 is teacher index 1, which matches zrmKin[1] and
  // TeacherSlotMap[1]; slot maps are indexed by slot - 1.
  const int row = 3;  // 石田二郎
  const int slot = SlotOf(2, 3);
  K().SetCurrent(ColumnOfSlot(slot), row);
  // Nothing emits this without widgets, so the test calls it; the lower grid then shows the
  // selected teacher in its row 2.
  s.Forbidden().CurrentCellChanged(K());
  EXPECT_EQ(s.Forbidden().StringGridK2.Cells(0, 2), u"石田二郎"_qs);

  // One key stores everywhere at once: the cell, the teacher's zrmKin line (name, tab, slot row),
  // the slot map and the lower grid.
  s.KeyPress(Char(u'k'));  // a lower-case key sets the upper-case symbol
  EXPECT_EQ(K().Cells(ColumnOfSlot(slot), row), u"K"_qs);
  EXPECT_EQ(School.zrmKin[1], u"石田二郎\t"_qs + RowWith({{slot, u'K'}}));
  EXPECT_EQ(s.Model().TeacherSlotMap[1].at(slot - 1), u'K');
  EXPECT_EQ(s.Forbidden().StringGridK2.Cells(ColumnOfSlot(slot), 2), u"K"_qs);

  // An unknown symbol returns false and leaves the cell as it was.
  EXPECT_FALSE(s.KeyPress(Char(u'q')));  // no such symbol
  EXPECT_EQ(K().Cells(ColumnOfSlot(slot), row), u"K"_qs);

  // Symbol 0 is X, the first in the list, and it overwrites K.
  s.MenuCommand(u"kin.symbol:0"_qs);
  EXPECT_EQ(K().Cells(ColumnOfSlot(slot), row), u"X"_qs);
  // Space clears the symbol and returns the zrmKin line to a blank row of kSlots.
  s.KeyPress(Key(Qt::Key_Space));
  EXPECT_EQ(K().Cells(ColumnOfSlot(slot), row), QString());
  EXPECT_EQ(School.zrmKin[1], u"石田二郎\t"_qs + Blank(kSlots));
  EXPECT_EQ(s.Model().TeacherSlotMap[1].at(slot - 1), u' ');

  // Closed slots take symbols too; W goes to Monday 1 after Saturday.
  K().SetCurrent(ColumnOfSlot(SlotOf(6, 3)), row);
  s.KeyPress(Char(u'X'));
  EXPECT_EQ(K().Cells(ColumnOfSlot(SlotOf(6, 3)), row), u"X"_qs);
  // Both cases of W jump to period 1 of the next day instead of typing a symbol: Saturday wraps to
  // Monday 1, then Monday to SlotOf(2, 1).
  s.KeyPress(Char(u'w'));
  EXPECT_EQ(K().Col(), ColumnOfSlot(1));
  s.KeyPress(Char(u'W'));
  EXPECT_EQ(K().Col(), ColumnOfSlot(SlotOf(2, 1)));
}

TEST_F(WorkScreenTest, LowerForbiddenGridShowsWhatOccupiesTheTeacher) {
  TWorkScreen& s = Open();
  // Row 7 is teacher index 5, so the load column shows TeacherLoadList[5].
  const int kato = 7;  // 加藤六郎, who teaches the 技家 double placed on Wednesday 1-2
  K().SetCurrent(ColumnOfSlot(1), kato);
  s.Forbidden().CurrentCellChanged(K());
  const TGridCells& k2 = s.Forbidden().StringGridK2;
  EXPECT_EQ(k2.Cells(0, 2), u"加藤六郎"_qs);
  EXPECT_EQ(k2.Cells(1, 2), School.TeacherLoadList[5]);
  EXPECT_EQ(k2.Cells(ColumnOfSlot(SlotOf(3, 1)), 2), u"&"_qs);
  // A forbidden symbol over the double shows the double booking.
  K().SetCurrent(ColumnOfSlot(SlotOf(3, 2)), kato);
  s.KeyPress(Char(u'x'));
  // The lower grid changes from the double's & to ▼ where the new symbol falls on it.
  EXPECT_EQ(k2.Cells(ColumnOfSlot(SlotOf(3, 2)), 2), u"▼"_qs);
}

TEST_F(WorkScreenTest, LowerForbiddenGridStaysEmptyWithOneTeacher) {
  School.TeacherList = {School.TeacherList.first()};
  School.zrmKin = {School.zrmKin.first()};
  School.TeacherLoadList = {u"7"_qs};
  TWorkScreen& s = Open();
  // Even the row of the only teacher stays blank.
  s.Forbidden().RefreshLowerGrid(2);
  EXPECT_EQ(s.Forbidden().StringGridK2.Cells(0, 2), QString());
}

// The need column shows the needed count with a suffix: a space when met, + when over, - when
// short. RenMarkList C marks an automatic placement, which is drawn in blue.
TEST_F(WorkScreenTest, ConsecutiveLessonsArePlacedByHandAndCounted) {
  School.RenMarkList = {RowWith({{1, u'C'}, {2, u'C'}}), Blank(kSlots)};
  School.zrmRen[0] = RowWith({{1, u'&'}, {2, u'&'}});  // 保体, placed by the auto-fill
  TWorkScreen& s = Open();
  s.ShowTab(TWorkTab::Consecutive);
  EXPECT_EQ(R1().Cells(1, 2), u"2 "_qs);

  // Placing on an auto-placed period makes it hand-placed and black.
  R1().SetCurrent(ColumnOfSlot(1), 2);
  // Return and, below, Enter both place a period; on an automatic & it becomes K and loses its C
  // mark.
  s.KeyPress(Key(Qt::Key_Return));
  EXPECT_EQ(School.zrmRen[0], RowWith({{1, u'K'}, {2, u'&'}}));
  EXPECT_EQ(School.RenMarkList[0], RowWith({{2, u'C'}}));
  EXPECT_FALSE(s.Consecutive().Look(R1(), ColumnOfSlot(1), 2, {}).Text == kBlue);
  EXPECT_TRUE(s.Consecutive().Look(R1(), ColumnOfSlot(2), 2, {}).Text == kBlue);

  // A third period: "2+" in red.
  R1().SetCurrent(ColumnOfSlot(SlotOf(4, 5)), 2);
  s.KeyPress(Key(Qt::Key_Enter));
  EXPECT_EQ(R1().Cells(1, 2), u"2+"_qs);
  EXPECT_EQ(s.Consecutive().Look(R1(), 1, 2, {}).Text, kRed);
  // Both teachers of the row are busy there now.
  EXPECT_EQ(s.Model().TeacherSlotMap[3].at(SlotOf(4, 5) - 1), u'&');

  // The Delete key and the remove command both run before the check; afterwards the third period
  // is gone and the count is met again.
  s.KeyPress(Key(Qt::Key_Delete));
  s.MenuCommand(u"ren.remove"_qs);
  EXPECT_EQ(R1().Cells(ColumnOfSlot(SlotOf(4, 5)), 2), QString());
  EXPECT_EQ(R1().Cells(1, 2), u"2 "_qs);
  R1().SetCurrent(ColumnOfSlot(1), 2);
  // Removing the hand-placed period leaves only the automatic one at slot 2, which is short: 2-.
  s.MenuCommand(u"ren.remove"_qs);
  EXPECT_EQ(R1().Cells(1, 2), u"2-"_qs);
  EXPECT_EQ(School.zrmRen[0], RowWith({{2, u'&'}}));
}

// The lower grid has the subject in row 0, the linked classes' timetables from row 2, then one row
// per teacher: six rows for two classes and two teachers.
TEST_F(WorkScreenTest, LowerConsecutiveGridShowsClassesAndTeachers) {
  TWorkScreen& s = Open();
  s.ShowTab(TWorkTab::Consecutive);
  R1().SetCurrent(ColumnOfSlot(1), 3);  // 技家 1-1&1-2
  s.Consecutive().CurrentCellChanged(R1());
  const TGridCells& r2 = s.Consecutive().StringGridR2;
  ASSERT_EQ(r2.RowCount(), 6);
  EXPECT_EQ(r2.Cells(0, 0), u"技家"_qs);
  EXPECT_EQ(r2.Cells(0, 2), u"1-1"_qs);
  EXPECT_EQ(r2.Cells(ColumnOfSlot(SlotOf(3, 1)), 2), u"技家"_qs);
  EXPECT_EQ(r2.Cells(ColumnOfSlot(SlotOf(5, 6)), 3), u"学活"_qs);
  EXPECT_EQ(r2.Cells(0, 4), u"加藤六郎"_qs);
  EXPECT_EQ(r2.Cells(ColumnOfSlot(SlotOf(3, 2)), 5), u"&"_qs);

  // "… へ移動" selects the class on 単コマ入力.
  s.MenuCommand(u"ren.moveTo:1"_qs);
  EXPECT_EQ(s.ActiveTab(), TWorkTab::Single);
  EXPECT_EQ(s.Model().CurrentClassIndex, 1);
  EXPECT_EQ(s.PreviousTab(), TWorkTab::Consecutive);
}

// With the 技家 line gone and a single linked row, nothing links two classes, and the lower grid
// stays blank.
TEST_F(WorkScreenTest, LowerConsecutiveGridNeedsTwoLinkedRows) {
  School.MochiList.removeIf([](const QString& line) { return line.contains(u"技家"); });
  School.zrmRen = {Blank(kSlots)};
  TWorkScreen& s = Open();
  s.Consecutive().RefreshLowerGrid(2);
  EXPECT_EQ(s.Consecutive().StringGridR2.Cells(0, 0), QString());
}

// Defaults are read when the screen is built, and edits are written by Close. The second screen
// reads from a new TZrmSettings on the same file, so the values come from disk.
TEST_F(WorkScreenTest, PreferencesAreReadAtCreationAndWrittenOnClose) {
  {
    TWorkScreen& s = Open();
    EXPECT_EQ(s.ActiveTab(), TWorkTab::Forbidden);
    const TWorkScreenSettings& p = s.Preferences();
    EXPECT_EQ(p.HandoutComment, u"××年度時間割"_qs);
    EXPECT_EQ(p.HandoutSideBySide, 4);
    EXPECT_EQ(p.GroupColours[0], (TRgbColor{255, 212, 180}));
    EXPECT_EQ(p.GroupTexts[2], u"音美体"_qs);
    EXPECT_FALSE(p.Split1.has_value());
    EXPECT_TRUE(p.GradeFilterChosen);
    EXPECT_TRUE(p.CountDisplay);
    // The tab shown at Close becomes the opening tab next time.
    s.ShowTab(TWorkTab::Class);
    TWorkScreenSettings& q = s.Preferences();
    q.HandoutComment = u"2027年度時間割"_qs;
    q.HandoutSideBySide = 7;
    q.GroupColours[4] = {1, 2, 3};
    q.GroupTexts[3] = u"学活"_qs;
    q.Split2 = 321;
    q.GradeFilterChosen = false;
    q.FilterItems = {u"数学"_qs, u"英語TT"_qs};
    q.CountDisplay = false;
    s.Close();
  }
  Settings = std::make_unique<TZrmSettings>(Dir.filePath(QStringLiteral("Zarumo.ini")), QString());
  TWorkScreen& s = Open();
  EXPECT_EQ(s.ActiveTab(), TWorkTab::Class);
  const TWorkScreenSettings& p = s.Preferences();
  EXPECT_EQ(p.HandoutComment, u"2027年度時間割"_qs);
  EXPECT_EQ(p.HandoutSideBySide, 7);
  EXPECT_EQ(p.GroupColours[4], (TRgbColor{1, 2, 3}));
  EXPECT_EQ(p.GroupTexts[3], u"学活"_qs);
  EXPECT_EQ(p.Split2, 321);
  EXPECT_FALSE(p.GradeFilterChosen);
  EXPECT_EQ(p.FilterItems, (QStringList{u"数学"_qs, u"英語TT"_qs}));
  EXPECT_FALSE(p.CountDisplay);
}

// Close stores grid edits that were not yet in the lists. 青木一郎 plus a tab is five characters, so
// mid(5, 5) is slots 1 to 5: X at slots 1 and 2 already, and now X at slot 5.
TEST_F(WorkScreenTest, ClosingStoresTheGrids) {
  TWorkScreen& s = Open();
  K().SetCell(ColumnOfSlot(5), 2, u"X"_qs);  // not stored yet
  s.Close();
  EXPECT_EQ(School.zrmKin[0].mid(5, 5), u"XX  X"_qs);
}

// DeleteData stores the grids before asking the host. It reloads them only when the host answers
// true; OnDeletion stands in for the deletion by rewriting zrmTan[0].
TEST_F(WorkScreenTest, DataDeletionReloadsOnlyWhenDataWasDeleted) {
  TWorkScreen& s = Open();
  K().SetCell(ColumnOfSlot(5), 2, u"X"_qs);
  s.DeleteData();
  EXPECT_EQ(Host.DeletionDialogs, 1);
  EXPECT_EQ(School.zrmKin[0].mid(5, 5), u"XX  X"_qs);  // stored before the dialog
  Host.DeletionAnswer = true;
  Host.OnDeletion = [&] { School.zrmTan[0] = u"1-1\t"_qs + Cells({{1, u"英語"_qs}}); };
  s.DeleteData();
  // 英語 appears and 学活 is gone, which shows the grid was reloaded from the rewritten list.
  EXPECT_EQ(s.Model().StringGridT.Cells(ColumnOfSlot(1), 2), u"英語"_qs);
  EXPECT_EQ(s.Model().StringGridT.Cells(ColumnOfSlot(SlotOf(5, 6)), 2), QString());
}

}  // namespace
