#pragma once
// TCommentForm: asks for the heading of the student handout and how many classes stand side by
// side. It has no logic of its own; the caller passes the values in and takes them back out.

#include <QString>

#include "core/UserDialogs.h"
#include "shell/FixedDialog.h"

class QLineEdit;
class QSpinBox;

struct TCommentValues {
  QString Comment;
  int Count = 1;  // 1..10; values outside are brought into that range
};

class TCommentForm : public TFixedDialog {
  Q_OBJECT
 public:
  explicit TCommentForm(const TCommentValues& values = {}, QWidget* parent = nullptr);

  // What the dialog shows now.
  TCommentValues Values() const;
  // How it closed: OK, No ("いいえ") or Cancel (the close box or Escape).
  TMsgResult Result() const { return FResult; }

  void done(int result) override;

 private:
  QLineEdit* FCommentEdit = nullptr;
  QSpinBox* FCountEdit = nullptr;
  TMsgResult FResult = TMsgResult::Cancel;
};

// Shows the dialog modally with the values and returns how it closed; on OK and No the values
// become those of the dialog, on Cancel they stay as they were.
TMsgResult AskComment(QWidget* parent, TCommentValues& values);
