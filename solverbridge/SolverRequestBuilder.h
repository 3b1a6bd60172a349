#pragma once
// Before a solver run: clearing the placements the solver is to make again, and the request text
// that hands the school and the remaining timetable to zarumo_solver.

#include <QList>
#include <QString>
#include <QStringList>

class TSchoolData;
struct TLinkedRequirement;

// Empties every single lesson except 学活, 道徳, 総合 and 選択, turns the automatic linked
// lessons ("&") of every other subject into blanks and empties every team-teaching row's pattern.
// Hand-placed linked lessons ("K", "k") stay: the solver takes them as fixed. Without `ren` every
// `zrmRen` row is treated; with it, the rows that have a `Ren` line.
void ClearSolverPlacements(QStringList& zrmTan, const QStringList* ren, QStringList& zrmRen,
                           QStringList& zrmTanTT);

// For each linked requirement, the index of the `Ren` line it was read from, or -1. The store
// leaves out the rows without classes, so its entries and the `Ren` lines do not pair by index.
QList<int> LinkedSourceRows(const QList<TLinkedRequirement>& linked, const QStringList& ren);

// The request JSON from the school's teachers, subjects, requirement lines, forbidden periods,
// single-lesson rows (`zrmTan`) and linked rows (`zrmRen`, paired with `ren`), the closed slots,
// the class names and the two options. Reads only.
QString BuildSolverRequest(const TSchoolData& school, const QStringList& ren,
                           const QString& closedSlotMask, int maxTimeSeconds);
