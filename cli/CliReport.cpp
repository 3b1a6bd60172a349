/*
 * Shared pieces of the report commands: subject definitions read from beside the program, and a
 * report written as UTF-8 through ReplaceFileContent, with the outcome printed.
 */
#include "cli/CliReport.h"

#include <QDir>

#include "cli/CliDataFiles.h"
#include "core/PathRules.h"
#include "core/SafeWrite.h"
#include "core/SubjectDefinitions.h"

QStringList ProgramSubjectDefinitions() {
  QStringList definitions;
  ReadSubjectDefinitions(definitions, QDir(ProgramDirectory()).filePath(QStringLiteral("Zarumo")));
  return definitions;
}

bool WriteReportFile(TCliContext& context, const QString& argument, const QString& report) {
  const QString path = CliPath(argument);
  // A returned error text means the write failed; it is printed on the line after the path.
  if (const auto error = ReplaceFileContent(path, report.toUtf8())) {
    context.Err << QStringLiteral("レポートを書き込めませんでした: ") << path << '\n'
                << *error << Qt::endl;
    return false;
  }
  context.Out << QStringLiteral("レポートを書き込みました: ") << path << Qt::endl;
  return true;
}
