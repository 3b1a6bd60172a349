/*
 * A QDialog with a fixed client size and only a title and close button, opened as a normal dialog
 * or as a tool window.
 */
#include "shell/FixedDialog.h"

#include "shell/ZrmDialogs.h"

TFixedDialog::TFixedDialog(const QString& caption, QSize clientSize, TFrame frame, QWidget* parent)
    : QDialog(parent), FFrame(frame) {
  setWindowTitle(caption);
  setWindowFlags((frame == TFrame::ToolWindow ? Qt::Tool : Qt::Dialog) |
                 Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setFixedSize(clientSize);
}

void TFixedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // It centres only at the first showing, so a dialog shown again stays where it was.
  if (FShown) return;
  FShown = true;
  if (FFrame == TFrame::Dialog) CentreOnScreen(this);
}
