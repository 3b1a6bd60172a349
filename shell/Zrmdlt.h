#pragma once
// Tdeleteform "データの削除": three boxes choose which placed lessons to delete; "削除" asks and
// deletes through TDataDeletion, which owns the boxes' states and every decision.

#include <QStringList>
#include <array>

#include "shell/DataDeletion.h"
#include "shell/FixedDialog.h"

class QCheckBox;

class Tdeleteform : public TFixedDialog {
  Q_OBJECT
 public:
  // The work screen's model (stored, `Tan` and `Ren` rebuilt) and the subject-definition entries.
  Tdeleteform(TWorkScreenModel& model, IUserDialogs& dialogs, QStringList definitions,
              QWidget* parent = nullptr);

  TDataDeletion& Model() { return FModel; }
  bool DataDeleted() const { return FModel.DataDeleted(); }

 private:
  void DeleteClicked();

  TDataDeletion FModel;
  std::array<QCheckBox*, 3> FBoxes{};
};
