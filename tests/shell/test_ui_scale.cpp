/*
 * Tests display scaling in the shell. It covers the UI font, the menu and popup entries that
 * choose one of three display sizes, and how the chosen size reaches forms, grids and dialogs and
 * survives a restart through settings. TGuiFixture supplies the shared Settings, Size, UiScale and
 * Context objects used throughout. Size actions are found by object name, and sizes 0, 1 and 2
 * pair with UiScaleNormal, UiScaleLarge and UiScaleXLarge, as MenuClickByItemName shows.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

#include "shell/GuiTestSupport.h"
#include "shell/Zarumo2.h"
#include "shell/Zarumo3.h"

namespace {

class UiScaleTest : public TGuiFixture {};

// findChild searches all descendants, so this finds an action inside nested submenus of a bar or
// popup; callers dereference the result without a null check.
QAction* SizeAction(QWidget* menu, const char* name) {
  return menu->findChild<QAction*>(QString::fromLatin1(name));
}

TEST_F(UiScaleTest, JapaneseTextHasAFontWithItsGlyphs) {
  const QFont font = ZrmUiFont(9);
  EXPECT_EQ(font.pointSizeF(), 9.0);
  const QString family = QFontInfo(font).family();
  // Either family is accepted so the test passes wherever one of them is installed, and the next
  // line requires the chosen font to draw a kanji.
  EXPECT_TRUE(family == u"Segoe UI" || family.startsWith(u"Noto Sans CJK")) << family.toStdString();
  EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x6559)));  // 教
}

TEST_F(UiScaleTest, DisplaySizeMenuIsAddedOnceAndChecksTheCurrentSize) {
  // Stores size 1 and re-reads it before the menu is built, so the menu must start with Large
  // checked.
  Settings->WriteTopInt(QStringLiteral("UiScale"), 1);
  Size->ReadDisplaySize();
  QMenuBar bar;
  AddDisplaySizeMenu(&bar, *UiScale);
  // The second call must be a no-op, leaving one 表示 menu with one 表示サイズ entry.
  AddDisplaySizeMenu(&bar, *UiScale);
  ASSERT_EQ(bar.actions().size(), 1);
  EXPECT_EQ(bar.actions()[0]->text(), QStringLiteral("表示(&V)"));
  QMenu* view = bar.actions()[0]->menu();
  ASSERT_EQ(view->actions().size(), 1);
  EXPECT_EQ(view->actions()[0]->text(), QStringLiteral("表示サイズ"));
  QMenu* sizes = view->actions()[0]->menu();
  QStringList texts;
  for (QAction* a : sizes->actions()) texts << a->text();
  EXPECT_EQ(texts, (QStringList{QStringLiteral("標準(&N)"), QStringLiteral("大(&L)"),
                                QStringLiteral("特大(&X)")}));
  EXPECT_TRUE(SizeAction(&bar, "UiScaleLarge")->isChecked());

  // Triggering another size must move the check, so the three actions act as an exclusive group.
  SizeAction(&bar, "UiScaleXLarge")->trigger();
  EXPECT_EQ(Size->DisplaySize(), 2);
  EXPECT_TRUE(SizeAction(&bar, "UiScaleXLarge")->isChecked());
  EXPECT_FALSE(SizeAction(&bar, "UiScaleLarge")->isChecked());
}

TEST_F(UiScaleTest, PopupGetsTheSizesAsItsFirstEntryAndFollowsOtherMenus) {
  QMenu popup;
  popup.addAction(QStringLiteral("コピー"));
  // The sizes entry goes in front of existing actions, and the repeated call adds nothing, giving
  // two actions in total.
  AddDisplaySizePopup(&popup, *UiScale);
  AddDisplaySizePopup(&popup, *UiScale);
  ASSERT_EQ(popup.actions().size(), 2);
  EXPECT_EQ(popup.actions()[0]->text(), QStringLiteral("表示サイズ"));
  EXPECT_TRUE(SizeAction(&popup, "UiScaleNormal")->isChecked());
  QMenuBar bar;
  AddDisplaySizeMenu(&bar, *UiScale);
  // A choice made through the bar must also update the check in the separate popup.
  SizeAction(&bar, "UiScaleLarge")->trigger();
  EXPECT_TRUE(SizeAction(&popup, "UiScaleLarge")->isChecked());
}

TEST_F(UiScaleTest, MenuClickByItemName) {
  QObject item;
  for (const auto& [name, size] :
       {std::pair{"UiScaleXLarge", 2}, {"UiScaleLarge", 1}, {"UiScaleNormal", 0}}) {
    item.setObjectName(QString::fromLatin1(name));
    // MenuClick goes only by the object's name, so a bare QObject named like an action switches
    // the size.
    UiScale->MenuClick(&item);
    EXPECT_EQ(Size->DisplaySize(), size) << name;
  }
}

TEST_F(UiScaleTest, FormFontsSkipGridsPicturesAndUpDowns) {
  QWidget form;
  auto* edit = new QLineEdit(&form);
  auto* grid = new QTableView(&form);
  auto* ud1 = new QSpinBox(&form);
  ud1->setObjectName(QStringLiteral("ud1"));
  auto* picture = new QLabel(&form);
  picture->setPixmap(QPixmap(4, 4));
  auto* checks = new QListWidget(&form);
  checks->setProperty(kCheckListBoxProperty, true);
  QFont big = ZrmUiFont(20);
  // Each widget starts at 20 pt so that a later 9 pt proves the form pass reached it, while a
  // remaining 20 pt proves it was skipped.
  for (QWidget* w : std::initializer_list<QWidget*>{edit, grid, ud1, picture}) w->setFont(big);
  ApplyDisplayScaleToForm(&form);
  EXPECT_EQ(form.font().pointSizeF(), 9.0);
  EXPECT_EQ(edit->font().pointSizeF(), 9.0);
  EXPECT_EQ(grid->font().pointSizeF(), 20.0);
  EXPECT_EQ(ud1->font().pointSizeF(), 20.0);
  EXPECT_EQ(picture->font().pointSizeF(), 20.0);
  // The check-list flagged by kCheckListBoxProperty is sized through a style sheet row height from
  // RowHeight, not through its font.
  EXPECT_TRUE(checks->styleSheet().contains(
      QStringLiteral("height: %1px").arg(RowHeight(9, checks->logicalDpiY(), 2))));
}

TEST_F(UiScaleTest, LayoutGridSizesRowsAndColumns) {
  QStandardItemModel cells(3, 4);
  QTableView grid;
  grid.setModel(&cells);
  const double dpi = grid.logicalDpiY();
  LayoutGrid(&grid, 1, 2);
  // The expected values come from GridLayoutFor with the same arguments and the widget's own DPI,
  // so the test holds at any screen DPI.
  const TGridLayout expected = GridLayoutFor(1, 2, dpi, false);
  EXPECT_EQ(grid.font().pointSizeF(), 13.0);
  EXPECT_EQ(grid.rowHeight(2), expected.DefaultRowHeight);
  EXPECT_EQ(grid.columnWidth(0), *expected.Col0Width);
  EXPECT_EQ(grid.columnWidth(1), *expected.Col1Width);
  EXPECT_EQ(grid.columnWidth(3), expected.DefaultColWidth);

  QStandardItemModel week(7, 7);
  QTableView list;
  // The ListGrid object name switches LayoutGrid to the variant passed true here: 9 pt text and a
  // fixed overall widget size.
  list.setObjectName(QStringLiteral("ListGrid"));
  list.setModel(&week);
  LayoutGrid(&list, 5, 2);
  EXPECT_EQ(list.font().pointSizeF(), 9.0);
  EXPECT_EQ(list.size(), *GridLayoutFor(5, 2, dpi, true).GridSize);
}

TEST_F(UiScaleTest, ScaleDialogGrowsTheClientArea) {
  QWidget dialog;
  dialog.setFixedSize(280, 200);
  ScaleDialog(&dialog, 2);
  // Size 2 grows both sides by 1.4 (280 → 392, 200 → 280). The following call with 0 leaves that
  // size as it is, so scaling never shrinks a dialog.
  EXPECT_EQ(dialog.size(), QSize(392, 280));
  ScaleDialog(&dialog, 0);
  EXPECT_EQ(dialog.size(), QSize(392, 280));
}

TEST_F(UiScaleTest, DisplaySizeIsPersistedAndReappliedToOpenScreens) {
  TMainForm main(*Context);
  main.show();
  TSchoolData data;
  TForm3 master(data, *Context, &main);
  auto* edit = Child<QLineEdit>(&master, "NameEdit");
  auto* button = Child<QPushButton>(&main, "NewButton");
  edit->setFont(ZrmUiFont(20));
  button->setFont(ZrmUiFont(20));

  // Triggering from the main window must reapply the form fonts (9 pt here) to the main window and
  // to the open child form alike.
  SizeAction(main.menuBar(), "UiScaleXLarge")->trigger();
  EXPECT_EQ(edit->font().pointSizeF(), 9.0);
  EXPECT_EQ(button->font().pointSizeF(), 9.0);

  // A new TDisplaySize and handler built on the reopened settings must read size 2, and the
  // restarted window's menu must show it checked.
  ReopenSettings();
  TDisplaySize nextSize(*Settings);
  TUiScaleMenuHandler nextHandler(nextSize);
  TShellContext next{*Settings, nextHandler, Dialogs, Files, ProgramPath()};
  TMainForm restarted(next);
  EXPECT_EQ(nextSize.DisplaySize(), 2);
  EXPECT_TRUE(SizeAction(restarted.menuBar(), "UiScaleXLarge")->isChecked());
}

}  // namespace
