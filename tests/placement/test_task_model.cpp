/*
 * Tests the single-lesson task model of placement. TaskFromLine and ExtractSubject turn
 * tab-separated lines into tasks, and BuildTanTasks adds per-teacher figures and sorts the tasks
 * using CoreRanksBefore. The later tests set up a school with TSchoolFixture's Task, Cell, Ren,
 * Kin and Closed calls, then Build it into a TPlacementModel. From that model they read class
 * rows, placed counts and shortfall, the teacher table, and the masks of slots that cannot take a
 * lesson.
 */
#include <gtest/gtest.h>

#include <map>

#include "PlacementFixture.h"

namespace {

// Joins subject and class as "subject@class" in vector order, so comparing the list checks the
// order as well as the content.
QStringList Subjects(const std::vector<TTanTask>& tasks) {
  QStringList list;
  for (const TTanTask& t : tasks) list << t.SubjectKey + u'@' + t.ClassName;
  return list;
}

TEST(TaskModel, TasksFromLines) {
  struct Case {
    const char16_t* line;
    const char16_t *key, *teacher, *cls;
    // The need is the last field: full-width digits are read (１２ gives 12) and the value is capped
    // at 34 (40 gives 34). A joined class field keeps its first class. Spaces of either width
    // leave the teacher name. The priorities are 5 for 数学, 0 for 保健 and 1 for 体育.
    int need, priority;
  } cases[] = {
      {u"T\t数学\t山田 太郎\t1-1\t4", u"数学", u"山田太郎", u"1-1", 4, 5},
      {u"数学\t山田\t1-2\t3", u"数学", u"山田", u"1-2", 3, 5},  // no marker, four fields
      {u"T\t数学\t山田\t1-1\t１２", u"数学", u"山田", u"1-1", 12, 5},
      {u"T\t数学\t山田\t1-1\t40", u"数学", u"山田", u"1-1", 34, 5},
      {u"T\t数学TT\t佐藤\t1-1&1-2\t2", u"数学TT", u"佐藤", u"1-1", 2, 5},
      {u"保健\t山田\t1-1/1-2\t2", u"保健", u"山田", u"1-1", 2, 0},
      {u"T\t保健体育\t山田\t2-1\t3", u"保健体育", u"山田", u"2-1", 3, 0},
      {u"T\t数学\t山田\t\t2-1\t3", u"数学", u"山田", u"2-1", 3, 5},  // class found backwards
      {u"T\t体育\t　鈴木\t3-A\t3", u"体育", u"鈴木", u"3-A", 3, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(QString::fromUtf16(k.line).toStdString());
    const TTanTask task = TaskFromLine(QString::fromUtf16(k.line), {});
    EXPECT_EQ(task.SubjectKey, QString::fromUtf16(k.key));
    EXPECT_EQ(task.TeacherName, QString::fromUtf16(k.teacher));
    EXPECT_EQ(task.ClassName, QString::fromUtf16(k.cls));
    EXPECT_EQ(task.NeedCount, k.need);
    EXPECT_EQ(task.Priority, k.priority);
  }
}

TEST(TaskModel, SubjectSearchAndTheWiderGeijutsuTest) {
  // A short marked line whose second field is not a known subject: the fields are searched, and
  // a teacher name beginning with 国 passes the core test.
  EXPECT_EQ(ExtractSubject("T\t選択1\t国分\t1-1", {}), "国分");
  // With 芸術1 in the subject-definition entries, 選択1 is of the 芸術 family and stays.
  EXPECT_EQ(ExtractSubject("T\t選択1\t国分\t1-1", {"芸術1\t2"}), "選択1");
  EXPECT_EQ(ExtractSubject("T\t学活\t山田\t1-1", {}), "学活");
  // A leading T on the subject field is dropped, giving 音楽.
  EXPECT_EQ(ExtractSubject("R\tT音楽\t山田", {}), "音楽");
  EXPECT_EQ(ExtractSubject("T\t学活\t山田\t1-1\t1", {}), "学活");  // five fields: field 2
}

// The score works out as 10 per forbidden slot, 3 per grade taught, 8 more for more than one
// grade, plus the load. A: 4+3 gives load 7 over grades 1 and 2, so 20+6+8+7 = 41. B: 0+3+0+5 = 8.
TEST(TaskModel, TeacherFiguresAndScores) {
  const QStringList tan = {
      "T\t数学\tA\t1-1\t4", "T\t数学\tA\t2-1\t3", "T\t国語\tB\t1-1\t4",
      "T\t英語\tb\t1-2\t1", "T\t学活\t\t1-1\t1",
  };
  // A Kin row is the name, a tab, then one character per slot, 34 in all. AB's row matches only
  // AB, never A, so A has 2 forbidden slots.
  const QStringList kin = {"A\t" + QString("xx").leftJustified(34), "AB\t" + QString(34, u'y')};
  const std::vector<TTanTask> tasks = BuildTanTasks(tan, kin, {});
  const auto find = [&](const QString& key, const QString& cls) {
    for (const TTanTask& t : tasks)
      if (t.SubjectKey == key && t.ClassName == cls) return t;
    // A task that is not found comes back default-built, so its figures read as zero.
    return TTanTask{};
  };
  const TTanTask a = find("数学", "1-1"), b = find("国語", "1-1"), none = find("学活", "1-1");
  EXPECT_EQ(a.TeacherLoad, 7);
  EXPECT_EQ(a.TeacherGradeSpan, 2);
  EXPECT_EQ(a.TeacherConstraintScore, 10 * 2 + 3 * 2 + 8 + 7);  // two forbidden, multi-grade
  EXPECT_EQ(b.TeacherLoad, 5);                                  // B and b are one teacher
  EXPECT_EQ(b.TeacherGradeSpan, 1);
  EXPECT_EQ(b.TeacherConstraintScore, 3 + 5);
  // The 学活 task has an empty teacher field, so it gets no teacher figures.
  EXPECT_EQ(none.TeacherLoad, 0);
  EXPECT_EQ(none.TeacherGradeSpan, 0);
  EXPECT_EQ(ForbiddenSlotCount(kin, "A"), 2);
  EXPECT_EQ(ForbiddenSlotCount(kin, "Z"), 0);
  // The grade is the part before the hyphen, whether the class after it is a digit or a letter.
  EXPECT_EQ(GradePrefix("1-A"), GradePrefix("1-1"));
}

TEST(TaskModel, OrderByPriorityThenTeacherDifficulty) {
  const QStringList tan = {
      "T\t学活\tA\t1-1\t1", "T\t数学\tA\t1-1\t4", "T\t音楽\tM\t1-1\t1", "T\t体育\tP\t1-1\t3",
      "T\t技家\tG\t1-1\t2", "T\t音楽\tN\t1-1\t2", "T\t音楽\tN\t2-1\t1",
  };
  // M's Kin row forbids all 34 slots, which raises M's score above N's within the same priority.
  const std::vector<TTanTask> tasks = BuildTanTasks(tan, {"M\t" + QString(34, u'x')}, {});
  // Priorities 0, 1, 2, 2, 2, 5, 10; among the music tasks M (34 forbidden slots) first.
  EXPECT_EQ(Subjects(tasks), QStringList({"技家@1-1", "体育@1-1", "音楽@1-1", "音楽@1-1",
                                          "音楽@2-1", "数学@1-1", "学活@1-1"}));
  EXPECT_EQ(tasks[2].TeacherName, "M");
}

// All three tasks share teacher, score, load and span, so the class name alone decides, whatever
// the input order.
TEST(TaskModel, CoreTasksOfOneTeacherGoByClassName) {
  const QStringList tan = {"T\t国語\tX\t1-3\t2", "T\t国語\tX\t1-1\t2", "T\t国語\tX\t1-2\t2"};
  EXPECT_EQ(Subjects(BuildTanTasks(tan, {}, {})),
            QStringList({"国語@1-1", "国語@1-2", "国語@1-3"}));
}

TEST(TaskModel, CoreComparison) {
  const auto task = [](const char* key, const char* teacher, const char* cls, int score, int load,
                       int span, int need) {
    TTanTask t;
    t.SubjectKey = QString::fromUtf8(key);
    t.TeacherName = teacher;
    t.ClassName = cls;
    t.TeacherConstraintScore = score;
    t.TeacherLoad = load;
    t.TeacherGradeSpan = span;
    t.NeedCount = need;
    return t;
  };
  // The reference task: score 10, load 5, span 1, need 3, placed at position 1 against each case's
  // position 0.
  const TTanTask base = task("数学", "A", "1-1", 10, 5, 1, 3);
  struct Case {
    const char* what;
    TTanTask a;
    bool multiA, multiB;
    // multiA and multiB are the multi-grade flags of the case's task and of base. before is
    // whether the case's task ranks ahead of base.
    bool before;
  } cases[] = {
      {"equal: earlier position", base, false, false, true},
      {"larger score", task("数学", "A", "1-1", 11, 1, 1, 1), false, true, true},
      {"smaller score", task("数学", "A", "1-1", 9, 9, 9, 9), true, false, false},
      {"larger load", task("数学", "A", "1-1", 10, 6, 1, 1), false, true, true},
      {"multi-grade", task("数学", "A", "1-1", 10, 5, 1, 1), true, false, true},
      {"not multi-grade", task("数学", "A", "1-1", 10, 5, 9, 9), false, true, false},
      {"larger span", task("数学", "A", "1-1", 10, 5, 2, 1), false, false, true},
      {"same teacher, larger class", task("数学", "A", "1-2", 10, 5, 1, 9), false, false, false},
      {"other teacher, larger need", task("数学", "B", "1-2", 10, 5, 1, 4), false, false, true},
      {"non-core before core", task("音楽", "A", "1-1", 99, 9, 9, 9), false, false, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(CoreRanksBefore(k.a, 0, base, 1, k.multiA, k.multiB), k.before) << k.what;
  // With everything equal, the position decides, so the later task never ranks first.
  EXPECT_FALSE(CoreRanksBefore(base, 1, base, 0, false, false));
  EXPECT_TRUE(CoreRanksBefore(base, 0, task("音楽", "A", "1-1", 99, 9, 9, 9), 1, false, false));
}

TEST(TaskModel, ClassRowAcrossNotations) {
  TSchoolFixture letters({"1-A", "1-B", "2-A"});
  const TPlacementModel model = letters.Build();
  // A digit class matches the same-numbered letter (1-1 is 1-A). Letters ignore case and
  // full-width forms are read. A joined name uses its first class. An unknown, empty or blank name
  // gives -1.
  const std::pair<const char16_t*, int> cases[] = {
      {u"1-1", 0},     {u"1-B", 1},  {u"1-b", 1}, {u"2-1", 2}, {u"１－２", 1},
      {u"1-1&1-2", 0}, {u"3-1", -1}, {u"", -1},   {u" ", -1},
  };
  for (const auto& [name, row] : cases)
    EXPECT_EQ(model.FindClassRow(QString::fromUtf16(name)), row)
        << QString::fromUtf16(name).toStdString();

  QStringList twelve;
  for (int n = 1; n <= 12; ++n) twelve << QString("1-%1").arg(n);
  const TPlacementModel digits = TSchoolFixture(twelve).Build();
  // The match is on the whole class number, so 1-1 never takes a row whose number merely starts
  // with 1. Letters count as positions (J is the tenth), and a trailing 組 is ignored.
  EXPECT_EQ(digits.FindClassRow("1-1"), 0);  // never 1-10 or 1-11
  EXPECT_EQ(digits.FindClassRow("1-10"), 9);
  EXPECT_EQ(digits.FindClassRow("1-A"), 0);
  EXPECT_EQ(digits.FindClassRow("1-J"), 9);
  EXPECT_EQ(digits.FindClassRow("1-12組"), 11);
}

TEST(TaskModel, ClassRowFallsBackToSchedules) {
  TSchoolFixture school({"1-1", "1-2"});
  // The second class label is blank, yet 1-2 is still found, at the row of the class schedules.
  school.in.TanGakkyu = QStringList{"1-1", " "};  // label missing
  EXPECT_EQ(school.Build().FindClassRow("1-2"), 1);
  school.in.TanGakkyu = QStringList{"1-1", "1-2", "1-3"};
  // The fixture has only two class schedules, so a third label finds no row.
  EXPECT_EQ(school.Build().FindClassRow("1-3"), -1);  // beyond the class schedules
  EXPECT_EQ(ClassScheduleOf("no tab").ClassName, "");
  EXPECT_EQ(ClassScheduleOf("1-1\ta|b|").Slots, "a|b|");
}

TEST(TaskModel, CountingPlacedLessonsAndShortfall) {
  TSchoolFixture school({"1-1", "1-2"});
  school.Task("数学", "A", "1-1", 4)
      .Task("数学TT", "T", "1-1", 1)
      .Task("国語", "B", "1-1", 1)
      .Task("理科", "", "1-1", 3)
      .Task("社会", "S", "9-9", 2)
      .Task("英語", "E", "1-2", 0);
  // A note in parentheses still counts as 数学, so slots 1 and 8 place 数学. "-" places nothing.
  school.Cell("1-1", 1, "数学")
      .Cell("1-1", 8, "数学 (習熟)")
      .Cell("1-1", 15, "数学TT")
      .Cell("1-1", 2, "-")
      .Cell("1-1", 3, "国語");
  const TPlacementModel model = school.Build();
  std::map<QString, std::pair<int, int>> placedAndShortfall;
  // Each subject appears once here, so keying the map by subject loses no task.
  for (int t = 0; t < static_cast<int>(model.Tasks().size()); ++t)
    placedAndShortfall[model.Tasks()[t].SubjectKey] = {model.PlacedCount(t), model.Shortfall(t)};
  // 数学TT counts 数学's two cells plus its own one, giving 3. Its shortfall stays 0, not negative.
  EXPECT_EQ(placedAndShortfall["数学"], std::make_pair(2, 2));    // 数学TT does not count
  EXPECT_EQ(placedAndShortfall["数学TT"], std::make_pair(3, 0));  // 数学 counts for 数学TT
  EXPECT_EQ(placedAndShortfall["国語"], std::make_pair(1, 0));
  EXPECT_EQ(placedAndShortfall["理科"].second, 0);  // no teacher: takes no part
  EXPECT_EQ(placedAndShortfall["社会"].second, 0);  // class not found
  EXPECT_EQ(placedAndShortfall["英語"].second, 0);  // no need
  // The run shortfall is the sum over the tasks, here only 数学's 2.
  EXPECT_EQ(model.RunShortfall(), 2);
}

TEST(TaskModel, TeacherTableBusyAndForbiddenRows) {
  TSchoolFixture school({"1-1", "1-2", "1-3"});
  school.Task("数学TT", "C", "1-1", 1)
      .Task("数学", "A", "1-1", 3)
      .Task("国語", "山田 太郎", "1-2", 3);
  school.Cell("1-1", 1, "数学").Cell("1-2", 2, "国語").Cell("1-3", 6, "理科");
  // K and & are placement characters: both M and A of this consecutive line become busy in slots 3
  // and 4, for classes 1-1 and 1-2.
  school.Ren("R\t音楽\tM&A\t1-1&1-2\t2", {{3, 'K'}, {4, '&'}});
  school.Ren("R\t美術\tZ\t1-3\t1", {{5, 'x'}});  // not a placement character
  school.Kin("A", {5}).Kin("AB", {6}).Kin("山田太郎", {7}, u'*');
  const TPlacementModel model = school.Build();
  const TTeacherTable& table = model.Teachers();
  // Task teachers first, in task order; then M of the placed consecutive lesson. Z has nothing
  // placed and is not in the table.
  ASSERT_EQ(table.Count(), 4);
  // The table order is C, A, 山田 太郎, then M.
  EXPECT_EQ(table.Name(3), "M");
  EXPECT_EQ(table.IndexOf("Z"), -1);
  // A name looked up with a full-width space finds the teacher entered with a half-width one. The
  // Kin row written without any space also applies to that teacher.
  const int a = table.IndexOf("A"), c = table.IndexOf("C"), y = table.IndexOf("山田　太郎");
  // Character n-1 stands for slot n: A is busy in slot 1 from 数学 and in slots 3 and 4 from the
  // consecutive lesson.
  EXPECT_EQ(table.BusyRow(a), QString("X XX").leftJustified(34));
  EXPECT_EQ(table.BusyRow(c), QString(34, u' '));  // team teaching never makes a teacher busy
  EXPECT_EQ(table.BusyRow(y), QString(" X").leftJustified(34));
  EXPECT_EQ(table.BusyRow(table.IndexOf("M")), QString("  XX").leftJustified(34));
  EXPECT_EQ(table.ForbiddenRow(a), QString("    X").leftJustified(34));  // not AB's row
  EXPECT_EQ(table.ForbiddenRow(y), QString("      X").leftJustified(34));
  EXPECT_EQ(table.IndexOf("nobody"), -1);

  EXPECT_EQ(model.ClassRenMask(0), QString("  XX").leftJustified(34));
  EXPECT_EQ(model.ClassRenMask(1), QString("  XX").leftJustified(34));
  // Z's 'x' places nothing, so 1-3's mask stays empty and its slot 3 remains placeable.
  EXPECT_EQ(model.ClassRenMask(2), QString(34, u' '));
  EXPECT_FALSE(model.IsPlaceableSlot(0, 3));
  EXPECT_TRUE(model.IsPlaceableSlot(2, 3));
}

TEST(TaskModel, TeacherWeeklyLoadAndRenRows) {
  TSchoolFixture school({"1-1", "1-2", "1-3"});
  school.Task("数学", "A", "1-1", 4).Task("数学", "A", "1-2", 4).Task("数学", "A", "1-3", 5);
  school.Ren("R\t数学\tA\t1-1&1-2\t2", {});
  school.Ren("R\t芸術\tM\t1-1&1-2\t1", {{1, 'K'}});
  school.Closed({31, 32, 33, 34});
  const TPlacementModel model = school.Build();
  // A's load is 4+4+5 from the tasks plus 2 from its consecutive line.
  EXPECT_EQ(model.TeacherWeeklyLoad("A"), 15);
  EXPECT_EQ(model.TeacherWeeklyLoad("M"), 1);  // periods per week, not the doubled need
  EXPECT_EQ(model.TeacherWeeklyLoad("nobody"), 0);
  ASSERT_EQ(model.RenRows().size(), 2u);
  // The 芸術 row stores twice its count of 1 as its need.
  EXPECT_EQ(model.RenRows()[1].NeedCount, 2);
  EXPECT_EQ(model.RenRows()[1].Slots, QString("K").leftJustified(34));
  EXPECT_FALSE(model.IsPlaceableSlot(2, 31));
  // Slots 31 to 34 are closed, and 35 lies beyond the 34 slots.
  EXPECT_FALSE(model.IsPlaceableSlot(2, 35));
}

TEST(TaskModel, ClosedSlotMaskFromSchoolData) {
  TSchoolData data;
  data.NoLessonSlots[1][5] = true;
  // Day 1, period 5 marks the fifth character. Slots 31 to 34 come out closed without being set.
  EXPECT_EQ(ClosedSlotMask(data), QString("    X").leftJustified(30) + "XXXX");
}

}  // namespace
