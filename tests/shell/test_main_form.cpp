/*
 * Tests the start screen (TMainForm): its fixed layout, loading a file from the command line, the
 * New button, the save question on closing, and opening the other screens. Show builds the form,
 * waits until it is on screen, and only then calls StartUp with the command-line path, so loading
 * runs on a visible window. WriteSchool writes a small data file with two teachers and two
 * subjects that most tests start from. Dialog answers come from the scripted Dialogs queue, and
 * the working screens are replaced through SetWorkingScreens hooks so no real screen has to open.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "shell/GuiTestSupport.h"
#include "shell/Zarumo2.h"
#include "shell/Zarumo3.h"

namespace {

class MainFormTest : public TGuiFixture {
 protected:
  // An empty path means starting without a file.
  void Show(const QString& commandLineFile = {}) {
    Form = std::make_unique<TMainForm>(*Context);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->StartUp(commandLineFile);
  }
  void TearDown() override {
    Form.reset();
    TGuiFixture::TearDown();
  }
  QWidget* F() { return Form.get(); }
  QString FileLabel() { return Child<QLabel>(F(), "FileLabel")->text(); }
  QString WriteSchool(const QString& name) {
    const QString path = Path(name);
    WriteText(path,
              QStringLiteral("H0\r\nN山田太郎(山田)1\r\nN鈴木花子(鈴木)2\r\nS国語\r\nS数学\r\n"
                             "G 1 0 0 0 0 0\r\n"));
    return path;
  }

  std::unique_ptr<TMainForm> Form;
};

TEST_F(MainFormTest, ControlsOfTheStartScreen) {
  Show();
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Zarumo for Windows"));
  EXPECT_EQ(Form->centralWidget()->size(), QSize(408, 489));
  struct {
    const char* name;
    const char* caption;
    QRect geometry;
  } const buttons[] = {
      {"NewButton", "新規(&N)", {32, 168, 104, 33}},
      {"OpenButton", "読込(&O)", {142, 168, 107, 33}},
      {"SaveButton", "保存(&S)", {255, 168, 109, 33}},
      {"MasterButton", "教師名・教科名の設定(&K)", {72, 216, 265, 41}},
      {"MochiButton", "持ち学級定義(&M)", {72, 272, 265, 41}},
      {"WorkButton", "コマ埋め作業(&E)", {72, 329, 265, 41}},
      {"ExitButton", "終了(&X)", {271, 418, 121, 33}},
      {"DataDeleteButton", "データの選択削除", {279, 463, 121, 25}},
  };
  // Captions carry an ampersand before the access key letter, and positions are fixed in pixels.
  for (const auto& b : buttons) {
    auto* button = Child<QPushButton>(F(), b.name);
    EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
    EXPECT_EQ(button->geometry(), b.geometry) << b.name;
  }
  EXPECT_FALSE(Child<QPushButton>(F(), "DataDeleteButton")->isVisible());
  EXPECT_EQ(FileLabel(), QStringLiteral("新規ファイル"));
  EXPECT_EQ(Child<QLabel>(F(), "FileLabel")->pos(), QPoint(35, 136));
  EXPECT_EQ(Child<QLabel>(F(), "VersionLabel")->text(),
            QStringLiteral("Ver. ") + QStringLiteral(ZARUMO_VERSION_TEXT));
  EXPECT_EQ(Child<QLabel>(F(), "BackgroundImage")->geometry(), QRect(-34, -3, 476, 499));
  EXPECT_FALSE(Child<QLabel>(F(), "LogoImage")->pixmap().isNull());
  EXPECT_EQ(Child<QPushButton>(F(), "NewButton")->font().pointSizeF(), 9.0);
}

TEST_F(MainFormTest, CommandLineFileIsLoadedAndShown) {
  const QString school = WriteSchool(QStringLiteral("school.zrm"));
  Show(school);
  EXPECT_EQ(Form->Data().TeacherList.size(), 2);
  EXPECT_EQ(FileLabel(), QStringLiteral("school.zrm"));
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(MainFormTest, MissingCommandLineFileStartsEmptyWithoutAMessage) {
  // A missing file is ignored with no message and the form stays on a new, empty file.
  Show(Path(QStringLiteral("nowhere.zrm")));
  EXPECT_TRUE(Form->Data().TeacherList.isEmpty());
  EXPECT_EQ(FileLabel(), QStringLiteral("新規ファイル"));
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(MainFormTest, NewButtonSeedsFromTheDefinitionFile) {
  // Subjects for a new file come from the definition file; the number after each name and the tab
  // part are not taken into the subject name.
  WriteDefinitions(QStringLiteral("国語1\t4\n理科3\t3\n"));
  Show(WriteSchool(QStringLiteral("school.zrm")));
  Click(F(), "NewButton");
  // New first asks whether to drop unsaved edits; the test leaves no scripted answer and the reset
  // goes through.
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text,
            QStringLiteral("保存後に編集したデータは破棄されます。\nよろしいですか?"));
  EXPECT_TRUE(Form->Data().TeacherList.isEmpty());
  EXPECT_EQ(Form->Data().SubjectList,
            (QStringList{QStringLiteral("国語"), QStringLiteral("理科")}));
  // The test expects grades 1 to 3 to get one class each after New.
  EXPECT_EQ(Form->Data().ClassCounts, (std::array<int, 7>{0, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(FileLabel(), QStringLiteral("新規ファイル"));
}

TEST_F(MainFormTest, CloseQuestionCancelKeepsTheProgramRunning) {
  Show(WriteSchool(QStringLiteral("school.zrm")));
  Dialogs.Answers = {TMsgResult::Cancel};
  Click(F(), "ExitButton");
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(Dialogs.Shown.back().Text, QStringLiteral("「school.zrm」を保存しますか?"));
  EXPECT_EQ(Form->Data().TeacherList.size(), 2);
}

TEST_F(MainFormTest, CloseQuestionNoClosesWithoutSaving) {
  const QString school = WriteSchool(QStringLiteral("school.zrm"));
  Show(school);
  // The file's size is taken before closing, so an unchanged size shows nothing was written.
  const qint64 size = QFileInfo(school).size();
  Dialogs.Answers = {TMsgResult::No};
  Click(F(), "ExitButton");
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(QFileInfo(school).size(), size);
}

TEST_F(MainFormTest, CloseQuestionYesSavesAndCloses) {
  const QString school = WriteSchool(QStringLiteral("school.zrm"));
  Show(school);
  Form->Data().SubjectList << QStringLiteral("英語");
  Dialogs.Answers = {TMsgResult::Yes};
  // close returns true only when the save question lets the window close.
  EXPECT_TRUE(Form->close());
  EXPECT_FALSE(Form->isVisible());
  TSchoolData reread;
  // A separate reader loads the saved file into fresh data, to prove the added subject really
  // reached the disk.
  TStartCommands reader(reread, *Settings, Dialogs, Files, ProgramPath());
  reader.StartUp(school);
  EXPECT_EQ(reread.SubjectList.size(), 3);
}

TEST_F(MainFormTest, CloseQuestionYesWithAFailedSaveStaysOpen) {
  const QString school = WriteSchool(QStringLiteral("school.zrm"));
  Show(school);
  // Making the file read-only makes the save fail, so the window must stay open and show an error.
  QFile::setPermissions(school, QFile::ReadOwner);
  Dialogs.Answers = {TMsgResult::Yes};
  EXPECT_FALSE(Form->close());
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(Dialogs.Shown.back().Caption, QStringLiteral("Zarumo"));
  // Write permission is given back after the check.
  QFile::setPermissions(school, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(MainFormTest, MasterDataButtonOpensTheMasterDataScreen) {
  Show();
  bool opened = false;
  // The callback drives the modal master-data screen; any other modal is closed at once so the
  // modal loop cannot block the test.
  WhenModalOpens([&](QWidget* modal) {
    auto* form = qobject_cast<TForm3*>(modal);
    opened = form != nullptr;
    if (!form) {
      modal->close();
      return;
    }
    Child<QTabWidget>(form, "PageControl2")->setCurrentIndex(1);
    Type(form, "SubjectEdit", QStringLiteral("国語"));
    Click(form, "SubjectAddButton");
    // OK writes the added subject back into the main form's data.
    Click(form, "OKButton");
  });
  Click(F(), "MasterButton");
  EXPECT_TRUE(opened);
  EXPECT_EQ(Form->Data().SubjectList, QStringList{QStringLiteral("国語")});
}

// Both buttons refuse while there are no teachers, each showing the same message.
TEST_F(MainFormTest, AssignmentsAndWorkRefuseWithoutData) {
  Show();
  Click(F(), "MochiButton");
  Click(F(), "WorkButton");
  EXPECT_EQ(Dialogs.Texts(), (QStringList{QStringLiteral("教師の設定をしてください"),
                                          QStringLiteral("教師の設定をしてください")}));
}

TEST_F(MainFormTest, WorkingScreensArePreparedAndOpenedThroughTheirHooks) {
  Show(WriteSchool(QStringLiteral("school.zrm")));
  TSchoolData& data = Form->Data();
  data.MochiList = {QStringLiteral("T\t数学\t鈴木花子\t1-1\t3"),
                    QStringLiteral("T\t国語\t山田太郎\t1-1\t4"),
                    QStringLiteral("T\t音楽\t山田太郎\t1-1\t1")};
  QStringList calls;
  QStringList mochiSeen;
  auto screen = [&](const QString& name) {
    // Each fake screen records its call and a copy of MochiList at that moment, then returns a
    // dialog that accepts itself on the next event-loop turn so its modal run ends at once.
    return [&, name](QWidget* parent) {
      calls << name;
      mochiSeen = data.MochiList;
      auto dialog = std::make_unique<QDialog>(parent);
      QTimer::singleShot(0, dialog.get(), &QDialog::accept);
      return dialog;
    };
  };
  Form->SetWorkingScreens({screen(QStringLiteral("assignments")), screen(QStringLiteral("work")),
                           [&] { calls << QStringLiteral("reload"); }});

  Click(F(), "MochiButton");
  // The reload hook runs after the assignment screen but not after the work screen.
  EXPECT_EQ(calls, (QStringList{QStringLiteral("assignments"), QStringLiteral("reload")}));
  EXPECT_EQ(mochiSeen.size(), 2);  // the 音楽 line names no listed subject

  Click(F(), "WorkButton");
  EXPECT_EQ(calls.last(), QStringLiteral("work"));
  // Before the work screen opens, the lines are reordered so the first listed teacher's line comes
  // first.
  EXPECT_EQ(mochiSeen.first(), QStringLiteral("T\t国語\t山田太郎\t1-1\t4"));
  // Loads follow the teacher order: 山田太郎 has 4 left once the 音楽 line is dropped, and 鈴木花子 has 3.
  EXPECT_EQ(data.TeacherLoadList, (QStringList{QStringLiteral("4"), QStringLiteral("3")}));
  EXPECT_TRUE(Dialogs.Shown.empty());
}

}  // namespace
