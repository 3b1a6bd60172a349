#pragma once
// The master-data screen "教師名・教科名の設定": four tabs over TMasterDataModel. The form shows
// the model after every input and forwards the input to it; it writes the data back when it closes
// (OK, Escape or the window's close box alike).

#include <QDialog>
#include <array>
#include <functional>

#include "shell/MasterDataModel.h"
#include "shell/ShellContext.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
struct TListButtons;

class TForm3 : public QDialog {
  Q_OBJECT
 public:
  TForm3(TSchoolData& data, const TShellContext& context, QWidget* parent = nullptr);
  ~TForm3() override;

  TMasterDataModel& Model() { return FModel; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* CreateTeacherTab();
  QWidget* CreateSubjectTab();
  QWidget* CreateClassTab();
  QWidget* CreateNoLessonTab();
  // The model operations behind a list's buttons; empty where the list has no such button.
  struct TListCommands {
    std::function<void()> Up, Down, Add, Replace, Delete, Import;
  };
  void ConnectList(const TListButtons& buttons, const TListCommands& commands);
  void ConnectSelection(QListWidget* list, const std::function<void(int)>& select);
  // Shows the model: lists, selections, fields, button states.
  void Refresh();
  // Runs one model operation, then shows the result.
  template <typename F>
  void Do(F&& operation) {
    operation();
    Refresh();
  }

  TMasterDataModel FModel;
  bool FShown = false;
  bool FClosed = false;

  QTabWidget* FPages = nullptr;
  QListWidget* FTeacherList = nullptr;
  QLineEdit* FNameEdit = nullptr;
  QLineEdit* FShortNameEdit = nullptr;
  QSpinBox* FGradeEdit = nullptr;
  std::array<QPushButton*, 4> FTeacherSelectionButtons{};  // up, down, delete, replace
  QListWidget* FSubjectList = nullptr;
  QLineEdit* FSubjectEdit = nullptr;
  std::array<QPushButton*, 4> FSubjectSelectionButtons{};
  std::array<QSpinBox*, kGrades + 1> FClassCountEdits{};
  QListWidget* FSymbolList = nullptr;
  QLineEdit* FSymbolEdit = nullptr;
  QLineEdit* FPrintEdit = nullptr;
  std::array<QRadioButton*, 2> FNotationButtons{};
  std::array<std::array<QCheckBox*, kPeriods + 1>, kDays + 1> FNoLessonBoxes{};
  QLineEdit* FKinkomaEdit = nullptr;
};
