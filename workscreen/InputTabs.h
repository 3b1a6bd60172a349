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
  // The upper grid's height; for a tab never shown yet, the height it will get when it is.
  int UpperHeight() const;
  void SetUpperHeight(int height);
  TStringGrid* UpperGrid() const { return FUpper; }
  TStringGrid* LowerGrid() const { return FLower; }

 protected:
  void Build(const char* splitterName, TStringGrid* upper, TStringGrid* lower);
  void showEvent(QShowEvent* event) override;

 private:
  QSplitter* FSplitter = nullptr;
  // Until the tab is first shown its splitter has no real size: the wanted height waits here.
  int FPendingHeight = 0;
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
