/*
 * Drives the teacher, subject, symbol and period screen (TForm3) through real widgets: typing,
 * clicks and key presses on named children, checking their looks, and checking what reaches the
 * shared TSchoolData when the screen closes. The fixture builds the form on its Data and the GUI
 * context only when Show is called, so each test fills Data first. Dialogs and file choosers are
 * scripted through the base fixture, whose Dialogs and Files record what was shown and asked for.
 * Many edits stay inside the screen until OK or Escape writes them back.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "core/SchoolData.h"
#include "shell/GuiTestSupport.h"
#include "shell/Zarumo3.h"

namespace {

class Form3Test : public TGuiFixture {
 protected:
  // Waiting for the window to be exposed makes sure the widgets have their final geometry and can
  // take input before a test clicks them.
  void Show() {
    Form = std::make_unique<TForm3>(Data, *Context);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  }
  // The form is destroyed before the base fixture's teardown runs, since it holds references to
  // Data and the context.
  void TearDown() override {
    Form.reset();
    TGuiFixture::TearDown();
  }
  QWidget* F() { return Form.get(); }
  // Looks the widget up by its object name, so a renamed widget makes the lookup fail rather than
  // silently pass.
  bool Enabled(const char* name) { return Child<QWidget>(F(), name)->isEnabled(); }

  TSchoolData Data;
  std::unique_ptr<TForm3> Form;
};

TEST_F(Form3Test, WindowAndTabs) {
  Show();
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Zarumo for Windows - 教師名・教科名の設定"));
  EXPECT_EQ(Form->size(), QSize(681, 482));
  auto* pages = Child<QTabWidget>(F(), "PageControl2");
  ASSERT_EQ(pages->count(), 4);
  EXPECT_EQ(pages->tabText(0), QStringLiteral("教師の設定"));
  EXPECT_EQ(pages->tabText(1), QStringLiteral("教科名の設定"));
  EXPECT_EQ(pages->tabText(2), QStringLiteral("学級数・禁コマの記号"));
  EXPECT_EQ(pages->tabText(3), QStringLiteral("授業がないコマ"));
  auto* box = Child<QCheckBox>(F(), "NoLesson2_3");
  // Boxes sit 65 px apart per period and 24 px apart per day: period 3 of day 2 is at x = 65 * 3 +
  // 15 = 210 and y = 48.
  EXPECT_EQ(box->geometry(), QRect(65 * 3 + 15, 24 * 2, 57, 17));
  EXPECT_EQ(box->text(), QStringLiteral("3校時"));
  // No box exists for Saturday's fifth period.
  EXPECT_EQ(F()->findChild<QCheckBox*>(QStringLiteral("NoLesson6_5")), nullptr);
  EXPECT_EQ(Child<QPushButton>(F(), "TeacherReplaceButton")->toolTip(), QStringLiteral("編集"));
  EXPECT_EQ(Child<QPushButton>(F(), "TeacherUpButton")->toolTip(), QStringLiteral("上へ移動"));
}

TEST_F(Form3Test, TeachersByKeysAndClicks) {
  Data.TeacherList = {QStringLiteral("青木一郎(青木)1"), QStringLiteral("井上二郎(井上)2")};
  Show();
  // With no teacher selected, the buttons that work on a selection start disabled.
  for (const char* name :
       {"TeacherUpButton", "TeacherDownButton", "TeacherDeleteButton", "TeacherReplaceButton"})
    EXPECT_FALSE(Enabled(name)) << name;

  // Typing a full name proposes a short name: cut at the first blank, otherwise the first four
  // characters.
  Type(F(), "NameEdit", QStringLiteral("山田 太郎"));
  EXPECT_EQ(Text(F(), "ShortNameEdit"), QStringLiteral("山田"));
  Type(F(), "NameEdit", QStringLiteral("山田太郎先生"));
  EXPECT_EQ(Text(F(), "ShortNameEdit"), QStringLiteral("山田太郎"));
  Type(F(), "ShortNameEdit", QStringLiteral("ヤマ"));
  auto* grade = Child<QSpinBox>(F(), "GradeEdit");
  grade->setFocus();
  // Two steps up from grade 1 give the 3 seen in the added row.
  QTest::keyClick(grade, Qt::Key_Up);
  QTest::keyClick(grade, Qt::Key_Up);
  Click(F(), "TeacherAddButton");
  // Entries are stored as full name, short name in brackets, then the grade.
  EXPECT_EQ(Rows(F(), "TeacherList").last(), QStringLiteral("山田太郎先生(ヤマ)3"));
  EXPECT_TRUE(Text(F(), "NameEdit").isEmpty());
  EXPECT_TRUE(Text(F(), "ShortNameEdit").isEmpty());
  EXPECT_TRUE(Enabled("TeacherReplaceButton"));

  // Too short: dropped, fields cleared.
  Type(F(), "NameEdit", QStringLiteral("山田"));
  Click(F(), "TeacherAddButton");
  EXPECT_EQ(Rows(F(), "TeacherList").size(), 3);
  EXPECT_TRUE(Text(F(), "NameEdit").isEmpty());

  ClickRow(F(), "TeacherList", 1);
  EXPECT_EQ(Text(F(), "NameEdit"), QStringLiteral("井上二郎"));
  Type(F(), "NameEdit", QStringLiteral("井上"));
  // Clicking the row that is already selected reloads it, discarding the typed edit.
  ClickRow(F(), "TeacherList", 1);  // the selected entry again: its text comes back
  EXPECT_EQ(Text(F(), "NameEdit"), QStringLiteral("井上二郎"));
  EXPECT_EQ(Text(F(), "ShortNameEdit"), QStringLiteral("井上"));
  EXPECT_EQ(grade->value(), 2);
  Type(F(), "ShortNameEdit", QStringLiteral("イノ"));
  Click(F(), "TeacherReplaceButton");
  EXPECT_EQ(Rows(F(), "TeacherList")[1], QStringLiteral("井上二郎(イノ)2"));

  Click(F(), "TeacherUpButton");
  EXPECT_EQ(Rows(F(), "TeacherList")[0], QStringLiteral("井上二郎(イノ)2"));
  Click(F(), "TeacherDownButton");
  // The first Down undoes the Up; the second moves the entry to the last row.
  Click(F(), "TeacherDownButton");
  EXPECT_EQ(Rows(F(), "TeacherList")[2], QStringLiteral("井上二郎(イノ)2"));

  Click(F(), "TeacherDeleteButton");
  // Deletion asks for confirmation; with no scripted answer the delete goes through.
  EXPECT_EQ(Dialogs.Texts(), QStringList{QStringLiteral("削除しますか?")});
  EXPECT_EQ(Rows(F(), "TeacherList"), (QStringList{QStringLiteral("青木一郎(青木)1"),
                                                   QStringLiteral("山田太郎先生(ヤマ)3")}));
  // After deleting the last of three rows, the selection moves to the new last row.
  EXPECT_EQ(Child<QListWidget>(F(), "TeacherList")->currentRow(), 1);

  QTest::keyClick(F(), Qt::Key_Escape);  // closing writes back
  EXPECT_EQ(Data.TeacherList, Rows(F(), "TeacherList"));
}

// The list may hold 101 teachers; one more is refused with a message.
TEST_F(Form3Test, TeacherLimitMessageAtOneHundredAndOne) {
  for (int i = 0; i < 101; ++i) Data.TeacherList << QStringLiteral("教師%1(教%1)1").arg(i);
  Show();
  Type(F(), "NameEdit", QStringLiteral("新しい先生"));
  Click(F(), "TeacherAddButton");
  EXPECT_EQ(Rows(F(), "TeacherList").size(), 101);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text, QStringLiteral("制限を越えています"));
}

TEST_F(Form3Test, ImportButtonsAddWhatIsNotListedYet) {
  Data.TeacherList = {QStringLiteral("山田太郎(山田)1")};
  const QString other = Path(QStringLiteral("other.zrm"));
  WriteText(other, QStringLiteral("N山田太郎(山田)2\r\nN鈴木花子(鈴木)2\r\nS国語\r\n"));
  // Two scripted answers: the first import picks the other file, the second returns an empty path,
  // which acts as a cancel.
  Files.Paths = {other, QString()};
  Show();
  Click(F(), "TeacherImportButton");
  // The file's 山田太郎(山田) entry is skipped because that name and short name are already listed, even
  // with another grade; the S line is not a teacher.
  EXPECT_EQ(Rows(F(), "TeacherList"),
            (QStringList{QStringLiteral("山田太郎(山田)1"), QStringLiteral("鈴木花子(鈴木)2")}));
  Child<QTabWidget>(F(), "PageControl2")->setCurrentIndex(1);
  Click(F(), "SubjectImportButton");  // the dialog is cancelled
  EXPECT_TRUE(Rows(F(), "SubjectList").isEmpty());
  // The first chooser opens in the program's folder, the second in the folder of the file picked
  // before.
  EXPECT_EQ(Files.Folders, (QStringList{ProgramDir(), Dir.path()}));
}

TEST_F(Form3Test, SubjectsWithTheEnterKey) {
  Show();
  Child<QTabWidget>(F(), "PageControl2")->setCurrentIndex(1);
  Type(F(), "SubjectEdit", QStringLiteral("国語"));
  QTest::keyClick(Child<QLineEdit>(F(), "SubjectEdit"), Qt::Key_Return);
  // A one-character subject is too short and is dropped.
  Type(F(), "SubjectEdit", QStringLiteral("数"));
  QTest::keyClick(Child<QLineEdit>(F(), "SubjectEdit"), Qt::Key_Return);
  Type(F(), "SubjectEdit", QStringLiteral("数学"));
  Click(F(), "SubjectAddButton");
  EXPECT_TRUE(Form->isVisible());  // Enter added, it did not close the screen
  EXPECT_EQ(Rows(F(), "SubjectList"),
            (QStringList{QStringLiteral("国語"), QStringLiteral("数学")}));
  EXPECT_TRUE(Text(F(), "SubjectEdit").isEmpty());

  ClickRow(F(), "SubjectList", 0);
  EXPECT_EQ(Text(F(), "SubjectEdit"), QStringLiteral("国語"));
  EXPECT_TRUE(Enabled("SubjectDeleteButton"));
  Click(F(), "SubjectDeleteButton");
  EXPECT_EQ(Rows(F(), "SubjectList"), QStringList{QStringLiteral("数学")});
  EXPECT_FALSE(Enabled("SubjectDeleteButton"));  // deleting the first leaves none selected
  Click(F(), "OKButton");
  EXPECT_EQ(Data.SubjectList, QStringList{QStringLiteral("数学")});
}

TEST_F(Form3Test, SymbolsAreCheckedAndUpperCased) {
  Show();
  Child<QTabWidget>(F(), "PageControl2")->setCurrentIndex(2);
  // A reserved symbol is refused at once with a message and the field is emptied.
  Type(F(), "SymbolEdit", QStringLiteral("3"));
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Caption, QStringLiteral("確認"));
  EXPECT_EQ(Dialogs.Shown[0].Text,
            QStringLiteral("内部で使用する記号なので\n使うことはできません"));
  EXPECT_TRUE(Text(F(), "SymbolEdit").isEmpty());
  Type(F(), "SymbolEdit", QStringLiteral("x"));
  EXPECT_EQ(Text(F(), "SymbolEdit"), QStringLiteral("X"));
  Type(F(), "PrintEdit", QStringLiteral("出張"));
  Click(F(), "SymbolAddButton");
  EXPECT_EQ(Rows(F(), "SymbolList"), QStringList{QStringLiteral("X|出張")});
  Click(F(), "OKButton");
  EXPECT_EQ(Data.KinkomaSymbolList, QStringList{QStringLiteral("X|出張")});
}

// Switching the class notation rewrites the class names in the data straight away, but the
// notation value itself is only stored on close.
TEST_F(Form3Test, NotationChoiceRewritesAtOnceAndIsKeptOnClose) {
  for (int n = 1; n <= 12; ++n) {
    Data.MochiList << QStringLiteral("T\t数学\t山田太郎\t1-%1\t4").arg(n);
    Data.zrmTan << QStringLiteral("1-%1\t|").arg(n);
  }
  // Grade 1 gets 12 classes, so names 1-1 to 1-12 map to 1-A to 1-L.
  Data.ClassCounts[1] = 12;
  Show();
  Child<QTabWidget>(F(), "PageControl2")->setCurrentIndex(2);
  EXPECT_TRUE(Child<QRadioButton>(F(), "NotationDigits")->isChecked());
  Click(F(), "NotationLetters");
  EXPECT_EQ(Data.MochiList[0], QStringLiteral("T\t数学\t山田太郎\t1-A\t4"));
  EXPECT_EQ(Data.MochiList[11], QStringLiteral("T\t数学\t山田太郎\t1-L\t4"));
  EXPECT_EQ(Data.zrmTan[11], QStringLiteral("1-L\t|"));
  EXPECT_EQ(Data.ClassNotation, 0);
  Click(F(), "NotationDigits");
  EXPECT_EQ(Data.MochiList[0], QStringLiteral("T\t数学\t山田太郎\t1-1\t4"));
  EXPECT_EQ(Data.zrmTan[11], QStringLiteral("1-12\t|"));
  Click(F(), "NotationLetters");
  Click(F(), "OKButton");
  EXPECT_EQ(Data.ClassNotation, 1);
}

TEST_F(Form3Test, ClassCountsPeriodsWithoutLessonsAndClipboardSymbolWrittenBack) {
  Show();
  auto* pages = Child<QTabWidget>(F(), "PageControl2");
  pages->setCurrentIndex(2);
  auto* count = Child<QSpinBox>(F(), "ClassCountEdit3");
  count->setFocus();
  count->selectAll();
  // The spin box takes the 1, then refuses the 5 because 15 would pass the maximum of 12, so the
  // value stays 1.
  QTest::keyClicks(count, QStringLiteral("15"));  // above 12: the field refuses the 5
  EXPECT_EQ(count->value(), 1);
  count->selectAll();
  QTest::keyClicks(count, QStringLiteral("12"));
  pages->setCurrentIndex(3);
  // Monday's sixth period is ticked, while Saturday's fourth starts ticked and this click clears
  // it.
  Click(F(), "NoLesson1_6");
  Click(F(), "NoLesson6_4");  // Saturday's fourth period opens again
  Type(F(), "KinkomaEdit", QStringLiteral("×"));
  Click(F(), "OKButton");
  EXPECT_EQ(Data.ClassCounts[3], 12);
  EXPECT_TRUE(Data.NoLessonSlots[1][6]);
  EXPECT_FALSE(Data.NoLessonSlots[6][4]);
  // Saturday's third period stays ticked because it was not clicked.
  EXPECT_TRUE(Data.NoLessonSlots[6][3]);
  EXPECT_EQ(Data.KinkomaString, QStringLiteral("×"));
  // The tab shown when the screen closed is saved for the next opening.
  EXPECT_EQ(Settings->ReadSettingInt(QStringLiteral("Settings"), QStringLiteral("PageControl2"), 0),
            3);
}

TEST_F(Form3Test, OpensOnTheRememberedTabWithEmptyFields) {
  // The saved tab index is read when the screen opens.
  Settings->WriteSettingInt(QStringLiteral("Settings"), QStringLiteral("PageControl2"), 1);
  Data.KinkomaString = QStringLiteral("＊");
  Show();
  EXPECT_EQ(Child<QTabWidget>(F(), "PageControl2")->currentIndex(), 1);
  EXPECT_EQ(Text(F(), "KinkomaEdit"), QStringLiteral("＊"));
  EXPECT_TRUE(Text(F(), "NameEdit").isEmpty());
}

}  // namespace
