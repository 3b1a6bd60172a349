/*
 * Small path helpers that split a path at its last "/" and locate the running program; the data,
 * settings and definition file names are built on them.
 */
#include "core/PathRules.h"

#include <QCoreApplication>
#include <QDir>

QString ChangeFileExt(const QString& path, const QString& ext) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const qsizetype dot = path.lastIndexOf(u'.');
  // The dot counts only when it lies after the last "/": "a.b/c" with ".INI" gives "a.b/c.INI".
  return (dot > slash ? path.left(dot) : path) + ext;
}

QString ExtractFileName(const QString& path) {
  return path.mid(path.lastIndexOf(u'/') + 1);
}

QString ExtractFileDir(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  if (slash < 0) return {};
  return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString ProgramFilePath() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
  return QDir::current().absoluteFilePath(QStringLiteral("Zarumo"));
}

QString ProgramDirectory() {
  return ExtractFileDir(ProgramFilePath());
}
