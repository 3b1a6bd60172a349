// Undo and redo on the work screen: every kind of edit taken back and made again, the redo steps
// dropped by a new edit, the length of the history, and the keys and menu items.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "WorkScreenFixtures.h"
#include "WorkScreenTestHost.h"
#include "core/ZrmSettings.h"
#include "workscreen/ConsecutivePage.h"
#include "workscreen/ForbiddenPage.h"
#include "workscreen/WorkScreen.h"

namespace {

// Everything a step may change, as the school's lists hold it after a store.
struct TLists {
  // Defaulted equality compares all seven lists, so a step that touches any one of them makes the
  // snapshots differ.
  QStringList Kin, Ren, Tan, RenMarks, TanMarks, TTPlacements, TTMarks;
  friend bool operator==(const TLists&, const TLists&) = default;
};

class UndoTest : public ::testing::Test {
 protected:
  // Seeds each list a step may touch: an auto-placed linked lesson at slots 1 and 2 of the first
  // consecutive row, marked C, and one team-teaching placement at slot 3 with its mark, so undoing
  // a deletion has something to bring back.
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Settings =
        std::make_unique<TZrmSettings>(Dir.filePath(QStringLiteral("Zarumo.ini")), QString());
    School.zrmRen[0] = RowWith({{1, u'&'}, {2, u'&'}});
    School.RenMarkList = {RowWith({{1, u'C'}, {2, u'C'}}), Blank(kSlots)};
    School.TTPlacementList = {u"1-1\t久保八郎\t数学TT\t"_qs + RowWith({{3, u'X'}})};
    School.TTMarkList = {u"1-1\t久保八郎\t数学TT\t"_qs + RowWith({{3, u'C'}})};
    Screen = std::make_unique<TWorkScreen>(School, *Settings, Dialogs, Host);
  }
  // Storing the grids first puts edits still on screen into the lists, so each snapshot matches
  // what the user sees.
  TLists Stored() {
    Screen->Model().StoreGridsToLists(false);
    return {School.zrmKin,      School.zrmRen,          School.zrmTan,    School.RenMarkList,
            School.TanMarkList, School.TTPlacementList, School.TTMarkList};
  }
  TGridCells& K() { return Screen->Model().StringGridK; }
  TGridCells& R1() { return Screen->Model().StringGridR1; }

  QTemporaryDir Dir;
  std::unique_ptr<TZrmSettings> Settings;
  TSchoolData School = TwoClassSchool();
  TRecordingDialogs Dialogs;
  TRecordingHost Host;
  std::unique_ptr<TWorkScreen> Screen;
};

TEST_F(UndoTest, EveryEditIsUndoneAndRedone) {
  struct TEdit {
    const char* Name;
    std::function<void()> Make;
    QString Status;
  };
  // The edits run in order on the state each one leaves behind, because the redo re-applies it;
  // the menu removal therefore still acts on the Forbidden tab opened by the first edit.
  const TEdit edits[] = {
      {"forbidden symbol",
       [&] {
         Screen->ShowTab(TWorkTab::Forbidden);
         K().SetCurrent(ColumnOfSlot(SlotOf(2, 4)), 3);
         Screen->KeyPress(Char(u'x'));
       },
       u"禁コマ入力 石田二郎 火4"_qs},
      {"forbidden symbol removed by the menu",
       [&] {
         K().SetCurrent(ColumnOfSlot(1), 2);
         Screen->MenuCommand(u"kin.remove"_qs);
       },
       u"禁コマ入力 青木一郎 月1"_qs},
      {"consecutive lesson made hand-placed",
       [&] {
         Screen->ShowTab(TWorkTab::Consecutive);
         R1().SetCurrent(ColumnOfSlot(1), 2);
         Screen->KeyPress(Key(Qt::Key_Return));
       },
       u"連コマ入力 保体 1年 月1"_qs},
      {"consecutive lesson removed",
       [&] {
         R1().SetCurrent(ColumnOfSlot(SlotOf(3, 2)), 3);
         Screen->KeyPress(Key(Qt::Key_Space));
       },
       u"連コマ入力 技家 1年 水2"_qs},
      {"data deletion",
       [&] {
         Host.DeletionAnswer = true;
         Host.OnDeletion = [&] {
           School.zrmTan[0] = u"1-1\t"_qs + Blank(0);
           School.TTPlacementList.clear();
           School.TTMarkList.clear();
         };
         Screen->DeleteData();
       },
       u"データ削除"_qs},
  };
  // For each edit: snapshot, edit, require a real change and an undo step, then undo with
  // Alt+Backspace and redo with Ctrl+Y, checking both the lists and the status line that names the
  // step.
  for (const TEdit& edit : edits) {
    const TLists before = Stored();
    edit.Make();
    const TLists after = Stored();
    ASSERT_NE(before, after) << edit.Name;
    ASSERT_TRUE(Screen->History().CanUndo()) << edit.Name;
    Screen->KeyPress(Key(Qt::Key_Backspace, Qt::AltModifier));
    EXPECT_EQ(Stored(), before) << edit.Name;
    EXPECT_EQ(Host.Statuses.last(), u"元に戻しました: "_qs + edit.Status) << edit.Name;
    Screen->KeyPress(Key(Qt::Key_Y, Qt::ControlModifier));
    EXPECT_EQ(Stored(), after) << edit.Name;
    EXPECT_EQ(Host.Statuses.last(), u"やり直しました: "_qs + edit.Status) << edit.Name;
  }
  // Back to the start, step by step.
  for (int i = 0; i < 5; ++i) Screen->Undo();
  // Each of the five edits left exactly one step after its redo, so five undos empty the history.
  EXPECT_FALSE(Screen->History().CanUndo());
  // The seeded consecutive row and the single team-teaching line are back after the deletion and
  // every other edit are undone.
  EXPECT_EQ(School.zrmRen[0], RowWith({{1, u'&'}, {2, u'&'}}));
  EXPECT_EQ(School.TTPlacementList.size(), 1);
}

TEST_F(UndoTest, ANewEditDropsTheRedoStepsAndACancelledDeletionAddsNone) {
  K().SetCurrent(ColumnOfSlot(5), 4);
  Screen->KeyPress(Char(u'x'));
  Screen->KeyPress(Key(Qt::Key_Space));
  Screen->Undo();
  EXPECT_TRUE(Screen->History().CanRedo());
  Screen->DeleteData();  // the dialog deletes nothing
  EXPECT_TRUE(Screen->History().CanRedo());
  // Of the two steps, X and then Space, one is undone; the cancelled deletion neither recorded a
  // step nor cleared the redo.
  EXPECT_EQ(Screen->History().UndoCount(), 1);
  K().SetCurrent(ColumnOfSlot(6), 4);
  Screen->KeyPress(Char(u'x'));
  EXPECT_FALSE(Screen->History().CanRedo());
  EXPECT_EQ(Screen->History().UndoCount(), 2);
  // Typing a symbol the cell holds already changes nothing and records nothing.
  Screen->KeyPress(Char(u'x'));
  EXPECT_EQ(Screen->History().UndoCount(), 2);
}

TEST_F(UndoTest, HistoryKeepsTheLastHundredSteps) {
  // Each pass types a symbol and then X into a cell chosen by the loop index; an X the cell
  // already holds records nothing. The passes outnumber the cap, so the count must stop at
  // kMaxSteps.
  for (int i = 0; i < TUndoHistory::kMaxSteps + 1; ++i) {
    K().SetCurrent(ColumnOfSlot(1 + i % kSlots), 2 + i % 8);
    Screen->KeyPress(Char(i % 2 ? u' ' : u'x'));
    Screen->KeyPress(Char(u'x'));
  }
  EXPECT_EQ(Screen->History().UndoCount(), TUndoHistory::kMaxSteps);
  while (Screen->History().CanUndo()) Screen->Undo();
  // One status per undo and none from the edits, so the status list counts the steps that could be
  // undone.
  EXPECT_EQ(Host.Statuses.size(), TUndoHistory::kMaxSteps);
}

TEST_F(UndoTest, MenuItemsAreEnabledOnlyWithSomethingToDo) {
  // An id missing from the menu counts as disabled.
  auto enabled = [&](const QString& id) {
    for (const TWorkMenuItem& item : Screen->CommandMenu())
      if (item.Id == id) return item.Enabled;
    return false;
  };
  EXPECT_FALSE(enabled(u"undo"_qs));
  EXPECT_FALSE(enabled(u"redo"_qs));
  // The key is consumed even with an empty history, and the screen stays on the Forbidden tab it
  // opens on.
  EXPECT_TRUE(Screen->KeyPress(Key(Qt::Key_Backspace, Qt::AltModifier)));  // taken, nothing done
  EXPECT_EQ(Screen->ActiveTab(), TWorkTab::Forbidden);
  K().SetCurrent(ColumnOfSlot(5), 4);
  Screen->KeyPress(Char(u'x'));
  EXPECT_TRUE(enabled(u"undo"_qs));
  Screen->MenuCommand(u"undo"_qs);
  EXPECT_TRUE(enabled(u"redo"_qs));
  EXPECT_EQ(K().Cells(ColumnOfSlot(5), 4), QString());
}

}  // namespace
