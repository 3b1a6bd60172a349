// Reading requirement lines into the store and writing them back.

#include <gtest/gtest.h>

#include "AssignmentTestSupport.h"
#include "assignments/ZrmAssignmentLines.h"
#include "assignments/ZrmAssignmentModel.h"

namespace {

const QString kZeros36(36, u'0');

// Loads the lines and saves the store into the same list, as the assignment editor does.
QStringList Cycle(const QStringList& lines) {
  const TSchoolData school = MakeSchool({3, 3});
  TAssignmentStore store(school);
  store.LoadFromMochi(lines);
  QStringList mochi = lines;
  store.SaveToMochi(mochi);
  return mochi;
}

TEST(AssignmentLines, LoadSaveCycles) {
  struct Case {
    const char* name;
    QStringList before;
    QStringList after;
  } cases[] = {
      {"a single line comes back unchanged", L({"T\t数学\t山田\t1-1\t4"}),
       L({"T\t数学\t山田\t1-1\t4"})},
      {"linked line", L({"R\t英語\tA&B\t1-1&1-2\t3"}), L({"R\t英語\tA&B\t1-1&1-2\t3"})},
      {"classless row", L({"R\t委員会\tA&B\t\t1"}), L({"R\t委員会\tA&B\t\t1"})},
      {"team teaching without mask", L({"T\t数学\tA\t1-1\t4", "W\t1\t数学\tB\t1-1\t2"}),
       L({"T\t数学\tA\t1-1\t4", "W\t1\t数学\tB\t1-1\t2"})},
      {"a mask of only 0 is dropped", L({"W\t1\t数学\tB\t1-1\t2\t000000"}),
       L({"W\t1\t数学\tB\t1-1\t2"})},
      {"an empty mask field is dropped", L({"W\t1\t数学\tB\t1-1\t2\t"}),
       L({"W\t1\t数学\tB\t1-1\t2"})},
      {"a mask keeps its 0/1 characters, padded to 36", L({"W\t3\t英語\tB\t1-2\t1\t1x0 1"}),
       QStringList{"W\t3\t英語\tB\t1-2\t1\t101" + kZeros36.left(33)}},
      {"a long mask is cut to 36", QStringList{"W\t1\t英語\tB\t1-2\t1\t" + kZeros36 + "1"},
       L({"W\t1\t英語\tB\t1-2\t1"})},
      {"older TT lines become W lines numbered after the sorted subjects",
       L({"T\t数学\tP\t1-2\t4", "TT\t英語\tB\t1-1\t2", "tt\t数学\tP\tC\t1-2\t3"}),
       L({"T\t数学\tP\t1-2\t4", "W\t2\t英語\tB\t1-1\t2", "W\t1\t数学\tC\t1-2\t3"})},
      {"subjects of older lines that differ only in case share a row",
       L({"Tt\tmath\tB\t1-1\t1", "TT\tMath\tC\t1-2\t1", "TT\tart\tC\t1-3\t1"}),
       L({"W\t2\tmath\tB\t1-1\t1", "W\t2\tMath\tC\t1-2\t1", "W\t1\tart\tC\t1-3\t1"})},
      {"without team teaching in the store W lines stay where they were; T and R move last",
       L({"T\t数学\tA\t1-1\t4", "W\t1\t\tB\t1-1\t2", "# memo", "R\t英語\tA&B\t1-1&1-2\t3", "",
          "W\tx", "  "}),
       L({"W\t1\t\tB\t1-1\t2", "# memo", "", "W\tx", "  ", "T\t数学\tA\t1-1\t4",
          "R\t英語\tA&B\t1-1&1-2\t3"})},
      {"comment-like lines keep their place among the unread lines",
       L({"# a", "T\t数学\tA\t1-1\t4", "; b", "X\ty", "T", "r\t英語\tA\t1-1\t3", "W"}),
       L({"# a", "; b", "X\ty", "T", "r\t英語\tA\t1-1\t3", "W", "T\t数学\tA\t1-1\t4"})},
      {"order: singles, team teaching, linked, classless rows",
       L({"R\t委員会\tA\t\t1", "W\t1\t数学\tB\t1-1\t2", "R\t英語\tA\t1-1&1-2\t3",
          "T\t数学\tA\t1-1\t4"}),
       L({"T\t数学\tA\t1-1\t4", "W\t1\t数学\tB\t1-1\t2", "R\t英語\tA\t1-1&1-2\t3",
          "R\t委員会\tA\t\t1"})},
      {"fields are trimmed, carriage returns dropped", L({"  T\t 数学 \tA\t1-1\t4\r"}),
       L({"T\t数学\tA\t1-1\t4"})},
      {"non-numeric periods read as 0", L({"T\t数学\tA\t1-1\tx", "R\t英語\tA\t1-1\t三"}),
       L({"T\t数学\tA\t1-1\t0", "R\t英語\tA\t1-1\t0"})},
      {"T and R lines with too few fields are lost",
       L({"T\t数学\tA\t1-1", "R\t英語\tA", "T\tx", "# kept"}), L({"# kept"})},
      {"extra fields of T and R lines are not kept", L({"T\t数学\tA\t1-1\t4\tnote"}),
       L({"T\t数学\tA\t1-1\t4"})},
      // Lines read in any letter case are also replaced in any letter case, so they are not
      // written twice.
      {"a lower-case t line is rewritten, not doubled", L({"t\t数学\tA\t1-1\t4"}),
       L({"T\t数学\tA\t1-1\t4"})},
      {"a lower-case w line is rewritten, not doubled", L({"w\t1\t数学\tB\t1-1\t2"}),
       L({"W\t1\t数学\tB\t1-1\t2"})},
      {"a blank after the kind letter", L({"T \t数学\tA\t1-1\t4"}), L({"T\t数学\tA\t1-1\t4"})},
      {"rows with numbers and older rows in one list: the older ones go to row 1",
       L({"W\t2\t数学\tB\t1-1\t2", "TT\t英語\tC\t1-2\t1"}),
       L({"W\t2\t数学\tB\t1-1\t2", "W\t1\t英語\tC\t1-2\t1"})},
      {"a W line with row 0 reads in the older six-field form", L({"W\t0\t数学\tB\t1-1\t2"}),
       L({"W\t1\t0\tB\t1-1\t2"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cycle(c.before), c.after);
  }
}

// A W/TT line that does not parse is kept while the store has no team teaching and lost once
// it has some.
TEST(AssignmentLines, UnparsedTeamTeachingLinesKeptOrLost) {
  const char* malformed[] = {
      "W\t1\t数学\tB\t1-1",     // five fields: read in the older form, periods "1-1"
      "W\t1\t数学\tB\t1-1\t0",  // no periods
      "W\t1\t数学\tB\t1-1\tx",  // periods not a number
      "W\t1\t数学\t\t1-1\t2",   // no second teacher
      "W\t1\t\tB\t1-1\t2",      // no subject
      "W\t1\t数学\tB\t\t2",     // no class
      "W\t-3\t数学",            // too few fields
      "TT\t数学\tB\t1-1\t0",    // no periods
      "TT\t数学\tB\t1-1",       // too few fields
      "tT\t数学\tP\tB\t\t2",    // six fields, no class
  };
  const QString valid = QStringLiteral("W\t1\t英語\tC\t1-2\t1");
  for (const char* line : malformed) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Cycle(L({line, "# x"})), L({line, "# x"}));
    EXPECT_EQ(Cycle(QStringList{QString::fromUtf8(line), valid}), QStringList{valid});
  }
  // Without a tab a line is no W line at all and always stays.
  EXPECT_EQ(Cycle(QStringList{"W", valid}), QStringList({"W", valid}));
}

TEST(AssignmentLines, ParseTTFields) {
  struct Case {
    const char* line;
    bool ok;
    int row;
    const char* subject;
    const char* primary;
    const char* second;
    const char* cls;
    int periods;
    QString mask;
  } cases[] = {
      {"W\t2\t数学\tB\t1-1\t3", true, 2, "数学", "", "B", "1-1", 3, ""},
      {"W\t2\t数学\tB\t1-1\t3\t01", true, 2, "数学", "", "B", "1-1", 3, "01" + kZeros36.left(34)},
      {"TT\t英語\tB\t1-2\t2", true, 0, "英語", "", "B", "1-2", 2, ""},
      {"TT\t英語\tP\tB\t1-2\t2", true, 0, "英語", "P", "B", "1-2", 2, ""},
      {"TT\t1\t英語\tB\t1-2\t2", true, 1, "英語", "", "B", "1-2", 2, ""},
      {"W\tx\t英語\tP\tB\t1-2\t2", true, 0, "x", "英語", "P", "B", 0, ""},  // periods "1-2"
      {"W\t0\t英語\tP\t1-2\t2", true, 0, "0", "英語", "P", "1-2", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TTRequirement t;
    const bool ok = ParseTTFields(StoreLineFields(c.line), t);
    EXPECT_EQ(ok, c.ok && c.periods > 0);
    EXPECT_EQ(t.RowNumber, c.row);
    EXPECT_EQ(t.SubjectName, QString::fromUtf8(c.subject));
    EXPECT_EQ(t.PrimaryTeacherName, QString::fromUtf8(c.primary));
    EXPECT_EQ(t.TTTeacherName, QString::fromUtf8(c.second));
    EXPECT_EQ(t.ClassName, QString::fromUtf8(c.cls));
    EXPECT_EQ(t.PeriodsPerWeek, c.periods);
    EXPECT_EQ(t.SlotMask, c.mask);
  }
}

TEST(AssignmentLines, NormalizeSlotMask) {
  EXPECT_EQ(NormalizeSlotMask(""), kZeros36);
  EXPECT_EQ(NormalizeSlotMask("1"), "1" + kZeros36.left(35));
  EXPECT_EQ(NormalizeSlotMask(" 1 1,０１"),
            "11" + kZeros36.left(34));  // full-width digits are not kept
  EXPECT_EQ(NormalizeSlotMask(QString(40, u'1')), QString(36, u'1'));
}

TEST(AssignmentLines, LoadedRecords) {
  const TSchoolData school = MakeSchool({2});
  TAssignmentStore store(school);
  store.LoadFromMochi(L({"T\t数学\tA\t1-1\t4", "t\t英語\tB\t1-1\t3", "R\t体育\tC&D\t1-1&1-2\t2",
                         "R\t委員会\tA&B\t\t1", "R\t部活\t\t \t0", "W\t1\t数学\tE\t1-1\t2\t11",
                         "TT\t数学\tF\t1-2\t1"}));
  EXPECT_EQ(store.Requirements(),
            QList<TLessonRequirement>({{"数学", "1-1", "A", 4}, {"英語", "1-1", "B", 3}}));
  EXPECT_EQ(store.Linked(), QList<TLinkedRequirement>({{"体育", "C&D", "1-1&1-2", 2}}));
  EXPECT_EQ(store.ClasslessRows(),
            QList<TClasslessLinkedRow>({{"委員会", "A&B", 1}, {"部活", "", 0}}));
  ASSERT_EQ(store.TTRequirements().size(), 2);
  // The older line has no row number; there is a numbered one, so it stays outside every row.
  const TTRequirement& w = store.TTRequirements()[0];
  EXPECT_TRUE(w.Id.startsWith("tt_"));
  EXPECT_EQ(w.PrimaryTeacherName, "A");
  EXPECT_EQ(w.SlotMask, "11" + kZeros36.left(34));
  ASSERT_EQ(store.TTTabRows().size(), 1);
  EXPECT_EQ(w.TTRowId, store.TTTabRows()[0].Id);
  EXPECT_EQ(store.TTRequirements()[1].TTRowId, "");
  EXPECT_EQ(store.TTRequirements()[1].PrimaryTeacherName, "");  // 1-2 has no 数学 teacher
}

TEST(AssignmentLines, TabRowsFollowRowNumbersWithGaps) {
  const TSchoolData school = MakeSchool({2});
  TAssignmentStore store(school);
  store.LoadFromMochi(
      L({"W\t3\t英語\tB\t1-1\t1", "W\t1\t数学\tC\t1-1\t2", "W\t3\t国語\tD\t1-2\t1"}));
  ASSERT_EQ(store.TTTabRows().size(), 3);
  EXPECT_EQ(store.TTTabRows()[0].SubjectName, "数学");
  EXPECT_EQ(store.TTTabRows()[1].SubjectName, "");  // a gap gives an empty row
  EXPECT_EQ(store.TTTabRows()[1].RowNumber, 2);
  EXPECT_EQ(store.TTTabRows()[2].SubjectName, "英語");  // the first requirement of row 3
  EXPECT_EQ(store.TTRequirements()[0].TTRowId, store.TTTabRows()[2].Id);
  EXPECT_EQ(store.TTRequirements()[2].TTRowId, store.TTTabRows()[2].Id);
  EXPECT_EQ(store.TTRequirements()[1].TTRowId, store.TTTabRows()[0].Id);
}

TEST(AssignmentLines, ClasslessRowWithoutTeachersIsNotWritten) {
  const TSchoolData school = MakeSchool({1});
  TAssignmentStore store(school);
  store.AddClasslessRow({"委員会", "A&B", 1});
  store.AddClasslessRow({"部活", "", 0});
  EXPECT_EQ(SavedLines(store), "R\t委員会\tA&B\t\t1");
  EXPECT_EQ(SavedLines(store), "R\t委員会\tA&B\t\t1");  // saving twice adds nothing
  EXPECT_EQ(store.ClasslessRows().size(), 2);           // the store still shows both
}

// Removing the last team-teaching requirement must remove its line too, rather than leave the
// old lines in place as if the store had never read them.
TEST(AssignmentLines, RemovingTheLastTeamTeachingRemovesItsLines) {
  const TSchoolData school = MakeSchool({2});
  QStringList mochi = L({"T\t数学\tA\t1-1\t4", "W\t1\t数学\tB\t1-1\t2", "# x"});
  {
    TAssignmentStore store(school);
    store.LoadFromMochi(mochi);
    store.ClearTTCells(store.TTTabRows()[0].Id, L({"1-1"}));
    store.SaveToMochi(mochi);
  }
  EXPECT_EQ(mochi, L({"# x", "T\t数学\tA\t1-1\t4"}));

  // The same when the team teaching was added in this session and saved on the way.
  TAssignmentStore store(school);
  store.LoadFromMochi(mochi);
  const QString row = store.AddTTTabRow("数学");
  store.SetTTTeacher(row, "1-1", "B");
  store.SaveToMochi(mochi);
  EXPECT_EQ(mochi, L({"# x", "T\t数学\tA\t1-1\t4", "W\t1\t数学\tB\t1-1\t1"}));
  store.DeleteTTTabRow(row);
  store.SaveToMochi(mochi);
  EXPECT_EQ(mochi, L({"# x", "T\t数学\tA\t1-1\t4"}));
}

TEST(AssignmentLines, HugeRowNumbersLoadQuickly) {
  EXPECT_EQ(Cycle(L({"W\t2000000000\t数学\tB\t1-1\t2", "W\t5\t英語\tB\t1-2\t1"})),
            L({"W\t2000000000\t数学\tB\t1-1\t2", "W\t5\t英語\tB\t1-2\t1"}));
}

}  // namespace
