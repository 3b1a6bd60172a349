#pragma once
// The lines of a data file: each begins with a prefix naming its list or scalar, the rest is the
// entry character for character (H N S M I G A OPE OAF J K R T CR CT CW CX, in that order).

#include <QStringList>

class TSchoolData;

// The file's lines in writing order. Recomputes the teacher loads first when both the teacher and
// the requirement lists hold entries, so the "J" lines are current.
QStringList BuildDataFileLines(TSchoolData& data);
// The whole file's text: those lines, each ended by CR LF.
QString BuildDataFileText(TSchoolData& data);

// Feeds the lines into the document as a load does: every prefix test is applied to every line,
// lines of unknown form are skipped. An empty line and a line that is only "H" are malformed like
// any other and skipped too, so the rest of the file still loads.
void ApplyDataFileLines(TSchoolData& data, const QStringList& lines);
