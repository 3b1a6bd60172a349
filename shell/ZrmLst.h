#pragma once
// TListForm: the class-week window. Shows one class's week in "ListGrid" (days across, periods
// down) with the cells the caller greys out, and closes with "閉じる(&C)". Its content and grey
// flags are its own (TListWindowModel); it follows the display size while it is open.

#include "shell/FixedDialog.h"
#include "shell/ListWindowModel.h"

class QLabel;
class QPushButton;
class TDisplaySize;
class TStringGrid;

class TListForm : public TFixedDialog {
  Q_OBJECT
 public:
  TListForm(const TListWindowContent& content, const TListGreyFlags& flags,
            TDisplaySize& displaySize, QWidget* parent = nullptr);
  ~TListForm() override;

  TListWindowModel& Model() { return FModel; }
  TStringGrid* Grid() const { return FGrid; }

  // Fonts and the grid's sizes at the display size; the window fits itself around the grid.
  void ApplyDisplayScale(int displaySize);

 private:
  TListWindowModel FModel;
  QLabel* FLabel = nullptr;
  TStringGrid* FGrid = nullptr;
  QPushButton* FCloseButton = nullptr;
};
