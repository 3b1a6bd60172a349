/*
 * Builds the comment dialog at fixed pixel positions and maps its three ways of closing onto
 * TMsgResult. OK calls accept, いいえ calls done with the private code 2, and Escape or the close box
 * arrive as Rejected. The overridden done records the answer before passing the code on.
 * AskComment runs the dialog modally and copies the field values back unless the answer was
 * Cancel.
 */
#include "shell/Zrmcmt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "shell/ZrmUiScale.h"

namespace {

// The dialog's own result code of the No button, beside Accepted (OK) and Rejected (Cancel).
constexpr int kNoResult = 2;

// The buddy is the control the label names, so pressing the label's & mnemonic moves focus to that
// control.
QLabel* AddLabel(QWidget* form, const char* name, const QString& text, QWidget* buddy, int y) {
  auto* label = new QLabel(text, form);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(8, y, 224, 20);
  label->setBuddy(buddy);
  return label;
}

QPushButton* AddButton(QWidget* form, const char* name, const QString& caption, int x) {
  auto* button = new QPushButton(caption, form);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(x, 168, 88, 30);
  return button;
}

}  // namespace

TCommentForm::TCommentForm(const TCommentValues& values, QWidget* parent)
    : TFixedDialog(QStringLiteral("Zarumo for Windows"), {236, 210}, TFrame::Dialog, parent) {
  setObjectName(QStringLiteral("CommentForm"));
  FCommentEdit = new QLineEdit(values.Comment, this);
  FCommentEdit->setObjectName(QStringLiteral("CommentEdit"));
  FCommentEdit->setGeometry(8, 34, 220, 26);
  AddLabel(this, "CommentLabel", QStringLiteral("コメントを入力することができます。(&C)"),
           FCommentEdit, 12);

  FCountEdit = new QSpinBox(this);
  FCountEdit->setObjectName(QStringLiteral("CountEdit"));
  // The spin box clamps any value to 1..10; a Count of 0 shows, and comes back, as 1.
  FCountEdit->setRange(1, 10);
  FCountEdit->setWrapping(false);
  FCountEdit->setValue(values.Count);
  FCountEdit->setGeometry(8, 104, 72, 26);
  AddLabel(this, "CountLabel", QStringLiteral("横に並べる数(&N)"), FCountEdit, 82);

  QPushButton* ok = AddButton(this, "OKButton", QStringLiteral("OK"), 24);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  QPushButton* no = AddButton(this, "NoButton", QStringLiteral("いいえ"), 124);
  connect(no, &QPushButton::clicked, this, [this] { done(kNoResult); });

  ApplyDisplayScaleToForm(this);
}

TCommentValues TCommentForm::Values() const {
  return {FCommentEdit->text(), FCountEdit->value()};
}

void TCommentForm::done(int result) {
  // Any result other than Accepted or 2 counts as Cancel.
  FResult = result == QDialog::Accepted ? TMsgResult::Ok
            : result == kNoResult       ? TMsgResult::No
                                        : TMsgResult::Cancel;
  TFixedDialog::done(result);
}

TMsgResult AskComment(QWidget* parent, TCommentValues& values) {
  TCommentForm form(values, parent);
  form.exec();
  // On Cancel the caller's values stay untouched, even if the fields were edited.
  if (form.Result() != TMsgResult::Cancel) values = form.Values();
  return form.Result();
}
