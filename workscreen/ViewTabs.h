#pragma once
// The forms of the four view tabs: one grid filling the page above the status strip, which holds
// the key legend or, on 教師別一覧 and 色分け表示, the page's controls. The controls forward to
// the page and follow it on every refresh.
//
// The input method: the view grids take no input-method text, so it is off whenever a grid has
// the focus (their keys are commands); leaving an edit or the subject combo box commits what the
// input method still composes there, so nothing typed is lost on the way back to the grid.

#include <QList>

#include "workscreen/WorkTabForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TColourDisplayPage;
class TTeacherViewPage;
class TClassViewPage;
class TWholeViewPage;

class TViewTab : public TWorkTabForm {
  Q_OBJECT
 public:
  using TWorkTabForm::TWorkTabForm;

 protected:
  // The grid over the status strip; the controls go into the strip after its "ESC" button.
  void Build(TStringGrid* grid, const QList<QWidget*>& controls = {});
  // Leaving the edit commits the input method's text.
  void CommitInputOnLeave(QWidget* edit);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A shown tab starts on its grid, even when Qt would pass the focus to one of its edits.
  void showEvent(QShowEvent* event) override;

  bool FSyncing = false;  // controls are being set from the page: their signals are not input

 private:
  QList<QWidget*> FCommitOnLeave;
};

class TColourTab : public TViewTab {
  Q_OBJECT
 public:
  TColourTab(TForm1& form, TColourDisplayPage& page);
  void Refresh() override;

 private:
  void ChooseColour(int group);
  TColourDisplayPage& FColourPage;
  QList<QPushButton*> FPanels;
  QList<QLineEdit*> FEdits;
};

class TTeacherViewTab : public TViewTab {
  Q_OBJECT
 public:
  TTeacherViewTab(TForm1& form, TTeacherViewPage& page);
  void Refresh() override;

 private:
  // A command of the controls, then the form follows the screen.
  template <typename F>
  void Command(F command);
  TTeacherViewPage& FTeacherPage;
  QRadioButton* FGradeFilter = nullptr;
  QRadioButton* FSubjectFilter = nullptr;
  QComboBox* FGrades = nullptr;
  QComboBox* FSubjects = nullptr;
  QPushButton* FCount = nullptr;
};

class TClassViewTab : public TViewTab {
  Q_OBJECT
 public:
  TClassViewTab(TForm1& form, TClassViewPage& page);
};

class TWholeViewTab : public TViewTab {
  Q_OBJECT
 public:
  TWholeViewTab(TForm1& form, TWholeViewPage& page);
};
