#pragma once
// Loading and saving one school's data file (".zrm": UTF-8 with byte-order mark, CR LF, one
// prefixed line per list entry). The operations report to the user through IUserDialogs and keep
// the last file in the settings store.

#include <QString>

#include "core/DataFileFormat.h"
#include "core/DataPaths.h"
#include "core/SafeWrite.h"
#include "core/SubjectDefinitions.h"
#include "core/TextDecoding.h"

class QDateTime;
class TSchoolData;
class TZrmSettings;
class IUserDialogs;

// The name of new, not yet saved data.
inline QString NewDataFileName() { return QStringLiteral("新規ファイル.zrm"); }

// Writes the document to the normalised file. The document takes the name (file label, settings)
// before the write and keeps it even when the write fails; a failure is shown as a warning.
// Returns true when the file was written; an empty name does nothing and returns false.
bool SaveDataFile(TSchoolData& data, const QString& fileName, TZrmSettings& settings,
                  IUserDialogs& dialogs, const QString& programDir = ProgramDirectory());

// Replaces the document's content with the file's and takes its name (a progress-save copy is
// renamed back to its base name, with a message). A missing file loads as empty data. A file that
// exists but cannot be read is reported and leaves the document as it was; so does an empty name,
// silently. Returns true when the document was loaded.
bool LoadDataFile(TSchoolData& data, const QString& fileName, TZrmSettings& settings,
                  IUserDialogs& dialogs, const QString& programDir = ProgramDirectory());

// The name a file-name part stands for: a progress-save copy base_20…  names base + ".zrm";
// anything else names itself.
QString ProgressCopyBaseName(const QString& fileName);
// The progress-save copy of a data file at a time: school.zrm gives school_2025_0401_0930.zrm.
QString ProgressCopyName(const QString& target, const QDateTime& when);
