/*
 * Decides each work-grid cell's look in fixed steps: Background applies its rules in order, so
 * later rules override earlier ones, while TextColour returns at the first rule that matches.
 * Alignment depends only on the column and the fixed rows. WorkCellLook combines the three with
 * the current-cell frame, which the lower grids never draw.
 */
#include "workscreen/CellLook.h"

#include <algorithm>

#include "core/SchoolData.h"
#include "workscreen/GridCells.h"

TRgbColor CountHighlightColour(int period) {
  static constexpr TRgbColor kByPeriod[kPeriods] = {{255, 255, 170}, {255, 221, 153},
                                                    {255, 187, 136}, {255, 153, 119},
                                                    {255, 119, 102}, {255, 85, 85}};
  // Out-of-range periods are clamped: period 0 takes the first colour and any period above
  // kPeriods the last; period 3 reads index 2.
  return kByPeriod[std::clamp(period, 1, kPeriods) - 1];
}

TRgbColor Darkened(TRgbColor colour, int amount) {
  return {std::max(colour.Red - amount, 0), std::max(colour.Green - amount, 0),
          std::max(colour.Blue - amount, 0)};
}

namespace {

bool IsSlotColumn(int col) {
  return col >= ColumnOfSlot(1) && col <= ColumnOfSlot(kSlots);
}

// The lower grids show the current cell of the upper one and draw no frame of their own.
bool IsLowerGrid(TWorkGrid grid) {
  return grid == TWorkGrid::K2 || grid == TWorkGrid::R2 || grid == TWorkGrid::T2;
}

TRgbColor Background(const TCellDrawState& c, const TCellPalette& palette) {
  const bool slot = IsSlotColumn(c.Col);
  const bool countDisplay = c.Grid == TWorkGrid::F && c.CountDisplay;
  TRgbColor back = palette.Window;
  // The count display of StringGridF keeps the window colour, so its flagged highlight below
  // stands out; elsewhere slots of periods 1..4 are pale yellow, later periods pale pink, and
  // columns 0 and 1 pale pink.
  if (!countDisplay) {
    if (slot)
      back = PeriodOfSlot(SlotOfColumn(c.Col)) <= 4 ? kPaleYellow : kPalePink;
    else if (c.Col <= 1)
      back = kPalePink;
  }
  // Order matters: this button face overrides the period colours, and each rule after it overrides
  // it in turn.
  if ((slot && c.ClosedSlot) || c.Col < c.FixedCols || c.Row < c.FixedRows)
    back = palette.ButtonFace;
  if (c.Grid == TWorkGrid::T1 && c.Row == 2 && slot && c.ClosedSlot) back = kGrey;
  if (countDisplay && slot && c.Row > 1 && c.CountFlagged)
    back = CountHighlightColour(PeriodOfSlot(SlotOfColumn(c.Col)));
  if (c.Col == 0 && c.Row == 0 &&
      (c.Grid == TWorkGrid::R2 || c.Grid == TWorkGrid::T1 || c.Grid == TWorkGrid::T2))
    back = kWhite;
  // Darkening by 14 keeps the colour underneath recognisable: pale yellow 255,255,238 becomes
  // 241,241,224.
  if (c.Grid == TWorkGrid::T1 && c.Row > 2 && (c.Text == u"#" || c.Text == u"TT"))
    back = Darkened(back, 14);
  return back;
}

TRgbColor TextColour(const TCellDrawState& c, const TCellPalette& palette) {
  if (c.Col == 1 && c.Text.contains(u'-')) return kBlue;
  if (c.Col == 1 && c.Text.contains(u'+')) return kRed;
  const bool slot = IsSlotColumn(c.Col);
  if (c.Grid == TWorkGrid::F && c.CountDisplay && slot && c.Row > 1) return kGrey;
  if (c.AutoPlaced && slot && !c.Text.isEmpty() && c.Row >= c.FixedRows &&
      (c.Grid == TWorkGrid::R1 || c.Grid == TWorkGrid::T1))
    return kBlue;
  return palette.WindowText;
}

TCellAlign Alignment(const TCellDrawState& c) {
  if (c.Col == 0) return TCellAlign::Left;
  if (c.Col == 1 && c.Row >= c.FixedRows) return TCellAlign::Right;
  return TCellAlign::Centre;
}

}  // namespace

TCellLook WorkCellLook(const TCellDrawState& cell, const TCellPalette& palette) {
  TCellLook look;
  look.Background = Background(cell, palette);
  look.Text = TextColour(cell, palette);
  look.Align = Alignment(cell);
  look.Frame = cell.Current && !IsLowerGrid(cell.Grid);
  return look;
}
