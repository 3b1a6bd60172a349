#pragma once
// The options dialog of "自動コマ埋め": the two options of the school, then "実行" or "Cancel".
// Made for each click of the toolbar button.

#include <QDialog>

class QCheckBox;
class TSchoolData;

class TAutoFillOptionsForm : public QDialog {
  Q_OBJECT
 public:
  // The boxes show the school's options.
  explicit TAutoFillOptionsForm(const TSchoolData& school, QWidget* parent = nullptr);

  // "実行" stores the boxes into the school and returns true; "Cancel" or closing the window
  // leaves the options as they were and returns false.
  bool Execute(TSchoolData& school);

  QCheckBox* CheckBoxPE21 = nullptr;
  QCheckBox* CheckBoxArtAdj = nullptr;
};
