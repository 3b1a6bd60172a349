#pragma once
// How a work-screen grid cell is drawn: background, text colour, alignment and the current-cell
// frame. Every decision is made here, without widgets, so that tests can check it cell by cell;
// the grid widget only paints what it is given.

#include <QString>

#include "core/ZrmSettings.h"

// The platform colours a look may use; the form fills them from its palette.
struct TCellPalette {
  TRgbColor Window{255, 255, 255};
  TRgbColor ButtonFace{240, 240, 240};
  TRgbColor WindowText{0, 0, 0};
};

enum class TCellAlign { Centre, Left, Right };

struct TCellLook {
  TRgbColor Background;
  TRgbColor Text;
  TCellAlign Align = TCellAlign::Centre;
  bool Frame = false;  // the blue frame of the current cell
  bool Bold = false;
  friend bool operator==(const TCellLook&, const TCellLook&) = default;
};

inline constexpr TRgbColor kPaleYellow{255, 255, 238};
inline constexpr TRgbColor kPalePink{255, 238, 238};
inline constexpr TRgbColor kGrey{128, 128, 128};
inline constexpr TRgbColor kBlue{0, 0, 255};
inline constexpr TRgbColor kRed{255, 0, 0};
inline constexpr TRgbColor kWhite{255, 255, 255};

// The work screen's grids (the colour display draws itself; see its page).
enum class TWorkGrid { K, K2, R1, R2, T1, T2, T, F, H, G };

// What the drawing rules need to know of one cell.
struct TCellDrawState {
  TWorkGrid Grid = TWorkGrid::K;
  int Col = 0;
  int Row = 0;
  int FixedCols = 2;
  int FixedRows = 2;
  QString Text;
  bool Current = false;     // the grid's current cell
  bool ClosedSlot = false;  // the column is a slot without lessons
  // StringGridR1: a placed cell whose slot the auto-fill placed; StringGridT1: a "#" whose slot,
  // or a team-teaching mark whose placement, the auto-fill made.
  bool AutoPlaced = false;
  bool CountDisplay = false;  // StringGridF with the count display on
  bool CountFlagged = false;  // StringGridF: the cell is flagged in CountHighlight
};

// The background of a flagged cell of the count display, by period 1..6.
TRgbColor CountHighlightColour(int period);
// Each channel darkened by the amount, not below 0.
TRgbColor Darkened(TRgbColor colour, int amount);

TCellLook WorkCellLook(const TCellDrawState& cell, const TCellPalette& palette);
