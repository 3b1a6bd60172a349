// Pictures of the start screen, of every tab of the master-data screen and of the work screen's
// small dialogs at the normal and the extra-large display size, for a person to look at:
// <build>/screenshots/*.png.

#include <gtest/gtest.h>

#include <QDir>
#include <QTabWidget>

#include "shell/GuiTestSupport.h"
#include "shell/SmallDialogFixtures.h"
#include "shell/Zarumo2.h"
#include "shell/Zarumo3.h"
#include "shell/ZrmLst.h"
#include "shell/Zrmcmt.h"
#include "shell/Zrmdlt.h"
#include "workscreen/WorkScreenModel.h"

namespace {

// Each test runs once for every display size listed in INSTANTIATE_TEST_SUITE_P below; GetParam()
// is that size, and every picture file name carries it.
class ScreenshotTest : public TGuiFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    TGuiFixture::SetUp();
    // A folder that cannot be made stops the test here, not at each later save.
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // The parameter is written as the top-level "UiScale" setting before the test body builds any
    // window.
    Settings->WriteTopInt(QStringLiteral("UiScale"), GetParam());
  }
  static QString Folder() { return QStringLiteral(ZRM_SCREENSHOT_DIR); }
  void Save(QWidget* window, const QString& name) {
    // For example, name "dialog_list" in the run with size 2 gives "dialog_list_size2.png" inside
    // Folder().
    const QString file = Folder() + QStringLiteral("/%1_size%2.png").arg(name).arg(GetParam());
    // grab() renders the window as it now looks; a failed save prints the path it tried.
    EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
  }
};

TEST_P(ScreenshotTest, StartScreenAndMasterDataTabs) {
  TMainForm main(*Context);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  TSchoolData& data = main.Data();
  // Sample teachers, subjects, symbols and class counts give the pictures something to show.
  data.TeacherList = {QStringLiteral("山田太郎(山田)1"), QStringLiteral("鈴木花子(鈴木)2"),
                      QStringLiteral("長谷川一郎(長谷川)3")};
  data.SubjectList = {QStringLiteral("国語"), QStringLiteral("数学"), QStringLiteral("英語"),
                      QStringLiteral("体育TT")};
  data.KinkomaSymbolList = {QStringLiteral("X|出張"), QStringLiteral("K|研修")};
  data.ClassCounts = {0, 4, 4, 3, 0, 0, 0};
  Dialogs.SetFileLabel(QString());
  main.Commands().StartUp({});
  Save(&main, QStringLiteral("start_screen"));

  TForm3 master(data, *Context, &main);
  master.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&master));
  auto* pages = Child<QTabWidget>(&master, "PageControl2");
  Child<QListWidget>(&master, "TeacherList")->setCurrentRow(1);
  // One picture per tab, numbered from 1: tab index 0 is saved as "master_data_tab1".
  for (int tab = 0; tab < pages->count(); ++tab) {
    pages->setCurrentIndex(tab);
    // The short wait lets the event loop repaint the newly chosen tab before it is grabbed.
    QTest::qWait(20);
    Save(&master, QStringLiteral("master_data_tab%1").arg(tab + 1));
  }
}

TEST_P(ScreenshotTest, SmallDialogs) {
  // Called after SetUp has written this run's parameter; TListForm below takes its sizes from
  // Size.
  Size->ReadDisplaySize();
  TSchoolData school = DeletionSchool();
  TWorkScreenModel model(school);
  Tdeleteform deletion(model, Dialogs, {});
  deletion.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&deletion));
  // A ticked box makes the picture show the dialog's ticked state.
  Click(&deletion, "CheckBox1");
  Save(&deletion, QStringLiteral("dialog_delete"));

  TCommentForm comment({QStringLiteral("××年度時間割"), 4});
  comment.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&comment));
  Save(&comment, QStringLiteral("dialog_comment"));

  TListForm list(ClassWeek(), GreyFlagsOf(school), *Size);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  Save(&list, QStringLiteral("dialog_list"));
}

// Two runs: 0 is the normal display size and 2 is the extra-large one.
INSTANTIATE_TEST_SUITE_P(DisplaySizes, ScreenshotTest, ::testing::Values(0, 2));

}  // namespace
