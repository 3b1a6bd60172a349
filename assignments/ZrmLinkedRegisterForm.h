#pragma once
// TLinkedRegisterForm, the dialog "連コマとして登録": the subject, a check list of the classes
// and one of the teachers, "適用" and "キャンセル", over a TLinkedRegisterModel.

#include <QDialog>
#include <memory>

#include "assignments/ZrmLinkedRegister.h"

class IUserDialogs;
class QLabel;
class QListWidget;

class TLinkedRegisterForm : public QDialog {
  Q_OBJECT
 public:
  // Fonts and size follow the display size.
  TLinkedRegisterForm(IUserDialogs& dialogs, int displaySize, QWidget* parent = nullptr);
  ~TLinkedRegisterForm() override;

  // Shows the dialog modally; true on "適用" with the ticked classes and teachers in list order.
  bool Execute(const QString& subjectName, const QStringList& allClasses,
               const QStringList& allTeachers, const QStringList& preselectClasses,
               const QStringList& preselectTeachers, QStringList& selectedClasses,
               QStringList& selectedTeachers);

 private:
  void ApplyClick();
  static void FillCheckList(QListWidget* list, const QList<TCheckItem>& items);

  IUserDialogs& FDialogs;
  std::unique_ptr<TLinkedRegisterModel> FModel;
  QStringList FSelectedClasses;
  QStringList FSelectedTeachers;
  QLabel* FSubjectLabel = nullptr;
  QLabel* FInfoLabel = nullptr;
  QListWidget* FClassList = nullptr;
  QListWidget* FTeacherList = nullptr;
};
