// The assignment editor's form on the sample school, driven with clicks and keys: a linked
// lesson through the dialog, a team-teaching row, a classless row; the work screen opened
// afterwards shows them. Also the start screen's hook, the display size, and pictures of the
// three tabs and the dialog (<build>/screenshots/*.png).

#include <gtest/gtest.h>

#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include "assignments/ZrmAssignmentForm.h"
#include "assignments/ZrmLinkedRegisterForm.h"
#include "core/DataFile.h"
#include "core/Zrmsub.h"
#include "shell/GuiTestSupport.h"
#include "shell/StartNavigation.h"
#include "shell/StringGrid.h"
#include "shell/Zarumo2.h"
#include "workscreen/WorkScreen.h"
#include "workscreen/Zarumo1.h"

namespace {

using Tab = TAssignmentTab;

// The grid column of a class on the sample's matrix (4 classes in each of 3 grades).
int ClassCol(int grade, int number) {
  return (grade - 1) * 5 + 1 + number;
}
int PeriodCol(int grade) {
  return (grade - 1) * 5 + 1;
}

// Clicks a cell as a user would: scrolled into view, on its centre.
void ClickCell(TStringGrid* grid, int col, int row, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
  const TGridCells* cells = grid->Cells();
  grid->scrollTo(grid->model()->index(row - cells->FixedRows, col - cells->FixedCols));
  const QPoint centre = grid->viewport()->mapFrom(grid, grid->CellRect(col, row).center());
  QTest::mouseClick(grid->viewport(), button, modifiers, centre);
}

// The offscreen platform leaves no window active once a pop-up closes, and an inactive
// application closes the next pop-up at once: the window is made active again.
void Reactivate(QWidget* window) {
  QTest::qWait(10);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Chooses the item of the open pop-up menu by clicking it.
void ChooseItem(TAssignmentForm& form, const char* menuName, const QString& caption) {
  QPointer<QMenu> menu = form.OpenMenu();
  ASSERT_NE(menu, nullptr) << menuName;
  EXPECT_EQ(menu->objectName(), QString::fromLatin1(menuName));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  for (QAction* action : menu->actions()) {
    if (action->text() != caption) continue;
    ASSERT_TRUE(action->isEnabled()) << caption.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    EXPECT_TRUE(!menu || !menu->isVisible());
    Reactivate(&form);
    return;
  }
  FAIL() << "no item " << caption.toStdString();
}

// Runs the step once a modal window other than the (modal) form is open; the step must close it.
void WhenDialogOpens(QWidget* form, std::function<void(QWidget*)> step) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, form, step] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == form) return;
    timer->stop();
    timer->deleteLater();
    step(modal);
  });
  timer->start();
}

int SubjectRow(const TSchoolData& data, const char* subject) {
  return data.SubjectList.indexOf(QString::fromUtf8(subject)) + 1;
}

class AssignmentFormTest : public TGuiFixture {
 protected:
  void SetUp() override {
    TGuiFixture::SetUp();
    ASSERT_TRUE(
        LoadDataFile(Data, QStringLiteral(ZARUMO_SAMPLE_FILE), *Settings, Dialogs, ProgramDir()));
  }
  void TearDown() override {
    Form.reset();
    TGuiFixture::TearDown();
  }
  void Show() {
    ASSERT_TRUE(PrepareAssignments(Data, Dialogs));
    Form = std::make_unique<TAssignmentForm>(Data, *Context);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Reactivate(Form.get());
  }
  void ShowTab(Tab tab) {
    QTabBar* bar = Form->Tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(static_cast<int>(tab)).center());
    ASSERT_EQ(Form->Tabs()->currentIndex(), static_cast<int>(tab));
  }
  TStringGrid* Grid(Tab tab) { return Form->Grid(tab); }
  QString Hint() { return Child<QLabel>(Form.get(), "HintLabel")->text(); }

  TSchoolData Data;
  std::unique_ptr<TAssignmentForm> Form;
};

TEST_F(AssignmentFormTest, WindowPanelAndTabs) {
  Show();
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("持ち学級定義"));
  EXPECT_TRUE(Form->isModal());
  EXPECT_TRUE(Form->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(Child<QLabel>(Form.get(), "TitleLabel")->text(), QStringLiteral("持ち学級定義"));
  EXPECT_TRUE(Child<QLabel>(Form.get(), "TitleLabel")->font().bold());
  EXPECT_TRUE(Child<QLabel>(Form.get(), "HintLabel")->wordWrap());
  EXPECT_EQ(Child<QWidget>(Form.get(), "TopPanel")->height(), 72);
  EXPECT_EQ(Child<QWidget>(Form.get(), "ButtonPanel")->width(), 260);
  const std::pair<const char*, const char*> buttons[] = {
      {"UiScaleNormalButton", "標準"},
      {"UiScaleLargeButton", "大"},
      {"UiScaleXLargeButton", "特大"},
      {"CloseButton", "閉じる"},
  };
  for (const auto& [name, caption] : buttons)
    EXPECT_EQ(Child<QAbstractButton>(Form.get(), name)->text(), QString::fromUtf8(caption));
  EXPECT_EQ(Child<QAbstractButton>(Form.get(), "UiScaleLargeButton")->toolTip(),
            QStringLiteral("表示サイズ：大"));
  QTabWidget* tabs = Form->Tabs();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("教科×学級"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("TTの配置"));
  EXPECT_EQ(tabs->tabText(2), QStringLiteral("学級なし連コマ"));
  // The sample: 12 subjects, 3 grades of 4 classes; the hint ends with its balance line.
  EXPECT_EQ(Grid(Tab::Matrix)->Cells()->RowCount(), 13);
  EXPECT_EQ(Grid(Tab::Matrix)->Cells()->ColCount(), 16);
  EXPECT_TRUE(
      Hint().endsWith(QStringLiteral("配置可能枠29  1年生29(一致)  2年生29(一致)  "
                                     "3年生29(一致)")))
      << Hint().toStdString();
  ShowTab(Tab::Classless);
  EXPECT_EQ(Hint(), QStringLiteral("行追加→セルクリックで教師を切替"));
}

TEST_F(AssignmentFormTest, ClicksKeysAndMenusReachTheEditor) {
  Show();
  TStringGrid* matrix = Grid(Tab::Matrix);
  const int row = SubjectRow(Data, "数学");
  ClickCell(matrix, ClassCol(1, 1), row);
  ClickCell(matrix, ClassCol(1, 3), row, Qt::LeftButton, Qt::ShiftModifier);
  ClickCell(matrix, ClassCol(1, 2), row, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(Form->Editor().Selection().size(), 2);
  EXPECT_EQ(Form->Editor().Selection()[1].ClassName, QStringLiteral("1-3"));
  EXPECT_EQ(matrix->Col(), ClassCol(1, 2));

  // Shift+Right extends from the anchor 1-2; the menu key opens the current cell's menu.
  QTest::keyClick(matrix, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Form->Editor().Selection().size(), 2);
  EXPECT_EQ(matrix->Col(), ClassCol(1, 3));
  QTest::keyClick(matrix, Qt::Key_Menu);
  ASSERT_NE(Form->OpenMenu(), nullptr);
  EXPECT_EQ(Form->OpenMenu()->objectName(), QStringLiteral("MatrixMenu"));
  Form->OpenMenu()->close();
  Reactivate(Form.get());

  // The period menu of grade 1: "0".."5", choosing 5 sets every class of the grade.
  ClickCell(matrix, PeriodCol(1), row, Qt::RightButton);
  ChooseItem(*Form, "MatrixPeriodMenu", QStringLiteral("5"));
  EXPECT_EQ(matrix->Cells()->Cells(PeriodCol(1), row), QStringLiteral("5"));
  EXPECT_TRUE(Data.MochiList.contains(QStringLiteral("T\t数学\t山本和也\t1-4\t5")));
}

TEST_F(AssignmentFormTest, NewRowsReachTheWorkScreen) {
  Show();
  // A linked lesson: 音楽 for 3-1 and 3-2 by two teachers, through the dialog; the first "適用"
  // without a teacher is refused.
  TStringGrid* matrix = Grid(Tab::Matrix);
  const int music = SubjectRow(Data, "音楽");
  ClickCell(matrix, ClassCol(3, 1), music);
  ClickCell(matrix, ClassCol(3, 2), music, Qt::LeftButton, Qt::ShiftModifier);
  ClickCell(matrix, ClassCol(3, 2), music, Qt::RightButton);
  bool dialogSeen = false;
  WhenDialogOpens(Form.get(), [&](QWidget* modal) {
    dialogSeen = true;
    EXPECT_EQ(modal->windowTitle(), QStringLiteral("連コマとして登録"));
    EXPECT_EQ(Child<QLabel>(modal, "SubjectLabel")->text(), QStringLiteral("音楽"));
    EXPECT_EQ(Child<QLabel>(modal, "InfoLabel")->text(), QStringLiteral("選択セル: 2"));
    auto* classes = Child<QListWidget>(modal, "ClassList");
    auto* teachers = Child<QListWidget>(modal, "TeacherList");
    EXPECT_EQ(classes->count(), 12);
    for (int i = 0; i < classes->count(); ++i)
      EXPECT_EQ(classes->item(i)->checkState() == Qt::Checked, i == 8 || i == 9) << i;
    EXPECT_EQ(teachers->count(), 25);
    Click(modal, "ApplyButton");
    EXPECT_TRUE(modal->isVisible());
    EXPECT_EQ(Dialogs.Texts(),
              QStringList{QStringLiteral("教師と学級をそれぞれ1つ以上選択してください")});
    for (const char* name : {"木村真理", "清水剛史"}) {
      for (QListWidgetItem* item : teachers->findItems(QString::fromUtf8(name), Qt::MatchExactly)) {
        // A click on the item's check box.
        const QRect rect = teachers->visualItemRect(item);
        QTest::mouseClick(teachers->viewport(), Qt::LeftButton, {},
                          QPoint(rect.left() + rect.height() / 2, rect.center().y()));
        EXPECT_EQ(item->checkState(), Qt::Checked) << name;
      }
    }
    Click(modal, "ApplyButton");
    if (modal->isVisible()) Click(modal, "CancelButton");
  });
  ChooseItem(*Form, "MatrixMenu", QStringLiteral("連コマとして登録…"));
  EXPECT_TRUE(dialogSeen);
  const QString linked = QStringLiteral("R\t音楽\t木村真理&清水剛史\t3-1&3-2\t1");
  EXPECT_TRUE(Data.MochiList.contains(linked)) << Data.MochiList.join(u'\n').toStdString();
  EXPECT_EQ(matrix->Cells()->Cells(ClassCol(3, 2), music), QStringLiteral("木村&清水"));
  EXPECT_TRUE(Form->Editor().Selection().isEmpty());

  // A team-teaching row: 国語 with 中島翔太 joining 2-1.
  ShowTab(Tab::TeamTeaching);
  TStringGrid* tt = Grid(Tab::TeamTeaching);
  Click(Form.get(), "AddTTSubjectButton");
  ChooseItem(*Form, "SubjectMenu", QStringLiteral("国語"));
  const int ttRow = tt->Cells()->RowCount() - 1;
  EXPECT_EQ(tt->Cells()->Cells(0, ttRow), QStringLiteral("国語 (3)"));
  ClickCell(tt, ClassCol(2, 1), ttRow, Qt::RightButton);
  ChooseItem(*Form, "TTMenu", QStringLiteral("中島翔太"));
  const QString ttLine = QStringLiteral("W\t3\t国語\t中島翔太\t2-1\t1");
  EXPECT_TRUE(Data.MochiList.contains(ttLine));
  EXPECT_EQ(tt->Cells()->Cells(ClassCol(2, 1), ttRow), QStringLiteral("中島翔太"));

  // A classless row "総合" for two teachers, one toggled off again.
  ShowTab(Tab::Classless);
  TStringGrid* classless = Grid(Tab::Classless);
  WhenDialogOpens(Form.get(), [](QWidget* modal) {
    auto* box = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(box, nullptr);  // (any other window would stay open and fail the test by time)
    EXPECT_EQ(box->windowTitle(), QStringLiteral("行の追加"));
    EXPECT_EQ(box->labelText(), QStringLiteral("行名"));
    box->setTextValue(QStringLiteral("総合"));
    box->accept();
  });
  Click(Form.get(), "AddClasslessRowButton");
  EXPECT_EQ(classless->Cells()->Cells(0, 1), QStringLiteral("総合"));
  for (int teacher : {1, 2, 3, 2}) ClickCell(classless, teacher, 1);
  const QString classlessLine = QStringLiteral("R\t総合\t佐藤大輔&高橋修平\t\t0");
  EXPECT_TRUE(Data.MochiList.contains(classlessLine));
  EXPECT_EQ(classless->Cells()->Cells(2, 1), QStringLiteral("—"));
  EXPECT_EQ(classless->Cells()->Cells(3, 1), QStringLiteral("高橋"));

  Click(Form.get(), "CloseButton");
  EXPECT_FALSE(Form->isVisible());

  // The work screen opened afterwards: the linked rows in the consecutive grid, the team
  // teaching among the single-lesson tasks.
  ASSERT_TRUE(PrepareWork(Data, Dialogs));
  std::unique_ptr<QDialog> screen = CreateWorkScreen(Data, *Context, nullptr);
  auto* work = qobject_cast<TForm1*>(screen.get());
  ASSERT_NE(work, nullptr);
  work->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(work));
  const TWorkScreenModel& model = work->Screen().Model();
  for (const QString& line : {linked, classlessLine}) {
    const int r = model.Ren.indexOf(line);
    ASSERT_GE(r, 0) << line.toStdString();
    EXPECT_TRUE(model.StringGridR1.Cells(0, r + 2).startsWith(line.mid(2, 2)))
        << model.StringGridR1.Cells(0, r + 2).toStdString();
  }
  EXPECT_TRUE(model.Tan.contains(SingleFormOf(ttLine)));
  work->close();
}

TEST_F(AssignmentFormTest, StartScreenOpensTheEditorAndDisplaySizeRelaysIt) {
  TMainForm main(*Context);
  main.SetWorkingScreens({[&main](QWidget* parent) {
                            return CreateAssignmentScreen(main.Data(), main.Context(), parent);
                          },
                          nullptr, nullptr});
  main.Data() = Data;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  int before = 0, after = 0, font = 0;
  WhenModalOpens([&](QWidget* modal) {
    auto* form = qobject_cast<TAssignmentForm*>(modal);
    ASSERT_NE(form, nullptr);
    TStringGrid* grid = form->Grid(Tab::Matrix);
    before = grid->RowHeight();
    Click(form, "UiScaleXLargeButton");
    after = grid->RowHeight();
    font = grid->font().pointSize();
    EXPECT_TRUE(Child<QAbstractButton>(form, "UiScaleXLargeButton")->isChecked());
    EXPECT_TRUE(Child<QLabel>(form, "TitleLabel")->font().bold());
    Click(form, "CloseButton");
  });
  Click(&main, "MochiButton");
  EXPECT_EQ(Size->DisplaySize(), 2);
  EXPECT_GT(after, before);
  EXPECT_EQ(font, 13);
  // Closing committed: the requirement lines are the editor's.
  EXPECT_EQ(main.Data().TeacherLoadList.size(), main.Data().TeacherList.size());
}

// Pictures at the normal and the extra-large display size.
class AssignmentScreenshotTest : public AssignmentFormTest,
                                 public ::testing::WithParamInterface<int> {
 protected:
  void Save(QWidget* window, const QString& name) {
    const QString folder = QStringLiteral(ZRM_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/%1_size%2.png").arg(name).arg(GetParam());
    EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
  }
};

TEST_P(AssignmentScreenshotTest, TabsAndDialog) {
  Size->SetDisplaySize(GetParam());
  Show();
  // A window of a usual monitor's size rather than the offscreen screen's.
  Form->setWindowState(Qt::WindowNoState);
  Form->resize(1280, 800);
  TStringGrid* matrix = Grid(Tab::Matrix);
  const int row = SubjectRow(Data, "英語");
  ClickCell(matrix, ClassCol(1, 2), row);
  ClickCell(matrix, ClassCol(1, 4), row, Qt::LeftButton, Qt::ShiftModifier);
  matrix->scrollToTop();
  matrix->SetLeftCol(1);
  QTest::qWait(20);
  Save(Form.get(), QStringLiteral("assignment_matrix"));

  ShowTab(Tab::TeamTeaching);
  TStringGrid* tt = Grid(Tab::TeamTeaching);
  ClickCell(tt, ClassCol(1, 2), 2);
  ClickCell(tt, ClassCol(1, 3), 2, Qt::LeftButton, Qt::ShiftModifier);
  tt->SetLeftCol(1);
  QTest::qWait(20);
  Save(Form.get(), QStringLiteral("assignment_tt"));

  ShowTab(Tab::Classless);
  WhenDialogOpens(Form.get(), [](QWidget* modal) {
    auto* box = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(box, nullptr);
    box->setTextValue(QStringLiteral("総合"));
    box->accept();
  });
  Click(Form.get(), "AddClasslessRowButton");
  for (int teacher : {1, 4, 12}) ClickCell(Grid(Tab::Classless), teacher, 1);
  Grid(Tab::Classless)->SetLeftCol(1);
  QTest::qWait(20);
  Save(Form.get(), QStringLiteral("assignment_classless"));

  ShowTab(Tab::Matrix);
  ClickCell(matrix, ClassCol(1, 1), SubjectRow(Data, "保体"), Qt::RightButton);
  WhenDialogOpens(Form.get(), [this](QWidget* modal) {
    QTest::qWait(20);
    Save(modal, QStringLiteral("assignment_linked_dialog"));
    Click(modal, "CancelButton");
  });
  ChooseItem(*Form, "MatrixMenu", QStringLiteral("連コマとして登録…"));
}

INSTANTIATE_TEST_SUITE_P(DisplaySizes, AssignmentScreenshotTest, ::testing::Values(0, 2));

}  // namespace
