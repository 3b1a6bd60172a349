#pragma once
// Timetables on paper, drawn on any paged device (the print dialog's printer, a PDF writer for
// zarumo-cli and the tests), in the print font (PrintFont.h), on A4:
// - class timetables portrait, six to a page in two columns like the student handout, each with
//   its label, the day columns 月..土 and periods 1..6, the stored comment heading every page;
// - teacher timetables landscape, one row per teacher with the short name, the periods a week and
//   each slot's subject over its class, as many rows to a page as stay readable.
// Closed slots (and Saturday's missing periods) are grey.

struct TTimetablePrint;
class QPagedPaintDevice;

// The pages the content takes (at least one).
int PrintPageCount(const TTimetablePrint& content);

// Sets A4 in the content's orientation on the device and draws every page. False when the device
// cannot be painted on (a PDF file that cannot be written).
bool PrintTimetables(const TTimetablePrint& content, QPagedPaintDevice& device);
