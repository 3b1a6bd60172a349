/*
 * Puts the program's message boxes and file dialogs on Qt. ZrmMessageBox builds a QMessageBox with
 * the mapped icon and lets AddButtons add every button with a fixed label. It then runs the box
 * modally and maps the pressed standard button back to a TMsgResult. TQtUserDialogs and
 * TQtFileDialogs keep their parent in a QPointer and use the active window when that is null or
 * destroyed. The open dialog starts in the folder, or at the named file inside it, while the save
 * dialog leaves the overwrite question to its caller.
 */
#include "shell/ZrmDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

QMessageBox::Icon QtIcon(TMsgIcon icon) {
  switch (icon) {
    case TMsgIcon::Warning:
      return QMessageBox::Warning;
    case TMsgIcon::Error:
      return QMessageBox::Critical;
    case TMsgIcon::Question:
      return QMessageBox::Question;
    // Any other TMsgIcon value, Information included, gets the information icon.
    default:
      return QMessageBox::Information;
  }
}

// Labels as a Japanese Windows shows them, whatever translation Qt has loaded.
void AddButtons(QMessageBox& box, TMsgButtons buttons) {
  auto add = [&](QMessageBox::StandardButton button, const QString& text) {
    // The standard button code stays on the button after its text is replaced, so exec still
    // returns Ok, Yes, No or Cancel.
    box.addButton(button)->setText(text);
  };
  switch (buttons) {
    case TMsgButtons::Ok:
      add(QMessageBox::Ok, QStringLiteral("OK"));
      // Escape and the close box also answer Ok, the only button this box has.
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case TMsgButtons::OkCancel:
      add(QMessageBox::Ok, QStringLiteral("OK"));
      add(QMessageBox::Cancel, QStringLiteral("キャンセル"));
      box.setDefaultButton(QMessageBox::Ok);
      break;
    case TMsgButtons::YesNo:
      add(QMessageBox::Yes, QStringLiteral("はい(&Y)"));
      add(QMessageBox::No, QStringLiteral("いいえ(&N)"));
      box.setDefaultButton(QMessageBox::Yes);
      // Escape answers No here; OkCancel and YesNoCancel set no escape button, so QMessageBox
      // gives Escape to their Cancel button.
      box.setEscapeButton(QMessageBox::No);
      break;
    case TMsgButtons::YesNoCancel:
      add(QMessageBox::Yes, QStringLiteral("はい(&Y)"));
      add(QMessageBox::No, QStringLiteral("いいえ(&N)"));
      add(QMessageBox::Cancel, QStringLiteral("キャンセル"));
      box.setDefaultButton(QMessageBox::Yes);
      break;
  }
}

// Any code not listed, Cancel included, maps to Cancel.
TMsgResult Answer(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return TMsgResult::Ok;
    case QMessageBox::Yes:
      return TMsgResult::Yes;
    case QMessageBox::No:
      return TMsgResult::No;
    default:
      return TMsgResult::Cancel;
  }
}

// Without a parent of its own a dialog belongs to the screen the user is working in.
QWidget* DialogParent(QWidget* parent) {
  return parent ? parent : QApplication::activeWindow();
}

QString StartPath(const QString& folder, const QString& fileName) {
  // An empty name starts the dialog in the folder itself; folder "data" with "a.zrm" starts it at
  // "data/a.zrm".
  return fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
}

}  // namespace

void CentreOnScreen(QWidget* window) {
  // A null window, or one with no screen, is left where it is.
  const QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) return;
  // frameGeometry includes the title bar and borders, so the whole window is centred in the
  // screen's available area, which excludes task bars.
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

TMsgResult ZrmMessageBox(QWidget* parent, const QString& caption, const QString& text,
                         TMsgIcon icon, TMsgButtons buttons) {
  // NoButton starts the box empty, so AddButtons alone decides which buttons it has.
  QMessageBox box(QtIcon(icon), caption, text, QMessageBox::NoButton, parent);
  AddButtons(box, buttons);
  return Answer(box.exec());
}

TMsgResult TQtUserDialogs::MessageBox(const QString& caption, const QString& text, TMsgIcon icon,
                                      TMsgButtons buttons) {
  return ZrmMessageBox(DialogParent(FParent), caption, text, icon, buttons);
}

QString TQtFileDialogs::OpenFileName(const QString& folder, const QString& fileName) {
  return QFileDialog::getOpenFileName(DialogParent(FParent), {}, StartPath(folder, fileName),
                                      kDataFileFilter);
}

QString TQtFileDialogs::SaveFileName(const QString& folder, const QString& fileName) {
  // The model asks its own overwrite question.
  QFileDialog dialog(DialogParent(FParent), {}, folder, kDataFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDefaultSuffix(QStringLiteral("zrm"));
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  // A cancelled dialog, or an accepted one with no selected file, gives an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}
