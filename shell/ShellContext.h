#pragma once
// What every screen of the program is handed besides the school data: the settings store, the
// display size and its menu handler, and the ways to ask the user.

#include <QString>

class IFileDialogs;
class IUserDialogs;
class TUiScaleMenuHandler;
class TZrmSettings;

struct TShellContext {
  TZrmSettings& Settings;
  TUiScaleMenuHandler& UiScale;
  IUserDialogs& Dialogs;
  IFileDialogs& Files;
  // The running program: the subject-definition file and the fallback data folder are beside it.
  QString ProgramPath;
};
