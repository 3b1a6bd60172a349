#include "solver/CpSatSolver.h"

#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "solver/CpProtoCodec.h"

// Exported by libortools.so.9 (ortools/sat/c_api/cp_solver_c.h). The response buffer comes from
// malloc and belongs to the caller. Bytes it cannot parse abort the process, hence the exact
// encoder.
extern "C" void SolveCpInterruptible(void* cenv, const void* creq, int creq_len,
                                     const void* cparams, int cparams_len, void** cres,
                                     int* cres_len);

namespace zarumo::sat {

CpSolverResponse SolveWithParameters(const CpModelProto& model, const SatParameters& params,
                                     TStopToken* stop) {
  const std::string modelBytes = EncodeCpModel(model);
  // CP-SAT would otherwise put its own SIGINT handler in place of the host program's for the
  // duration of the run (and throw from it): a library leaves signals to its host.
  SatParameters runParams = params;
  runParams.catch_sigint_signal = false;
  const std::string paramBytes = EncodeSatParameters(runParams);
  if (modelBytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    throw std::length_error("CP-SAT model exceeds 2 GiB");

  const TStoppableRun run(stop);
  if (!run.Started()) return CpSolverResponse{};
  void* responseBytes = nullptr;
  int responseLength = 0;
  SolveCpInterruptible(run.Environment(), modelBytes.data(), static_cast<int>(modelBytes.size()),
                             paramBytes.data(), static_cast<int>(paramBytes.size()), &responseBytes,
                             &responseLength);
  const std::unique_ptr<void, decltype(&std::free)> owned(responseBytes, &std::free);
  if (responseLength < 0 || (responseBytes == nullptr && responseLength > 0))
    throw std::runtime_error("CP-SAT returned no response");
  return DecodeCpSolverResponse(std::string_view(static_cast<const char*>(responseBytes),
                                                 static_cast<size_t>(responseLength)));
}

}  // namespace zarumo::sat
