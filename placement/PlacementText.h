#pragma once
// Text rules of the placement model: empty and cleaned cells, subject keys, counts read from
// requirement lines, teacher and class names and the fields of `Tan`/`Ren` lines that hold them.

#include <QString>
#include <QStringList>

// --- cells -------------------------------------------------------------------------------------

// Empty after deleting blanks, full-width blanks and tabs, or exactly one of - | \ [ E .
bool IsEmptyCell(const QString& cell);
// Cut before the first " (" and the first tab, trimmed, a leading "R" or "T" removed.
QString CleanCell(const QString& cell);
// The first 4 characters of the trimmed text.
QString SubjectKey(const QString& text);
// A non-empty cell whose key matches the subject key ("数学" serves "数学TT", not the reverse).
bool CellMatchesSubject(const QString& cell, const QString& subjectKey);
// The cell at slot 1..34 of a list of cells; empty beyond its end.
QString CellAt(const QStringList& cells, int slot);
// The 34 cells of a single-lesson row's cell part ("a|b|...|"), padded with empty cells.
QStringList SplitCells(const QString& cellPart);
// A single-lesson row again from its key and cells: key, tab, every cell ended by "|".
QString JoinKeyedCells(const QString& key, const QStringList& cells);
// "&", "K" and "k": a consecutive lesson placed in a `zrmRen` row.
bool IsPlacedRenChar(QChar c);
// Any character but a blank marks a slot of a `zrmKin` row.
bool IsKinMark(QChar c);

// --- counts ------------------------------------------------------------------------------------

// Periods per week of a requirement line: the digits (also ０..９) after the last tab, at most
// 34; when that text holds no digit, the first field from the left that reads positive.
int ReadCount(const QString& line);

// --- names ---------------------------------------------------------------------------------------

// Trimmed, with blanks and full-width blanks removed.
QString NormalizeTeacherName(const QString& name);
// Trimmed, blanks removed, full-width digits, letters and dashes made half-width, cut before the
// first "&", a trailing "組" dropped: "１－１" and "1-1組" both name 1-1.
QString NormalizeClassName(const QString& name);
// The same class in the other notation (1-1 <-> 1-A); empty when the name has no class number.
QString OtherNotationClassName(const QString& normalizedName);
// The first class of a class field: cut before "&", else before "/", else before ",".
QString FirstClassOf(const QString& classField);
// The parts of a teacher or class field of a `Ren` line, split at & ／ , ・ ： and the like.
QStringList SplitNameList(const QString& field);

// --- fields of `Tan` and `Ren` lines ------------------------------------------------------------

// A field that is only the kind marker "T" or "R" (after trimming).
bool IsLineMarkerField(const QString& field);
// The trimmed text without a leading "R" or "T" (a line or cell marker).
QString DropLeadingMarker(const QString& text);

// Teacher and class fields: fields 3 and 4 (1-based) of a "T"/"R" line of five or more fields,
// otherwise fields 2 and 3; nothing for a line of fewer than four fields.
QString LineTeacherField(const QString& line);
QString LineClassField(const QString& line);
// The subject of a `Ren` line: its second field after an "R" field, else its first, without a
// leading "R".
QString RenSubject(const QString& renLine);
// The teachers (normalised) and classes of a `Ren` line. When the class field names no class the
// fields holding "-" are taken.
QStringList RenTeacherNames(const QString& renLine);
QStringList RenClassNames(const QString& renLine);
