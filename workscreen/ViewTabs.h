#pragma once
// The forms of the four view tabs: one grid filling the page above the status strip.

#include "workscreen/WorkTabForm.h"

class TColourDisplayPage;
class TTeacherViewPage;
class TClassViewPage;
class TWholeViewPage;

class TViewTab : public TWorkTabForm {
  Q_OBJECT
 public:
  using TWorkTabForm::TWorkTabForm;

 protected:
  void Build(TStringGrid* grid);
};

class TColourTab : public TViewTab {
  Q_OBJECT
 public:
  TColourTab(TForm1& form, TColourDisplayPage& page);
};

class TTeacherViewTab : public TViewTab {
  Q_OBJECT
 public:
  TTeacherViewTab(TForm1& form, TTeacherViewPage& page);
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
