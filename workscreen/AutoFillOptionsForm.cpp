/*
 * Builds a fixed-size dialog whose two check boxes start from the school's PE-split and
 * art-adjacent options, and writes them back only once the dialog is accepted. The constructor
 * only reads the school; Execute runs the modal loop and stores into the school it is given, so
 * nothing changes until "実行" is pressed.
 */
#include "workscreen/AutoFillOptionsForm.h"

#include <QCheckBox>
#include <QPushButton>

#include "placement/AutoFillEngine.h"
#include "shell/ZrmUiScale.h"

TAutoFillOptionsForm::TAutoFillOptionsForm(const TSchoolData& school, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("AutoFillOptionsForm"));
  setWindowTitle(QStringLiteral("自動コマ埋め"));
  setFont(ZrmUiFont(9));
  setFixedSize(420, 200);
  // Adds the fixed-size hint and removes the context-help button from the title bar, so the frame
  // matches the fixed size set above.
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                 ~Qt::WindowContextHelpButtonHint);

  CheckBoxPE21 =
      new QCheckBox(QStringLiteral("体育で、週3時間ある場合は、2+1とする"), this);
  CheckBoxPE21->setObjectName(QStringLiteral("CheckBoxPE21"));
  CheckBoxPE21->setGeometry(24, 24, 372, 40);
  CheckBoxPE21->setChecked(GetPeSplitOption(school));
  CheckBoxArtAdj = new QCheckBox(QStringLiteral("芸術と美術を連続にする"), this);
  CheckBoxArtAdj->setObjectName(QStringLiteral("CheckBoxArtAdj"));
  CheckBoxArtAdj->setGeometry(24, 72, 372, 24);
  CheckBoxArtAdj->setChecked(GetArtAdjacentOption(school));

  auto* run = new QPushButton(QStringLiteral("実行"), this);
  run->setObjectName(QStringLiteral("BitBtnRun"));
  run->setGeometry(208, 140, 92, 30);
  // The default button, so pressing Enter accepts the dialog and the options are stored.
  run->setDefault(true);
  connect(run, &QPushButton::clicked, this, &QDialog::accept);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("BitBtnCancel"));
  cancel->setGeometry(308, 140, 92, 30);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TAutoFillOptionsForm::Execute(TSchoolData& school) {
  if (exec() != QDialog::Accepted) return false;
  SetPeSplitOption(school, CheckBoxPE21->isChecked());
  SetArtAdjacentOption(school, CheckBoxArtAdj->isChecked());
  return true;
}
