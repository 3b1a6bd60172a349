#pragma once
// Data-file arguments of CLI commands. Paths are taken relative to the current folder, as on any
// command line (the program itself would look for a bare name in the last data folder).

#include <QString>

#include "cli/CliCommand.h"

class TSchoolData;

// The argument as an absolute path.
QString CliPath(const QString& argument);

// Loads an existing data file; reports a missing or unreadable one on the error stream.
bool LoadExistingDataFile(TCliContext& context, const QString& argument, TSchoolData& data);
// An existing data file, checked and prepared as the start screen does before the work screen
// opens (PrepareWork); false, with the reason shown, when that fails.
bool LoadForWorkScreen(TCliContext& context, const QString& argument, TSchoolData& data);
