// zarumo-cli report FILE: the "情報コピー" report of the file as the work screen would build it
// right after opening: no solver run yet, so only the current state. Changes nothing on disk.

#include "cli/CliCommand.h"
#include "cli/CliDataFiles.h"
#include "cli/CliReport.h"
#include "core/SchoolData.h"
#include "placement/AutoFillEngine.h"
#include "solverbridge/SolverRunRecord.h"
#include "workscreen/DebugReport.h"
#include "workscreen/WorkScreenModel.h"

namespace {

int RunReport(TCliContext& context, const QStringList& arguments) {
  if (arguments.size() != 1) return UsageError(context, "report");
  TSchoolData data;
  if (!LoadForWorkScreen(context, arguments[0], data)) return kExitFailure;
  TWorkScreenModel model(data);
  model.LoadListsToGrids();
  const TAutoFillEngine engine;
  const TSolverRunRecord runRecord;
  const QString report =
      BuildDebugReport(model, {engine, runRecord, QString(), ProgramSubjectDefinitions()});
  context.Out << QString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << Qt::endl;
  return kExitOk;
}

}  // namespace

extern const TCliCommand kReportCommand{
    "report", "FILE", "情報コピーのレポート（現在の状態）を表示します", RunReport};
