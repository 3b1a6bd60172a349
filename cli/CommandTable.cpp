/*
 * Gathers the command objects defined in the command files into one table, whose order is the
 * order help lists them, and prints usage lines from that table.
 */
#include "cli/CliCommand.h"

extern const TCliCommand kHelpCommand;
extern const TCliCommand kDumpCommand;
extern const TCliCommand kResaveCommand;
extern const TCliCommand kRequestCommand;
extern const TCliCommand kAutoFillCommand;
extern const TCliCommand kReportCommand;
extern const TCliCommand kPrintCommand;

const std::vector<TCliCommand>& CliCommands() {
  static const std::vector<TCliCommand> commands{kHelpCommand,    kDumpCommand,     kResaveCommand,
                                                 kRequestCommand, kAutoFillCommand, kReportCommand,
                                                 kPrintCommand};
  return commands;
}

int UsageError(TCliContext& context, const char* name) {
  context.Err << QStringLiteral("使い方: zarumo-cli ") << name;
  for (const TCliCommand& command : CliCommands())
    if (qstrcmp(command.Name, name) == 0 && *command.Arguments)
      context.Err << ' ' << command.Arguments;
  context.Err << Qt::endl;
  return kExitUsage;
}
