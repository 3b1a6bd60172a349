/*
 * Implements dump: loads one existing data file without the work-screen preparation and writes its
 * dump lines to the output; any other argument count is a usage error.
 */
#include "cli/CliCommand.h"
#include "cli/CliDataFiles.h"
#include "cli/DataDump.h"
#include "core/SchoolData.h"

namespace {

int RunDump(TCliContext& context, const QStringList& arguments) {
  if (arguments.size() != 1) return UsageError(context, "dump");
  TSchoolData data;
  if (!LoadExistingDataFile(context, arguments[0], data)) return kExitFailure;
  for (const QString& line : DataDumpLines(data)) context.Out << line << '\n';
  return kExitOk;
}

}  // namespace

extern const TCliCommand kDumpCommand{
    "dump", "FILE", "データファイルの全リストと設定値を1行1項目で表示します", RunDump};
