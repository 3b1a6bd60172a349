/*
 * Checks the display-size rules: three sizes (0, 1, 2) with their scale factors and grid fonts,
 * truncating pixel measures for rows and columns, the grid layout per window kind, and the stored
 * setting behind TDisplaySize. The store tests start each object from the fixture's Settings, so
 * whatever SetDisplaySize writes is what a later TDisplaySize reads back after ReopenSettings.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "shell/DisplaySize.h"
#include "shell/ShellTestSupport.h"

namespace {

TEST(DisplaySizeTest, FactorsAndGridFonts) {
  struct {
    int size;
    double factor;
    int points;
  } const cases[] = {{0, 1.0, 9}, {1, 1.2, 11}, {2, 1.4, 13}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(DisplayScaleFactor(c.size), c.factor) << c.size;
    EXPECT_EQ(GridFontPoints(c.size), c.points) << c.size;
  }
}

TEST(DisplaySizeTest, RowAndColumnMeasuresTruncate) {
  // 9 pt at 96 dpi is 12 px.
  EXPECT_EQ(RowHeight(9, 96, 2), 20);
  // The sum 29.4 is truncated to 29.
  EXPECT_EQ(ColWidth(9, 96, 2.2, -1), 29);  // 26.4 - 1 + 4
  // 13 pt at 96 dpi is 17.33 px.
  EXPECT_EQ(RowHeight(13, 96, 2), 25);
  EXPECT_EQ(ColWidth(13, 96, 1.5, -2), 28);  // 26.0 - 2 + 4
}

TEST(DisplaySizeTest, GridLayoutTable) {
  struct {
    int kind;
    int size;
    int row, col;
    std::optional<int> col0, col1;
  } const cases[] = {
      {0, 0, 20, 29, 78, std::nullopt}, {1, 0, 20, 66, 78, 20},
      {2, 0, 20, 42, std::nullopt, 18}, {3, 2, 25, 41, std::nullopt, std::nullopt},
      {4, 0, 20, 42, 102, 30},          {6, 0, 20, 54, 78, 54},
  };
  for (const auto& c : cases) {
    // The last argument false means no fixed GridSize, which the final expectation in the loop
    // checks for every kind.
    const TGridLayout layout = GridLayoutFor(c.kind, c.size, 96, false);
    EXPECT_EQ(layout.DefaultRowHeight, c.row) << "kind " << c.kind;
    EXPECT_EQ(layout.DefaultColWidth, c.col) << "kind " << c.kind;
    EXPECT_EQ(layout.Col0Width, c.col0) << "kind " << c.kind;
    EXPECT_EQ(layout.Col1Width, c.col1) << "kind " << c.kind;
    EXPECT_FALSE(layout.GridSize) << "kind " << c.kind;
  }
}

TEST(DisplaySizeTest, ClassWeekGridKeepsNinePointsAndIsSizedToItsCells) {
  // With the last argument true, kind 5 keeps a 9-point font whatever the display size; with false
  // it follows the size, as the expectations below it show.
  const TGridLayout list = GridLayoutFor(5, 2, 96, true);
  EXPECT_EQ(list.FontPoints, 9);
  EXPECT_EQ(list.DefaultRowHeight, 27);  // 12 + 9 + 6
  EXPECT_EQ(list.DefaultColWidth, 32);   // 24 + 4 + 4
  // Each of the 7 columns takes one pixel more than DefaultColWidth (32 + 1 = 33) and each of the
  // 7 rows one more than DefaultRowHeight (27 + 1 = 28), plus 2 for the outer edge.
  EXPECT_EQ(list.GridSize, QSize(33 * 7 + 2, 28 * 7 + 2));
  EXPECT_EQ(GridLayoutFor(5, 2, 96, false).FontPoints, 13);
  EXPECT_EQ(GridLayoutFor(1, 1, 96, false).FontPoints, 11);
}

class DisplaySizeStoreTest : public TShellFixture {};

TEST_F(DisplaySizeStoreTest, ReadsOnlyValidStoredSizes) {
  // Values outside 0 to 2, such as 5 and -1, are read back as size 0.
  for (const auto& [stored, expected] : {std::pair{2, 2}, {1, 1}, {5, 0}, {-1, 0}}) {
    Settings->WriteTopInt(QStringLiteral("UiScale"), stored);
    TDisplaySize size(*Settings);
    EXPECT_EQ(size.ReadDisplaySize(), expected) << stored;
    EXPECT_EQ(size.DisplaySize(), expected);
  }
}

TEST_F(DisplaySizeStoreTest, SetPersistsAndTellsOpenScreens) {
  {
    TDisplaySize size(*Settings);
    QSignalSpy changed(&size, &TDisplaySize::Changed);
    size.SetDisplaySize(2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    // An out-of-range value changes nothing and sends no Changed signal.
    size.SetDisplaySize(9);  // not a display size
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(size.DisplaySize(), 2);
  }
  // A new TDisplaySize made after reopening the settings still reads 2, so SetDisplaySize wrote
  // the value to storage.
  ReopenSettings();
  TDisplaySize next(*Settings);
  EXPECT_EQ(next.ReadDisplaySize(), 2);
}

}  // namespace
