#pragma once
// The clipboard transfers of the view tabs, as text that a spreadsheet pastes into cells: fields
// separated by tabs, every line ended by CR LF. The grids are the views as shown (row 0 day names,
// row 1 period numbers, column 0 names, column 1 counts, slots in columns 2..35).

#include <QString>
#include <QStringList>

#include "workscreen/WorkInput.h"

class TGridCells;

// The whole-school view, one line per row with all 36 columns; in a teacher's row the name gives
// way to the teacher's short name.
QString WholeSchoolOneLine(const TGridCells& whole, const QStringList& teacherList);
// The whole-school view in two lines per teacher: the short name and every slot text cut before
// its first blank (the subject), then the count and every slot text after its first blank (the
// class), empty when it has none. The header rows give their first line only.
QString WholeSchoolTwoLines(const TGridCells& whole, const QStringList& teacherList);
// The class view, one line per row, without the count column.
QString ClassListText(const TGridCells& classes);
// Class weeks for handing to students: bands of choice.SideBySide classes in class order, each
// class headed by its label and the comment, with day names, periods 1..6 and a blank column.
QString StudentHandoutText(const TGridCells& classes, const THandoutChoice& choice);
// Shown after every transfer.
QString TransferDoneMessage();
