#pragma once
// What the work screen's benchmarks open it on, offscreen: a settings store in a temporary
// folder, silent dialogs, and a generated 3 x 12-class, 101-teacher school prepared as the start
// screen prepares it.

#include <QTemporaryDir>

#include "bench/SampleSchoolGenerator.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"
#include "shell/DisplaySize.h"
#include "shell/FileDialogs.h"
#include "shell/ShellContext.h"
#include "shell/StartNavigation.h"
#include "shell/ZrmUiScale.h"

class TNoFiles : public IFileDialogs {
 public:
  QString OpenFileName(const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&) override { return {}; }
};

struct TBenchScreenRig {
  TBenchScreenRig() { PrepareWork(School, Dialogs); }

  QTemporaryDir Dir;
  TZrmSettings Settings{Dir.filePath(QStringLiteral("Zarumo.ini")), QString()};
  TDisplaySize Size{Settings};
  TUiScaleMenuHandler UiScale{Size};
  TSilentDialogs Dialogs;
  TNoFiles Files;
  TShellContext Context{Settings, UiScale, Dialogs, Files, Dir.filePath(QStringLiteral("Zarumo"))};
  TSchoolData School = GenerateSampleSchool({3, 12, 101, true});
};
