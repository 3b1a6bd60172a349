#pragma once
// Who teaches when: one busy row and one forbidden row (34 characters, "X" marked) per teacher
// of the tasks, in task order; teachers met only in consecutive-lesson lines are appended.

#include <QString>
#include <QStringList>
#include <vector>

#include "placement/TaskModel.h"

class TTeacherTable {
 public:
  int Count() const { return static_cast<int>(FNames.size()); }
  // Index of a teacher (normalised and compared without regard to letter case), -1 when absent.
  int IndexOf(const QString& teacherName) const;
  const QString& Name(int index) const { return FNames.at(index); }
  const QString& BusyRow(int index) const { return FBusy.at(index); }
  const QString& ForbiddenRow(int index) const { return FForbidden.at(index); }
  // The teacher's own `zrmKin` row (34 characters), blank when the teacher has none.
  const QString& KinRow(int index) const { return FKinRows.at(index); }

  // Adds a teacher with blank rows unless present; returns the index.
  int Add(const QString& teacherName);
  void SetBusy(int index, int slot);
  // Forbidden and `zrmKin` rows of every teacher in the table from the first matching entry.
  void LoadForbiddenRows(const QStringList& zrmKin);

 private:
  QStringList FNames;
  QStringList FKeys;  // case-folded names
  QStringList FBusy;
  QStringList FForbidden;
  QStringList FKinRows;
};
