#pragma once
// Test doubles for the user's side of the shell (message-box answers, chosen files) and a fixture
// with a settings store and a program folder in a temporary directory, never the real user's.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"
#include "shell/DisplaySize.h"
#include "shell/FileDialogs.h"

struct TShownMessage {
  QString Caption;
  QString Text;
  TMsgButtons Buttons;
};

// Records every message box and answers from a script; without a scripted answer OK/Yes boxes
// get their first button.
class TScriptedDialogs : public IUserDialogs {
 public:
  TMsgResult MessageBox(const QString& caption, const QString& text, TMsgIcon,
                        TMsgButtons buttons) override {
    Shown.push_back({caption, text, buttons});
    if (!Answers.empty()) {
      const TMsgResult answer = Answers.front();
      Answers.pop_front();
      return answer;
    }
    return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel ? TMsgResult::Yes
                                                                                : TMsgResult::Ok;
  }
  void SetFileLabel(const QString& fileName) override { FileLabels << fileName; }

  QStringList Texts() const {
    QStringList texts;
    for (const TShownMessage& m : Shown) texts << m.Text;
    return texts;
  }

  std::deque<TMsgResult> Answers;
  std::vector<TShownMessage> Shown;
  QStringList FileLabels;
};

// Answers the open and save dialogs with scripted paths (empty: cancelled) and records where they
// started.
class TScriptedFiles : public IFileDialogs {
 public:
  QString OpenFileName(const QString& folder, const QString& fileName) override {
    return Next(folder, fileName);
  }
  QString SaveFileName(const QString& folder, const QString& fileName) override {
    return Next(folder, fileName);
  }

  std::deque<QString> Paths;
  QStringList Folders;
  QStringList FileNames;

 private:
  QString Next(const QString& folder, const QString& fileName) {
    Folders << folder;
    FileNames << fileName;
    if (Paths.empty()) return {};
    const QString path = Paths.front();
    Paths.pop_front();
    return path;
  }
};

// A temporary folder holding the settings file and standing in for the program's folder.
class TShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    QDir(Dir.path()).mkpath(QStringLiteral("program"));
    Settings = std::make_unique<TZrmSettings>(SettingsFile(), QString());
  }

  QString Path(const QString& name) const { return Dir.filePath(name); }
  QString SettingsFile() const { return Path(QStringLiteral("Zarumo.ini")); }
  QString ProgramPath() const { return Path(QStringLiteral("program/Zarumo")); }
  QString ProgramDir() const { return Path(QStringLiteral("program")); }

  // Writes text as UTF-8 (the data-file readers detect it).
  void WriteText(const QString& path, const QString& text) const {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
  }
  void WriteDefinitions(const QString& text) const {
    WriteText(ProgramPath() + QStringLiteral(".def"), text);
  }
  // Reopens the settings file, as the next start of the program would.
  void ReopenSettings() {
    Settings->Sync();
    Settings = std::make_unique<TZrmSettings>(SettingsFile(), QString());
  }

  QTemporaryDir Dir;
  std::unique_ptr<TZrmSettings> Settings;
  TScriptedDialogs Dialogs;
  TScriptedFiles Files;
};
