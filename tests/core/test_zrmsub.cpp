/*
 * Checks the text helpers for requirement lines and timetable rows. These cover trimming and
 * case-insensitive comparison, tab-separated field extraction, line-kind predicates, and the TT
 * naming and cell-matching rules. They also cover class-group labels, keyed single-lesson rows,
 * and TT placement and mark rows. The last test follows MigrateTTCells, which turns TT cells into
 * placement entries. Single-lesson rows are a key, a tab, then kSlots cells each closed by '|'.
 * Placement and mark rows are class, teacher and subject separated by tabs, followed by one
 * character per slot.
 */
#include <gtest/gtest.h>

#include "core/SchoolData.h"
#include "core/Zrmsub.h"

namespace {

// Builds the cell part of a single-lesson row: kSlots cells, each followed by '|', with the given
// 1-based slots filled. For example, {{2, "x"}} gives "|x|" followed by kSlots - 2 more "|".
QString Cells(std::initializer_list<std::pair<int, QString>> placed) {
  QStringList cells;
  for (int i = 0; i < kSlots; ++i) cells << QString();
  for (const auto& [slot, text] : placed) cells[slot - 1] = text;
  return cells.join(u'|') + u'|';
}

TEST(Zrmsub, TrimKeepsFullWidthSpaceAndCaseRules) {
  // ASCII blanks, tab, CR and LF are trimmed from both ends, but the full-width space U+3000 is
  // kept.
  EXPECT_EQ(ZTrim(" \t\r国語　\n"), "国語　");
  EXPECT_TRUE(SameTrimmed(" Abc ", "aBC"));
  // SameTrimmed agrees with comparing the trimmed copies case-insensitively, its quick answers
  // included: lengths, first characters, surrogate pairs (Deseret capital and small letter).
  const QString deseretCapital = QString::fromUcs4(U"\U00010400x");
  const QString deseretSmall = QString::fromUcs4(U"\U00010428X");
  const std::tuple<QString, QString, bool> pairs[] = {
      {"国語", "国語 ", true},    {"国語", "数学", false}, {"Ｍath", "ｍATH", true},
      {"Ab", "Abc", false},       {"", " \t", true},       {"a", "", false},
      {"　国語", "国語", false}, {"xA", "Xa", true},      {"xA", "Ya", false},
      {deseretCapital, deseretSmall, true},
      {deseretCapital, "xx", false},
  };
  for (const auto& [a, b, same] : pairs) {
    EXPECT_EQ(SameTrimmed(a, b), same) << a.toStdString() << " / " << b.toStdString();
    // Ties SameTrimmed to the plain definition, ZTrim on both sides and then SameText, for every
    // pair.
    EXPECT_EQ(SameTrimmed(a, b), SameText(ZTrim(a), ZTrim(b))) << a.toStdString();
  }
  // Surrounding blanks are trimmed. Trailing non-digits or empty text give the default.
  EXPECT_EQ(StrToIntDef(" 12 ", 0), 12);
  EXPECT_EQ(StrToIntDef("1x", -1), -1);
  EXPECT_EQ(StrToIntDef("", 7), 7);
}

TEST(Zrmsub, RequirementFields) {
  // Returns the fourth tab field. With fewer tabs, whatever tabs there are still get stripped, so
  // "a\tb" gives "b".
  EXPECT_EQ(FieldAfter3Tabs("T\t数学\tA\t1-1\t4"), "1-1");
  EXPECT_EQ(FieldAfter3Tabs("R\t保体\tA&B\t1-1&1-2\t2"), "1-1&1-2");
  EXPECT_EQ(FieldAfter3Tabs("a\tb"), "b");  // missing tabs delete nothing
  // Everything after the fourth tab is returned as one piece.
  EXPECT_EQ(RestAfter4Tabs("T\t数学\tA\t1-1\t4"), "4");
  QString s, t, c;
  // Each field is trimmed and subject, teacher and class are returned. An empty teacher field
  // makes the split fail.
  EXPECT_TRUE(SplitRequirementFields(" T\t数学 \t A\t1-1\t4", s, t, c));
  EXPECT_EQ(s + "|" + t + "|" + c, "数学|A|1-1");
  EXPECT_FALSE(SplitRequirementFields("T\t数学\t\t1-1", s, t, c));
}

TEST(Zrmsub, LineClassification) {
  struct Case {
    const char* line;
    bool single, linked, tt, legacy;
  } cases[] = {
      {"T\tx", true, false, false, false},     {"  R\tx", false, true, false, false},
      {"W\t1", false, false, true, false},     {"tt\tx", false, false, false, true},
      {"TT\tx", false, false, false, true},    {"t\tx", false, false, false, false},
      {"T x", false, false, false, false},     {"#\tT", false, false, false, false},
  };
  // Only an uppercase "T" or "R" followed by a tab makes a single or linked line, and leading
  // blanks are allowed. "tt" and "TT" are both legacy TT lines. A lowercase "t" or a missing tab
  // matches no kind.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    EXPECT_EQ(IsSingleLine(k.line), k.single);
    EXPECT_EQ(IsLinkedLine(k.line), k.linked);
    EXPECT_EQ(IsTTLine(k.line), k.tt);
    EXPECT_EQ(IsLegacyTTLine(k.line), k.legacy);
  }
}

TEST(Zrmsub, SingleFormOf) {
  const std::pair<const char*, const char*> cases[] = {
      {"T\t数学\tA\t1-1\t4", "T\t数学\tA\t1-1\t4"},
      {"W\t1\t数学\tA\t1-1\t2", "T\t数学TT\tA\t1-1\t2"},
      {"W\t1\t数学TT\tA\t1-1\t2\t0101", "T\t数学TT\tA\t1-1\t2"},
      {"TT\t英語\tA\t1-2\t1", "T\t英語TT\tA\t1-2\t1"},
      {"TT\t英語\tPrimary\tB\t1-2\t3", "T\t英語TT\tB\t1-2\t3"},
      {"W\t0\t数学\tA\t1-1\t2", ""},  // row 0: fields 1..4, periods "1-1"
      {"W\t1\t数学\tA\t1-1\t0", ""},
      {"W\t1\t\tA\t1-1\t2", ""},
      {"TT\t英語\tA\t1-2", ""},
      {"R\t保体\tA&B\t1-1&1-2\t2", ""},
      {"#comment", ""},
  };
  // W and TT lines become a "T" line whose subject gains "TT". The W row number and any trailing
  // field are dropped, and a six-field TT line loses its third field. Zero periods, an empty
  // subject, a short line, an R line or a comment all give "".
  for (const auto& [line, form] : cases) EXPECT_EQ(SingleFormOf(line), form) << line;
}

TEST(Zrmsub, RequirementCovers) {
  // The teacher comparison ignores case. A W line matches with or without the TT suffix. An R line
  // matches any teacher in its '&' list. A blank subject never matches.
  EXPECT_TRUE(RequirementCovers("T\t数学\tA\t1-1\t4", "数学", "a"));
  EXPECT_TRUE(RequirementCovers("W\t1\t数学\tB\t1-1\t2", "数学", "B"));  // via StripTT
  EXPECT_TRUE(RequirementCovers("W\t1\t数学\tB\t1-1\t2", "数学TT", "B"));
  EXPECT_FALSE(RequirementCovers("T\t数学\tA\t1-1\t4", "数学", "B"));
  EXPECT_TRUE(RequirementCovers("R\t保体\tA&B\t1-1&1-2\t2", "保体", "B"));
  EXPECT_FALSE(RequirementCovers("T\t数学\tA\t1-1\t4", " ", "A"));
}

TEST(Zrmsub, TTNames) {
  // EndsWithTT trims and ignores case. WithTT leaves any case variant of an existing suffix alone
  // and returns "" for blank input. StripRTPrefix removes one leading T or R, but not a leading
  // "TT".
  EXPECT_TRUE(EndsWithTT(" 数学tt "));
  EXPECT_FALSE(EndsWithTT("T"));
  EXPECT_EQ(StripTT("数学TT"), "数学");
  EXPECT_EQ(StripTT("数学"), "数学");
  EXPECT_EQ(WithTT("数学"), "数学TT");
  EXPECT_EQ(WithTT("数学Tt"), "数学Tt");
  EXPECT_EQ(WithTT(" "), "");
  EXPECT_EQ(StripRTPrefix("T数学"), "数学");
  EXPECT_EQ(StripRTPrefix("R保体"), "保体");
  EXPECT_EQ(StripRTPrefix("TT数学TT"), "TT数学TT");
  const QStringList subjects{"国語", "数学", "体育"};
  EXPECT_EQ(TTShortLabel("数学TT", subjects), "数学TT");
  EXPECT_EQ(TTShortLabel("体", subjects), "体育TT");
  EXPECT_EQ(TTShortLabel("英語コミュ", subjects), "英語TT");
  EXPECT_EQ(TTShortLabel("TT", subjects), "");
}

TEST(Zrmsub, SubjectCellMatches) {
  struct Case {
    const char* cell;
    const char* subject;
    bool match, plain;
  } cases[] = {
      {"国語 (山田)", "国語", true, true}, {"数学TT", "数学", false, false},
      {"数学TT", "数学TT", true, false},   {"数学", "数学TT", true, false},
      {"数学Ａ基礎", "数学Ａ基礎演習", true, true}, {" ", "国語", false, false},
      {"国語", "", false, false},          {"英語", "国語", false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(QString("%1 / %2").arg(k.cell, k.subject).toStdString());
    // A teacher note after the subject, as in "国語 (山田)", still matches. A TT cell matches only a
    // TT subject, while a plain cell also matches the TT form. A cell that is a prefix of the
    // subject matches. The Plain variant rejects anything involving TT.
    EXPECT_EQ(SubjectCellMatches(k.cell, k.subject), k.match);
    EXPECT_EQ(SubjectCellMatchesPlain(k.cell, k.subject), k.plain);
  }
}

TEST(Zrmsub, ClassGroupLabel) {
  // The counts are indexed by grade: grade 1 has 3 classes and grade 2 has 12. All classes of a
  // grade give "1年". Otherwise the grade is followed by the class numbers concatenated, with
  // duplicates dropped. Two grades are joined by "・" and three give "". With counts[1] = 4, three
  // classes no longer make the whole grade.
  std::array<int, 7> counts{0, 3, 12, 0, 0, 0, 0};
  EXPECT_EQ(ClassGroupLabel("1-1&1-2&1-3", counts), "1年");
  EXPECT_EQ(ClassGroupLabel("1-1 & 1-1 & 1-2", counts), "1-12");
  EXPECT_EQ(ClassGroupLabel("1-1&2-1", counts), "1-1・2-1");
  EXPECT_EQ(ClassGroupLabel("1-1&2-1&3-1", counts), "");
  EXPECT_EQ(ClassGroupLabel("2-10&2-11", counts), "2-1011");
  EXPECT_EQ(ClassGroupLabel("2-10&2-11&2-12", counts), "2-10111");
  EXPECT_EQ(ClassGroupLabel("&&", counts), "");
  EXPECT_EQ(ClassGroupLabel("2-5", counts), "2-5");
  counts[1] = 4;
  EXPECT_EQ(ClassGroupLabel("1-1&1-2&1-3", counts), "1-123");
}

TEST(Zrmsub, SingleLessonRows) {
  const QString entry = "1-1\t" + Cells({{1, "国語"}, {2, " 数学TT "}, {34, "英語"}});
  EXPECT_EQ(TankomaCell(entry, 1), "国語");
  EXPECT_EQ(TankomaCell(entry, 34), "英語");
  EXPECT_EQ(TankomaCell(entry, 35), "");
  EXPECT_EQ(TankomaCell("no tab", 1), "");
  EXPECT_EQ(TankomaCell("1-1\ta|b", 2), "b");  // the last cell may lack its "|"
  const QStringList list{"x", " 1-1 \tA", "1-2\tB"};
  // The key part of each row is trimmed before comparing, so " 1-1 \tA" is found at index 1. A
  // blank key or a null list gives -1.
  EXPECT_EQ(FindEntryByKey(&list, "1-1"), 1);
  EXPECT_EQ(FindEntryByKey(&list, " "), -1);
  EXPECT_EQ(FindEntryByKey(nullptr, "1-1"), -1);
  EXPECT_EQ(EntryByKey(&list, "1-2"), "1-2\tB");
  // Cells ending in TT are emptied and the trailing '|' is dropped. Text without a tab comes back
  // unchanged.
  const QString stripped = StripTTCells(entry);
  EXPECT_EQ(TankomaCell(stripped, 2), "");
  EXPECT_EQ(TankomaCell(stripped, 1), "国語");
  EXPECT_FALSE(stripped.endsWith(u'|'));
  EXPECT_EQ(StripTTCells("plain"), "plain");
  QString key = "stale", row = "stale";
  // The key is returned untrimmed. On failure both outputs are cleared rather than left stale.
  EXPECT_TRUE(SplitKeyedRow(" 1-1 \ta\tb|", key, row));
  EXPECT_EQ(key, " 1-1 ");
  EXPECT_EQ(row, "a\tb|");  // only the first tab separates
  EXPECT_FALSE(SplitKeyedRow("no tab", key, row));
  EXPECT_TRUE(key.isEmpty() && row.isEmpty());
  EXPECT_EQ(DropThroughFirstTab("k\tx\ty"), "x\ty");
  EXPECT_EQ(DropThroughFirstTab("no tab"), "no tab");
  // Leading blanks are skipped, and empty text gives a blank.
  EXPECT_EQ(FirstSymbolChar("  a"), QChar(u'a'));
  EXPECT_EQ(FirstSymbolChar(""), QChar(u' '));
}

TEST(Zrmsub, TTPlacementRows) {
  QStringList placements;
  // Class and teacher are trimmed when a new entry is created. The row has one blank per slot, 34
  // here.
  SetTTSlot(&placements, " 1-1", "山田 ", "数学TT", 3, false);  // adds an all-blank entry
  ASSERT_EQ(placements.size(), 1);
  EXPECT_EQ(placements[0], "1-1\t山田\t数学TT\t" + QString(34, u' '));
  // On an existing entry the subject argument is ignored, since 387 still reads "数学TT". Slot 34 is
  // accepted while slot 35 is not.
  SetTTSlot(&placements, "1-1", "山田", "無視", 3, true);
  SetTTSlot(&placements, "1-1", "山田", "", 34, true);
  SetTTSlot(&placements, "1-1", "山田", "", 35, true);  // outside the week: nothing
  EXPECT_TRUE(IsTTSlotSet(&placements, "1-1", "山田", 3));
  EXPECT_TRUE(IsTTSlotSet(&placements, "1-1", "山田", 34));
  EXPECT_FALSE(IsTTSlotSet(&placements, "1-1", "鈴木", 3));
  QString c, t, s, row;
  ASSERT_TRUE(ParseTTEntry(placements[0], c, t, s, row));
  EXPECT_EQ(s, "数学TT");  // the entry keeps its own subject
  EXPECT_FALSE(ParseTTEntry("a\tb\tc", c, t, s, row));

  QStringList marks;
  // Clearing a mark on an empty list adds no entry. A set mark puts 'C' at index slot - 1, with an
  // empty subject field.
  SetTTMark(&marks, "1-1", "山田", 3, false);
  EXPECT_TRUE(marks.isEmpty());
  SetTTMark(&marks, "1-1", "山田", 3, true);
  SetTTMark(&marks, "1-2", "鈴木", 5, true);
  EXPECT_TRUE(IsTTMarked(&marks, "1-1", "山田", 3));
  EXPECT_EQ(marks[0], "1-1\t山田\t\t" + QString(2, u' ') + "C" + QString(31, u' '));

  // Only the marked "X" of the same class and teacher goes; hand placements stay.
  EXPECT_EQ(RemoveAutoPlacedTT(placements, marks), 1);
  EXPECT_FALSE(IsTTSlotSet(&placements, "1-1", "山田", 3));
  EXPECT_TRUE(IsTTSlotSet(&placements, "1-1", "山田", 34));
  EXPECT_FALSE(IsTTMarked(&marks, "1-2", "鈴木", 5));
  EXPECT_EQ(marks.size(), 2);
}

TEST(Zrmsub, MigrateTTCellsSeedsPlacementsAndStripsCells) {
  const QStringList tasks{"T\t数学\t山田\t1-1\t4", "T\t数学TT\t鈴木\t1-1\t2",
                          "T\t英語TT\t佐藤\t1-2\t1"};
  QStringList rows{"1-1\t" + Cells({{1, "数学"}, {2, "数学TT"}, {3, "理科TT"}}),
                   "1-2\t" + Cells({{4, "英語"}})};
  const QString untouched = rows[1];
  QStringList placements;
  // Only 鈴木's 数学TT in 1-1 has a matching TT requirement, so it alone becomes a placement. The
  // blank class key adds nothing, and the 1-2 row holds no TT cell.
  MigrateTTCells(tasks, {"1-1", "1-2", " "}, rows, placements);
  ASSERT_EQ(placements.size(), 1);
  EXPECT_TRUE(IsTTSlotSet(&placements, "1-1", "鈴木", 2));
  EXPECT_EQ(TankomaCell(rows[0], 1), "数学");
  EXPECT_EQ(TankomaCell(rows[0], 2), "");
  EXPECT_EQ(TankomaCell(rows[0], 3), "");  // stripped although no requirement matched it
  EXPECT_EQ(rows[1], untouched);
}

}  // namespace
