/*
 * Guards the start screen's two large buttons. A failed check shows its message in an information
 * box and returns false, so the caller opens nothing. When all checks pass, the data is tidied for
 * the screen about to open.
 */
#include "shell/StartNavigation.h"

#include <QString>
#include <algorithm>
#include <numeric>

#include "core/SchoolData.h"
#include "core/UserDialogs.h"
#include "core/Zrmsub.h"

namespace {

bool Refuse(IUserDialogs& dialogs, const QString& text) {
  dialogs.MessageBox(QStringLiteral("Zarumo"), text, TMsgIcon::Information, TMsgButtons::Ok);
  return false;
}

// The checks both screens share: at least two teachers and two subjects.
bool HasTeachersAndSubjects(const TSchoolData& data, IUserDialogs& dialogs) {
  if (data.TeacherList.size() <= 1)
    return Refuse(dialogs, QStringLiteral("教師の設定をしてください"));
  if (data.SubjectList.size() <= 1)
    return Refuse(dialogs, QStringLiteral("教科の設定をしてください"));
  return true;
}

}  // namespace

bool PrepareAssignments(TSchoolData& data, IUserDialogs& dialogs) {
  if (!HasTeachersAndSubjects(data, dialogs)) return false;
  // Sums the class counts from grade 1 on, skipping index 0, so data with no class in any grade is
  // refused.
  const int classes = std::accumulate(data.ClassCounts.begin() + 1, data.ClassCounts.end(), 0);
  if (classes <= 0)
    return Refuse(dialogs, QStringLiteral("教師・教科の設定で学級を生成してください"));
  RemoveStaleRequirementLines(data);
  return true;
}

bool PrepareWork(TSchoolData& data, IUserDialogs& dialogs) {
  if (!HasTeachersAndSubjects(data, dialogs)) return false;
  if (data.MochiList.size() <= 1)
    return Refuse(dialogs, QStringLiteral("持ち学級の設定をしてください"));
  data.OrderMochiBySubject();
  data.RecomputeTeacherLoads();
  return true;
}

void RemoveStaleRequirementLines(TSchoolData& data) {
  // Walks backwards so that removeAt does not shift lines still to be checked. A subject matches
  // anywhere in the line where its name is followed by a tab.
  for (int i = data.MochiList.size() - 1; i >= 0; --i) {
    const QString& line = data.MochiList[i];
    if (IsTTLine(line) || IsLegacyTTLine(line)) continue;
    const bool namesSubject =
        std::any_of(data.SubjectList.begin(), data.SubjectList.end(),
                    [&](const QString& subject) { return line.contains(subject + u'\t'); });
    if (!namesSubject) data.MochiList.removeAt(i);
  }
}
