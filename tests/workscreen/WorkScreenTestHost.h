#pragma once
// A work-screen host that records what the screen asks of its form.

#include <QStringList>
#include <functional>
#include <vector>

#include "workscreen/WorkInput.h"

class TRecordingHost : public IWorkScreenHost {
 public:
  void Beep() override { ++Beeps; }
  void ShowListWindow(const TListWindowContent& content) override { Lists.push_back(content); }
  void OpenCommandMenu() override { ++MenusOpened; }
  void CloseScreen() override { ++CloseRequests; }
  bool RunDataDeletion(TWorkScreen&) override {
    ++DeletionDialogs;
    if (OnDeletion) OnDeletion();
    return DeletionAnswer;
  }
  void FocusControl(const QString& name) override { Focused << name; }
  void SetClipboardText(const QString& text) override { Clipboard = text; }
  void ShowStatus(const QString& text) override { Statuses << text; }

  int Beeps = 0;
  int MenusOpened = 0;
  int CloseRequests = 0;
  int DeletionDialogs = 0;
  bool DeletionAnswer = false;
  std::function<void()> OnDeletion;  // what the dialog deletes
  std::vector<TListWindowContent> Lists;
  QStringList Focused;
  QString Clipboard;
  QStringList Statuses;
};

inline TKeyInput Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString()) {
  return TKeyInput{key, modifiers, text};
}
// A printable key as the keyboard sends it: the key code of its upper case and its text.
inline TKeyInput Char(QChar c) {
  return TKeyInput{c.toUpper().unicode(), Qt::NoModifier, QString(c)};
}
