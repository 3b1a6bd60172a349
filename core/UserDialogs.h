#pragma once
// The one way core code reaches the user: message boxes and the start screen's file label.
// The GUI implements it with real dialogs; tests and zarumo-cli record or print.

#include <QString>

enum class TMsgIcon { Information, Warning, Error, Question };
enum class TMsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMsgResult { Ok, Cancel, Yes, No };

class IUserDialogs {
 public:
  virtual ~IUserDialogs() = default;
  virtual TMsgResult MessageBox(const QString& caption, const QString& text, TMsgIcon icon,
                                TMsgButtons buttons) = 0;
  // Shows the file-name part of the open data file on the start screen.
  virtual void SetFileLabel(const QString& fileName) { (void)fileName; }
};

// Answers nothing and shows nothing; for callers that have no user to ask.
class TSilentDialogs : public IUserDialogs {
 public:
  TMsgResult MessageBox(const QString&, const QString&, TMsgIcon, TMsgButtons buttons) override {
    return buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Cancel;
  }
};
