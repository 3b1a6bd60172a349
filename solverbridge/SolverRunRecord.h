#pragma once
// The last auto-fill run's record, kept for the "情報コピー" report, and its "[ORTools]" block.

#include <QStringList>

#include "solverbridge/ZarumoSolverTypes.h"

class TSolverRunRecord {
 public:
  // Replaces the last run's record with a copy of the given one.
  void StoreSolverDebug(const TZarumoOrToolsLastDebug& record) { FLast = record; }
  const TZarumoOrToolsLastDebug& LastRun() const { return FLast; }
  // Appends the "[ORTools]" block of the last run; nothing without a list.
  void AppendSolverDebugBlock(QStringList* lines) const;

 private:
  TZarumoOrToolsLastDebug FLast;
};

// The "[ORTools]" block of one record; texts longer than 12000 characters are cut.
void AppendSolverDebugBlock(const TZarumoOrToolsLastDebug& record, QStringList* lines);
