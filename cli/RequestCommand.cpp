// zarumo-cli request FILE: the solver request that "自動コマ埋め" would send for the file, as the
// work screen would build it right now. Changes nothing on disk.

#include "cli/CliCommand.h"
#include "cli/CliDataFiles.h"
#include "core/SchoolData.h"
#include "solverbridge/ZarumoSolver.h"
#include "workscreen/AutoFillCommand.h"
#include "workscreen/WorkScreenModel.h"

namespace {

int RunRequest(TCliContext& context, const QStringList& arguments) {
  if (arguments.size() != 1) return UsageError(context, "request");
  TSchoolData data;
  if (!LoadForWorkScreen(context, arguments[0], data)) return kExitFailure;
  TWorkScreenModel model(data);
  model.LoadListsToGrids();
  context.Out << PrepareSolverRun(model, SolverMaxTimeSeconds(context.Settings)).RequestJson
              << Qt::endl;
  return kExitOk;
}

}  // namespace

extern const TCliCommand kRequestCommand{
    "request", "FILE", "自動コマ埋めがソルバーに送る要求 JSON を表示します", RunRequest};
