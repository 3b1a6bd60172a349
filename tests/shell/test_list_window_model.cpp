// The class-week window's cells, headers, grey flags and looks, without a screen.

#include <gtest/gtest.h>

#include "shell/ListWindowModel.h"

namespace {

// Cells are indexed [day][period] from zero; the model shows them one column and one row further
// on, behind the header row and column.
TListWindowContent Content() {
  TListWindowContent content;
  content.Caption = u"1-2"_qs;
  content.Label = u"1-2 の時間割"_qs;
  content.Cells[0][0] = u"国語"_qs;  // Monday 1
  content.Cells[4][5] = u"保体"_qs;  // Friday 6
  content.Cells[5][3] = u"学活"_qs;  // Saturday 4
  return content;
}

TEST(ListWindowModel, DaysAcrossPeriodsDown) {
  // An empty set of grey flags marks no cell.
  const TListWindowModel model(Content(), {});
  const TGridCells& cells = model.Cells();
  EXPECT_EQ(cells.ColCount(), 7);
  EXPECT_EQ(cells.RowCount(), 7);
  EXPECT_EQ(cells.FixedCols, 1);
  EXPECT_EQ(cells.FixedRows, 1);
  EXPECT_EQ(cells.Cells(0, 0), QString());
  QStringList days, periods;
  for (int i = 1; i <= 6; ++i) {
    // Column i of row 0 holds the day headers, and row i of column 0 holds the period headers in
    // full-width digits.
    days << cells.Cells(i, 0);
    periods << cells.Cells(0, i);
  }
  EXPECT_EQ(days, (QStringList{u"月"_qs, u"火"_qs, u"水"_qs, u"木"_qs, u"金"_qs, u"土"_qs}));
  EXPECT_EQ(periods, (QStringList{u"１"_qs, u"２"_qs, u"３"_qs, u"４"_qs, u"５"_qs, u"６"_qs}));
  EXPECT_EQ(cells.Cells(1, 1), u"国語"_qs);
  // Friday period 6, stored at [4][5], appears at column 5, row 6.
  EXPECT_EQ(cells.Cells(5, 6), u"保体"_qs);
  EXPECT_EQ(cells.Cells(6, 4), u"学活"_qs);
  EXPECT_EQ(model.Caption(), u"1-2"_qs);
  EXPECT_EQ(model.Label(), u"1-2 の時間割"_qs);
}

TEST(ListWindowModel, GreyFlagsComeFromTheSlotsWithoutLessons) {
  // Flags built from the school data use the same column-day, row-period coordinates as the grid,
  // counted from 1.
  TSchoolData school;  // Saturday holds no lessons by default
  school.NoLessonSlots[3][6] = true;
  const TListWindowModel model(Content(), GreyFlagsOf(school));
  EXPECT_TRUE(model.Greyed(6, 1));
  EXPECT_TRUE(model.Greyed(6, 4));
  EXPECT_TRUE(model.Greyed(3, 6));
  EXPECT_FALSE(model.Greyed(3, 5));
  EXPECT_FALSE(model.Greyed(1, 1));
  // Header cells and columns past Saturday are never grey.
  EXPECT_FALSE(model.Greyed(0, 1));
  EXPECT_FALSE(model.Greyed(7, 1));

  const TCellPalette palette;
  EXPECT_EQ(model.Look(3, 6, palette).Background, kGrey);  // Wednesday 6
  EXPECT_EQ(model.Look(3, 5, palette).Background, palette.Window);
  // Header cells use the button face colour, whatever their flag.
  EXPECT_EQ(model.Look(3, 0, palette).Background, palette.ButtonFace);  // header of a day
  EXPECT_EQ(model.Look(0, 6, palette).Background, palette.ButtonFace);  // header of a period
  const TCellLook look = model.Look(1, 1, palette);
  EXPECT_EQ(look.Align, TCellAlign::Centre);
  EXPECT_FALSE(look.Frame);
}

TEST(ListWindowModel, EveryWindowKeepsItsOwnFlags) {
  // Flags given directly are indexed from zero: [0][0] greys Monday period 1 at cell (1, 1).
  TListGreyFlags first{};
  first[0][0] = true;
  const TListWindowModel a(Content(), first);
  // Each model works from its own copy of the flags, so one window's greying never shows in
  // another.
  const TListWindowModel b(Content(), {});
  EXPECT_TRUE(a.Greyed(1, 1));
  EXPECT_FALSE(b.Greyed(1, 1));
}

}  // namespace
