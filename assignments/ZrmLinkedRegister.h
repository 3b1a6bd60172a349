#pragma once
// The linked-lesson dialog "連コマとして登録" without its widgets: two check lists (the classes
// and the teachers of the school, in the given order), ticked from a preselection, and the rule
// that a registration needs at least one class and one teacher. TLinkedRegisterForm shows it.

#include <QList>
#include <QString>
#include <QStringList>

#include "assignments/ZrmAssignmentEditor.h"

class IUserDialogs;

// One entry of a check list.
struct TCheckItem {
  QString Text;
  bool Checked = false;
  bool operator==(const TCheckItem&) const = default;
};

class TLinkedRegisterModel {
 public:
  // Every class and teacher is listed in the given order and ticked when the preselection
  // names it (without regard to letter case).
  explicit TLinkedRegisterModel(const TLinkedRegisterRequest& request);

  const QString& SubjectName() const { return FSubjectName; }
  // "選択セル: %d" with the number of preselected classes.
  QString InfoText() const;
  const QList<TCheckItem>& Classes() const { return FClasses; }
  const QList<TCheckItem>& Teachers() const { return FTeachers; }
  void SetClassChecked(int index, bool checked);
  void SetTeacherChecked(int index, bool checked);

  // "適用": the ticked classes and teachers in list order; without at least one of each the
  // user is told so and false is returned.
  bool Apply(IUserDialogs& dialogs, QStringList& classes, QStringList& teachers) const;

 private:
  QString FSubjectName;
  int FPreselectedCount = 0;
  QList<TCheckItem> FClasses;
  QList<TCheckItem> FTeachers;
};
