#pragma once
// The program's message boxes and file dialogs on Qt: the one message-box function every screen
// uses, and the IUserDialogs / IFileDialogs the forms hand to their models.

#include <QPointer>
#include <QString>
#include <functional>

#include "core/UserDialogs.h"
#include "shell/FileDialogs.h"

class QWidget;

// Centres a window on its screen, as every screen of the program opens.
void CentreOnScreen(QWidget* window);

// A modal message box with the caption, text, icon and buttons; the answer the user gave
// (closing the box counts as Cancel, or as OK/No where there is no Cancel).
TMsgResult ZrmMessageBox(QWidget* parent, const QString& caption, const QString& text,
                         TMsgIcon icon, TMsgButtons buttons);

class TQtUserDialogs : public IUserDialogs {
 public:
  explicit TQtUserDialogs(QWidget* parent = nullptr) : FParent(parent) {}
  TMsgResult MessageBox(const QString& caption, const QString& text, TMsgIcon icon,
                        TMsgButtons buttons) override;

 private:
  QPointer<QWidget> FParent;
};

// Passes message boxes on and shows the file name in a label of the start screen.
class TFileLabelDialogs : public IUserDialogs {
 public:
  TFileLabelDialogs(IUserDialogs& inner, std::function<void(const QString&)> showFileName)
      : FInner(inner), FShowFileName(std::move(showFileName)) {}
  TMsgResult MessageBox(const QString& caption, const QString& text, TMsgIcon icon,
                        TMsgButtons buttons) override {
    return FInner.MessageBox(caption, text, icon, buttons);
  }
  void SetFileLabel(const QString& fileName) override {
    FShowFileName(fileName);
    FInner.SetFileLabel(fileName);
  }

 private:
  IUserDialogs& FInner;
  std::function<void(const QString&)> FShowFileName;
};

// Qt's file dialogs with the data-file filter; saving adds ".zrm" to a name typed without it.
class TQtFileDialogs : public IFileDialogs {
 public:
  explicit TQtFileDialogs(QWidget* parent = nullptr) : FParent(parent) {}
  QString OpenFileName(const QString& folder, const QString& fileName) override;
  QString SaveFileName(const QString& folder, const QString& fileName) override;

 private:
  QPointer<QWidget> FParent;
};
