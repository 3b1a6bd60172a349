#pragma once
// Runs CP-SAT through the plain C entry point that libortools.so.9 exports: the model and the
// parameters go in as protocol-buffer bytes, the response comes back the same way.

#include "solver/CpModelProto.h"
#include "solver/SolverStop.h"

namespace zarumo::sat {

// Blocks until CP-SAT has finished (time limit reached, search complete or stop requested through
// the token). A stop requested before the run gives "UNKNOWN" at once. Throws std::length_error
// for a model too large for the entry point and std::runtime_error when its answer cannot be read.
CpSolverResponse SolveWithParameters(const CpModelProto& model, const SatParameters& params,
                                     TStopToken* stop = nullptr);

}  // namespace zarumo::sat
