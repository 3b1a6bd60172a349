// Printing: the print font's character map, and the A4 layouts as PDF files read back with
// poppler-utils: text layer, embedded font, pages, orientation and the grey of closed slots.

#include <gtest/gtest.h>

#include <QImage>
#include <QPdfWriter>
#include <QRawFont>
#include <QTemporaryDir>

#include "PdfTools.h"
#include "workscreen/PrintContent.h"
#include "workscreen/PrintFont.h"
#include "workscreen/PrintLayout.h"

namespace {

// Page n (from 1) at the resolution, as a picture.
inline QImage PdfPage(const QString& pdf, int page, int dpi, const QString& prefix) {
  const QString n = QString::number(page);
  // -singlefile makes pdftoppm write prefix.png with no page number added; the process result is
  // ignored, so a failed run gives a null image, which the callers check.
  RunProcess(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), n,
       QStringLiteral("-l"), n, QStringLiteral("-singlefile"), pdf, prefix});
  return QImage(prefix + QStringLiteral(".png"));
}

// Slots are 1-based here; every slot from Saturday period 1 on is marked closed, so each week
// prints with its Saturday slots closed.
TPrintWeek Week(const QString& title, std::initializer_list<std::pair<int, QString>> cells,
                const QString& count = QString()) {
  TPrintWeek week;
  week.Title = title;
  week.Count = count;
  for (const auto& [slot, text] : cells) week.Cells[slot - 1].Text = text;
  for (int slot = SlotOf(6, 1); slot <= kSlots; ++slot) week.Cells[slot - 1].Closed = true;
  return week;
}

// Thirteen classes: three pages of six.
TTimetablePrint Classes() {
  TTimetablePrint print{TPrintKind::Classes, u"令和7年度 時間割"_qs, {}};
  for (int n = 1; n <= 13; ++n) {
    // Labels run 1-1 to 1-6, then 2-1 to 2-6; n = 13 gives (12 / 6 + 1)-(12 % 6 + 1), which is
    // 3-1.
    const QString label = QStringLiteral("%1-%2").arg((n - 1) / 6 + 1).arg((n - 1) % 6 + 1);
    print.Weeks << Week(label, {{SlotOf(1, 1), u"国語"_qs},
                                {SlotOf(2, 3), u"数学"_qs},
                                {SlotOf(3, 2), u"総合的な"_qs},
                                {SlotOf(5, 6), u"学活"_qs}});
  }
  return print;
}

// Twenty-three teachers: two landscape pages.
TTimetablePrint Teachers() {
  TTimetablePrint print{TPrintKind::Teachers, u"令和7年度 時間割"_qs, {}};
  const QStringList names = {u"山田"_qs, u"川口"_qs, u"木村"_qs, u"長谷川"_qs, u"月岡"_qs};
  for (int t = 0; t < 23; ++t)
    print.Weeks << Week(names[t % names.size()] + QString::number(t),
                        {{1, u"数学 1-1"_qs}, {8, u"保体 1年"_qs}, {9, u"出張"_qs}}, u"18"_qs);
  return print;
}

// Checks for any character in 0x2E80–0x2FDF, the CJK radical blocks; extracted text in that range
// means a glyph was mapped to a radical instead of its ideograph.
bool HasRadical(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) return true;
  return false;
}

class PrintLayout : public ::testing::Test {
 protected:
  QString Print(const TTimetablePrint& content, const QString& name) {
    const QString file = Dir.filePath(name);
    QPdfWriter writer(file);
    // A writer that cannot write makes PrintTimetables return false, and the test fails here while
    // still returning the path.
    EXPECT_TRUE(PrintTimetables(content, writer));
    return file;
  }
  QTemporaryDir Dir;
};

}  // namespace

TEST(PrintFont, EveryCharacterKeepsItsOwnCode) {
  const QByteArray face = PrintFontFace(InstalledPrintFontFile());
  ASSERT_FALSE(face.isEmpty()) << "Noto Sans CJK JP is not installed (scripts/setup)";
  const QRawFont font(face, 12);
  ASSERT_TRUE(font.isValid());
  EXPECT_EQ(font.familyName(), PrintFontFamilyName());
  for (const char32_t c : {U'月', U'山', U'田', U'国', U'A', U'1', U'-', U'ｺ', U'ー', U'▼', U'／'})
    EXPECT_TRUE(font.supportsCharacter(c)) << int(c);
  // The radicals share the ideographs' glyphs and are left out.
  for (const char32_t c : {U'\u2F49', U'\u2F2D', U'\u2F25'})
    EXPECT_FALSE(font.supportsCharacter(c)) << int(c);
  EXPECT_EQ(PrintFontFamily(), PrintFontFamilyName());
}

TEST(PrintFont, DamagedFilesGiveNoFace) {
  const QByteArray file = InstalledPrintFontFile();
  EXPECT_TRUE(PrintFontFace(QByteArray("not a font")).isEmpty());
  // A face is refused for text that is not a font, for only the first 4096 bytes of the real file
  // and for no bytes at all.
  EXPECT_TRUE(PrintFontFace(file.left(4096)).isEmpty());
  EXPECT_TRUE(PrintFontFace(QByteArray()).isEmpty());
}

TEST_F(PrintLayout, ClassTimetablesSixToAPortraitPage) {
  const TTimetablePrint content = Classes();
  // Thirteen classes at six to a page need three pages, the last holding one class.
  EXPECT_EQ(PrintPageCount(content), 3);
  const QString pdf = Print(content, u"classes.pdf"_qs);
  EXPECT_EQ(PdfPages(pdf), 3);
  const QString fonts = PdfFonts(pdf);
  // One font, embedded: name, type, encoding, then "emb sub uni object generation".
  const QStringList fontLines = fonts.trimmed().split(u'\n').mid(2);
  ASSERT_EQ(fontLines.size(), 1) << fonts.toStdString();
  const QStringList columns = fontLines[0].split(u' ', Qt::SkipEmptyParts);
  EXPECT_TRUE(columns.first().endsWith(u"ZarumoNotoSansCJKjp-Regular"_qs));
  // Counted from the end, the fifth column is "emb", so this works whatever spaces the font name
  // contains.
  EXPECT_EQ(columns.value(columns.size() - 5), u"yes"_qs);

  const QString text = PdfText(pdf);
  EXPECT_FALSE(HasRadical(text));
  for (const TPrintWeek& week : content.Weeks) EXPECT_TRUE(text.contains(week.Title));
  // The title is printed once per page, not once per timetable.
  EXPECT_EQ(text.count(u"令和7年度 時間割"_qs), 3);
  EXPECT_EQ(text.count(u"総合的な"_qs), 13);
  // Each day name appears once per timetable, 13 times in all.
  for (const QString& day : {u"月"_qs, u"火"_qs, u"水"_qs, u"木"_qs, u"金"_qs, u"土"_qs})
    EXPECT_EQ(text.count(day), 13) << day.toStdString();

  // Portrait; the first class's Saturday period 5 is grey, its Monday 1 white (50 dpi).
  const QImage page = PdfPage(pdf, 1, 50, Dir.filePath(u"classes1"_qs));
  ASSERT_FALSE(page.isNull());
  EXPECT_LT(page.width(), page.height());
  const auto at = [&](double xMm, double yMm) {
    // Millimetres become pixels at 50 dpi: 95 mm is 95 × 50 / 25.4 ≈ 187 px.
    return page.pixelColor(int(xMm * 50 / 25.4), int(yMm * 50 / 25.4));
  };
  // Closed slots are filled with grey 222, the colour the two closed spots are checked against.
  EXPECT_EQ(at(95, 88), QColor(222, 222, 222));
  EXPECT_EQ(at(95, 42), QColor(222, 222, 222));  // Saturday closed
  EXPECT_EQ(at(22.5, 41.5), QColor(Qt::white));
}

TEST_F(PrintLayout, TeacherTimetablesInRowsOnLandscapePages) {
  const TTimetablePrint content = Teachers();
  // The 23 teachers fit on two landscape pages.
  EXPECT_EQ(PrintPageCount(content), 2);
  const QString pdf = Print(content, u"teachers.pdf"_qs);
  EXPECT_EQ(PdfPages(pdf), 2);
  const QString text = PdfText(pdf);
  EXPECT_FALSE(HasRadical(text));
  for (const TPrintWeek& week : content.Weeks) EXPECT_TRUE(text.contains(week.Title));
  EXPECT_EQ(text.count(u"数学"_qs), 23);
  EXPECT_EQ(text.count(u"1-1"_qs), 23);
  EXPECT_EQ(text.count(u"出張"_qs), 23);
  // The heading 教師別時間割 is printed even though it is not in the content's title.
  EXPECT_TRUE(text.contains(u"教師別時間割"_qs));
  const QImage page = PdfPage(pdf, 2, 30, Dir.filePath(u"teachers2"_qs));
  EXPECT_GT(page.width(), page.height());
}

TEST_F(PrintLayout, NothingToPrintStillGivesAPage) {
  const TTimetablePrint empty{TPrintKind::Teachers, u"見出し"_qs, {}};
  // With no weeks there is still one page, and it carries the title.
  EXPECT_EQ(PrintPageCount(empty), 1);
  const QString pdf = Print(empty, u"empty.pdf"_qs);
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_TRUE(PdfText(pdf).contains(u"見出し"_qs));
}

TEST_F(PrintLayout, AnUnwritableFileIsReported) {
  // The folder does not exist, so PrintTimetables has to report the failure rather than print
  // nowhere.
  QPdfWriter writer(Dir.filePath(u"missing/folder/out.pdf"_qs));
  EXPECT_FALSE(PrintTimetables(Classes(), writer));
}
