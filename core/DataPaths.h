#pragma once
// Where data files live: normalising a file name, the default folder, and remembering the last
// file in the settings store.

#include <QString>

#include "core/PathRules.h"

class TZrmSettings;

// The top-level "LastFileDir", else "ExFileDir" of "Default", else the program's folder; always
// ending in "/". A stored folder that is not an absolute path here (a Windows path copied from the
// legacy settings file) is passed over like an empty one.
QString DefaultDataDirectory(TZrmSettings& settings,
                             const QString& programDir = ProgramDirectory());

// The trimmed name made absolute; a bare file name is placed in the default folder. Empty when the
// name or its file-name part is empty.
QString NormalizeDataPath(const QString& fileName, TZrmSettings& settings,
                          const QString& programDir = ProgramDirectory());

// Stores the normalised name as "ExFileName" of "Default" and its folder as "LastFileDir".
void RememberDataFile(const QString& fileName, TZrmSettings& settings,
                      const QString& programDir = ProgramDirectory());
