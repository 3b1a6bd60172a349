#pragma once
// The subject-definition file beside the program (its own name with ".def"): the subjects, grades
// and weekly periods that seed a new data set.

#include <QString>
#include <QStringList>

#include "core/PathRules.h"

// The valid entries of a definition text as subject + grade + tab + periods, in text order,
// without duplicates (compared without regard to letter case). A line is "name part<TAB>periods"
// or "name part periods"; the name part ends in the grade: 国語1<TAB>4 and 国語1 4 both give
// "国語1\t4". Empty lines and lines starting with ";" or "#" are ignored; an entry needs a
// subject, a grade 1..6 and periods >= 0 (missing periods count as 0).
QStringList ParseSubjectDefinitions(const QString& text);

// Replaces the list with the entries of the program's definition file; true when there was at
// least one.
bool ReadSubjectDefinitions(QStringList& list, const QString& programPath = ProgramFilePath());
