#pragma once
// The class-week window "ListGrid" without its widgets: the 7 x 7 cells (days across, periods
// down, one fixed row and column), which cells are greyed out, and how each cell is drawn. The
// caller fills the content and the flags; every window keeps its own.

#include <array>

#include "core/SchoolData.h"
#include "workscreen/CellLook.h"
#include "workscreen/GridCells.h"
#include "workscreen/WorkInput.h"

// [day - 1][period - 1]: true greys the cell out.
using TListGreyFlags = std::array<std::array<bool, kPeriods>, kDays>;

// The flags of the school's slots without lessons.
TListGreyFlags GreyFlagsOf(const TSchoolData& school);

class TListWindowModel {
 public:
  TListWindowModel(const TListWindowContent& content, const TListGreyFlags& flags);

  const QString& Caption() const { return FCaption; }
  const QString& Label() const { return FLabel; }
  TGridCells& Cells() { return FCells; }
  const TGridCells& Cells() const { return FCells; }
  // Day 1..6, period 1..6; false outside.
  bool Greyed(int day, int period) const;

  // Header cells in the button colour, greyed cells grey, the rest in the window colour; text
  // centred, no current-cell frame (the window only shows).
  TCellLook Look(int col, int row, const TCellPalette& palette) const;

 private:
  QString FCaption;
  QString FLabel;
  TGridCells FCells{1, 1};
  TListGreyFlags FFlags{};
};
