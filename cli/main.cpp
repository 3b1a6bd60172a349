// zarumo-cli: the data layer from the command line. Global options come before the command.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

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
  QTextStream out(stdout);
  QTextStream err(stderr);

  // The application object depends on the command, so the arguments are read before it exists
  // (as QCoreApplication::arguments would read them).
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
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

  std::unique_ptr<QCoreApplication> app;
  if (command->NeedsGui) {
    // Painting needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  TZrmSettings settings(settingsFile.isEmpty() ? TZrmSettings::DefaultSettingsFile()
                                               : settingsFile);
  TConsoleDialogs dialogs(err);
  TCliContext context{out, err, settings, dialogs};
  return command->Run(context, arguments);
}
