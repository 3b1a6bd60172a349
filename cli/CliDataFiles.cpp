#include "cli/CliDataFiles.h"

#include <QFileInfo>

#include "core/DataFile.h"
#include "core/SchoolData.h"
#include "shell/StartNavigation.h"

QString CliPath(const QString& argument) {
  return QFileInfo(argument).absoluteFilePath();
}

bool LoadExistingDataFile(TCliContext& context, const QString& argument, TSchoolData& data) {
  const QString path = CliPath(argument);
  // The program loads a missing file as empty data; a command asked to read one is mistaken.
  if (!QFileInfo(path).exists()) {
    context.Err << QStringLiteral("ファイルが見つかりません: ") << path << Qt::endl;
    return false;
  }
  return LoadDataFile(data, path, context.Settings, context.Dialogs);
}

bool LoadForWorkScreen(TCliContext& context, const QString& argument, TSchoolData& data) {
  return LoadExistingDataFile(context, argument, data) && PrepareWork(data, context.Dialogs);
}
