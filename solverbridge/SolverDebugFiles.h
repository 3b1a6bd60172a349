#pragma once
// The request and response of the last run as files, for looking into a run afterwards:
// "last_request.json" and "last_response.json" in the "fixtures" folder of the nearest "solver"
// folder above the program (the source tree when run from a build folder).

#include <QString>

#include "core/PathRules.h"

// The absolute debug folder: for the program folder and up to four of its ancestors, the first
// that has a subfolder "solver" gives <it>/solver/fixtures; else <program folder>/solver/fixtures.
QString SolverDebugFolder(const QString& programDir = ProgramDirectory());

// Writes each non-empty text (UTF-8 with byte-order mark), replacing the old file. Paths that
// contain "\schema\sample_" (any letter case, either delimiter) are never written to. Returns
// false when something could not be written; callers ignore it.
bool WriteSolverDebugFiles(const QString& requestJson, const QString& responseJson,
                           const QString& programDir = ProgramDirectory());

// The same on a worker thread that frees itself; errors are swallowed.
void WriteSolverDebugFilesInBackground(const QString& requestJson, const QString& responseJson,
                                       const QString& programDir = ProgramDirectory());
