#pragma once
// The frame of the small dialogs: a caption, a fixed client size that the user cannot change, no
// help button. A dialog frame opens centred on the screen; a tool window opens over its owner.

#include <QDialog>

class TFixedDialog : public QDialog {
  Q_OBJECT
 public:
  enum class TFrame { Dialog, ToolWindow };
  TFixedDialog(const QString& caption, QSize clientSize, TFrame frame, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TFrame FFrame;
  bool FShown = false;
};
