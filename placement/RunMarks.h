#pragma once
// Auto-placed marks ("C" rows beside `zrmTan` and `zrmRen`), the clearing of earlier automatic
// placements before a new run, and the need and completeness of consecutive-lesson lines.
// Rows are 0-based list indexes; slots are 1..34.

#include <QString>
#include <QStringList>

// Exactly n rows of exactly 34 characters: blank rows appended, rows dropped from the end, every
// row padded with blanks or cut.
void ResizeMarkRows(QStringList& marks, int n);
bool IsAutoMarked(const QStringList& marks, int row, int slot);
void SetAutoMark(QStringList& marks, int row, int slot, bool on);
int CountAutoMarks(const QStringList& marks);
// A hand-placed consecutive lesson ("K"/"k") is never counted as placed by the auto-fill.
void DropMarksOfHandPlacements(const QStringList& zrmRen, QStringList& renAutoMarkedSlots);

// Empties every non-empty cell marked "C" and clears every mark; returns the cells emptied.
int ClearAutoPlacedTan(QStringList& zrmTan, QStringList& tanAutoMarkedSlots);
// Blanks every consecutive lesson marked "C" except hand placements ("K"/"k") and the rows of
// 学活, 道徳, 総合, 選択 and 特活; clears the marks of the rows it processes. Returns the cells
// cleared.
int ClearAutoPlacedRen(QStringList& zrmRen, QStringList& renAutoMarkedSlots,
                       const QStringList& ren);

// "&", "K" and "k" in the row padded to 34.
int RenPlacedCount(const QString& row);
// Periods per week of a `Ren` line, 0 when not positive, doubled for 芸術.
int RenNeed(const QString& renLine);
bool RenComplete(const QString& renLine, const QString& row);
