#pragma once
// What lives for the whole program around the auto-fill: the placement engine with its counters
// and the snapshot of the last successful run, the solver library (loaded on first use, unloaded
// when the program ends), and the last run's record. The "情報コピー" report reads all three,
// also after the work screen was closed and opened again.

#include <QString>

#include "core/PathRules.h"
#include "placement/AutoFillEngine.h"
#include "solverbridge/SolverRunRecord.h"
#include "solverbridge/ZarumoSolver.h"

struct TAutoFillSession {
  TAutoFillEngine Engine;
  TSolverLibrary Library;
  TSolverRunRecord RunRecord;
  // The running program: the solver library, the subject-definition file and the debug files are
  // looked for beside it.
  QString ProgramPath = ProgramFilePath();
};
