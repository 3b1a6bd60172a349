// The clipboard transfers' exact texts: tabs between fields, CR LF after every line, the header
// rows, short names, the two-line split at the first blank, and the handout's bands.

#include <gtest/gtest.h>

#include <map>

#include "core/SchoolData.h"
#include "workscreen/ClipboardTransfers.h"
#include "workscreen/GridCells.h"

namespace {

const QStringList kTeachers = {u"山田太郎(山田)1"_qs, u"鈴木花子(鈴木)2"_qs};

// A view grid: header rows as the work screen writes them, then rows of name, count and slots.
TGridCells ViewGrid(const QString& nameHeader,
                    const QList<std::pair<QString, std::map<int, QString>>>& rows) {
  TGridCells grid;
  grid.SetSize(kSlotGridColumns, rows.size() + 2);
  grid.SetDayPeriodHeader();
  grid.SetCell(0, 1, nameHeader);
  grid.SetCell(1, 1, u"ｺﾏ"_qs);
  for (int r = 0; r < rows.size(); ++r) {
    grid.SetCell(0, r + 2, rows[r].first);
    for (const auto& [col, text] : rows[r].second) grid.SetCell(col, r + 2, text);
  }
  return grid;
}

// Fields of a line: the given texts at their positions, empty fields elsewhere.
QString Line(int fields, const std::map<int, QString>& texts) {
  QStringList list(fields);
  for (const auto& [i, text] : texts) list[i] = text;
  return list.join(u'\t') + u"\r\n"_qs;
}

// The header rows' slot texts from column 2 on.
std::map<int, QString> DayRow(int first) {
  std::map<int, QString> texts;
  const QString days = u"月火水木金土"_qs;
  for (int day = 1; day <= kDays; ++day) texts[first + (day - 1) * kPeriods] = days.at(day - 1);
  return texts;
}
std::map<int, QString> PeriodRow(int first) {
  std::map<int, QString> texts;
  for (int slot = 1; slot <= kSlots; ++slot)
    texts[first + slot - 1] = QString::number(PeriodOfSlot(slot));
  return texts;
}

}  // namespace

TEST(ClipboardTransfers, OneLineIsTheWholeGridWithShortNames) {
  const TGridCells grid =
      ViewGrid(u"教師名"_qs, {{u"山田太郎"_qs, {{1, u"12"_qs}, {2, u"国語 1-1"_qs}}},
                              {u"鈴木花子"_qs, {{35, u"出張"_qs}}}});
  std::map<int, QString> periods = PeriodRow(2);
  periods[0] = u"教師名"_qs;
  periods[1] = u"ｺﾏ"_qs;
  EXPECT_EQ(WholeSchoolOneLine(grid, kTeachers),
            Line(36, DayRow(2)) + Line(36, periods) +
                Line(36, {{0, u"山田"_qs}, {1, u"12"_qs}, {2, u"国語 1-1"_qs}}) +
                Line(36, {{0, u"鈴木"_qs}, {35, u"出張"_qs}}));
}

TEST(ClipboardTransfers, TwoLinesSplitEachCellAtItsFirstBlank) {
  const TGridCells grid = ViewGrid(u"教師名"_qs, {{u"山田太郎"_qs,
                                                   {{1, u"12"_qs},
                                                    {2, u"国語 1-1"_qs},
                                                    {3, u"出張"_qs},
                                                    {4, u"保体 1-1 2"_qs},
                                                    {5, u"▼"_qs}}}});
  std::map<int, QString> periods = PeriodRow(1);
  periods[0] = u"教師名"_qs;
  EXPECT_EQ(
      WholeSchoolTwoLines(grid, kTeachers),
      Line(35, DayRow(1)) + Line(35, periods) +
          Line(35,
               {{0, u"山田"_qs}, {1, u"国語"_qs}, {2, u"出張"_qs}, {3, u"保体"_qs}, {4, u"▼"_qs}}) +
          Line(35, {{0, u"12"_qs}, {1, u"1-1"_qs}, {3, u"1-1 2"_qs}}));
}

TEST(ClipboardTransfers, ClassListLeavesOutTheCountColumn) {
  const TGridCells grid =
      ViewGrid(u"学級名"_qs, {{u"1-1"_qs, {{1, u"x"_qs}, {2, u"国語"_qs}, {35, u"／"_qs}}}});
  std::map<int, QString> periods = PeriodRow(1);
  periods[0] = u"学級名"_qs;
  EXPECT_EQ(ClassListText(grid), Line(35, DayRow(1)) + Line(35, periods) +
                                     Line(35, {{0, u"1-1"_qs}, {1, u"国語"_qs}, {34, u"／"_qs}}));
}

TEST(ClipboardTransfers, EmptyGridsGiveTheirHeaderRows) {
  const TGridCells grid = ViewGrid(u"学級名"_qs, {});
  EXPECT_EQ(ClassListText(grid).count(u"\r\n"_qs), 2);
  EXPECT_EQ(WholeSchoolOneLine(grid, kTeachers).count(u"\r\n"_qs), 2);
  EXPECT_EQ(WholeSchoolTwoLines(grid, kTeachers).count(u"\r\n"_qs), 2);
}

TEST(ClipboardTransfers, HandoutBandsOfClassesSideBySide) {
  QList<std::pair<QString, std::map<int, QString>>> rows;
  for (int n = 1; n <= 7; ++n)
    rows.append({QStringLiteral("1-%1").arg(n),
                 {{ColumnOfSlot(SlotOf(1, 1)), QStringLiteral("国%1").arg(n)},
                  {ColumnOfSlot(SlotOf(6, 4)), u"／"_qs}}});
  const TGridCells grid = ViewGrid(u"学級名"_qs, rows);
  const QString text = StudentHandoutText(grid, {u"前期"_qs, 4});
  const QStringList lines = text.split(u"\r\n"_qs);
  ASSERT_EQ(lines.size(), 2 * 9 + 1);  // two bands of nine lines, and the text ends in CR LF
  EXPECT_TRUE(lines.last().isEmpty());
  const QString sevenTabs(7, u'\t');
  EXPECT_EQ(lines[0], u"1-1\t前期"_qs + sevenTabs + u"1-2\t前期"_qs + sevenTabs + u"1-3\t前期"_qs +
                          sevenTabs + u"1-4\t前期"_qs + sevenTabs);
  EXPECT_EQ(lines[1], QString(u"\t月\t火\t水\t木\t金\t土\t\t"_qs).repeated(4));
  EXPECT_EQ(lines[2],
            u"1\t国1\t\t\t\t\t\t\t"
            u"1\t国2\t\t\t\t\t\t\t"
            u"1\t国3\t\t\t\t\t\t\t"
            u"1\t国4\t\t\t\t\t\t\t"_qs);
  EXPECT_EQ(lines[5], QString(u"4\t\t\t\t\t\t／\t\t"_qs).repeated(4));
  EXPECT_EQ(lines[7], QString(u"6\t\t\t\t\t\t\t\t"_qs).repeated(4));  // no Saturday 6
  EXPECT_EQ(lines[8], QString());
  // The second band: 1-5..1-7 and an empty position.
  EXPECT_EQ(lines[9], u"1-5\t前期"_qs + sevenTabs + u"1-6\t前期"_qs + sevenTabs + u"1-7\t前期"_qs +
                          sevenTabs + u"\t前期"_qs + sevenTabs);
  EXPECT_EQ(lines[11],
            u"1\t国5\t\t\t\t\t\t\t1\t国6\t\t\t\t\t\t\t1\t国7\t\t\t\t\t\t\t"
            u"1\t\t\t\t\t\t\t\t"_qs);
}

TEST(ClipboardTransfers, HandoutCountOutsideTheDialogsRangeIsHeldToIt) {
  const TGridCells grid = ViewGrid(u"学級名"_qs, {{u"1-1"_qs, {}}, {u"1-2"_qs, {}}});
  // A count of 0 from a damaged settings file must not divide by zero: one class per band.
  EXPECT_EQ(StudentHandoutText(grid, {u"c"_qs, 0}).count(u"\r\n"_qs), 2 * 9);
  EXPECT_EQ(StudentHandoutText(grid, {u"c"_qs, 99}).count(u"1-"_qs), 2);
}
