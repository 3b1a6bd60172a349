// Merging the solver's response into the timetable lists.

#include <gtest/gtest.h>

#include "core/SchoolData.h"
#include "solverbridge/JsonText.h"
#include "solverbridge/SolverResponseMerge.h"
#include "solverbridge/TimetableRows.h"

namespace {

// Builds one assignment object as text. The class gets the "c_" prefix, the subject gets "s_", the
// teacher is always t_T, and the slot id goes in unchanged. Any extra text is spliced in raw
// before the closing brace, so it must begin with a comma. For example, Assignment("1-1", "国語",
// "d1p1") yields
// {"classGroupId":"c_1-1","teacherId":"t_T","subjectId":"s_国語","timeSlotId":"d1p1"}.
QString Assignment(const QString& cls, const QString& subject, const QString& slot,
                   const QString& extra = QString()) {
  return QStringLiteral(
             "{\"classGroupId\":\"c_%1\",\"teacherId\":\"t_T\",\"subjectId\":\"s_%2\","
             "\"timeSlotId\":\"%3\"%4}")
      .arg(cls, subject, slot, extra);
}

// One small timetable. It has two class rows, one linked-lesson line for 保体 over 1-1 and 1-2 with
// a need of 2, and that line's blank 34-slot pattern row. It also has one team-teaching row for
// 1-1 and B, whose only X sits in slot 11 (a tab, then ten blanks, then the X). Both mark lists
// start empty.
struct TMergeFixture {
  // Row 1-1 already holds 学活 in slot 2 and "-" in slot 3. Row 1-2 has no lessons.
  QStringList zrmTan = {u"1-1\t"_qs + Cells({{2, u"学活"_qs}, {3, u"-"_qs}}),
                        u"1-2\t"_qs + Cells({})};
  QStringList Ren = {u"R\t保体\tA&B\t1-1&1-2\t2"_qs};
  QStringList zrmRen = {Blank(34)};
  QStringList zrmTanTT = {u"1-1\tB\t数学TT\t"_qs + Blank(10) + u"X"_qs + Blank(23)};
  QStringList RenMarks;
  QStringList TanMarks;
  TZarumoSolveApplyStats Stats;
  QString Error;

  // A fresh target is built for every Apply call and wires in every list of the fixture. The tests
  // read the merge's writes directly from these fields afterwards.
  TSolverMergeTarget Target() { return {zrmTan, &Ren, &zrmRen, &zrmTanTT, RenMarks, TanMarks}; }
  bool Apply(const QString& response) {
    TSolverMergeTarget target = Target();
    return ApplySolverResponse(response, target, Stats, Error);
  }
  // Reads slot n of a class row, counting from 1. The text after the first tab is split on '|', so
  // slot 1 is element 0. A slot past the end gives an empty string. For example, Cell(0, 2) gives
  // 学活.
  QString Cell(int row, int slot) const {
    return zrmTan[row].mid(zrmTan[row].indexOf(u'\t') + 1).split(u'|').value(slot - 1);
  }
};

}  // namespace

// Each case must fail with exactly its message and leave every list and both mark lists untouched.
// The cases cover blank text, cut-off text, trailing text, a leading zero, a bad escape, nesting
// 600 deep, a top level that is not an object, and each assignment member present but not an
// array. A null newAssignments fails even beside a valid assignments array. The ttAssignments case
// fails even though its newAssignments is valid, so nothing is written before every member has
// been checked.
TEST(ResponseMerge, RejectsUnusableResponsesAndChangesNothing) {
  const struct {
    QString Response;
    QString Error;
  } cases[] = {
      {u"  "_qs, u"Response JSON が空です"_qs},
      {u"{\"newAssignments\":["_qs, u"Response JSON の解析に失敗しました"_qs},
      {u"{} x"_qs, u"Response JSON の解析に失敗しました"_qs},
      {u"{\"reason\":01}"_qs, u"Response JSON の解析に失敗しました"_qs},
      {u"{\"reason\":\"\\x\"}"_qs, u"Response JSON の解析に失敗しました"_qs},
      {u"{\"reason\":"_qs + QString(600, u'[') + QString(600, u']') + u'}',
       u"Response JSON の解析に失敗しました"_qs},
      {u"\"全コマ\""_qs, u"Response がオブジェクトではありません"_qs},
      {u" 42 "_qs, u"Response がオブジェクトではありません"_qs},
      {u"null"_qs, u"Response がオブジェクトではありません"_qs},
      {u"true"_qs, u"Response がオブジェクトではありません"_qs},
      {u"[1,2]"_qs, u"Response がオブジェクトではありません"_qs},
      {u"{\"newAssignments\":{}}"_qs, u"Response の newAssignments が配列ではありません"_qs},
      {u"{\"newAssignments\":null,\"assignments\":[]}"_qs,
       u"Response の newAssignments が配列ではありません"_qs},
      {u"{\"assignments\":\"x\"}"_qs, u"Response の assignments が配列ではありません"_qs},
      {u"{\"newAssignments\":["_qs + Assignment(u"1-1"_qs, u"国語"_qs, u"d1p1"_qs) +
           u"],\"ttAssignments\":7}"_qs,
       u"Response の ttAssignments が配列ではありません"_qs},
      {u"{\"newAssignments\":["_qs + Assignment(u"1-1"_qs, u"国語"_qs, u"d1p1"_qs) +
           u"],\"newTtAssignments\":{}}"_qs,
       u"Response の newTtAssignments が配列ではありません"_qs},
  };
  // Every case gets a fresh fixture and is compared against an untouched copy, so writes from one
  // case cannot mask another.
  for (const auto& c : cases) {
    TMergeFixture f;
    const TMergeFixture before;
    EXPECT_FALSE(f.Apply(c.Response)) << c.Response.toStdString();
    EXPECT_EQ(f.Error, c.Error) << c.Response.toStdString();
    EXPECT_EQ(f.zrmTan, before.zrmTan);
    EXPECT_EQ(f.zrmRen, before.zrmRen);
    EXPECT_EQ(f.zrmTanTT, before.zrmTanTT);
    EXPECT_TRUE(f.TanMarks.isEmpty());
    EXPECT_TRUE(f.RenMarks.isEmpty());
  }
}

// The reason member may be any JSON value, and its text keeps numbers exactly as written. Nothing
// is rounded, 1e400 does not become infinity, and integers beyond 64 bits stay whole. Strings are
// unescaped, including surrogate pairs. Arrays and objects are rewritten compactly without
// whitespace, yet 1.50 keeps its trailing zero. A feasible value of 1 counts as false.
TEST(ResponseMerge, MemberTextsKeepNumbersAsWritten) {
  const struct {
    QString Value;
    QString Text;
  } cases[] = {
      {u"0.1"_qs, u"0.1"_qs},
      {u"1.0"_qs, u"1.0"_qs},
      {u"-0"_qs, u"-0"_qs},
      {u"2.50E+3"_qs, u"2.50E+3"_qs},
      {u"9223372036854775808"_qs, u"9223372036854775808"_qs},
      {u"-123456789012345678901234567890"_qs, u"-123456789012345678901234567890"_qs},
      {u"1e400"_qs, u"1e400"_qs},
      {u"\"a\\\"b\\u00e9\\ud83d\\ude00\""_qs, u"a\"bé😀"_qs},
      {u"false"_qs, u"false"_qs},
      {u"null"_qs, u"null"_qs},
      {u"[ 1.50 , {\"k\" : \"v\\n\"} ]"_qs, u"[1.50,{\"k\":\"v\\n\"}]"_qs},
  };
  for (const auto& c : cases) {
    TMergeFixture f;
    ASSERT_TRUE(f.Apply(u"{\"reason\":"_qs + c.Value + u",\"feasible\":1}"_qs))
        << c.Value.toStdString() << ": " << f.Error.toStdString();
    EXPECT_EQ(f.Stats.Reason, c.Text) << c.Value.toStdString();
    EXPECT_FALSE(f.Stats.Feasible);
  }
}

// A numeric subjectId is written into the cell as its source text. The result, 1.50, is exactly
// four characters, the cell width seen in the other tests.
TEST(ResponseMerge, NumericIdsAreWrittenAsTheirText) {
  TMergeFixture f;
  ASSERT_TRUE(
      f.Apply(u"{\"newAssignments\":[{\"classGroupId\":\"c_1-2\",\"subjectId\":1.50,"
              "\"timeSlotId\":\"d1p1\"}]}"_qs));
  EXPECT_EQ(f.Cell(1, 1), u"1.50"_qs);
}

// Class cells are four characters wide. Keys are padded with spaces or cut to fit. An occupied
// cell is skipped, and "-" counts as empty. Slot ids that are no lesson slot, or that cannot be
// read, are ignored. So is an assignment that carries ttPrimaryClassGroupId, which leaves row 1-2
// empty. The bare 7 in the array is skipped without failing the merge.
TEST(ResponseMerge, WritesSubjectKeysIntoEmptyCellsWithMarks) {
  TMergeFixture f;
  ASSERT_TRUE(f.Apply(
      u"{\"feasible\":true,\"reason\":\"全コマを配置できました\",\"unscheduledItems\":[{},{}],"
      "\"newAssignments\":["_qs +
      Assignment(u"1-1"_qs, u"数学"_qs, u"d1p1"_qs) + u',' +
      Assignment(u"1-1"_qs, u"学活"_qs, u"d1p2"_qs) + u',' +        // occupied: skipped
      Assignment(u"1-1"_qs, u"総合的学習"_qs, u"d1p3"_qs) + u',' +  // "-" counts as empty
      Assignment(u"1-2"_qs, u"英語"_qs, u"d6p5"_qs) + u',' +        // not a lesson slot
      Assignment(u"1-2"_qs, u"英語"_qs, u"x1p1"_qs) + u',' +
      Assignment(u"1-2"_qs, u"英語"_qs, u"d1p1"_qs, u",\"ttPrimaryClassGroupId\":\"c_1-2\""_qs) +
      u",7]}"_qs));
  // 数学 is padded with two spaces. 総合的学習 is cut to its first four characters.
  EXPECT_EQ(f.Cell(0, 1), u"数学  "_qs);
  EXPECT_EQ(f.Cell(0, 2), u"学活"_qs);
  EXPECT_EQ(f.Cell(0, 3), u"総合的学"_qs);
  EXPECT_EQ(f.zrmTan[1], u"1-2\t"_qs + Cells({}));
  // Only the two cells actually written are counted, not the six objects in the array.
  EXPECT_EQ(f.Stats.NewAssignmentCount, 2);
  EXPECT_TRUE(f.Stats.Feasible);
  EXPECT_EQ(f.Stats.Reason, u"全コマを配置できました"_qs);
  // UnscheduledCount is the length of unscheduledItems, even though its entries are empty objects.
  EXPECT_EQ(f.Stats.UnscheduledCount, 2);
  // One mark row per class row, 34 wide: C at slots 1 and 3 of 1-1, and nothing for 1-2.
  EXPECT_EQ(f.TanMarks, (QStringList{u"C C"_qs + Blank(31), Blank(34)}));
}

// A present newAssignments, even an empty one, is used instead of assignments. That is why nothing
// is written and the count is 0.
TEST(ResponseMerge, NewAssignmentsWinEvenWhenEmpty) {
  TMergeFixture f;
  ASSERT_TRUE(f.Apply(u"{\"newAssignments\":[],\"assignments\":["_qs +
                      Assignment(u"1-1"_qs, u"数学"_qs, u"d1p1"_qs) + u"]}"_qs));
  EXPECT_EQ(f.Stats.NewAssignmentCount, 0);
  EXPECT_FALSE(f.Stats.Feasible);  // missing
}

// assignments is read only because newAssignments is absent. The string "TRUE" counts as feasible,
// while the number 1 elsewhere does not.
TEST(ResponseMerge, OlderMembersServeWhenTheNewOnesAreMissing) {
  TMergeFixture f;
  ASSERT_TRUE(f.Apply(u"{\"feasible\":\"TRUE\",\"assignments\":["_qs +
                      Assignment(u"1-1"_qs, u"数学"_qs, u"d1p1"_qs) + u"]}"_qs));
  EXPECT_EQ(f.Stats.NewAssignmentCount, 1);
  EXPECT_TRUE(f.Stats.Feasible);
}

// A class with no row gets a new row appended, and the mark list grows with it. d2p3 lands in slot
// 9, that is (2 − 1) × 6 + 3, so each day spans six slots. The C sits after eight blanks.
TEST(ResponseMerge, UnknownClassGetsARowAtTheEnd) {
  TMergeFixture f;
  ASSERT_TRUE(f.Apply(u"{\"newAssignments\":["_qs + Assignment(u"2-1"_qs, u"国語"_qs, u"d2p3"_qs) +
                      u"]}"_qs));
  ASSERT_EQ(f.zrmTan.size(), 3);
  EXPECT_EQ(f.zrmTan[2], u"2-1\t"_qs + Cells({{9, u"国語  "_qs}}));
  EXPECT_EQ(f.TanMarks.size(), 3);
  EXPECT_EQ(f.TanMarks[2], Blank(8) + u'C' + Blank(25));
}

// Both classes of the linked 保体 land in slot 5 (d1p5). Each class cell counts as a new assignment.
// The linked pattern row gets a single '&' and a single C, so RenAmpWrites counts pattern writes,
// not classes.
TEST(ResponseMerge, LinkedLessonOfTwoClassesMarksItsRowOnce) {
  TMergeFixture f;
  ASSERT_TRUE(f.Apply(u"{\"newAssignments\":["_qs + Assignment(u"1-1"_qs, u"保体"_qs, u"d1p5"_qs) +
                      u',' + Assignment(u"1-2"_qs, u"保体"_qs, u"d1p5"_qs) + u"]}"_qs));
  EXPECT_EQ(f.Stats.NewAssignmentCount, 2);
  EXPECT_EQ(f.Stats.RenAmpWrites, 1);
  EXPECT_EQ(f.zrmRen[0], Blank(4) + u'&' + Blank(29));
  EXPECT_EQ(f.RenMarks[0], Blank(4) + u'C' + Blank(29));
}

// The pattern row already holds two marks, which meets the need of 2. No '&' is added and the row
// stays "KK", yet the class cell still receives 保体.
TEST(ResponseMerge, LinkedRowWithItsNeedMetGetsNoMoreMarks) {
  TMergeFixture f;
  f.zrmRen[0] = u"KK"_qs;
  ASSERT_TRUE(f.Apply(u"{\"newAssignments\":["_qs + Assignment(u"1-1"_qs, u"保体"_qs, u"d1p5"_qs) +
                      u"]}"_qs));
  EXPECT_EQ(f.Stats.RenAmpWrites, 0);
  EXPECT_EQ(f.zrmRen[0], u"KK"_qs);
  EXPECT_EQ(f.Cell(0, 5), u"保体  "_qs);
}

// The first team-teaching write into a row clears its old pattern, which is why the X in slot 11
// disappears. Later writes only add to it. The assignment with teacher b also lands in 1-1's row.
// Class 1-2 has no team-teaching row, so a row is appended with its X in slot 7 (d2p1 is 6 + 1).
TEST(ResponseMerge, TeamTeachingReplacesEachPairsPatternOnce) {
  TMergeFixture f;
  const QString tt =
      u"{\"classGroupId\":\"\",\"teacherId\":\"t_%1\",\"subjectId\":\"s_数学\","
      "\"timeSlotId\":\"%2\",\"ttPrimaryClassGroupId\":\"c_%3\"}"_qs;
  ASSERT_TRUE(f.Apply(u"{\"newTtAssignments\":["_qs + tt.arg(u"B"_qs, u"d1p1"_qs, u"1-1"_qs) +
                      u',' + tt.arg(u"b"_qs, u"d1p2"_qs, u"1-1"_qs) + u',' +
                      tt.arg(u"C"_qs, u"d2p1"_qs, u"1-2"_qs) + u"]}"_qs));
  EXPECT_EQ(f.Stats.NewTtCount, 3);
  ASSERT_EQ(f.zrmTanTT.size(), 2);
  EXPECT_EQ(f.zrmTanTT[0], u"1-1\tB\t数学TT\tXX"_qs + Blank(32));
  EXPECT_EQ(f.zrmTanTT[1], u"1-2\tC\t数学TT\t"_qs + Blank(6) + u'X' + Blank(27));
}

// Scalars come back as their text, null as "null", and a missing member as an empty string.
// WithoutIdPrefix removes a single leading prefix and accepts an upper-case C_. The x_ in x_1 is
// not treated as a prefix.
TEST(ResponseMerge, MemberTextAndPrefixes) {
  TJsonValue o;
  ASSERT_TRUE(ReadJson(u"{\"s\":\"x\",\"n\":3,\"f\":1.5,\"b\":true,\"z\":null}"_qs, o));
  EXPECT_EQ(ResponseMemberText(o, u"s"_qs), u"x"_qs);
  EXPECT_EQ(ResponseMemberText(o, u"n"_qs), u"3"_qs);
  EXPECT_EQ(ResponseMemberText(o, u"f"_qs), u"1.5"_qs);
  EXPECT_EQ(ResponseMemberText(o, u"b"_qs), u"true"_qs);
  EXPECT_EQ(ResponseMemberText(o, u"z"_qs), u"null"_qs);
  EXPECT_EQ(ResponseMemberText(o, u"missing"_qs), QString());
  EXPECT_EQ(WithoutIdPrefix(u"C_1-1"_qs), u"1-1"_qs);
  EXPECT_EQ(WithoutIdPrefix(u"t_s_x"_qs), u"s_x"_qs);
  EXPECT_EQ(WithoutIdPrefix(u"x_1"_qs), u"x_1"_qs);
}
