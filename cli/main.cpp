// zarumo-cli: the data layer from the command line. Global options come before the command.

#include <QCoreApplication>
#include <QTextStream>

#include "cli/CliCommand.h"
#include "cli/ConsoleDialogs.h"
#include "core/ZrmSettings.h"

namespace {

const TCliCommand* FindCommand(const QString& name) {
  for (const TCliCommand& command : CliCommands())
    if (name == QLatin1String(command.Name)) return &command;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);

  QStringList arguments = app.arguments().mid(1);
  QString settingsFile;
  while (!arguments.isEmpty() && arguments.first().startsWith(QStringLiteral("--"))) {
    const QString option = arguments.takeFirst();
    if (option == u"--settings" && !arguments.isEmpty()) {
      settingsFile = arguments.takeFirst();
    } else {
      err << QStringLiteral("不明なオプションです: ") << option << Qt::endl;
      return kExitUsage;
    }
  }
  if (arguments.isEmpty()) {
    err << QStringLiteral(
               "使い方: zarumo-cli [--settings FILE] COMMAND [ARGS]\n"
               "zarumo-cli help でコマンドの一覧を表示します。")
        << Qt::endl;
    return kExitUsage;
  }
  const QString name = arguments.takeFirst();
  const TCliCommand* command = FindCommand(name);
  if (!command) {
    err << QStringLiteral("不明なコマンドです: ") << name << '\n'
        << QStringLiteral("zarumo-cli help でコマンドの一覧を表示します。") << Qt::endl;
    return kExitUsage;
  }

  TZrmSettings settings(settingsFile.isEmpty() ? TZrmSettings::DefaultSettingsFile()
                                               : settingsFile);
  TConsoleDialogs dialogs(err);
  TCliContext context{out, err, settings, dialogs};
  return command->Run(context, arguments);
}
