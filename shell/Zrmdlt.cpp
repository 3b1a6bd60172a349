/*
 * Builds the deletion dialog around a TDataDeletion that it holds by value. Each check box starts
 * from one of the model's three flags and writes each toggle straight back to it through a
 * pointer, so the model always holds the boxes' state. 削除 leaves the decision to the model's
 * Delete and closes with Accepted only when that returns true; otherwise the dialog stays open.
 * キャンセル rejects.
 */
#include "shell/Zrmdlt.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "shell/ZrmUiScale.h"

Tdeleteform::Tdeleteform(TWorkScreenModel& model, IUserDialogs& dialogs, QStringList definitions,
                         QWidget* parent)
    : TFixedDialog(QStringLiteral("データの削除"), {280, 200}, TFrame::Dialog, parent),
      FModel(model, dialogs, std::move(definitions)) {
  setObjectName(QStringLiteral("deleteform"));
  auto* label = new QLabel(QStringLiteral("チェックを入れたデータを削除します。"), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setGeometry(16, 14, 248, 20);

  const QString captions[] = {QStringLiteral("必修教科の単コマ"),
                              QStringLiteral("実技教科の単コマ"),
                              QStringLiteral("実技教科の連コマ")};
  // The pointers follow the order of the captions, so box i edits flag i; they point into FModel,
  // which lives as long as the dialog and its connections.
  bool* const ticks[] = {&FModel.CoreSingles, &FModel.PracticalSingles, &FModel.PracticalLinked};
  for (int i = 0; i < 3; ++i) {
    auto* box = new QCheckBox(captions[i], this);
    box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
    box->setGeometry(40, 46 + i * 30, 200, 24);
    box->setChecked(*ticks[i]);
    connect(box, &QCheckBox::toggled, this, [tick = ticks[i]](bool on) { *tick = on; });
    FBoxes[i] = box;
  }

  auto* deletion = new QPushButton(QStringLiteral("削除"), this);
  deletion->setObjectName(QStringLiteral("DeleteButton"));
  deletion->setGeometry(48, 150, 88, 30);
  deletion->setDefault(true);
  connect(deletion, &QPushButton::clicked, this, &Tdeleteform::DeleteClicked);
  auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  cancel->setGeometry(144, 150, 88, 30);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  ApplyDisplayScaleToForm(this);
}

void Tdeleteform::DeleteClicked() {
  if (FModel.Delete()) accept();
}
