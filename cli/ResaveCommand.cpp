/*
 * Implements resave: reads an existing data file and writes it to the second path in the current
 * format, with no work-screen preparation in between; exit 1 when either step fails.
 */
#include "cli/CliCommand.h"
#include "cli/CliDataFiles.h"
#include "core/DataFile.h"
#include "core/SchoolData.h"

namespace {

int RunResave(TCliContext& context, const QStringList& arguments) {
  if (arguments.size() != 2) return UsageError(context, "resave");
  TSchoolData data;
  if (!LoadExistingDataFile(context, arguments[0], data)) return kExitFailure;
  const bool saved = SaveDataFile(data, CliPath(arguments[1]), context.Settings, context.Dialogs);
  return saved ? kExitOk : kExitFailure;
}

}  // namespace

extern const TCliCommand kResaveCommand{
    "resave", "IN OUT", "データファイルを読み込み、現在の形式で保存し直します", RunResave};
