#pragma once
// The forms of the three input tabs: an upper grid, a splitter, the lower grid that explains the
// upper one, and the status strip.

#include "workscreen/WorkTabForm.h"

class QSplitter;
class TForbiddenPage;
class TConsecutivePage;
class TSingleLessonPage;
class QToolButton;

// A tab with an upper and a lower grid; the upper grid's height is the splitter's setting.
class TSplitInputTab : public TWorkTabForm {
  Q_OBJECT
 public:
  using TWorkTabForm::TWorkTabForm;
  int UpperHeight() const;
  void SetUpperHeight(int height);
  TStringGrid* UpperGrid() const { return FUpper; }
  TStringGrid* LowerGrid() const { return FLower; }

 protected:
  void Build(const char* splitterName, TStringGrid* upper, TStringGrid* lower);

 private:
  QSplitter* FSplitter = nullptr;
  TStringGrid* FUpper = nullptr;
  TStringGrid* FLower = nullptr;
};

class TForbiddenTab : public TSplitInputTab {
  Q_OBJECT
 public:
  TForbiddenTab(TForm1& form, TForbiddenPage& page);
};

class TConsecutiveTab : public TSplitInputTab {
  Q_OBJECT
 public:
  TConsecutiveTab(TForm1& form, TConsecutivePage& page);
};

class TSingleLessonTab : public TSplitInputTab {
  Q_OBJECT
 public:
  TSingleLessonTab(TForm1& form, TSingleLessonPage& page);
  void ApplyDisplayScale(int displaySize) override;

 private:
  void PlaceClassButtons();
  QToolButton* FPrevClass = nullptr;
  QToolButton* FNextClass = nullptr;
};
