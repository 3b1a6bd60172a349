// The work screen as a user meets it: opened from the start screen's "コマ埋め作業" on the sample
// school, driven with keys, closed, saved and read again; and pictures of every tab.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "core/DataFile.h"
#include "core/Zrmsub.h"
#include "shell/GuiTestSupport.h"
#include "shell/StringGrid.h"
#include "shell/ZrmLst.h"
#include "shell/Zarumo2.h"
#include "workscreen/ForbiddenPage.h"
#include "workscreen/SingleLessonPage.h"
#include "workscreen/WorkScreen.h"
#include "workscreen/Zarumo1.h"

namespace {

// Drives the work screen as a user does, on a writable copy of the sample school that the start
// screen loads.
class WorkFormTest : public TGuiFixture {
 protected:
  void SetUp() override {
    TGuiFixture::SetUp();
    Sample = Path(QStringLiteral("sample_school.zrm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZARUMO_SAMPLE_SCHOOL), Sample));
    // Gives the owner read and write rights on the copy so that the later save can write it.
    QFile::setPermissions(Sample, QFile::ReadOwner | QFile::WriteOwner);
    Main = std::make_unique<TMainForm>(*Context);
    // Only the second entry is set: the work screen built from the start screen's data, with the
    // given parent.
    Main->SetWorkingScreens({nullptr,
                             [this](QWidget* parent) {
                               return CreateWorkScreen(Main->Data(), Main->Context(), parent);
                             },
                             {}});
    Main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    // StartUp loads the copy, and the check confirms it became the current file.
    Main->StartUp(Sample);
    ASSERT_EQ(Main->Data().CurrentFileName, Sample);
  }
  void TearDown() override {
    Main.reset();
    TGuiFixture::TearDown();
  }
  // Opens the work screen and runs the step on it; the step closes it.
  void OnWorkScreen(const std::function<void(TForm1&)>& step) {
    bool ran = false;
    WhenModalOpens([&](QWidget* modal) {
      auto* form = qobject_cast<TForm1*>(modal);
      ASSERT_NE(form, nullptr);
      form->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(form));
      ran = true;
      step(*form);
      form->close();
    });
    Click(Main.get(), "WorkButton");
    EXPECT_TRUE(ran);
  }
  static TStringGrid* Grid(TForm1& form, const char* name) {
    return Child<TStringGrid>(&form, name);
  }
  static void Press(TForm1& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys go to the focused widget, the route a user's keys take, and to the form when nothing
    // has focus.
    QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, static_cast<Qt::Key>(key),
                    modifiers);
  }

  // The grid row of the selected class's first task of the subject on 単コマ入力.
  static int TaskRow(TForm1& form, const QString& subject) {
    // Task rows of the single-lesson grid start at grid row 3, after the heading rows. A missing
    // subject fails the test and falls back to row 3.
    const auto& rows = form.Screen().Single().Rows().Rows;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      if (rows[r].Subject == subject) return r + 3;
    ADD_FAILURE() << subject.toStdString();
    return 3;
  }
  // Presses the key on the cell of the task row at the slot.
  static void KeyOnTask(TForm1& form, TStringGrid* grid, const QString& subject, int slot,
                        Qt::Key key) {
    grid->SetCurrentCell(ColumnOfSlot(slot), TaskRow(form, subject));
    QTest::keyClick(grid, key);
  }
  static QString TaskCell(TForm1& form, const QString& subject, int slot) {
    return form.Screen().Single().StringGridT1.Cells(ColumnOfSlot(slot), TaskRow(form, subject));
  }

  QString Sample;
  std::unique_ptr<TMainForm> Main;
};

TEST_F(WorkFormTest, KeysChangeTabsAndTheMenuOpensWithEsc) {
  OnWorkScreen([](TForm1& form) {
    EXPECT_EQ(form.windowTitle(), u"Zarumo for Windows - コマ埋め作業"_qs);
    QTabWidget* tabs = form.Tabs();
    // Ctrl with R, T, I, F, G and Z selects tabs 1 to 6, and Ctrl+K selects tab 0.
    ASSERT_EQ(tabs->count(), 7);
    EXPECT_EQ(tabs->tabText(2), u"単コマ入力"_qs);
    const std::pair<Qt::Key, int> shortcuts[] = {{Qt::Key_R, 1}, {Qt::Key_T, 2}, {Qt::Key_I, 3},
                                                 {Qt::Key_F, 4}, {Qt::Key_G, 5}, {Qt::Key_Z, 6},
                                                 {Qt::Key_K, 0}};
    for (const auto& [key, index] : shortcuts) {
      Press(form, key, Qt::ControlModifier);
      EXPECT_EQ(tabs->currentIndex(), index) << key;
    }
    // Backspace returns to the tab shown before: from 0 back to 6 (the Ctrl+Z tab), then back to
    // 0.
    Press(form, Qt::Key_Backspace);
    EXPECT_EQ(tabs->currentIndex(), 6);
    Press(form, Qt::Key_Backspace);
    EXPECT_EQ(tabs->currentIndex(), 0);

    Press(form, Qt::Key_Escape);
    auto* menu = form.findChild<QMenu*>(QStringLiteral("CommandMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // Escape opens the command menu and leaves the screen open.
    EXPECT_TRUE(form.isVisible());  // Escape opens the menu, never closes the screen
    menu->close();
  });
}

TEST_F(WorkFormTest, TypedSymbolAndPlacedLessonSurviveSaveAndReload) {
  const int symbolSlot = SlotOf(2, 2), renSlot = SlotOf(5, 1);
  OnWorkScreen([&](TForm1& form) {
    TStringGrid* k = Grid(form, "StringGridK");
    // Grid row 4 is TeacherList[2], since teachers start at row 2; the check on zrmKin[2] below
    // relies on this.
    k->SetCurrentCell(ColumnOfSlot(symbolSlot), 4);
    k->setFocus();
    QTest::keyClick(k, Qt::Key_K, Qt::NoModifier);
    EXPECT_EQ(k->Cells()->Cells(ColumnOfSlot(symbolSlot), 4), u"K"_qs);

    QTest::keyClick(k, Qt::Key_R, Qt::ControlModifier);
    TStringGrid* r1 = Grid(form, "StringGridR1");
    // Switching tabs gives the keys to the new tab's upper grid.
    EXPECT_EQ(form.focusWidget(), r1);  // the shown tab's upper grid takes the keys
    r1->SetCurrentCell(ColumnOfSlot(renSlot), 2);
    QTest::keyClick(r1, Qt::Key_Return);
    EXPECT_EQ(r1->Cells()->Cells(ColumnOfSlot(renSlot), 2), u"&"_qs);
    // The arrow keys move the current cell as in any grid.
    QTest::keyClick(r1, Qt::Key_Down);
    EXPECT_EQ(r1->Row(), 3);
  });
  TSchoolData& data = Main->Data();
  const QString teacher = TeacherKey(data.TeacherList[2]);
  // The stored line is the teacher key, a tab, and a row with spaces before K at the symbol's
  // slot, passed through Row34.
  EXPECT_EQ(data.zrmKin[2], teacher + u'\t' + Row34(QString(symbolSlot - 1, u' ') + u'K'));
  EXPECT_EQ(data.zrmRen[0].at(renSlot - 1), u'K');

  // Saving and loading again must keep both the forbidden symbol and the placed link lesson.
  ASSERT_TRUE(SaveDataFile(data, Sample, *Settings, Dialogs, ProgramDir()));
  TSchoolData reloaded;
  ASSERT_TRUE(LoadDataFile(reloaded, Sample, *Settings, Dialogs, ProgramDir()));
  EXPECT_EQ(reloaded.zrmKin[2], data.zrmKin[2]);
  EXPECT_EQ(reloaded.zrmRen[0].at(renSlot - 1), u'K');
}

TEST_F(WorkFormTest, SingleLessonsByKeysWithUndoRedoJumpsAndReload) {
  const int mon1 = SlotOf(1, 1), mon2 = SlotOf(1, 2), mon3 = SlotOf(1, 3);
  OnWorkScreen([&](TForm1& form) {
    Press(form, Qt::Key_T, Qt::ControlModifier);
    TStringGrid* t1 = Grid(form, "StringGridT1");
    ASSERT_EQ(form.focusWidget(), t1);
    EXPECT_EQ(t1->Cells()->Cells(0, 0), u"1-1"_qs);

    KeyOnTask(form, t1, u"国語"_qs, mon1, Qt::Key_Return);
    // Enter places the task's lesson, shown "#", and Alt+Backspace undoes it, reporting the tab,
    // class and slot in the status label. Ctrl+Y redoes it.
    EXPECT_EQ(TaskCell(form, u"国語"_qs, mon1), u"#"_qs);
    QTest::keyClick(t1, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(TaskCell(form, u"国語"_qs, mon1), QString());
    EXPECT_EQ(form.StatusLabel()->text(), u"元に戻しました: 単コマ入力 1-1 月1"_qs);
    QTest::keyClick(t1, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(TaskCell(form, u"国語"_qs, mon1), u"#"_qs);

    // Team teaching, and a lesson placed and taken out again.
    KeyOnTask(form, t1, u"数学TT"_qs, mon2, Qt::Key_Return);
    // Placing a team-teaching task shows "TT"; Space removes a placed lesson again.
    EXPECT_EQ(TaskCell(form, u"数学TT"_qs, mon2), u"TT"_qs);
    KeyOnTask(form, t1, u"英語"_qs, mon3, Qt::Key_Return);
    EXPECT_EQ(TaskCell(form, u"英語"_qs, mon3), u"#"_qs);
    QTest::keyClick(t1, Qt::Key_Space);
    EXPECT_EQ(TaskCell(form, u"英語"_qs, mon3), QString());

    // Classes step by keys and by the buttons over the class label.
    QTest::keyClick(t1, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(t1->Cells()->Cells(0, 0), u"1-2"_qs);
    Click(&form, "NextClassButton");
    EXPECT_EQ(t1->Cells()->Cells(0, 0), u"1-3"_qs);
    QTest::keyClick(t1, Qt::Key_P);
    EXPECT_EQ(t1->Cells()->Cells(0, 0), u"1-2"_qs);
    // In 1-2 the 国語 teacher is busy in 1-1 on Monday 1: Enter jumps there.
    EXPECT_EQ(TaskCell(form, u"国語"_qs, mon1), u"1"_qs);
    KeyOnTask(form, t1, u"国語"_qs, mon1, Qt::Key_Return);
    EXPECT_EQ(t1->Cells()->Cells(0, 0), u"1-1"_qs);
    EXPECT_EQ(t1->Row(), TaskRow(form, u"国語"_qs));
    EXPECT_EQ(form.focusWidget(), t1);

    // L opens the class-week window of the selected class over the screen.
    QString caption, monday1;
    // The list window is modal and blocks keyClick, so a timer reads and closes it while it is
    // open.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* list = qobject_cast<TListForm*>(QApplication::activeModalWidget())) {
        poll.stop();
        caption = list->windowTitle();
        monday1 = list->Model().Cells().Cells(1, 1);
        list->close();
      }
    });
    poll.start();
    QTest::keyClick(t1, Qt::Key_L);
    EXPECT_EQ(caption, u"1-1"_qs);
    EXPECT_EQ(monday1, u"国語"_qs);
  });
  TSchoolData& data = Main->Data();
  const auto check = [&](const TSchoolData& d) {
    EXPECT_EQ(TankomaCell(d.zrmTan[0], mon1), u"国語"_qs);
    EXPECT_EQ(TankomaCell(d.zrmTan[0], mon3), QString());
    // The team-teaching placement is stored as a slot set for the class and teacher, and it must
    // survive the reload.
    EXPECT_TRUE(IsTTSlotSet(&d.TTPlacementList, u"1-1"_qs, u"山下直子"_qs, mon2));
  };
  check(data);
  ASSERT_TRUE(SaveDataFile(data, Sample, *Settings, Dialogs, ProgramDir()));
  TSchoolData reloaded;
  ASSERT_TRUE(LoadDataFile(reloaded, Sample, *Settings, Dialogs, ProgramDir()));
  check(reloaded);
}

TEST_F(WorkFormTest, RightClickMakesTheCellCurrentAndClosingStoresTheSettings) {
  OnWorkScreen([](TForm1& form) {
    TStringGrid* k = Grid(form, "StringGridK");
    const QRect cell = k->visualRect(k->model()->index(3, 5));
    // The model index (3, 5) lands on grid row 5, column 7, so the model's rows and columns are
    // two less than the grid's. A right click makes that cell current, and the lower grid follows
    // its row.
    QTest::mouseClick(k->viewport(), Qt::RightButton, {}, cell.center());
    EXPECT_EQ(k->Row(), 5);
    EXPECT_EQ(k->Col(), 7);
    EXPECT_EQ(form.Screen().Forbidden().StringGridK2.Cells(0, 2), k->Cells()->Cells(0, 5));
    if (auto* menu = form.findChild<QMenu*>(QStringLiteral("CommandMenu"))) menu->close();
    // Ctrl+G selects tab 5, the tab stored as PageControl1 when the screen closes.
    Press(form, Qt::Key_G, Qt::ControlModifier);
  });
  // The settings are read again from the file written on close.
  ReopenSettings();
  EXPECT_EQ(Settings->ReadSettingInt(u"Settings"_qs, u"PageControl1"_qs, -1), 5);
  EXPECT_GT(Settings->ReadSettingInt(u"Settings"_qs, u"Split3"_qs, -1), 0);
  // The two split tabs never shown keep a height that shows rows, the next time too.
  for (const QString& key : {u"Split1"_qs, u"Split2"_qs})
    EXPECT_EQ(Settings->ReadSettingInt(u"Settings"_qs, key, -1), 360) << key.toStdString();
}

class WorkScreenshotTest : public WorkFormTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // The scale is set before WorkFormTest::SetUp builds the start screen.
    Settings_UiScale = GetParam();
    WorkFormTest::SetUp();
  }
  int Settings_UiScale = 0;
};

TEST_P(WorkScreenshotTest, EveryTab) {
  const QString folder = QStringLiteral(ZRM_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  Size->SetDisplaySize(GetParam());
  OnWorkScreen([&](TForm1& form) {
    form.resize(1600, 1000);
    // Saves one picture per tab, named by tab index and display size.
    for (int tab = 0; tab < kWorkTabCount; ++tab) {
      form.Tabs()->setCurrentIndex(tab);
      QTest::qWait(20);
      const QString file = folder + QStringLiteral("/work_tab%1_size%2.png").arg(tab).arg(GetParam());
      EXPECT_TRUE(form.grab().save(file)) << file.toStdString();
    }
  });
}

// 単コマ入力 with lessons placed by keys, forbidden periods, team teaching and a teacher booked
// twice ("▼" in his other rows).
TEST_P(WorkScreenshotTest, SingleLessonPage) {
  const QString folder = QStringLiteral(ZRM_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  Size->SetDisplaySize(GetParam());
  OnWorkScreen([&](TForm1& form) {
    form.resize(1600, 1000);
    // Each call goes to the forbidden-period tab, puts the cursor on row 2 and presses the
    // symbol's key there.
    const auto forbid = [&](int slot, Qt::Key symbol) {
      Press(form, Qt::Key_K, Qt::ControlModifier);
      TStringGrid* k = Grid(form, "StringGridK");
      k->SetCurrentCell(ColumnOfSlot(slot), 2);  // 佐藤大輔
      QTest::keyClick(k, symbol);
    };
    forbid(SlotOf(2, 1), Qt::Key_X);
    forbid(SlotOf(2, 2), Qt::Key_K);
    Press(form, Qt::Key_T, Qt::ControlModifier);
    TStringGrid* t1 = Grid(form, "StringGridT1");
    KeyOnTask(form, t1, u"国語"_qs, SlotOf(1, 3), Qt::Key_Return);
    KeyOnTask(form, t1, u"数学"_qs, SlotOf(1, 4), Qt::Key_Return);
    KeyOnTask(form, t1, u"数学TT"_qs, SlotOf(1, 4), Qt::Key_Return);
    KeyOnTask(form, t1, u"英語"_qs, SlotOf(2, 3), Qt::Key_Return);
    KeyOnTask(form, t1, u"理科"_qs, SlotOf(3, 4), Qt::Key_Return);
    // 佐藤 forbidden where he teaches 国語: booked twice.
    forbid(SlotOf(1, 3), Qt::Key_M);
    Press(form, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(TaskCell(form, u"道徳"_qs, SlotOf(1, 3)), u"▼"_qs);
    EXPECT_EQ(TaskCell(form, u"国語"_qs, SlotOf(2, 1)), u"X"_qs);
    EXPECT_EQ(TaskCell(form, u"数学TT"_qs, SlotOf(1, 4)), u"TT"_qs);
    // The arrow keys move the current cell; the lower grid explains it.
    // The class-stepping buttons end 2 pixels right of column 0 at every display size.
    const QRect next = Child<QToolButton>(&form, "NextClassButton")->geometry();
    // NextClassButton's right edge is the grid frame plus column 0's width plus 2, at both display
    // sizes.
    EXPECT_EQ(next.x() + next.width(), t1->frameWidth() + t1->ColWidth(0) + 2);
    EXPECT_LT(Child<QToolButton>(&form, "PrevClassButton")->geometry().right(), next.x());
    // Starting one row above 数学 and pressing Down makes 数学's cell current, and the lower grid
    // names the subject and its teacher.
    t1->SetCurrentCell(ColumnOfSlot(SlotOf(1, 4)), TaskRow(form, u"数学"_qs) - 1);
    QTest::keyClick(t1, Qt::Key_Down);
    EXPECT_EQ(form.Screen().Single().StringGridT2.Cells(0, 0), u"数学 (山本)"_qs);
    QTest::qWait(20);
    const QString file = folder + QStringLiteral("/work_single_size%1.png").arg(GetParam());
    EXPECT_TRUE(form.grab().save(file)) << file.toStdString();
  });
}

INSTANTIATE_TEST_SUITE_P(DisplaySizes, WorkScreenshotTest, ::testing::Values(0, 2));

}  // namespace
