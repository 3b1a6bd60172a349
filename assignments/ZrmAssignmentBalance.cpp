// Grade balance: the periods assigned to each class against the slots a week can hold.

#include "assignments/ZrmAssignmentModel.h"
#include "core/SchoolData.h"
#include "core/Zrmsub.h"

int TAssignmentStore::TotalMtMrPeriodsForClass(const QString& className) const {
  int sum = 0;
  for (const TLessonRequirement& r : FRequirements)
    if (SameTrimmed(r.ClassName, className)) sum += r.PeriodsPerWeek;
  for (const TLinkedRequirement& l : FLinked)
    if (SplitAmpNames(l.ClassNames).contains(ZTrim(className), Qt::CaseInsensitive))
      sum += l.PeriodsPerWeek;
  return sum;
}

int TAssignmentStore::FillableFSlotCount() const {
  int count = 0;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (!FSchool.IsNoLessonSlot(slot)) ++count;
  return count;
}

QList<TGradeBalanceSummary> TAssignmentStore::GradeBalanceSummaries() const {
  const int perClassF = FillableFSlotCount();
  QList<TGradeBalanceSummary> summaries;
  for (int grade = 1; grade <= kGrades; ++grade) {
    const QStringList classes = ClassesOfGrade(grade);
    if (classes.isEmpty()) continue;
    TGradeBalanceSummary s;
    s.Grade = grade;
    s.ClassCount = classes.size();
    for (const QString& cls : classes) s.WeekTotal += TotalMtMrPeriodsForClass(cls);
    s.PerClassF = perClassF;
    s.FTotal = perClassF * s.ClassCount;
    s.Balanced = s.FTotal == s.WeekTotal;
    summaries << s;
  }
  return summaries;
}

bool TAssignmentStore::SchoolBalanceOk() const {
  // Every grade must balance on its own: a surplus in one grade does not fill another's gap.
  int fTotal = 0;
  bool allBalanced = true;
  for (const TGradeBalanceSummary& s : GradeBalanceSummaries()) {
    fTotal += s.FTotal;
    allBalanced = allBalanced && s.Balanced;
  }
  return fTotal > 0 && allBalanced;
}
