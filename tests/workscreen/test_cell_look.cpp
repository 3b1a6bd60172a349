// The drawing rules of the work-screen grids, decided without widgets: one case per rule.

#include <gtest/gtest.h>

#include "core/SchoolData.h"
#include "workscreen/CellLook.h"
#include "workscreen/GridCells.h"

namespace {

// Checks WorkCellLook, which turns a cell's drawing state into a background, a text colour, an
// alignment and a frame flag. The check uses a table of cases, each named after the rule it
// covers, and one loop reports a failure by that name. State builds a base state for a grid and
// cell with that grid's fixed-row count. With changes a copy through a lambda, so a case can set
// one flag. All cases share this palette of window, button face and window text colours. A second
// test checks Darkened and CountHighlightColour on fixed inputs.
const TCellPalette kPalette{{255, 255, 255}, {240, 240, 240}, {0, 0, 0}};
const TRgbColor kWindow = kPalette.Window;
const TRgbColor kFace = kPalette.ButtonFace;
const TRgbColor kText = kPalette.WindowText;

// Cases name cells by day and period through the slot; Col(6, 4) is the cell the table calls
// Saturday period 4.
int Col(int day, int period) {
  return ColumnOfSlot(SlotOf(day, period));
}

struct TLookCase {
  const char* Name;
  TCellDrawState State;
  TRgbColor Background;
  TRgbColor Text;
  TCellAlign Align;
  bool Frame;
};

// T1 has three fixed rows and every other grid two, so header rows and body rows sit at different
// row numbers per grid.
TCellDrawState State(TWorkGrid grid, int col, int row, QString text = {}) {
  TCellDrawState s;
  s.Grid = grid;
  s.Col = col;
  s.Row = row;
  s.FixedRows = grid == TWorkGrid::T1 ? 3 : 2;
  s.Text = std::move(text);
  return s;
}

// The state is taken by value, so the lambda changes only this case's copy.
template <typename F>
TCellDrawState With(TCellDrawState s, F change) {
  change(s);
  return s;
}

TEST(CellLook, EveryRuleDecidesItsCell) {
  // Each case lists the expected background, text colour, alignment and frame, in that order,
  // after its state.
  const TLookCase cases[] = {
      {"morning slot is pale yellow", State(TWorkGrid::K, Col(1, 4), 5), kPaleYellow, kText,
       TCellAlign::Centre, false},
      {"afternoon slot is pale pink", State(TWorkGrid::K, Col(2, 5), 5), kPalePink, kText,
       TCellAlign::Centre, false},
      {"Saturday period 4 is a morning slot", State(TWorkGrid::G, Col(6, 4), 3), kPaleYellow, kText,
       TCellAlign::Centre, false},
      {"closed slot is button face",
       With(State(TWorkGrid::K, Col(3, 6), 4), [](auto& s) { s.ClosedSlot = true; }), kFace, kText,
       TCellAlign::Centre, false},
      {"header rows are button face", State(TWorkGrid::K, Col(1, 1), 1, u"1"_qs), kFace, kText,
       TCellAlign::Centre, false},
      {"name column is button face, left", State(TWorkGrid::K, 0, 4, u"山田"_qs), kFace, kText,
       TCellAlign::Left, false},
      {"count column right-aligned", State(TWorkGrid::R1, 1, 4, u"2 "_qs), kFace, kText,
       TCellAlign::Right, false},
      {"count header centred", State(TWorkGrid::K, 1, 1, u"ｺﾏ"_qs), kFace, kText,
       TCellAlign::Centre, false},
      {"fewer placed is blue", State(TWorkGrid::R1, 1, 4, u"2-"_qs), kFace, kBlue,
       TCellAlign::Right, false},
      {"more placed is red", State(TWorkGrid::R1, 1, 4, u"2+"_qs), kFace, kRed, TCellAlign::Right,
       false},
      {"auto-placed consecutive lesson is blue",
       With(State(TWorkGrid::R1, Col(1, 1), 2, u"&"_qs), [](auto& s) { s.AutoPlaced = true; }),
       kPaleYellow, kBlue, TCellAlign::Centre, false},
      {"hand-placed consecutive lesson is black", State(TWorkGrid::R1, Col(1, 1), 2, u"&"_qs),
       kPaleYellow, kText, TCellAlign::Centre, false},
      {"current cell is framed",
       With(State(TWorkGrid::K, Col(1, 2), 3), [](auto& s) { s.Current = true; }), kPaleYellow,
       kText, TCellAlign::Centre, true},
      {"lower grids draw no frame",
       With(State(TWorkGrid::K2, Col(1, 2), 2), [](auto& s) { s.Current = true; }), kPaleYellow,
       kText, TCellAlign::Centre, false},
      {"corner of the single-lesson grid is white", State(TWorkGrid::T1, 0, 0, u"1-1"_qs), kWhite,
       kText, TCellAlign::Left, false},
      {"corner of the consecutive lower grid is white", State(TWorkGrid::R2, 0, 0), kWhite, kText,
       TCellAlign::Left, false},
      {"class row of a closed slot is grey",
       With(State(TWorkGrid::T1, Col(6, 4), 2), [](auto& s) { s.ClosedSlot = true; }), kGrey, kText,
       TCellAlign::Centre, false},
      {"placed single lesson is darkened",
       State(TWorkGrid::T1, Col(1, 1), 3, u"#"_qs),
       {241, 241, 224},
       kText,
       TCellAlign::Centre,
       false},
      {"placed team teaching is darkened",
       State(TWorkGrid::T1, Col(1, 5), 4, u"TT"_qs),
       {241, 224, 224},
       kText,
       TCellAlign::Centre,
       false},
      {"auto-placed single lesson is blue",
       With(State(TWorkGrid::T1, Col(1, 1), 3, u"#"_qs), [](auto& s) { s.AutoPlaced = true; }),
       {241, 241, 224},
       kBlue,
       TCellAlign::Centre,
       false},
      {"count display drops the tint and greys the text",
       With(State(TWorkGrid::F, Col(1, 3), 2, u"1"_qs), [](auto& s) { s.CountDisplay = true; }),
       kWindow, kGrey, TCellAlign::Centre, false},
      {"count display colours flagged cells by period",
       With(State(TWorkGrid::F, Col(1, 2), 2, u"1"_qs),
            [](auto& s) {
              // Both flags are needed: CountDisplay alone gives the plain window background of the
              // case above.
              s.CountDisplay = true;
              s.CountFlagged = true;
            }),
       {255, 221, 153},
       kGrey,
       TCellAlign::Centre,
       false},
      {"count display is the teacher view's only",
       With(State(TWorkGrid::G, Col(1, 2), 2), [](auto& s) { s.CountDisplay = true; }), kPaleYellow,
       kText, TCellAlign::Centre, false},
  };
  // Every case is checked on all four outputs, and its name goes into the message so the failing
  // rule can be found in the table.
  for (const TLookCase& c : cases) {
    const TCellLook look = WorkCellLook(c.State, kPalette);
    EXPECT_EQ(look.Background, c.Background) << c.Name;
    EXPECT_EQ(look.Text, c.Text) << c.Name;
    EXPECT_EQ(look.Align, c.Align) << c.Name;
    EXPECT_EQ(look.Frame, c.Frame) << c.Name;
  }
}

// Darkening by 14 subtracts 14 from each channel and clamps at zero: 10 and 14 become 0, and 200
// becomes 186.
TEST(CellLook, DarkeningStopsAtBlack) {
  EXPECT_EQ(Darkened({10, 200, 14}, 14), (TRgbColor{0, 186, 0}));
  EXPECT_EQ(CountHighlightColour(6), (TRgbColor{255, 85, 85}));
}

}  // namespace
