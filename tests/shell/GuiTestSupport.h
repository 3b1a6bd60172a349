#pragma once
// A shell context over the test doubles of ShellTestSupport.h, and helpers to drive widgets.

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "shell/ShellContext.h"
#include "shell/ShellTestSupport.h"
#include "shell/ZrmUiScale.h"

class TGuiFixture : public TShellFixture {
 protected:
  void SetUp() override {
    TShellFixture::SetUp();
    Size = std::make_unique<TDisplaySize>(*Settings);
    UiScale = std::make_unique<TUiScaleMenuHandler>(*Size);
    Context = std::make_unique<TShellContext>(
        TShellContext{*Settings, *UiScale, Dialogs, Files, ProgramPath()});
  }
  void TearDown() override {
    Context.reset();
    UiScale.reset();
    Size.reset();
  }

  std::unique_ptr<TDisplaySize> Size;
  std::unique_ptr<TUiScaleMenuHandler> UiScale;
  std::unique_ptr<TShellContext> Context;
};

template <typename W>
W* Child(QWidget* parent, const char* name) {
  W* child = parent->findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

inline void Click(QWidget* parent, const char* name) {
  auto* button = Child<QAbstractButton>(parent, name);
  if (button) QTest::mouseClick(button, Qt::LeftButton);
}

// Keys for ASCII characters; Japanese text arrives as the input method commits it.
inline void TypeText(QWidget* widget, const QString& text) {
  QString composed;
  auto commit = [&] {
    if (composed.isEmpty()) return;
    QInputMethodEvent event;
    event.setCommitString(composed);
    QApplication::sendEvent(widget, &event);
    composed.clear();
  };
  for (const QChar c : text) {
    if (c.unicode() < 128) {
      commit();
      QTest::keyClick(widget, static_cast<char>(c.unicode()));
    } else {
      composed += c;
    }
  }
  commit();
}

// Types the text into the edit as a user would (clearing it first).
inline void Type(QWidget* parent, const char* name, const QString& text) {
  auto* edit = Child<QLineEdit>(parent, name);
  if (!edit) return;
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  TypeText(edit, text);
}

inline QString Text(QWidget* parent, const char* name) {
  auto* edit = Child<QLineEdit>(parent, name);
  return edit ? edit->text() : QString();
}

// Clicks the row of a list widget.
inline void ClickRow(QWidget* parent, const char* name, int row) {
  auto* list = Child<QListWidget>(parent, name);
  if (!list) return;
  const QRect rect = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

inline QStringList Rows(QWidget* parent, const char* name) {
  QStringList rows;
  if (auto* list = Child<QListWidget>(parent, name))
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// Runs the step once the next modal window is open (it must close that window itself).
inline void WhenModalOpens(std::function<void(QWidget*)> step) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      step(modal);
    }
  });
  timer->start();
}
