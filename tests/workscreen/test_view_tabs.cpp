// The view tabs' forms forward keys, clicks and typing to their pages: key A on 全体表示 fills the
// clipboard, the teacher view's controls filter, the colour panels open the colour dialog, Ctrl+P
// opens the print dialog. Screenshots of the four tabs at sizes 0 and 2 for a person to look at:
// <build>/screenshots/view_*.png.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "bench/SampleSchoolGenerator.h"
#include "shell/GuiTestSupport.h"
#include "shell/StringGrid.h"
#include "workscreen/ClipboardTransfers.h"
#include "workscreen/ViewPages.h"
#include "workscreen/WorkScreen.h"
#include "workscreen/Zarumo1.h"

namespace {

// The sample school of 3 x 4 classes with a worked week (clashes included).
TSchoolData WorkedSchool() {
  // Builds a school from the sample generator and fills its open periods, so every view has
  // lessons and clashes to show.
  TSchoolData school = GenerateSampleSchool({});
  FillOpenPeriods(school);
  return school;
}

class ViewTabs : public TGuiFixture {
 protected:
  void Open(int displaySize = 0) {
    // The display size is set before the form is built, so the form is laid out at that size.
    Size->SetDisplaySize(displaySize);
    School = WorkedSchool();
    Form = std::make_unique<TForm1>(School, *Context);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    // The offscreen screen is small; the screen is looked at as on a usual monitor.
    Form->setWindowState(Qt::WindowNoState);
    Form->resize(1280, 760);
    QTest::qWait(20);
  }
  void ShowTab(TWorkTab tab) {
    // The tab index is the TWorkTab value, so the enum's order must follow the tab widget's order.
    Form->Tabs()->setCurrentIndex(static_cast<int>(tab));
    QTest::qWait(10);
  }
  // Finds a grid of the form by object name, giving null if none has that name.
  TStringGrid* Grid(const char* name) { return Child<TStringGrid>(Form.get(), name); }
  void TearDown() override {
    Form.reset();
    TGuiFixture::TearDown();
  }

  TSchoolData School;
  std::unique_ptr<TForm1> Form;
};

}  // namespace

TEST_F(ViewTabs, KeyAOnTheWholeViewFillsTheClipboard) {
  Open();
  ShowTab(TWorkTab::Whole);
  TStringGrid* grid = Grid("StringGridG");
  ASSERT_TRUE(grid);
  // Showing the whole tab gives its grid the focus, so the letter keys reach it.
  EXPECT_TRUE(grid->hasFocus());
  // The clipboard is cleared so the check cannot pass on an earlier text.
  QApplication::clipboard()->clear();
  QTest::keyClick(grid, Qt::Key_A);
  const QString expected =
      WholeSchoolOneLine(Form->Screen().Whole().StringGridG, School.TeacherList);
  EXPECT_EQ(QApplication::clipboard()->text(), expected);
  // The one-line text starts with two empty heading cells before Monday.
  EXPECT_TRUE(expected.startsWith(u"\t\t月\t"_qs));
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Caption, u"Zarumo"_qs);
  EXPECT_TRUE(Dialogs.Shown[0].Text.startsWith(u"クリップボードへの転送が終わりました"_qs));

  QTest::keyClick(grid, Qt::Key_B);
  EXPECT_EQ(QApplication::clipboard()->text(),
            WholeSchoolTwoLines(Form->Screen().Whole().StringGridG, School.TeacherList));
}

TEST_F(ViewTabs, TeacherViewControlsFilterAndCount) {
  Open();
  ShowTab(TWorkTab::Teacher);
  TTeacherViewPage& page = Form->Screen().Teacher();
  auto* subjects = Child<QComboBox>(Form.get(), "ComboBox2");
  auto* subjectFilter = Child<QRadioButton>(Form.get(), "RadioButton2");
  ASSERT_TRUE(subjects && subjectFilter);
  // The grade filter is chosen when the tab opens, and the grade box lists three grades.
  EXPECT_TRUE(Child<QRadioButton>(Form.get(), "RadioButton1")->isChecked());
  EXPECT_EQ(Child<QComboBox>(Form.get(), "ComboBox1")->itemText(2), u"3学年"_qs);

  // K moves to the subject box; typing there chooses the subject filter.
  QTest::keyClick(Grid("StringGridF"), Qt::Key_K);
  EXPECT_TRUE(subjects->hasFocus());
  // Selecting all first makes the typed text replace the box's content instead of being added to
  // it.
  subjects->lineEdit()->selectAll();
  TypeText(subjects->lineEdit(), u"保体"_qs);
  // Typing in the subject box chooses the subject filter by itself.
  EXPECT_TRUE(subjectFilter->isChecked());
  Click(Form.get(), "FilterButton");
  EXPECT_GT(page.StringGridF.RowCount(), 2);
  // The filtered grid keeps some teachers but not all; releasing it shows every teacher plus the
  // two heading rows.
  EXPECT_LT(page.StringGridF.RowCount(), School.TeacherList.size() + 2);
  EXPECT_EQ(subjects->itemText(0), u"保体"_qs);
  EXPECT_EQ(subjects->currentText(), u"保体"_qs);
  Click(Form.get(), "ReleaseFilterButton");
  EXPECT_EQ(page.StringGridF.RowCount(), School.TeacherList.size() + 2);

  auto* count = Child<QPushButton>(Form.get(), "SpeedButton10");
  // The count button shows the page's count display and follows both the click and the C key.
  EXPECT_TRUE(count->isChecked());
  Click(Form.get(), "SpeedButton10");
  EXPECT_FALSE(page.CountDisplay());
  EXPECT_FALSE(count->isChecked());
  QTest::keyClick(Grid("StringGridF"), Qt::Key_C);
  EXPECT_TRUE(count->isChecked());
}

TEST_F(ViewTabs, ColourPanelsAndEdits) {
  Open();
  ShowTab(TWorkTab::Colour);
  TColourDisplayPage& page = Form->Screen().Colour();
  // D focuses Edit4, group index 3's edit.
  QTest::keyClick(Grid("StringGridColor"), Qt::Key_D);
  auto* edit = Child<QLineEdit>(Form.get(), "Edit4");
  ASSERT_TRUE(edit);
  EXPECT_TRUE(edit->hasFocus());
  TypeText(edit, u"学"_qs);
  EXPECT_EQ(page.GroupText(3), u"学"_qs);

  // The colour dialog is modal, so its answer is set from the hook that runs when it opens.
  WhenModalOpens([](QWidget* modal) {
    auto* dialog = qobject_cast<QColorDialog*>(modal);
    ASSERT_TRUE(dialog);
    dialog->setCurrentColor(QColor(10, 20, 30));
    dialog->accept();
  });
  Click(Form.get(), "c2");
  EXPECT_EQ(page.GroupColour(1), (TRgbColor{10, 20, 30}));
  // Black, as the caption test shows, does not appear on the dark panel colour; the button's
  // caption turns white.
  EXPECT_TRUE(
      Child<QPushButton>(Form.get(), "c2")->styleSheet().contains(u"color: rgb(255,255,255)"_qs));

  Click(Form.get(), "DefaultColourButton");
  EXPECT_EQ(page.GroupText(3), QString());
  EXPECT_EQ(edit->text(), QString());
  // The defaults button clears the group edits too and restores group 1's colour.
  EXPECT_EQ(page.GroupColour(1), (TRgbColor{135, 206, 250}));
  // The grids take no input-method text, so their letter keys stay commands.
  EXPECT_FALSE(Grid("StringGridColor")->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(ViewTabs, CtrlPOpensThePrintDialog) {
  Open();
  ShowTab(TWorkTab::Class);
  bool opened = false;
  WhenModalOpens([&opened](QWidget* modal) {
    opened = qobject_cast<QPrintDialog*>(modal) != nullptr;
    // Rejecting the print dialog ends the print with no message shown.
    static_cast<QDialog*>(modal)->reject();
  });
  QTest::keyClick(Grid("StringGridH"), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(ViewTabs, HandoutAsksWithTheCommentDialog) {
  Open();
  ShowTab(TWorkTab::Class);
  TStringGrid* grid = Grid("StringGridH");
  // Seeding the clipboard shows that "いいえ" leaves it untouched.
  QApplication::clipboard()->setText(u"before"_qs);
  // "いいえ" stops the transfer.
  WhenModalOpens([](QWidget* modal) {
    EXPECT_EQ(modal->objectName(), u"CommentForm"_qs);
    Click(modal, "NoButton");
  });
  QTest::keyClick(grid, Qt::Key_B);
  EXPECT_EQ(QApplication::clipboard()->text(), u"before"_qs);
  EXPECT_TRUE(Dialogs.Shown.empty());

  WhenModalOpens([](QWidget* modal) {
    // The comment dialog opens with the default heading as its text.
    EXPECT_EQ(Text(modal, "CommentEdit"), u"××年度時間割"_qs);
    Type(modal, "CommentEdit", u"前期"_qs);
    Click(modal, "OKButton");
  });
  QTest::keyClick(grid, Qt::Key_B);
  const QString text = QApplication::clipboard()->text();
  EXPECT_TRUE(text.startsWith(u"1-1\t前期\t"_qs)) << text.left(40).toStdString();
  // The comment given is kept in the preferences for the next handout.
  EXPECT_EQ(Form->Screen().Preferences().HandoutComment, u"前期"_qs);
  EXPECT_EQ(Dialogs.Shown.size(), 1u);
}

class ViewTabScreenshots : public ViewTabs, public ::testing::WithParamInterface<int> {};

TEST_P(ViewTabScreenshots, FourViewTabs) {
  const QString folder = QStringLiteral(ZRM_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  Open(GetParam());
  const std::pair<TWorkTab, const char*> tabs[] = {{TWorkTab::Colour, "colour"},
                                                   {TWorkTab::Teacher, "teacher"},
                                                   {TWorkTab::Class, "class"},
                                                   {TWorkTab::Whole, "whole"}};
  for (const auto& [tab, name] : tabs) {
    ShowTab(tab);
    QTest::qWait(30);
    // Names each picture after the tab and the display size, one file per tab and size.
    const QString file = folder + QStringLiteral("/view_%1_size%2.png").arg(name).arg(GetParam());
    EXPECT_TRUE(Form->grab().save(file)) << file.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(DisplaySizes, ViewTabScreenshots, ::testing::Values(0, 2));
