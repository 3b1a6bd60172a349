#pragma once
// Blocks of the "情報コピー" report that print the engine's settings and counters and the state
// of the grids: run information, reject statistics and grid state. Each returns its lines joined
// with CR LF, as the report and the run snapshot keep them.

#include <QString>

class TAutoFillEngine;
class TPlacementModel;

// The engine's fixed settings, its run counters and flags, the last run's figures, the stage code
// with its legend and the last progress text; the two options as the school data holds them.
QString RunInfoText(const TAutoFillEngine& engine, bool peSplitOption, bool artAdjacentOption);

// The 14 reject counters, the two shortfall figures and their difference.
QString RejectStatsText(const TAutoFillEngine& engine);

// What the grid state reads from the work screen beside the placement model.
struct TGridStateMarks {
  int TanAutoMarks = 0;  // "C" marks of TanAutoMarkedSlots
  int RenAutoMarks = 0;  // "C" marks of RenAutoMarkedSlots
  QString ToolbarStatus;
};

// The periods asked for, the shortfall figures, the placeable capacity, the free slots per class,
// the closed slots and the marks. A free slot is a placeable slot (not closed, not taken by a
// consecutive lesson of the class) whose cell is empty; the capacity counts the slots that are
// not closed in every class.
QString GridStateText(const TPlacementModel& model, const TAutoFillEngine& engine,
                      const TGridStateMarks& marks);
// Its last three lines, all the run snapshot keeps of it.
QString ShortGridStateText(const TGridStateMarks& marks);

// The free slots of a class row (see GridStateText).
int FreeSlotCount(const TPlacementModel& model, int classRow);
bool IsFreeSlot(const TPlacementModel& model, int classRow, int slot);
