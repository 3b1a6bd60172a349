#pragma once
// The solver bridge as the auto-fill command uses it: clearing and building the request, the
// response merge, the debug files and the last run's record.

#include "solverbridge/SolverDebugFiles.h"
#include "solverbridge/SolverRequestBuilder.h"
#include "solverbridge/SolverResponseMerge.h"
#include "solverbridge/SolverRunRecord.h"
#include "solverbridge/ZarumoSolverTypes.h"
