// The solver request, character for character, and the clearing that precedes it.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "assignments/ZrmAssignmentModel.h"
#include "core/SchoolData.h"
#include "solverbridge/JsonText.h"
#include "solverbridge/SolverRequestBuilder.h"
#include "solverbridge/TimetableRows.h"

namespace {

// The 36 time slots, day-major: day 2, period 3 becomes {"id":"d2p3","day":2,"period":3}, the
// fixed grid the request always carries.
QString TimeSlotsJson() {
  QStringList slots;
  for (int day = 1; day <= 6; ++day)
    for (int period = 1; period <= 6; ++period)
      slots << QStringLiteral("{\"id\":\"d%1p%2\",\"day\":%1,\"period\":%2}").arg(day).arg(period);
  return u'[' + slots.join(u',') + u']';
}

// Two classes, four teachers; a row without classes stands before the linked PE row, so the
// store's linked entries and the `Ren` lines do not pair by index.
TSchoolData SmallSchool() {
  TSchoolData school;
  school.TeacherList = {u"山田太郎(山田)1"_qs, u"佐藤花子(佐藤)1"_qs, u"鈴木一郎(鈴木)1"_qs,
                        u"田中次郎(田中)1"_qs};
  school.SubjectList = {u"国語"_qs, u"数学"_qs, u"保体"_qs, u"学活"_qs};
  // Grade 1 with two classes yields classes 1-1 and 1-2 and gradeClassCounts [2,0,0,0,0,0].
  school.ClassCounts[1] = 2;
  // Day 3, period 6 is fillable position (3-1)*6+6-1 = 17, one of the false entries expected
  // below.
  school.NoLessonSlots[3][6] = true;
  school.ArtAdjacentOption = true;
  school.MochiList = {
      u"T\t国語\t山田太郎\t1-1\t3"_qs,
      u"T\t数学\t佐藤花子\t1-1\t0"_qs,
      u"T\t数学\t佐藤花子\t1-2\t2"_qs,
      u"R\t総合\t山田太郎\t\t1"_qs,
      u"R\t保体\t鈴木一郎&田中次郎\t1-1&1-2\t2"_qs,
      u"W\t1\t数学\t田中次郎\t1-2\t1"_qs,
  };
  // Only 山田太郎's row produces a non-blank forbidden pattern, "X..X", padded with dots to 34 and
  // ended with "XX"; the all-blank row gives dots plus "XX", while the row without a tab and the
  // blank-name row appear nowhere in the request.
  school.zrmKin = {u"山田太郎\tX  X"_qs, u"佐藤花子\t"_qs + Blank(34), u"no tab"_qs, u" \tXXXX"_qs};
  // Only the plain subjects at slots 1 and 4 become initial assignments; "-", "E" and "数学TT" give
  // none.
  school.zrmTan = {
      u"1-1\t"_qs +
          Cells({{1, u"数学"_qs}, {2, u"-"_qs}, {3, u"E"_qs}, {4, u"学活"_qs}, {5, u"数学TT"_qs}}),
      u"1-2\t"_qs + Cells({})};
  // Row 0 belongs to the classless 総合 line, row 1 to the PE line.
  school.zrmRen = {RowWith({{1, u'&'}, {2, u'&'}}), RowWith({{1, u'K'}})};
  return school;
}

// The `Ren` lines in MochiList order, the order the builder pairs with zrmRen rows.
QStringList RenOf(const TSchoolData& school) {
  QStringList ren;
  for (const QString& line : school.MochiList)
    if (line.startsWith(u"R\t")) ren << line;
  return ren;
}

// The mask marks each no-lesson slot with X; 240 is passed through as maxTimeSeconds.
QString BuildFor(const TSchoolData& school) {
  QString mask = Blank(kSlots);
  for (int slot = 1; slot <= kSlots; ++slot)
    if (school.IsNoLessonSlot(slot)) mask[slot - 1] = u'X';
  QString request = BuildSolverRequest(school, RenOf(school), mask, 240);
  // Team-teaching ids are made fresh by every store; everything else is fixed.
  request.replace(QRegularExpression(QStringLiteral("\"id\":\"tt_[0-9]+_[0-9]+\"")),
                  QStringLiteral("\"id\":\"TTID\""));
  return request;
}

}  // namespace

TEST(RequestBuilder, SmallSchoolByteForByte) {
  // The linked row has 34 cells: K at slot 1 and 33 blanks; two more blanks stretch it to the
  // 36-position grid.
  const QString pePattern = u'K' + Blank(33) + Blank(2);
  QString fillable;
  // Closed positions are 17, the no-lesson slot, and 30 to 35, all of day 6.
  for (int position = 0; position < 36; ++position) {
    const bool closed = position == 17 || position >= 30;
    if (position > 0) fillable += u',';
    fillable += closed ? u"false"_qs : u"true"_qs;
  }
  const QString expected =
      u"{\"teachers\":["
      "{\"id\":\"t_山田太郎\",\"name\":\"山田太郎\",\"shortName\":\"\"},"
      "{\"id\":\"t_佐藤花子\",\"name\":\"佐藤花子\",\"shortName\":\"\"},"
      "{\"id\":\"t_鈴木一郎\",\"name\":\"鈴木一郎\",\"shortName\":\"\"},"
      "{\"id\":\"t_田中次郎\",\"name\":\"田中次郎\",\"shortName\":\"\"}],"
      "\"classGroups\":[{\"id\":\"c_1-1\",\"name\":\"1-1\"},{\"id\":\"c_1-2\",\"name\":\"1-2\"}],"
      "\"subjects\":[{\"id\":\"s_保体\",\"name\":\"保体\"},{\"id\":\"s_国語\",\"name\":\"国語\"},"
      "{\"id\":\"s_学活\",\"name\":\"学活\"},{\"id\":\"s_数学\",\"name\":\"数学\"}],"
      "\"timeSlots\":"_qs +
      TimeSlotsJson() +
      u",\"requirements\":["
      "{\"id\":\"req_mt_1\",\"classGroupId\":\"c_1-1\",\"subjectId\":\"s_国語\","
      "\"teacherId\":\"t_山田太郎\",\"requiredPeriodsPerWeek\":3},"
      "{\"id\":\"req_mt_3\",\"classGroupId\":\"c_1-2\",\"subjectId\":\"s_数学\","
      "\"teacherId\":\"t_佐藤花子\",\"requiredPeriodsPerWeek\":2}],"
      "\"linkedRequirements\":[{\"id\":\"req_mr_1\",\"subjectId\":\"s_保体\","
      "\"teacherIds\":[\"t_鈴木一郎\",\"t_田中次郎\"],\"classGroupIds\":[\"c_1-1\",\"c_1-2\"],"
      "\"requiredPeriodsPerWeek\":2,\"linkedPositionPattern\":\""_qs +
      pePattern +
      u"\"}],"
      "\"ttRequirements\":[{\"id\":\"TTID\",\"classGroupId\":\"c_1-2\",\"subjectId\":\"s_数学\","
      "\"ttDisplaySubject\":\"数学\",\"primaryTeacherId\":\"t_佐藤花子\","
      "\"ttTeacherId\":\"t_田中次郎\",\"requiredPeriodsPerWeek\":1}],"
      "\"fillablePattern\":["_qs +
      fillable + u"],\"teacherForbiddenPatterns\":{\"山田太郎\":\"X..X"_qs + QString(30, u'.') +
      u"XX\",\"佐藤花子\":\""_qs + QString(34, u'.') +
      u"XX\"},"
      "\"initialAssignments\":["
      "{\"id\":\"init_1-1_d1p1\",\"classGroupId\":\"c_1-1\",\"teacherId\":\"t_佐藤花子\","
      "\"roomId\":\"\",\"subjectId\":\"s_数学\",\"timeSlotId\":\"d1p1\"},"
      "{\"id\":\"init_1-1_d1p4\",\"classGroupId\":\"c_1-1\",\"teacherId\":\"t_\","
      "\"roomId\":\"\",\"subjectId\":\"s_学活\",\"timeSlotId\":\"d1p4\"}],"
      "\"pinnedClassSlotKeys\":[\"c_1-1#d1p1\",\"c_1-1#d1p4\",\"c_1-2#d1p1\"],"
      "\"rooms\":[],\"forbiddenInputAliases\":{},"
      "\"pinnedSubjectNamesFromFixedTimetable\":[\"学活\",\"道徳\",\"総合\",\"選択\"],"
      "\"gradeClassCounts\":[2,0,0,0,0,0],"
      "\"physicalEducationAllowsDoublePeriodSameDay\":false,"
      "\"preferArtAdjacentToGeijutsu\":true,"
      "\"avoidMusicArtGeijutsuSameDay\":false,"
      "\"enforceScienceSameGradeSlotExclusion\":false,"
      "\"randomSeed\":0,\"maxTimeSeconds\":240}"_qs;
  // The team-teaching id was replaced by TTID, so the whole text can be compared exactly.
  EXPECT_EQ(BuildFor(SmallSchool()), expected);
}

// The PE line comes second among the `Ren` lines but first among the store's linked entries; its
// pattern is its own row's ("K" at slot 1), never the classless row's ("&&").
TEST(RequestBuilder, LinkedPatternComesFromTheLinesOwnRow) {
  const QString request = BuildFor(SmallSchool());
  // The trailing blank after K distinguishes this row from any other row that starts with K.
  EXPECT_TRUE(request.contains(u"\"linkedPositionPattern\":\"K "_qs));
  EXPECT_FALSE(request.contains(u"\"linkedPositionPattern\":\"&&"_qs));
}

TEST(RequestBuilder, BlankLinkedRowSendsNull) {
  TSchoolData school = SmallSchool();
  // An all-blank row sends null instead of a 36-blank string.
  school.zrmRen[1] = Blank(34);
  const QString request = BuildFor(school);
  EXPECT_TRUE(request.contains(u"\"linkedPositionPattern\":null}"_qs));
}

TEST(RequestBuilder, LinkedSourceRowsSkipLinesTheStoreLeftOut) {
  const QStringList ren = {u"R\t総合\tA\t\t1"_qs, u"R\t保体\tB&C\t1-1&1-2\t2"_qs,
                           u"R\t総合\tA\t\t1"_qs, u"R\t技家\tB\t1-1\t2"_qs,
                           u"R\t技家\tB\t1-2\t2"_qs};
  const QList<TLinkedRequirement> linked = {
      {u"保体"_qs, u"B&C"_qs, u"1-1&1-2"_qs, 2},
      {u"技家"_qs, u"B"_qs, u"1-1"_qs, 2},
      {u"技家"_qs, u"B"_qs, u"1-2"_qs, 2},
      {u"美術"_qs, u"D"_qs, u"1-1"_qs, 1},  // read from no `Ren` line
  };
  EXPECT_EQ(LinkedSourceRows(linked, ren), (QList<int>{1, 3, 4, -1}));
}

TEST(RequestBuilder, EmptyNamesKeepTheirPrefix) {
  TSchoolData school = SmallSchool();
  // The blank teacher " " and the empty name before "&" both become "t_" rather than being
  // dropped.
  school.MochiList = {u"T\t国語\t \t1-1\t2"_qs, u"R\t保体\t&田中次郎\t1-1\t2"_qs};
  school.zrmRen = {Blank(34)};
  const QString request = BuildFor(school);
  EXPECT_TRUE(request.contains(u"\"teacherId\":\"t_\",\"requiredPeriodsPerWeek\":2"_qs));
  EXPECT_TRUE(request.contains(u"\"teacherIds\":[\"t_\",\"t_田中次郎\"]"_qs));
}

TEST(RequestBuilder, ClassListsDropEmptyAndRepeatedClasses) {
  TSchoolData school = SmallSchool();
  // "1-1& &1-2&1-1" drops the blank and the repeated 1-1 and keeps first-seen order, giving 1-1,
  // 1-2.
  school.MochiList = {u"R\t保体\tA&B\t1-1& &1-2&1-1\t2"_qs};
  school.zrmRen = {Blank(34)};
  EXPECT_TRUE(BuildFor(school).contains(u"\"classGroupIds\":[\"c_1-1\",\"c_1-2\"]"_qs));
}

TEST(RequestBuilder, NamesAreEscaped) {
  TSchoolData school = SmallSchool();
  // The "(x)1" suffix is cut off at "(", and the quote, backslash and tab are escaped in both id
  // and name.
  school.TeacherList = {u"A\"B\\C\tD(x)1"_qs};
  EXPECT_TRUE(BuildFor(school).contains(
      u"{\"id\":\"t_A\\\"B\\\\C\\tD\",\"name\":\"A\\\"B\\\\C\\tD\",\"shortName\":\"\"}"_qs));
}

TEST(JsonText, EscapesAsTheLibraryReadsIt) {
  const struct {
    QString Text;
    QString Json;
  } cases[] = {
      {u"plain 数学"_qs, u"\"plain 数学\""_qs},
      {u"a\"b"_qs, u"\"a\\\"b\""_qs},
      {u"a\\b"_qs, u"\"a\\\\b\""_qs},
      {u"\b\t\n\f\r"_qs, u"\"\\b\\t\\n\\f\\r\""_qs},
      {QString(QChar(1)) + QChar(0x1F), u"\"\\u0001\\u001F\""_qs},
      {u"/é"_qs, u"\"/é\""_qs},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonQuoted(c.Text), c.Json) << c.Text.toStdString();
}

// Commas between members and array items are inserted by TJsonText itself, so the calls carry no
// separators.
TEST(JsonText, WritesNoWhitespace) {
  TJsonText json;
  json.BeginObject();
  json.MemberInt(u"a"_qs, 1);
  json.Key(u"b"_qs);
  json.BeginArray();
  json.Bool(true);
  json.Null();
  json.String(u"x"_qs);
  json.EndArray();
  json.Key(u"c"_qs);
  json.BeginObject();
  json.EndObject();
  json.EndObject();
  EXPECT_EQ(json.Text(), u"{\"a\":1,\"b\":[true,null,\"x\"],\"c\":{}}"_qs);
}

// 数学 and 英語TT are cleared while 学活, the padded " 道徳 " and 総合TT stay, so a TT cell is kept or
// cleared by its subject without the TT suffix.
TEST(ClearSolverPlacements, KeepsFixedSubjectsHandLinkedLessonsAndTTSubjects) {
  QStringList zrmTan = {u"1-1\t"_qs + Cells({{1, u"数学"_qs},
                                             {2, u"学活"_qs},
                                             {3, u" 道徳 "_qs},
                                             {4, u"総合TT"_qs},
                                             {5, u"英語TT"_qs}}),
                        u"no tab row"_qs};
  const QStringList ren = {u"R\t保体\tA\t1-1\t2"_qs, u"R\t総合\tA\t1-1\t1"_qs};
  QStringList zrmRen = {u"&&K k"_qs, u"&"_qs, u"&&"_qs};
  QStringList zrmTanTT = {u" 1-1 \tB\t数学TT\tX  X"_qs, u"broken"_qs};

  ClearSolverPlacements(zrmTan, &ren, zrmRen, zrmTanTT);

  // Only the text of the cleared cells changes; the kept cells keep their own spaces.
  EXPECT_EQ(zrmTan[0],
            u"1-1\t"_qs + Cells({{2, u"学活"_qs}, {3, u" 道徳 "_qs}, {4, u"総合TT"_qs}}));
  EXPECT_EQ(zrmTan[1], u"no tab row"_qs);
  // Row 0 belongs to the 保体 line: its & marks become blanks, K and k stay, and the row is padded
  // to 34.
  EXPECT_EQ(zrmRen[0], u"  K k"_qs + Blank(29));
  EXPECT_EQ(zrmRen[1], u"&"_qs);   // 総合 is fixed
  EXPECT_EQ(zrmRen[2], u"&&"_qs);  // no `Ren` line: left alone
  // The class name is trimmed and the mark part is reset to 34 blanks; a row that does not split
  // into its fields is left unchanged.
  EXPECT_EQ(zrmTanTT[0], u"1-1\tB\t数学TT\t"_qs + Blank(34));
  EXPECT_EQ(zrmTanTT[1], u"broken"_qs);
}

TEST(ClearSolverPlacements, WithoutRenEveryLinkedRowIsCleared) {
  QStringList zrmTan;
  QStringList zrmRen = {u"&K"_qs, u"&"_qs};
  QStringList zrmTanTT;
  ClearSolverPlacements(zrmTan, nullptr, zrmRen, zrmTanTT);
  // Without `Ren` lines every row loses its & marks and is padded to 34 characters, the 総合 row
  // included.
  EXPECT_EQ(zrmRen, (QStringList{u" K"_qs + Blank(32), Blank(34)}));
}
