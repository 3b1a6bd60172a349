#pragma once
// The start screen's commands without its widgets: reading the last file at creation, the
// start-up file, New (with seeding from the subject-definition file), Open, Save and the question
// on closing. TMainForm forwards its buttons and its close event here.

#include <QString>

#include "core/PathRules.h"

class IFileDialogs;
class IUserDialogs;
class TSchoolData;
class TZrmSettings;

// Appends the subjects of the definition entries (subject + grade + tab + periods) that are not
// listed yet, one single requirement without teacher for class 1 of the entry's grade, and gives
// every grade up to the highest one seen at least one class.
void SeedFromSubjectDefinitions(TSchoolData& data, const QStringList& definitions);

class TStartCommands {
 public:
  // programPath: the running program; the subject-definition file and the fallback data folder
  // are found beside it.
  TStartCommands(TSchoolData& data, TZrmSettings& settings, IUserDialogs& dialogs,
                 IFileDialogs& files, const QString& programPath = ProgramFilePath());

  // Takes the last file, the class notation and the clipboard symbol from the settings.
  void Create();
  // Loads the file named on the command line, or without one the last file, when it exists.
  // A missing file is passed over silently.
  void StartUp(const QString& commandLineFile);

  void New();
  void Open();
  // True when the data was written.
  bool Save();
  // Remembers the settings and asks whether to save. True when the window may close: the user
  // answered No, or Yes and the data was saved.
  bool Close();

  // Where the open and save dialogs start, and the file name they propose.
  QString DialogFolder() const;
  QString DialogFileName() const;

 private:
  bool Ask(const QString& text);
  bool Load(const QString& fileName);

  TSchoolData& FData;
  TZrmSettings& FSettings;
  IUserDialogs& FDialogs;
  IFileDialogs& FFiles;
  QString FProgramPath;
  QString FProgramDir;
};
