#pragma once
// The input the work screen's pages understand, without widgets: a key with its modifiers and
// text, the command-menu items, and what a page asks of the form that shows it.

#include <QList>
#include <QString>
#include <Qt>
#include <optional>

struct TKeyInput {
  int Key = 0;  // Qt::Key
  Qt::KeyboardModifiers Modifiers{};
  QString Text;  // the character typed, if any

  bool Is(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    return Key == key && (Modifiers & ~Qt::KeypadModifier) == modifiers;
  }
  // The typed character in upper case (letters are compared so), or a null character.
  QChar UpperChar() const { return Text.size() == 1 ? Text.at(0).toUpper() : QChar(); }
};

// One item of the command menu. Id names the command for the page or screen that added it.
struct TWorkMenuItem {
  QString Caption;  // with its "&" accelerator
  QString Id;
  int ShortcutKey = 0;  // shown beside the caption and taken as a key of the window
  Qt::KeyboardModifiers ShortcutModifiers{};
  bool Enabled = true;
  bool Separator = false;
  bool Checked = false;  // shown with a tick

  static TWorkMenuItem MakeSeparator() {
    TWorkMenuItem item;
    item.Separator = true;
    return item;
  }
};

// The class-week window of one class (opened by the single-lesson and class views): caption,
// label and the 6 x 6 cells by day and period.
struct TListWindowContent {
  QString Caption;
  QString Label;
  QString Cells[6][6];  // [day - 1][period - 1]
};

// The student handout's comment dialog: the heading above every class and how many classes stand
// side by side.
struct THandoutChoice {
  QString Comment;
  int SideBySide = 4;
};

class TWorkScreen;
struct TTimetablePrint;

// What the widget-free screen asks of the form that shows it. Tests record the calls.
class IWorkScreenHost {
 public:
  virtual ~IWorkScreenHost() = default;
  virtual void Beep() {}
  virtual void ShowListWindow(const TListWindowContent& content) { (void)content; }
  // The command menu, opened by ESC.
  virtual void OpenCommandMenu() {}
  // "作業終了(&X)": the form closes (and its close runs TWorkScreen::Close).
  virtual void CloseScreen() {}
  // Runs the selective-deletion dialog over the screen's data; true when data was deleted.
  virtual bool RunDataDeletion(TWorkScreen& screen) {
    (void)screen;
    return false;
  }
  // Moves the keyboard focus to the named control of the shown page (e.g. "ComboBox1").
  virtual void FocusControl(const QString& name) { (void)name; }
  virtual void SetClipboardText(const QString& text) { (void)text; }
  // The toolbar's status text.
  virtual void ShowStatus(const QString& text) { (void)text; }
  // The comment dialog opened on the stored values: the values to use, or nothing when the user
  // cancels or answers "いいえ". A host without the dialog takes the stored values.
  virtual std::optional<THandoutChoice> AskHandoutComment(const THandoutChoice& stored) {
    return stored;
  }
  // The print dialog over the timetables: printed, or nothing when the user cancels.
  virtual void PrintTimetables(const TTimetablePrint& content) { (void)content; }
};
