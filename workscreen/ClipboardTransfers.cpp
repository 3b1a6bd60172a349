/*
 * Turns the view grids into tab-separated, CR LF-ended text for the clipboard. Both whole-school
 * transfers use NameColumn to swap teacher names for short names. The two-line form splits each
 * slot text at its first blank with BeforeFirstBlank and AfterFirstBlank. The handout lays classes
 * side by side in bands and reads their slots by day and period through CellOf.
 */
#include "workscreen/ClipboardTransfers.h"

#include <algorithm>

#include "core/SchoolData.h"
#include "workscreen/GridCells.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kDayNames = QStringLiteral("月火水木金土");
// The comment dialog offers 1..10 classes side by side.
constexpr int kMostSideBySide = 10;

// Column 0 of a row of the whole view: a teacher's short name; the header rows keep their text.
QString NameColumn(const TGridCells& whole, int row, const QStringList& teacherList) {
  const QString name = whole.Cells(0, row);
  if (row < whole.FixedRows || name.isEmpty()) return name;
  return TeacherShortName(teacherList, name);
}

QString BeforeFirstBlank(const QString& text) {
  const qsizetype blank = text.indexOf(u' ');
  return blank < 0 ? text : text.left(blank);
}

QString AfterFirstBlank(const QString& text) {
  const qsizetype blank = text.indexOf(u' ');
  return blank < 0 ? QString() : text.mid(blank + 1);
}

// The text of a slot column by day and period; Saturday periods 5 and 6 have none.
QString CellOf(const TGridCells& grid, int row, int day, int period) {
  // The day's own period count bounds the read, so the handout shows an empty cell where a day has
  // no such period.
  if (period > PeriodsOfDay(day)) return QString();
  return grid.Cells(ColumnOfSlot(SlotOf(day, period)), row);
}

}  // namespace

QString WholeSchoolOneLine(const TGridCells& whole, const QStringList& teacherList) {
  QString text;
  for (int row = 0; row < whole.RowCount(); ++row) {
    QStringList fields{NameColumn(whole, row, teacherList)};
    for (int col = 1; col < whole.ColCount(); ++col) fields << whole.Cells(col, row);
    text += fields.join(u'\t') + kLineEnd;
  }
  return text;
}

QString WholeSchoolTwoLines(const TGridCells& whole, const QStringList& teacherList) {
  QString text;
  for (int row = 0; row < whole.RowCount(); ++row) {
    QStringList subjects{NameColumn(whole, row, teacherList)};
    // The second line starts with column 1, the count, where the first starts with the name; both
    // then take one field per slot column.
    QStringList classes{whole.Cells(1, row)};
    for (int col = ColumnOfSlot(1); col < whole.ColCount(); ++col) {
      subjects << BeforeFirstBlank(whole.Cells(col, row));
      classes << AfterFirstBlank(whole.Cells(col, row));
    }
    text += subjects.join(u'\t') + kLineEnd;
    if (row >= whole.FixedRows) text += classes.join(u'\t') + kLineEnd;
  }
  return text;
}

QString ClassListText(const TGridCells& classes) {
  QString text;
  for (int row = 0; row < classes.RowCount(); ++row) {
    QStringList fields{classes.Cells(0, row)};
    // Starting at column 2 skips the count column while column 0 keeps the label.
    for (int col = 2; col < classes.ColCount(); ++col) fields << classes.Cells(col, row);
    text += fields.join(u'\t') + kLineEnd;
  }
  return text;
}

QString StudentHandoutText(const TGridCells& classes, const THandoutChoice& choice) {
  const int n = std::clamp(choice.SideBySide, 1, kMostSideBySide);
  const int classCount = std::max(classes.RowCount() - classes.FixedRows, 0);
  // Ceiling division: 25 classes with 10 side by side give 24/10+1 = 3 bands, the last holding 5
  // classes and 5 empty positions. With no classes, (0-1)/10 truncates to 0, so one band of empty
  // positions is still written.
  const int bands = (classCount - 1) / n + 1;
  QString text;
  for (int band = 0; band < bands; ++band) {
    // Grid rows of the band's positions; -1 past the last class gives empty texts.
    QList<int> rows;
    for (int k = 0; k < n; ++k) {
      const int index = band * n + k;
      rows << (index < classCount ? index + classes.FixedRows : -1);
    }
    for (const int row : rows)
      text += classes.Cells(0, row) + u'\t' + choice.Comment + QString(7, u'\t');
    text += kLineEnd;
    for (int k = 0; k < n; ++k) {
      for (const QChar day : kDayNames) text += u'\t' + QString(day);
      text += QStringLiteral("\t\t");
    }
    text += kLineEnd;
    for (int period = 1; period <= kPeriods; ++period) {
      for (const int row : rows) {
        text += QString::number(period) + u'\t';
        for (int day = 1; day <= kDays; ++day) text += CellOf(classes, row, day, period) + u'\t';
        text += u'\t';
      }
      text += kLineEnd;
    }
    text += kLineEnd;
  }
  return text;
}

QString TransferDoneMessage() {
  return QStringLiteral(
      "クリップボードへの転送が終わりました\r\n"
      "表計算ソフトに切り替えて、「貼り付け」の操作をしてください。");
}
