#pragma once
// The command table of zarumo-cli. A command is one function in a file of its own; to add one,
// write cli/<Name>Command.cpp defining a TCliCommand and list it in CommandTable.cpp.

#include <QStringList>
#include <QTextStream>
#include <vector>

class TZrmSettings;
class IUserDialogs;

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // unreadable input, failed save, failed run
inline constexpr int kExitUsage = 2;    // bad arguments

struct TCliContext {
  QTextStream& Out;
  QTextStream& Err;
  TZrmSettings& Settings;
  IUserDialogs& Dialogs;
};

struct TCliCommand {
  const char* Name;
  const char* Arguments;  // shown in the usage line, e.g. "IN OUT"
  const char* Summary;    // one line for "help", in Japanese
  int (*Run)(TCliContext& context, const QStringList& arguments);
  // Paints with fonts (printing), which needs a QGuiApplication; it runs on the offscreen
  // platform, so no display is needed either.
  bool NeedsGui = false;
};

// Every command, in the order "help" lists them.
const std::vector<TCliCommand>& CliCommands();

// Prints "使い方: zarumo-cli NAME ARGUMENTS" for the named command to the error stream and returns
// kExitUsage.
int UsageError(TCliContext& context, const char* name);
