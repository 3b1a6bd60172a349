/*
 * Implements help, which ignores its arguments and lists every command from the table with its
 * summary, then the global settings option.
 */
#include "cli/CliCommand.h"

namespace {

int RunHelp(TCliContext& context, const QStringList&) {
  context.Out << QStringLiteral("使い方: zarumo-cli [--settings FILE] COMMAND [ARGS]\n\n");
  context.Out << QStringLiteral("コマンド:\n");
  for (const TCliCommand& command : CliCommands()) {
    // Name and arguments are padded to 20 characters so the summaries line up; a longer usage is
    // not cut and pushes its summary right.
    const QString usage = QString::fromUtf8(command.Name) +
                          (*command.Arguments ? u' ' + QString::fromUtf8(command.Arguments) : "");
    context.Out << "  " << usage.leftJustified(20) << ' ' << QString::fromUtf8(command.Summary)
                << '\n';
  }
  context.Out << QStringLiteral(
      "\nオプション:\n  --settings FILE      設定ファイル（既定: ユーザーの設定フォルダの "
      "Zarumo/Zarumo.ini）\n");
  return kExitOk;
}

}  // namespace

extern const TCliCommand kHelpCommand{"help", "", "コマンドの一覧を表示します", RunHelp};
