#pragma once
// The start screen: owns the school data for the life of the program, shows the open file, and
// carries New, Open, Save, the three buttons to the working screens and Exit. Its commands live in
// TStartCommands; the checks before the working screens in StartNavigation.

#include <QMainWindow>
#include <functional>
#include <memory>

#include "core/SchoolData.h"
#include "shell/ShellContext.h"
#include "shell/StartCommands.h"
#include "shell/ZrmDialogs.h"

class QDialog;
class QLabel;
class QPushButton;

// The working screens that later units provide. Each creator builds its modal screen over the
// start screen's data; the start screen shows it and frees it when it closes.
struct TWorkingScreens {
  std::function<std::unique_ptr<QDialog>(QWidget* parent)> CreateAssignments;
  std::function<std::unique_ptr<QDialog>(QWidget* parent)> CreateWork;
  // After the assignment editor closed: the work screen, if one exists, reloads its single and
  // linked rows from MochiList.
  std::function<void()> ReloadTanRenFromMochi;
};

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(const TShellContext& context, QWidget* parent = nullptr);
  ~TMainForm() override;

  TSchoolData& Data() { return FData; }
  const TShellContext& Context() const { return FContext; }
  TStartCommands& Commands() { return FCommands; }
  void SetWorkingScreens(TWorkingScreens screens) { FScreens = std::move(screens); }

  // The start screen is shown: loads the command-line file, or else the last file.
  void StartUp(const QString& commandLineFile);

  void MasterDataClick();
  void AssignmentsClick();
  void WorkClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void ShowFileName(const QString& fileName);
  QPushButton* AddButton(const char* name, const QString& caption, const QRect& geometry);

  TShellContext FContext;
  TSchoolData FData;
  TFileLabelDialogs FDialogs;
  TStartCommands FCommands;
  TWorkingScreens FScreens;
  QWidget* FClient = nullptr;
  QLabel* FFileLabel = nullptr;
  bool FCentred = false;
};
