/*
 * Draws a TTimetablePrint on A4 pages through a QPainter. Class weeks go six boxes to a portrait
 * page and teachers go 22 rows to a landscape page. TPage converts millimetres in the printable
 * area to device pixels and provides shrink-to-fit text, fills and lines. PrintTimetables sets the
 * page layout, counts pages, and for each page draws the heading and footer with Decorate and then
 * the class or teacher grid for that page's slice of weeks.
 */
#include "workscreen/PrintLayout.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "workscreen/PrintContent.h"
#include "workscreen/PrintFont.h"

namespace {

const QString kDayNames = QStringLiteral("月火水木金土");
const QColor kClosedGrey(222, 222, 222);
const QColor kHeaderTint(244, 244, 244);
const QColor kLine(90, 90, 90);

// Class timetables: two columns of three on a portrait page.
constexpr int kClassColumns = 2;
constexpr int kClassRowsPerPage = 3;
// Teacher timetables: rows of 7.4 mm hold a subject over a class at 6.5 pt.
constexpr int kTeachersPerPage = 22;

// Millimetres on the page in device pixels.
class TPage {
 public:
  TPage(QPainter& painter, double dpi, QSizeF sizeMm) : Painter(painter), FDpi(dpi), Size(sizeMm) {}

  // At 300 dpi, 25.4 mm becomes 300 px.
  double Px(double mm) const { return mm * FDpi / 25.4; }
  QRectF Rect(double x, double y, double w, double h) const {
    return QRectF(Px(x), Px(y), Px(w), Px(h));
  }
  QFont Font(double points, bool bold = false) const {
    QFont font(PrintFontFamily());
    // Shaping is turned off so each printed character is drawn as its own glyph.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
  }

  // The text's lines centred in the cell (left-aligned with `left`), the font shrunk until the
  // widest line fits, but not below `smallest` points.
  void Text(const QRectF& cellMm, const QStringList& lines, double points, double smallest = 5,
            bool bold = false, bool left = false) {
    // A cell with no text draws nothing and never sets the font.
    if (lines.isEmpty() || lines.join(QString()).isEmpty()) return;
    const QRectF rect = Rect(cellMm.x(), cellMm.y(), cellMm.width(), cellMm.height())
                            .adjusted(Px(0.6), Px(0.3), -Px(0.6), -Px(0.3));
    QFont font = Font(points, bold);
    QFontMetricsF metrics(font, Painter.device());
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    const double tall = metrics.height() * lines.size();
    const double scale =
        std::min({1.0, rect.width() / std::max(widest, 1.0), rect.height() / tall});
    if (scale < 1.0) {
      font.setPointSizeF(std::max(points * scale, smallest));
      metrics = QFontMetricsF(font, Painter.device());
    }
    Painter.setFont(font);
    const double lineHeight = metrics.height();
    // The lines are centred as one block: the first starts half the block's height above the cell
    // centre.
    double y = rect.center().y() - lineHeight * lines.size() / 2;
    for (const QString& line : lines) {
      Painter.drawText(QRectF(rect.left(), y, rect.width(), lineHeight),
                       (left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, line);
      y += lineHeight;
    }
  }

  void Fill(const QRectF& cellMm, const QColor& colour) {
    Painter.fillRect(Rect(cellMm.x(), cellMm.y(), cellMm.width(), cellMm.height()), colour);
  }
  void Line(double x1, double y1, double x2, double y2, double widthMm) {
    Painter.setPen(QPen(kLine, Px(widthMm)));
    Painter.drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
    // The pen goes back to black so text drawn afterwards is not in the line grey.
    Painter.setPen(Qt::black);
  }
  void Frame(const QRectF& cellMm, double widthMm) {
    Painter.setPen(QPen(kLine, Px(widthMm)));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Rect(cellMm.x(), cellMm.y(), cellMm.width(), cellMm.height()));
    Painter.setPen(Qt::black);
  }

  // The heading at the top, the kind and page number under the last line.
  void Decorate(const TTimetablePrint& content, int page, int pages) {
    // The heading takes the left 70% of a 9 mm strip, the kind takes the right 30%, and the page
    // number "p / pages" sits in the bottom 5 mm.
    Text(QRectF(0, 0, Size.width() * 0.7, 9), {content.Heading}, 15, 8, true, true);
    const QString kind = content.Kind == TPrintKind::Classes ? QStringLiteral("学級別時間割")
                                                             : QStringLiteral("教師別時間割");
    Text(QRectF(Size.width() * 0.7, 0, Size.width() * 0.3, 9), {kind}, 10);
    Text(QRectF(0, Size.height() - 5, Size.width(), 5),
         {QStringLiteral("%1 / %2").arg(page).arg(pages)}, 8);
  }

  QPainter& Painter;
  double FDpi;
  QSizeF Size;  // the printable area in millimetres
};

QStringList Lines(const QString& text) {
  const qsizetype blank = text.indexOf(u' ');
  if (blank < 0) return {text};
  // Only the first blank splits the text. A teacher cell of subject, blank and class prints as
  // subject over class, and any later blanks stay in the second line.
  return {text.left(blank), text.mid(blank + 1)};
}

// One class week in its box: label, day names, six periods.
void DrawClassWeek(TPage& page, const TPrintWeek& week, const QRectF& box) {
  const double titleH = 9, headH = 7;
  const double periodW = 9;
  // A 9 mm period column sits at the left, and the days share the rest of the width equally.
  const double dayW = (box.width() - periodW) / kDays;
  const double rowH = (box.height() - titleH - headH) / kPeriods;
  page.Text(QRectF(box.x(), box.y(), box.width(), titleH), {week.Title}, 14, 8, true, true);
  const double top = box.y() + titleH;
  page.Fill(QRectF(box.x(), top, box.width(), headH), kHeaderTint);
  page.Fill(QRectF(box.x(), top + headH, periodW, rowH * kPeriods), kHeaderTint);
  for (int day = 1; day <= kDays; ++day) {
    const double x = box.x() + periodW + (day - 1) * dayW;
    page.Text(QRectF(x, top, dayW, headH), {kDayNames.at(day - 1)}, 11);
    for (int period = 1; period <= kPeriods; ++period) {
      const QRectF cell(x, top + headH + (period - 1) * rowH, dayW, rowH);
      // Periods past the day's last period have no slot, so they are greyed and nothing is looked
      // up for them.
      if (period > PeriodsOfDay(day)) {
        page.Fill(cell, kClosedGrey);
        continue;
      }
      const TPrintCell& c = week.Cells[SlotOf(day, period) - 1];
      if (c.Closed) page.Fill(cell, kClosedGrey);
      page.Text(cell, Lines(c.Text), 12);
    }
  }
  for (int period = 1; period <= kPeriods; ++period)
    page.Text(QRectF(box.x(), top + headH + (period - 1) * rowH, periodW, rowH),
              {QString::number(period)}, 11);
  for (int row = 0; row <= kPeriods + 1; ++row) {
    const double y = row == 0 ? top : top + headH + (row - 1) * rowH;
    // The lines at the top of the day header and below it are heavier. The last line, at kPeriods
    // + 1, falls exactly on the box bottom.
    page.Line(box.x(), y, box.right(), y, row <= 1 ? 0.35 : 0.2);
  }
  for (int col = 0; col <= kDays + 1; ++col) {
    const double x = col == 0 ? box.x() : box.x() + periodW + (col - 1) * dayW;
    // The outer edges and the line after the period column are heavier. Column kDays + 1 lands on
    // the box's right edge.
    page.Line(x, top, x, box.bottom(), col <= 1 || col == kDays + 1 ? 0.35 : 0.2);
  }
}

void DrawClassPage(TPage& page, const TTimetablePrint& content, int first) {
  const double headerH = 12, footerH = 7, gap = 6;
  // On A4 portrait with 12 mm margins the area is 186 by 273 mm, giving boxes of 90 mm by about
  // 80.7 mm.
  const double boxW = (page.Size.width() - gap * (kClassColumns - 1)) / kClassColumns;
  const double boxH =
      (page.Size.height() - headerH - footerH - gap * (kClassRowsPerPage - 1)) / kClassRowsPerPage;
  for (int k = 0; k < kClassColumns * kClassRowsPerPage; ++k) {
    const int index = first + k;
    if (index >= content.Weeks.size()) break;
    // Boxes fill left to right, then downward. For example, k = 3 is column 1, row 1.
    const double x = (k % kClassColumns) * (boxW + gap);
    const double y = headerH + (k / kClassColumns) * (boxH + gap);
    DrawClassWeek(page, content.Weeks[index], QRectF(x, y, boxW, boxH));
  }
}

// Teachers in rows: name, count, 34 slots under day names and period numbers.
void DrawTeacherPage(TPage& page, const TTimetablePrint& content, int first) {
  const double headerH = 11, footerH = 7;
  const double nameW = 20, countW = 7;
  // On A4 landscape with 10 mm margins the area is 277 by 190 mm, so each of the 34 slots is about
  // 7.35 mm wide and each of the 22 rows about 7.36 mm tall.
  const double slotW = (page.Size.width() - nameW - countW) / kSlots;
  const double dayH = 5.5, periodH = 4.5;
  const double rowH = (page.Size.height() - headerH - footerH - dayH - periodH) / kTeachersPerPage;
  const double left = nameW + countW;
  // The last page holds only the teachers that remain, so its grid ends at its last row.
  const int rows = std::min<int>(kTeachersPerPage, content.Weeks.size() - first);
  const double top = headerH;
  const double bottom = top + dayH + periodH + rows * rowH;

  page.Fill(QRectF(0, top, page.Size.width(), dayH + periodH), kHeaderTint);
  page.Text(QRectF(0, top + dayH, nameW, periodH), {QStringLiteral("教師名")}, 7);
  page.Text(QRectF(nameW, top + dayH, countW, periodH), {QStringLiteral("ｺﾏ")}, 7);
  for (int day = 1; day <= kDays; ++day)
    page.Text(QRectF(left + (SlotOf(day, 1) - 1) * slotW, top, PeriodsOfDay(day) * slotW, dayH),
              {kDayNames.at(day - 1)}, 9);
  for (int slot = 1; slot <= kSlots; ++slot)
    page.Text(QRectF(left + (slot - 1) * slotW, top + dayH, slotW, periodH),
              {QString::number(PeriodOfSlot(slot))}, 7);

  for (int r = 0; r < rows; ++r) {
    const TPrintWeek& week = content.Weeks[first + r];
    const double y = top + dayH + periodH + r * rowH;
    page.Text(QRectF(0, y, nameW, rowH), {week.Title}, 9, 5, false, true);
    page.Text(QRectF(nameW, y, countW, rowH), {week.Count}, 8);
    for (int slot = 1; slot <= kSlots; ++slot) {
      const QRectF cell(left + (slot - 1) * slotW, y, slotW, rowH);
      const TPrintCell& c = week.Cells[slot - 1];
      if (c.Closed) page.Fill(cell, kClosedGrey);
      page.Text(cell, Lines(c.Text), 6.5, 4);
    }
  }
  for (int r = 0; r <= rows; ++r) {
    const double y = top + dayH + periodH + r * rowH;
    page.Line(0, y, page.Size.width(), y, r == 0 ? 0.35 : 0.15);
  }
  page.Line(0, top, page.Size.width(), top, 0.35);
  page.Line(left, top + dayH, page.Size.width(), top + dayH, 0.15);
  page.Line(0, bottom, page.Size.width(), bottom, 0.35);
  for (const double x : {0.0, nameW, left, page.Size.width()}) page.Line(x, top, x, bottom, 0.35);
  for (int slot = 2; slot <= kSlots; ++slot) {
    const bool dayStart = PeriodOfSlot(slot) == 1;
    // Lines at the start of a day run the full header height and are heavier. Period lines start
    // below the day names.
    page.Line(left + (slot - 1) * slotW, dayStart ? top : top + dayH, left + (slot - 1) * slotW,
              bottom, dayStart ? 0.35 : 0.12);
  }
}

int WeeksPerPage(TPrintKind kind) {
  return kind == TPrintKind::Classes ? kClassColumns * kClassRowsPerPage : kTeachersPerPage;
}

}  // namespace

int PrintPageCount(const TTimetablePrint& content) {
  const int perPage = WeeksPerPage(content.Kind);
  // This is a ceiling division with at least one page. For example, 7 classes make 2 pages, and an
  // empty print still makes one page with its heading.
  return std::max<int>((content.Weeks.size() + perPage - 1) / perPage, 1);
}

bool PrintTimetables(const TTimetablePrint& content, QPagedPaintDevice& device) {
  const bool classes = content.Kind == TPrintKind::Classes;
  const QPageLayout layout(
      QPageSize(QPageSize::A4), classes ? QPageLayout::Portrait : QPageLayout::Landscape,
      classes ? QMarginsF(12, 12, 12, 12) : QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  // The layout is set before painting begins so the first page already has the right size and
  // orientation.
  device.setPageLayout(layout);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  // Millimetre coordinates are relative to the paint rectangle, the page minus its margins, which
  // is where the painter's origin lies.
  TPage page(painter, device.logicalDpiY(), layout.paintRect(QPageLayout::Millimeter).size());
  const int pages = PrintPageCount(content);
  for (int p = 0; p < pages; ++p) {
    // The device starts on its first page, so a new page is requested only before the second and
    // later ones.
    if (p > 0) device.newPage();
    page.Decorate(content, p + 1, pages);
    const int first = p * WeeksPerPage(content.Kind);
    if (classes)
      DrawClassPage(page, content, first);
    else
      DrawTeacherPage(page, content, first);
  }
  // The result is false when painting could not start or could not finish on the device.
  return painter.end();
}
