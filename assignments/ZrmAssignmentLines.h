#pragma once
// The requirement-line forms the assignment store reads and writes ("T", "R", "W" and older
// "TT" lines). LoadFromMochi and SaveToMochi classify lines with the same rule, so a line the
// store reads is never also kept beside the line it writes for it.

#include <QString>
#include <QStringList>

#include "assignments/ZrmAssignmentModel.h"

enum class TStoreLineKind { Blank, Single, Linked, TeamTeaching, Other };

// The line split at every tab, each field trimmed.
QStringList StoreLineFields(const QString& line);
// Kind by the first field: "W"/"TT" and "T" in any letter case, "R" exactly; a line needs a tab.
TStoreLineKind StoreLineKind(const QStringList& fields);
// Keeps the "0"/"1" characters, at most 36, padded with "0" to 36.
QString NormalizeSlotMask(const QString& text);
// A "W" or "TT" line's fields into a requirement without Id and row id; false when the line
// lacks a subject, class or second teacher, or has no positive periods.
bool ParseTTFields(const QStringList& fields, TTRequirement& out);
