#pragma once
// The "情報コピー" report from the command line: what `report` and `autofill --report` share.

#include <QString>
#include <QStringList>

#include "cli/CliCommand.h"

// The entries of the program's subject-definition file (Zarumo.def beside zarumo-cli, where the
// build puts it), as the work screen reads them.
QStringList ProgramSubjectDefinitions();

// The report as the clipboard holds it (UTF-8, CR LF), replacing the file crash-safely. Reports a
// failure on the error stream.
bool WriteReportFile(TCliContext& context, const QString& argument, const QString& report);
