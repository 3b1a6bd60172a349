#pragma once
// A work screen over a real settings store in a temporary folder, with a host that records what
// the screen asks of its form.

#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "WorkScreenFixtures.h"
#include "core/ZrmSettings.h"
#include "workscreen/PrintContent.h"
#include "workscreen/WorkScreen.h"

class TRecordingHost : public IWorkScreenHost {
 public:
  void ShowListWindow(const TListWindowContent& content) override { ListWindows << content; }
  void FocusControl(const QString& name) override { Focused << name; }
  void SetClipboardText(const QString& text) override { Clipboard << text; }
  std::optional<THandoutChoice> AskHandoutComment(const THandoutChoice& stored) override {
    AskedWith << stored.Comment + u'/' + QString::number(stored.SideBySide);
    return HandoutAnswer ? *HandoutAnswer : std::optional<THandoutChoice>();
  }
  void PrintTimetables(const TTimetablePrint& content) override { Printed << content; }

  QList<TListWindowContent> ListWindows;
  QStringList Focused;
  QStringList Clipboard;
  QStringList AskedWith;
  // What the comment dialog answers: nothing stands for "いいえ" or the close box.
  std::optional<std::optional<THandoutChoice>> HandoutAnswer;
  QList<TTimetablePrint> Printed;
};

class TWorkScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  // Opens the screen over the school (kept in School).
  TWorkScreen& Open(TSchoolData school) {
    Screen.reset();
    School = std::move(school);
    Screen = std::make_unique<TWorkScreen>(School, Settings, Dialogs, Host);
    return *Screen;
  }
  QString Path(const QString& name) const { return Dir.filePath(name); }
  TKeyInput Key(int key, const QString& text = QString(),
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {key, modifiers, text};
  }

  QTemporaryDir Dir;
  TZrmSettings Settings{Dir.filePath(QStringLiteral("Zarumo.ini")), QString()};
  TRecordingDialogs Dialogs;
  TRecordingHost Host;
  TSchoolData School;
  std::unique_ptr<TWorkScreen> Screen;
};
