// The three small dialogs on the offscreen platform: the deletion dialog's boxes and buttons, the
// comment dialog's three results, the class-week window's cells; the work screen opening them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

#include "shell/GuiTestSupport.h"
#include "shell/SmallDialogFixtures.h"
#include "shell/StringGrid.h"
#include "shell/ZrmLst.h"
#include "shell/Zrmcmt.h"
#include "shell/Zrmdlt.h"
#include "workscreen/WorkScreen.h"
#include "workscreen/WorkScreenModel.h"
#include "workscreen/Zarumo1.h"

namespace {

void Show(QWidget* window) {
  window->show();
  // An ASSERT inside this void helper only ends the helper; the calling test goes on.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
}

// The grid's own cell text at a grid position (fixed cells are drawn by the headers).
QString ShownCell(TStringGrid* grid, int col, int row) {
  // Grid positions count the fixed header rows and columns, but model indexes do not, so they are
  // subtracted. With one fixed row and one fixed column, grid cell (1,1) becomes model row 0,
  // column 0. Note the argument order: col, row here, but row, col in index().
  const TGridCells* cells = grid->Cells();
  return grid->model()
      ->index(row - cells->FixedRows, col - cells->FixedCols)
      .data(Qt::DisplayRole)
      .toString();
}

class SmallDialogsTest : public TGuiFixture {};

// --- Tdeleteform -----------------------------------------------------------------------------

TEST_F(SmallDialogsTest, DeletionDialogBoxesAndButtonsDriveTheDeletion) {
  TSchoolData school = DeletionSchool();
  TWorkScreenModel model(school);
  // The lists are loaded into the model's grids before the dialog is built on that model.
  model.LoadListsToGrids();
  Tdeleteform form(model, Dialogs, {});
  Show(&form);
  EXPECT_EQ(form.windowTitle(), u"データの削除"_qs);
  EXPECT_EQ(form.size(), QSize(280, 200));

  // No box ticked: nothing is asked, the dialog stays.
  Click(&form, "DeleteButton");
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_TRUE(form.isVisible());

  // The question answered with Cancel: the dialog stays and nothing is deleted.
  Click(&form, "CheckBox1");
  // Ticking CheckBox1 sets the model's CoreSingles flag; CheckBox3 sets PracticalLinked.
  EXPECT_TRUE(form.Model().CoreSingles);
  // The queued answer is handed to the confirmation question that Delete asks.
  Dialogs.Answers.push_back(TMsgResult::Cancel);
  Click(&form, "DeleteButton");
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text, u"チェックを入れたデータを削除します。\nよろしいですか？"_qs);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.DataDeleted());
  // After Cancel, the first zrmTan cell still holds its loaded subject.
  EXPECT_EQ(CellsOf(school.zrmTan.at(0)).at(0), u"数学"_qs);

  // Answered with OK: the ticked boxes' deletions run and the dialog closes with OK.
  Click(&form, "CheckBox3");
  // Unticking CheckBox1 leaves only CheckBox3's deletion. The zrmRen list is then blanked while
  // zrmTan keeps its cell, so each box deletes only its own list.
  Click(&form, "CheckBox1");  // untick again
  EXPECT_FALSE(form.Model().CoreSingles);
  EXPECT_TRUE(form.Model().PracticalLinked);
  Click(&form, "DeleteButton");
  // A second question was asked. With no answer queued for it, the deletion went ahead.
  EXPECT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_TRUE(form.DataDeleted());
  EXPECT_EQ(school.zrmRen.at(0), Blank(kSlots));
  EXPECT_EQ(CellsOf(school.zrmTan.at(0)).at(0), u"数学"_qs);
}

TEST_F(SmallDialogsTest, DeletionDialogCancelButtonDeletesNothing) {
  TSchoolData school = DeletionSchool();
  TWorkScreenModel model(school);
  model.LoadListsToGrids();
  // A copy made before the dialog opens, to compare the lists against at the end.
  const TSchoolData loaded = school;
  Tdeleteform form(model, Dialogs, {});
  Show(&form);
  // All three boxes are ticked, yet Cancel asks nothing and leaves both lists as loaded.
  for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"}) Click(&form, box);
  Click(&form, "CancelButton");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_FALSE(form.DataDeleted());
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_EQ(school.zrmTan, loaded.zrmTan);
  EXPECT_EQ(school.zrmRen, loaded.zrmRen);
}

// --- TCommentForm ----------------------------------------------------------------------------

TEST_F(SmallDialogsTest, CommentDialogClosesWithOkNoOrCancel) {
  // Each case names the button to press and the result it must give; closing by the window's close
  // box gives Cancel.
  const struct {
    const char* Button;  // null: the window's close box
    TMsgResult Result;
  } cases[] = {
      {"OKButton", TMsgResult::Ok}, {"NoButton", TMsgResult::No}, {nullptr, TMsgResult::Cancel}};
  for (const auto& c : cases) {
    TCommentForm form({u"××年度時間割"_qs, 4});
    Show(&form);
    EXPECT_EQ(form.windowTitle(), u"Zarumo for Windows"_qs);
    EXPECT_EQ(form.size(), QSize(236, 210));
    EXPECT_EQ(Text(&form, "CommentEdit"), u"××年度時間割"_qs);
    auto* count = Child<QSpinBox>(&form, "CountEdit");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->value(), 4);
    // Both fields are edited before closing. Values() reports the edits after every result, Cancel
    // included.
    Type(&form, "CommentEdit", u"2025年度 時間割"_qs);
    QTest::keyClick(count, Qt::Key_Up);
    if (c.Button)
      Click(&form, c.Button);
    else
      form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Result(), c.Result) << (c.Button ? c.Button : "close box");
    EXPECT_EQ(form.Values().Comment, u"2025年度 時間割"_qs);
    EXPECT_EQ(form.Values().Count, 5);
  }
}

TEST_F(SmallDialogsTest, CommentDialogCountStaysWithinOneToTen) {
  // A starting count of 15 is clamped to the spin box's maximum of 10.
  TCommentForm high({{}, 15});
  auto* count = Child<QSpinBox>(&high, "CountEdit");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->value(), 10);
  QTest::keyClick(count, Qt::Key_Up);  // no wrapping round to 1
  EXPECT_EQ(count->value(), 10);
  // A default-built dialog starts with a count of 1, the minimum.
  TCommentForm initial;
  count = Child<QSpinBox>(&initial, "CountEdit");
  EXPECT_EQ(count->value(), 1);
  QTest::keyClick(count, Qt::Key_Down);
  EXPECT_EQ(count->value(), 1);
  // The labels' accelerators lead to their fields.
  EXPECT_EQ(Child<QLabel>(&initial, "CommentLabel")->buddy(),
            initial.findChild<QWidget*>(u"CommentEdit"_qs));
  EXPECT_EQ(Child<QLabel>(&initial, "CountLabel")->buddy(), count);
}

TEST_F(SmallDialogsTest, AskCommentHandsBackTheValuesUnlessCancelled) {
  TCommentValues values{u"××年度時間割"_qs, 4};
  // The callback runs once AskComment's modal dialog is open and acts as the user. The count is
  // not touched, so it stays 4.
  WhenModalOpens([](QWidget* modal) {
    Type(modal, "CommentEdit", u"前期時間割"_qs);
    Click(modal, "NoButton");
  });
  EXPECT_EQ(AskComment(nullptr, values), TMsgResult::No);
  EXPECT_EQ(values.Comment, u"前期時間割"_qs);
  EXPECT_EQ(values.Count, 4);

  WhenModalOpens([](QWidget* modal) {
    Type(modal, "CommentEdit", u"破棄"_qs);
    modal->close();
  });
  // After Cancel, AskComment leaves values as the previous call left them, not with the typed
  // "破棄".
  EXPECT_EQ(AskComment(nullptr, values), TMsgResult::Cancel);
  EXPECT_EQ(values.Comment, u"前期時間割"_qs);
}

// --- TListForm -------------------------------------------------------------------------------

TEST_F(SmallDialogsTest, ListWindowShowsItsCellsGreysItsFlagsAndCloses) {
  TSchoolData school;  // Saturday holds no lessons
  // NoLessonSlots is indexed [day][period] like the grid's column and row: [3][6] is Wednesday,
  // period 6, grid cell (3,6).
  school.NoLessonSlots[3][6] = true;
  TListForm form(ClassWeek(), GreyFlagsOf(school), *Size);
  Show(&form);
  EXPECT_EQ(form.windowTitle(), u"1-1"_qs);
  EXPECT_EQ(Child<QLabel>(&form, "Label1")->text(), u"1-1 の時間割"_qs);
  auto* grid = Child<TStringGrid>(&form, "ListGrid");
  ASSERT_EQ(grid, form.Grid());
  EXPECT_EQ(ShownCell(grid, 1, 1), u"国語"_qs);
  EXPECT_EQ(ShownCell(grid, 2, 1), u"数学"_qs);
  EXPECT_EQ(ShownCell(grid, 3, 6), u"▼"_qs);
  EXPECT_EQ(ShownCell(grid, 6, 1), QString());
  EXPECT_EQ(grid->Cells()->Cells(4, 0), u"木"_qs);
  // Row headers are full-width digits and column headers are day names: column 4 is "木".
  EXPECT_EQ(grid->Cells()->Cells(0, 3), u"３"_qs);
  EXPECT_EQ(grid->font().pointSize(), 9);
  // The expected grid size comes from the same layout function. The form is at least 233 pixels
  // wide, and wider if the grid needs it.
  const TGridLayout layout = GridLayoutFor(5, 0, grid->logicalDpiY(), true);
  EXPECT_EQ(grid->size(), *layout.GridSize);
  EXPECT_EQ(form.width(), std::max(233, layout.GridSize->width()));
  // An exact form size can only be checked at 96 dpi.
  if (grid->logicalDpiY() == 96) {
    EXPECT_EQ(form.size(), QSize(233, 252));
  }

  // Greyed cells are painted grey: Saturday 1 and Wednesday 6; Monday 1 is not.
  const QImage picture = grid->grab().toImage();
  auto colourAt = [&](int col, int row) {
    const QRect rect = grid->CellRect(col, row);
    // The colour is sampled 3 pixels in from the cell's top-left corner, inside the cell and not
    // on its edge.
    return picture.pixelColor(rect.topLeft() + QPoint(3, 3));
  };
  EXPECT_EQ(colourAt(6, 1), QColor(128, 128, 128));
  EXPECT_EQ(colourAt(3, 6), QColor(128, 128, 128));
  EXPECT_NE(colourAt(1, 1), QColor(128, 128, 128));

  // A new display size is applied at once (the class-week grid keeps its 9 pt).
  grid->setFont(ZrmUiFont(20));
  // Changing the display size puts the grid back to 9 pt and to its layout size, whatever font was
  // set just before.
  Size->SetDisplaySize(2);
  EXPECT_EQ(grid->font().pointSize(), 9);
  EXPECT_EQ(grid->size(), *layout.GridSize);

  Click(&form, "CloseButton");
  EXPECT_FALSE(form.isVisible());
  // The Close button rejects the dialog.
  EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(SmallDialogsTest, ListWindowClosesWithEscape) {
  // No grey flags are given here; Escape alone must close the window.
  TListForm form(ClassWeek(), {}, *Size);
  Show(&form);
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
}

// --- from the work screen ----------------------------------------------------------------------

TEST_F(SmallDialogsTest, WorkScreenRunsTheDeletionAndShowsTheListWindow) {
  TSchoolData school = DeletionSchool();
  // Marks Tuesday, period 3, as having no lesson; the list window must later show that cell
  // greyed.
  school.NoLessonSlots[2][3] = true;
  TForm1 form(school, *Context);
  Show(&form);
  ASSERT_EQ(form.Screen().Model().StringGridR1.Cells(ColumnOfSlot(7), 2), u"&"_qs);

  bool opened = false;
  WhenModalOpens([&opened](QWidget* modal) {
    // Records that the modal that opened was the deletion dialog.
    opened = qobject_cast<Tdeleteform*>(modal) != nullptr;
    Click(modal, "CheckBox3");
    Click(modal, "DeleteButton");
  });
  Click(&form, "DeleteDataButton");
  EXPECT_TRUE(opened);
  // The deletion ran on the stored lists and the screen was loaded again from them.
  EXPECT_EQ(school.zrmRen.at(0), Blank(kSlots));
  EXPECT_EQ(form.Screen().Model().StringGridR1.Cells(ColumnOfSlot(7), 2), QString());
  // The screen was rebuilt from the stored lists: the "&" at slot 7 is gone, while the one at slot
  // 9 remains.
  EXPECT_EQ(form.Screen().Model().StringGridR1.Cells(ColumnOfSlot(9), 3), u"&"_qs);

  QString shown;
  bool greyed = false;
  WhenModalOpens([&](QWidget* modal) {
    if (auto* list = qobject_cast<TListForm*>(modal)) {
      // Cells and grey flags are read from the window's model, not from its painting.
      shown = list->Model().Cells().Cells(1, 1);
      greyed =
          list->Model().Greyed(2, 3) && list->Model().Greyed(6, 1) && !list->Model().Greyed(1, 1);
    }
    // Every modal is closed, so that ShowListWindow returns.
    modal->close();
  });
  form.ShowListWindow(ClassWeek());
  EXPECT_EQ(shown, u"国語"_qs);
  EXPECT_TRUE(greyed);
}

}  // namespace
