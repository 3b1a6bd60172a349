/*
 * Tests PrepareAssignments and PrepareWork, the two gates that check a TSchoolData before a screen
 * opens. A gate either refuses with one OK message box or lets the screen open after tidying the
 * data. School builds data from counts of teachers, subjects, classes and requirement lines.
 * TScriptedDialogs records each message instead of showing it. The table test pairs each shortfall
 * with the message each gate must give, and the last two tests check what each gate rewrites in
 * the data when it allows.
 */
#include <gtest/gtest.h>

#include "core/SchoolData.h"
#include "shell/ShellTestSupport.h"
#include "shell/StartNavigation.h"

namespace {

const QString kTeachers = QStringLiteral("教師の設定をしてください");
const QString kSubjects = QStringLiteral("教科の設定をしてください");
const QString kClasses = QStringLiteral("教師・教科の設定で学級を生成してください");
const QString kMochi = QStringLiteral("持ち学級の設定をしてください");

TSchoolData School(int teachers, int subjects, int classes, int lines) {
  TSchoolData data;
  for (int i = 0; i < teachers; ++i) data.TeacherList << QStringLiteral("教師%1(教%1)1").arg(i);
  const QStringList names = {QStringLiteral("国語"), QStringLiteral("数学"),
                             QStringLiteral("理科")};
  for (int i = 0; i < subjects; ++i) data.SubjectList << names[i];
  data.ClassCounts[2] = classes;
  for (int i = 0; i < lines; ++i)
    data.MochiList << QStringLiteral("T\t%1\t教師0\t2-1\t3").arg(names[i % subjects]);
  return data;
}

TEST(StartNavigationTest, RefusalsTellWhatIsMissing) {
  // Each row misses one thing. The two expected texts show that the gates check different things:
  // zero classes refuses only the assignments gate, and a single requirement line refuses only the
  // work gate.
  struct {
    int teachers, subjects, classes, lines;
    QString assignments, work;  // empty: allowed
  } const cases[] = {
      {1, 2, 1, 2, kTeachers, kTeachers},
      {2, 1, 1, 2, kSubjects, kSubjects},
      {2, 2, 0, 2, kClasses, {}},
      {2, 2, 1, 1, {}, kMochi},
      {2, 2, 1, 2, {}, {}},
  };
  for (const auto& c : cases) {
    for (const bool work : {false, true}) {
      // Fresh data for each gate run, because a gate that allows may rewrite MochiList and
      // TeacherLoadList.
      TSchoolData data = School(c.teachers, c.subjects, c.classes, c.lines);
      TScriptedDialogs dialogs;
      const bool allowed = work ? PrepareWork(data, dialogs) : PrepareAssignments(data, dialogs);
      const QString& expected = work ? c.work : c.assignments;
      EXPECT_EQ(allowed, expected.isEmpty()) << c.teachers << c.subjects << c.classes << c.lines;
      if (expected.isEmpty()) {
        EXPECT_TRUE(dialogs.Shown.empty());
      } else {
        // A refusal must show exactly one box, captioned Zarumo, with only an OK button.
        ASSERT_EQ(dialogs.Shown.size(), 1u);
        EXPECT_EQ(dialogs.Shown[0].Caption, QStringLiteral("Zarumo"));
        EXPECT_EQ(dialogs.Shown[0].Text, expected);
        EXPECT_EQ(dialogs.Shown[0].Buttons, TMsgButtons::Ok);
      }
    }
  }
}

// The expected list shows that only "T" lines naming a subject absent from SubjectList are
// dropped. The name match is exact, so 国語科 goes while 国語 stays, and W, tt and R lines stay even
// with unknown subjects.
TEST(StartNavigationTest, AssignmentsRemoveStaleRequirementLines) {
  TSchoolData data = School(2, 2, 1, 0);
  data.MochiList = {
      QStringLiteral("T\t国語\t教師0\t2-1\t4"),       QStringLiteral("T\t音楽\t教師0\t2-1\t1"),
      QStringLiteral("W\t1\t音楽\t教師1\t2-1\t1"),    QStringLiteral("tt\t美術\t教師1\t2-1\t1"),
      QStringLiteral("R\t数学\t教師0&教師1\t2-1\t2"), QStringLiteral("T\t国語科\t教師0\t2-1\t1"),
  };
  TScriptedDialogs dialogs;
  ASSERT_TRUE(PrepareAssignments(data, dialogs));
  EXPECT_EQ(data.MochiList, (QStringList{QStringLiteral("T\t国語\t教師0\t2-1\t4"),
                                         QStringLiteral("W\t1\t音楽\t教師1\t2-1\t1"),
                                         QStringLiteral("tt\t美術\t教師1\t2-1\t1"),
                                         QStringLiteral("R\t数学\t教師0&教師1\t2-1\t2")}));
}

// Lines come back in SubjectList order (国語 before 数学) and then by class. Loads are summed per
// teacher: 教師0 has 4 + 4 = 8 and 教師1 has 3.
TEST(StartNavigationTest, WorkOrdersRequirementsBySubjectAndRecomputesLoads) {
  TSchoolData data = School(2, 2, 2, 0);
  data.MochiList = {QStringLiteral("T\t数学\t教師1\t2-2\t3"),
                    QStringLiteral("T\t国語\t教師0\t2-2\t4"),
                    QStringLiteral("T\t国語\t教師0\t2-1\t4")};
  TScriptedDialogs dialogs;
  ASSERT_TRUE(PrepareWork(data, dialogs));
  EXPECT_EQ(data.MochiList, (QStringList{QStringLiteral("T\t国語\t教師0\t2-1\t4"),
                                         QStringLiteral("T\t国語\t教師0\t2-2\t4"),
                                         QStringLiteral("T\t数学\t教師1\t2-2\t3")}));
  EXPECT_EQ(data.TeacherLoadList, (QStringList{QStringLiteral("8"), QStringLiteral("3")}));
}

}  // namespace
