// Single and linked requirements on the editor's subject x class matrix.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "AssignmentTestSupport.h"
#include "assignments/ZrmAssignmentModel.h"

namespace {

// Each entry holds a full name and, in parentheses, the short form that CellLabel shows:
// "Smith(Sm)3" makes a Smith cell read "Sm".
const QStringList kTeachers =
    L({"山田太郎(山田)1", "佐藤花子(佐藤)1", "鈴木一郎(鈴木)2", "高橋(高)2", "Smith(Sm)3"});

// GradeOf reads the leading number after trimming, so " 2-1" gives 2 and "3A" gives 3; a name
// without leading digits, or one whose number would overflow an int, gives 0.
TEST(AssignmentGrid, GradeOfAndSameGradeOf) {
  const std::pair<const char*, int> grades[] = {
      {"1-1", 1}, {"12-3", 12}, {" 2-1", 2},          {"3A", 3},
      {"A-1", 0}, {"", 0},      {"99999999999-1", 0},  // no grade rather than an overflowed one
  };
  for (const auto& [name, grade] : grades)
    EXPECT_EQ(TAssignmentStore::GradeOf(name), grade) << name;

  // SameGradeOf gives the shared grade only when every class has one and they all agree; an empty
  // list, mixed grades or any gradeless class give 0.
  const std::pair<QStringList, int> same[] = {
      {{}, 0},
      {L({"1-1"}), 1},
      {L({"1-1", "1-3"}), 1},
      {L({"1-1", "2-1"}), 0},
      {L({"A-1", "A-2"}), 0},
      {L({"1-1", "x"}), 0},
  };
  for (const auto& [classes, grade] : same)
    EXPECT_EQ(TAssignmentStore::SameGradeOf(classes), grade) << classes.join(u',').toStdString();
}

// School {2, 0, 1}: two classes in grade 1, none in grade 2, one in grade 3.
TEST(AssignmentGrid, GridColumnsPutAPeriodColumnBeforeEachGrade) {
  const TSchoolData school = MakeSchool({2, 0, 1}, 1);
  const TAssignmentStore store(school);
  using K = TGridColKind;
  // A period column carries its grade and an empty class name; grade 2 has no classes, so it gets
  // no period column either.
  const QList<TGridColumn> expected = {
      {K::gckPeriod, 1, ""}, {K::gckClass, 1, "1-A"}, {K::gckClass, 1, "1-B"},
      {K::gckPeriod, 3, ""}, {K::gckClass, 3, "3-A"},
  };
  EXPECT_EQ(store.BuildGridColumns(), expected);
  EXPECT_EQ(store.BuildClassNames(), L({"1-A", "1-B", "3-A"}));
  EXPECT_EQ(store.ClassesOfGrade(1), L({"1-A", "1-B"}));
  EXPECT_TRUE(store.ClassesOfGrade(2).isEmpty());
}

// Single ("T") lines give ackMT cells and linked ("R") lines give ackMR cells on every class they
// list. Lookups ignore case and surrounding spaces, as the "ENG " / " 1-3" case shows.
TEST(AssignmentGrid, CellKindsLabelsAndTeachers) {
  const TSchoolData school = MakeSchool({3});
  TAssignmentStore store(school);
  store.LoadFromMochi(L({
      "T\t数学\t山田太郎\t1-1\t4",
      "T\t数学\t\t1-2\t4",
      "T\tEng\tSmith\t1-3\t2",
      "R\t英語\t山田太郎&佐藤花子\t1-1&1-2\t3",
      "R\t理科\t山田太郎&佐藤花子&鈴木一郎&高橋\t1-1&1-2\t2",
      "R\t技術\t山田太郎&佐藤花子&鈴木一郎\t1-3\t2",
      "R\t社会\t外部講師\t1-3\t2",
      "R\t音楽\t\t1-1\t1",
  }));
  using K = TAssignmentCellKind;
  // The label uses the short names from kTeachers. Up to three teachers are all shown; with four
  // only the first two are shown, followed by "…". A name missing from kTeachers is shown in full,
  // and a linked row without teachers shows "—".
  struct Case {
    const char* subject;
    const char* cls;
    K kind;
    const char* label;
    QStringList teachers;
  } cases[] = {
      {"数学", "1-1", K::ackMT, "山田", L({"山田太郎"})},
      {"数学", "1-2", K::ackMT, "", L({""})},  // empty teacher: empty label
      {"数学", "1-3", K::ackEmpty, "—", {}},
      {"ENG ", " 1-3", K::ackMT, "Sm", L({"Smith"})},
      {"英語", "1-2", K::ackMR, "山田&佐藤", L({"山田太郎", "佐藤花子"})},
      {"理科", "1-1", K::ackMR, "山田&佐藤…", L({"山田太郎", "佐藤花子", "鈴木一郎", "高橋"})},
      {"技術", "1-3", K::ackMR, "山田&佐藤&鈴木", L({"山田太郎", "佐藤花子", "鈴木一郎"})},
      {"社会", "1-3", K::ackMR, "外部講師", L({"外部講師"})},  // not in TeacherList
      {"音楽", "1-1", K::ackMR, "—", {}},
      {"音楽", "", K::ackEmpty, "—", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.subject) + " " + c.cls);
    EXPECT_EQ(store.CellKind(c.subject, c.cls), c.kind);
    EXPECT_EQ(store.CellLabel(c.subject, c.cls, kTeachers), QString::fromUtf8(c.label));
    EXPECT_EQ(store.CellTeacherNames(c.subject, c.cls), c.teachers);
  }

  // Only a linked cell yields a record: the "英語" row returns both of its classes and teachers,
  // while the single "数学" cell returns false.
  QStringList classes, teachers;
  EXPECT_TRUE(store.LinkedRecordForCell("英語", "1-2", classes, teachers));
  EXPECT_EQ(classes, L({"1-1", "1-2"}));
  EXPECT_EQ(teachers, L({"山田太郎", "佐藤花子"}));
  EXPECT_FALSE(store.LinkedRecordForCell("数学", "1-1", classes, teachers));
}

// School {4, 2}: classes 1-1..1-4 and 2-1, 2-2; the "9-9" case asks for a class that does not
// exist.
TEST(AssignmentGrid, ExistingPeriods) {
  const TSchoolData school = MakeSchool({4, 2});
  TAssignmentStore store(school);
  store.LoadFromMochi(L({
      "T\t数学\tA\t1-1\t3",
      "T\t数学\tB\t1-2\t3",
      "R\t数学\tC\t1-3&1-4\t4",
      "T\t数学\tD\t2-1\t0",
      "T\t数学\tD\t2-2\t5",
  }));
  // ExistingPeriods takes the largest nonzero period over the given cells, counting both single
  // and linked lines; it is 0 when no cell has one.
  const std::pair<QStringList, int> cases[] = {
      {L({"1-1", "1-2", "1-3"}), 4},  // 3, 3, 4: the largest
      {L({"1-1", "1-2"}), 3},         // all equal: that value
      {L({"1-3", "1-4"}), 4},         // linked cells
      {L({"2-1", "2-2"}), 5},         // a cell with 0 counts as unset
      {L({"2-2", "1-1"}), 5},        {L({"2-1"}), 0}, {L({"9-9"}), 0}, {{}, 0},
  };
  for (const auto& [classes, periods] : cases)
    EXPECT_EQ(store.ExistingPeriods("数学", classes), periods) << classes.join(u',').toStdString();
  // Grade 1 cells hold 3, 3, 4 and 4, so the grade's value is 4; grade 3 has no classes, so it is
  // 0.
  EXPECT_EQ(store.MtPeriodsForSubject("数学", 1), 4);
  EXPECT_EQ(store.MtPeriodsForSubject("数学", 3), 0);
}

// Each case starts from a fresh store loaded with before, applies "数学" to the classes and
// teachers, and compares the result, the error text and the saved lines.
TEST(AssignmentGrid, ApplyGridAssignment) {
  struct Case {
    const char* name;
    QStringList before;
    QStringList classes;
    QStringList teachers;
    bool ok;
    const char* error;
    // The periods come from the cells being replaced; failing that, from the grade's existing
    // periods; failing that, a single requirement gets 1, while the one-class linked case gets 0.
    // Teacher names are trimmed and blanks dropped, so " A ", "", "B" become "A&B".
    QStringList after;  // the store's lines after the call
  } cases[] = {
      {"two classes, one teacher: linked with the cells' periods",
       L({"T\t数学\tA\t1-1\t3", "T\t数学\tB\t1-2\t3"}), L({"1-1", "1-2"}), L({"A"}), true, "",
       L({"R\t数学\tA\t1-1&1-2\t3"})},
      {"cells without periods take the grade's periods", L({"T\t数学\tC\t1-3\t4"}),
       L({"1-1", "1-2"}), L({"A"}), true, "", L({"T\t数学\tC\t1-3\t4", "R\t数学\tA\t1-1&1-2\t4"})},
      {"the same cells with no teacher are emptied",
       L({"R\t数学\tA\t1-1&1-2\t4"}),
       L({"1-1", "1-2"}),
       {},
       true,
       "",
       {}},
      {"one class of a linked pair to a single teacher", L({"R\t数学\tA&B\t1-1&1-2\t4"}),
       L({"1-1"}), L({"C"}), true, "", L({"T\t数学\tC\t1-1\t4", "R\t数学\tA&B\t1-2\t4"})},
      {"classes without a grade are refused after the removals",
       L({"T\t数学\tA\tA-1\t3", "T\t数学\tA\t1-1\t3"}), L({"A-1", "B-1"}), L({"A"}), false,
       "連コマは同学年・同教科の学級のみ指定できます", L({"T\t数学\tA\t1-1\t3"})},
      // The grade falls back to the first class that has one, so classes of two grades pass.
      {"classes of two grades make a linked requirement",
       L({"T\t数学\tA\t1-1\t3", "T\t数学\tA\t2-1\t3"}), L({"1-1", "2-1"}), L({"A"}), true, "",
       L({"R\t数学\tA\t1-1&2-1\t3"})},
      {"one class, two teachers: linked with one class",
       {},
       L({"1-1"}),
       L({" A ", "", "B"}),
       true,
       "",
       L({"R\t数学\tA&B\t1-1\t0"})},
      {"one class, one teacher, no periods anywhere: 1 period",
       {},
       L({"1-2"}),
       L({" B "}),
       true,
       "",
       L({"T\t数学\tB\t1-2\t1"})},
      {"largest of differing periods", L({"T\t数学\tA\t1-1\t3", "R\t数学\tB\t1-2&1-3\t4"}),
       L({"1-1", "1-2", "1-3"}), L({"C"}), true, "", L({"R\t数学\tC\t1-1&1-2&1-3\t4"})},
      {"team teaching of the reassigned cell goes",
       L({"T\t数学\tA\t1-1\t4", "W\t1\t数学\tB\t1-1\t2"}), L({"1-1"}), L({"C"}), true, "",
       L({"T\t数学\tC\t1-1\t4"})},
      {"other subjects are untouched", L({"T\t英語\tA\t1-1\t3"}), L({"1-1"}), L({"B"}), true, "",
       L({"T\t英語\tA\t1-1\t3", "T\t数学\tB\t1-1\t1"})},
      {"no class, one teacher: false, nothing changes",
       L({"T\t数学\tA\t1-1\t3"}),
       {},
       L({"B"}),
       false,
       "",
       L({"T\t数学\tA\t1-1\t3"})},
      {"no class, two teachers: false, no linked row without classes",
       {},
       {},
       L({"A", "B"}),
       false,
       "",
       {}},
      {"only blank classes: false", {}, L({" "}), L({"A", "B"}), false, "", {}},
  };
  // Grade 1 has 1-1..1-3 and grade 2 has 2-1, 2-2, so the "A-1" and "B-1" cases use classes that
  // are not in the school.
  const TSchoolData school = MakeSchool({3, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAssignmentStore store(school);
    store.LoadFromMochi(c.before);
    // The error text starts out non-empty, so the check also proves that a call which sets no
    // message clears it.
    QString error = QStringLiteral("stale");
    EXPECT_EQ(store.ApplyGridAssignment("数学", c.classes, c.teachers, error), c.ok);
    EXPECT_EQ(error, QString::fromUtf8(c.error));
    EXPECT_EQ(SavedLines(store), c.after.join(u'\n'));
  }
}

// Saved lines list single requirements before linked ones, whatever order they were loaded in.
TEST(AssignmentGrid, ApplyGridTeachersMakesOneSingleRequirementPerClass) {
  const TSchoolData school = MakeSchool({3});
  TAssignmentStore store(school);
  store.LoadFromMochi(L({"R\t数学\tA\t1-1&1-2\t3", "T\t数学\tB\t1-3\t4"}));
  // With more than one teacher the call changes nothing.
  store.ApplyGridTeachers("数学", L({"1-1", "1-2", "1-3"}), L({"C", "D"}));  // two: ignored
  EXPECT_EQ(SavedLines(store), "T\t数学\tB\t1-3\t4\nR\t数学\tA\t1-1&1-2\t3");
  // With one teacher each class becomes its own single line and keeps its previous periods: the
  // linked row's 3 goes to both 1-1 and 1-2, and 1-3 keeps 4.
  store.ApplyGridTeachers("数学", L({"1-1", "1-2", "1-3"}), L({"C"}));
  EXPECT_EQ(SavedLines(store), "T\t数学\tC\t1-1\t3\nT\t数学\tC\t1-2\t3\nT\t数学\tC\t1-3\t4");
}

// Clearing removes the class from each linked row's class list, spaces around "&" included. A row
// left with no classes is dropped, and rows of other subjects are left alone.
TEST(AssignmentGrid, ClearingTakesAClassOutOfALinkedRequirement) {
  struct Case {
    QStringList before;
    QStringList cleared;
    QStringList after;
  } cases[] = {
      {L({"R\t英語\tA\t1-1&1-2&1-3\t3"}), L({"1-2"}), L({"R\t英語\tA\t1-1&1-3\t3"})},
      {L({"R\t英語\tA\t1-1&1-2\t3"}), L({"1-1", "1-2"}), {}},
      {L({"R\t英語\tA\t1-1\t3"}), L({"1-1"}), {}},
      {L({"R\t英語\tA\t1-1 & 1-2\t3"}), L({"1-1"}), L({"R\t英語\tA\t1-2\t3"})},
      // A class listed twice leaves no linked row without classes behind.
      {L({"R\t英語\tA\t1-1&1-1\t3"}), L({"1-1"}), {}},
      // Loaded data may cover a cell twice; clearing empties it all the same.
      {L({"T\t英語\tA\t1-1\t3", "T\t英語\tB\t1-1\t3", "R\t英語\tC\t1-1&1-2\t2",
          "R\t英語\tD\t1-1&1-3\t2"}),
       L({"1-1"}), L({"R\t英語\tC\t1-2\t2", "R\t英語\tD\t1-3\t2"})},
      {L({"R\t英語\tA\t1-1&1-2\t3", "R\t数学\tA\t1-1&1-2\t3"}), L({"1-1"}),
       L({"R\t英語\tA\t1-2\t3", "R\t数学\tA\t1-1&1-2\t3"})},
  };
  const TSchoolData school = MakeSchool({3});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.join(u'|').toStdString());
    TAssignmentStore store(school);
    store.LoadFromMochi(c.before);
    store.ClearGridCells("英語", c.cleared);
    EXPECT_EQ(SavedLines(store), c.after.join(u'\n'));
    // Whatever the case, each cleared cell reads as empty afterwards.
    for (const QString& cls : c.cleared)
      EXPECT_EQ(store.CellKind("英語", cls), TAssignmentCellKind::ackEmpty);
  }
}

// In every case the target is grade 1 of "数学"; team-teaching ("W") lines are cut so they never
// exceed the lessons they join.
TEST(AssignmentGrid, SetMTPeriodsForSubject) {
  struct Case {
    const char* name;
    QStringList before;
    int grade, periods;
    QStringList after;
  } cases[] = {
      {"team teaching shrinks with the lessons it joins",
       L({"T\t数学\tA\t1-1\t4", "W\t1\t数学\tB\t1-1\t3"}), 1, 2,
       L({"T\t数学\tA\t1-1\t2", "W\t1\t数学\tB\t1-1\t2"})},
      {"the last row loses periods first, and goes below 2",
       L({"T\t数学\tA\t1-1\t4", "W\t1\t数学\tB\t1-1\t2", "W\t2\t数学\tC\t1-1\t2"}), 1, 1,
       L({"T\t数学\tA\t1-1\t1", "W\t1\t数学\tB\t1-1\t1"})},
      {"raising leaves team teaching alone", L({"T\t数学\tA\t1-1\t2", "W\t1\t数学\tB\t1-1\t2"}), 1,
       5, L({"T\t数学\tA\t1-1\t5", "W\t1\t数学\tB\t1-1\t2"})},
      {"0 periods remove the team teaching", L({"T\t数学\tA\t1-1\t4", "W\t1\t数学\tB\t1-1\t3"}), 1,
       0, L({"T\t数学\tA\t1-1\t0"})},
      {"negative periods do not run past the last team-teaching row",
       L({"T\t数学\tA\t1-1\t4", "W\t1\t数学\tB\t1-1\t3"}), 1, -1, L({"T\t数学\tA\t1-1\t-1"})},
      {"linked of the grade only; mixed-grade and other grades stay",
       L({"R\t数学\tA\t1-1&1-2\t4", "R\t数学\tB\t2-1&2-2\t4", "R\t数学\tC\t1-3&2-3\t4",
          "T\t数学\tD\t2-4\t4", "T\t英語\tD\t1-3\t4"}),
       1, 3,
       L({"T\t数学\tD\t2-4\t4", "T\t英語\tD\t1-3\t4", "R\t数学\tA\t1-1&1-2\t3",
          "R\t数学\tB\t2-1&2-2\t4", "R\t数学\tC\t1-3&2-3\t4"})},
      {"team teaching of a cell without single requirement is dropped",
       L({"R\t数学\tA\t1-1&1-2\t4", "W\t1\t数学\tB\t1-1\t2", "T\t英語\tA\t1-2\t3",
          "W\t2\t英語\tB\t1-2\t2"}),
       1, 4, L({"T\t英語\tA\t1-2\t3", "W\t2\t英語\tB\t1-2\t2", "R\t数学\tA\t1-1&1-2\t4"})},
  };
  // School {3, 4}: 1-1..1-3 and 2-1..2-4, so "1-3&2-3" is a mixed-grade linked row, which keeps
  // its 4.
  const TSchoolData school = MakeSchool({3, 4});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAssignmentStore store(school);
    store.LoadFromMochi(c.before);
    store.SetMTPeriodsForSubject("数学", c.grade, c.periods);
    EXPECT_EQ(SavedLines(store), c.after.join(u'\n'));
  }
}

// Row indices outside 0..size-1 are ignored by set, delete and toggle. A toggle compares trimmed
// names without regard to case, removing a name that is present and appending one that is absent.
TEST(AssignmentGrid, ClasslessRows) {
  const TSchoolData school = MakeSchool({1});
  TAssignmentStore store(school);
  store.AddClasslessRow({"委員会", "A&B", 1});
  store.AddClasslessRow({"部活", "", 0});
  store.SetClasslessRow(2, {"x", "x", 9});   // out of range
  store.SetClasslessRow(-1, {"x", "x", 9});  // out of range
  store.DeleteClasslessRow(5);
  store.ToggleClasslessTeacher(7, "C");
  store.ToggleClasslessTeacher(0, " b ");  // present (trimmed, any case): removed
  store.ToggleClasslessTeacher(1, "C");    // absent: appended
  store.ToggleClasslessTeacher(1, "D");
  const QList<TClasslessLinkedRow> expected = {{"委員会", "A", 1}, {"部活", "C&D", 0}};
  EXPECT_EQ(store.ClasslessRows(), expected);

  // With "A&&a& B", toggling "A" removes both "A" and "a", and the empty and padded pieces
  // collapse to just "B".
  store.SetClasslessRow(0, {"委員会", "A&&a& B", 2});
  store.ToggleClasslessTeacher(0, "A");  // every occurrence goes, blanks are dropped
  EXPECT_EQ(store.ClasslessRows()[0].TeacherNames, "B");
  store.DeleteClasslessRow(0);
  ASSERT_EQ(store.ClasslessRows().size(), 1);
  EXPECT_EQ(store.ClasslessRows()[0].Name, "部活");
}

// A linked row with blank classes counts as classless. Syncing drops such rows and appends each
// classless row that has a teacher, so "旧" and the blank-teacher "空" row both disappear.
TEST(AssignmentGrid, SyncAndImportOfClasslessRows) {
  const TSchoolData school = MakeSchool({2});
  TAssignmentStore store(school);
  store.SetLinked({{"数学", "A", "1-1&1-2", 3}, {"旧", "Z", " ", 1}});
  store.SetClasslessRows({{"委員会", "A&B", 1}, {"空", " ", 2}});
  store.SyncClasslessToLinked();
  const QList<TLinkedRequirement> synced = {{"数学", "A", "1-1&1-2", 3}, {"委員会", "A&B", "", 1}};
  EXPECT_EQ(store.Linked(), synced);

  // Importing moves the class-less linked rows back into the classless list and removes them from
  // Linked.
  store.ImportClasslessFromLinked();
  EXPECT_EQ(store.Linked(), QList<TLinkedRequirement>({{"数学", "A", "1-1&1-2", 3}}));
  EXPECT_EQ(store.ClasslessRows(), QList<TClasslessLinkedRow>({{"委員会", "A&B", 1}}));
}

// For 1-1, 4 (数学) + 3 (英語) + 2 (the linked 体育) make 9; the team-teaching 2 and the class-less 委員会
// row are not counted.
TEST(AssignmentGrid, TotalsCountSingleAndLinkedButNotTeamTeaching) {
  const TSchoolData school = MakeSchool({2});
  TAssignmentStore store(school);
  store.LoadFromMochi(L({"T\t数学\tA\t1-1\t4", "T\t英語\tA\t1-1\t3", "R\t体育\tB\t1-1&1-2\t2",
                         "W\t1\t数学\tC\t1-1\t2", "R\t委員会\tA\t\t5"}));
  EXPECT_EQ(store.TotalMtMrPeriodsForClass("1-1"), 9);
  // The class name is trimmed before it is matched, so " 1-2 " finds the linked 2.
  EXPECT_EQ(store.TotalMtMrPeriodsForClass(" 1-2 "), 2);
  EXPECT_EQ(store.TotalMtMrPeriodsForClass("1-3"), 0);
}

// An id is the prefix, a number and "_1"; 2000 ids drawn alternately from two prefixes never
// repeat.
TEST(AssignmentGrid, NewIdsAreUniqueAndKeepTheirPrefix) {
  const TSchoolData school = MakeSchool({});
  TAssignmentStore store(school);
  const QRegularExpression form(QStringLiteral("^tt_\\d+_1$"));
  EXPECT_TRUE(form.match(store.NewId("tt")).hasMatch());
  QSet<QString> ids;
  for (int i = 0; i < 2000; ++i) ids.insert(store.NewId(i % 2 ? "tt" : "ttrow"));
  EXPECT_EQ(ids.size(), 2000);
}

TEST(AssignmentGrid, ClearEmptiesEverything) {
  const TSchoolData school = MakeSchool({2});
  TAssignmentStore store(school);
  store.LoadFromMochi(L({"T\t数学\tA\t1-1\t4", "R\t英語\tA\t1-1&1-2\t3", "R\t委員会\tA\t\t1",
                         "W\t1\t数学\tC\t1-1\t2"}));
  // The loaded W line gives a team-teaching row; a grade's periods are set on it, so Clear also
  // has team-teaching state to empty, not only loaded lines.
  store.SetTTPeriodsForRowGrade(store.TTTabRows()[0].Id, 1, 2);
  store.Clear();
  EXPECT_TRUE(store.Requirements().isEmpty());
  EXPECT_TRUE(store.Linked().isEmpty());
  EXPECT_TRUE(store.ClasslessRows().isEmpty());
  EXPECT_TRUE(store.TTTabRows().isEmpty());
  EXPECT_TRUE(store.TTRequirements().isEmpty());
  EXPECT_TRUE(store.TTGradeDefaults().isEmpty());
}

}  // namespace
