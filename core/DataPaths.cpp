/*
 * Turns a data-file name into an absolute path and records it in the settings. The folder
 * RememberDataFile stores as "LastFileDir" is the first place DefaultDataDirectory looks, so bare
 * names later resolve into the last used folder.
 */
#include "core/DataPaths.h"

#include <QDir>
#include <QFileInfo>

#include "core/ZrmSettings.h"
#include "core/Zrmsub.h"

QString DefaultDataDirectory(TZrmSettings& settings, const QString& programDir) {
  QString dir = settings.ReadTopString(QStringLiteral("LastFileDir"), {});
  if (!QDir::isAbsolutePath(dir))
    dir = settings.ReadSettingString(QStringLiteral("Default"), QStringLiteral("ExFileDir"), {});
  if (!QDir::isAbsolutePath(dir)) dir = QDir(programDir).absolutePath();
  // Either separator counts as ending the folder, so a stored folder is not given a second one.
  if (!dir.endsWith(u'/') && !dir.endsWith(u'\\')) dir += u'/';
  return dir;
}

QString NormalizeDataPath(const QString& fileName, TZrmSettings& settings,
                          const QString& programDir) {
  const QString name = ZTrim(fileName);
  const QString file = ExtractFileName(name);
  if (file.isEmpty()) return {};
  const QString dir = ExtractFileDir(name);
  if (dir.isEmpty()) return DefaultDataDirectory(settings, programDir) + file;
  // A relative folder resolves against the current working folder and cleanPath folds "." and
  // "..": "a/../b/x.zrm" in /home/u gives "/home/u/b/x.zrm".
  QString absoluteDir = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
  if (!absoluteDir.endsWith(u'/')) absoluteDir += u'/';
  return absoluteDir + file;
}

void RememberDataFile(const QString& fileName, TZrmSettings& settings, const QString& programDir) {
  const QString name = NormalizeDataPath(fileName, settings, programDir);
  if (name.isEmpty()) return;
  settings.WriteSettingString(QStringLiteral("Default"), QStringLiteral("ExFileName"), name);
  const QString dir = ExtractFileDir(name);
  if (!dir.isEmpty()) settings.WriteTopString(QStringLiteral("LastFileDir"), dir);
}
