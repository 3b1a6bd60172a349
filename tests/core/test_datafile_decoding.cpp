// Decoding text files of unknown encoding, splitting lines, and the Shift_JIS data-file fixture.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/DataFile.h"
#include "core/SchoolData.h"
#include "test_datafile_support.h"

namespace {

// Each case's hex bytes are streamed on failure because most of them are not printable.
TEST(TextDecodingTest, BomThenValidUtf8ThenShiftJisThenEightBit) {
  const struct {
    QByteArray Bytes;
    QString Text;
  } cases[] = {
      {"", ""},
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB\xBF\xE5\x9B\xBD\xE8\xAA\x9E", "国語"},
      {"\xE5\x9B\xBD\xE8\xAA\x9E", "国語"},
      {"\x8D\x91\x8C\xEA", "国語"},  // Shift_JIS
      // Code page 932 rather than plain Shift_JIS: full-width tilde and minus, circled digit.
      {"\x81\x60\x81\x7C\x87\x40", "～－①"},
      // Overlong UTF-8 is not valid UTF-8; as Shift_JIS it is two half-width kana.
      {"\xC0\xAF", "ﾀｯ"},
      // After a byte-order mark the text is UTF-8 whatever follows.
      {"\xEF\xBB\xBF\x8D\x91", "\uFFFD\uFFFD"},
      // Neither UTF-8 nor code page 932 (and the tests run in the C locale): Latin-1.
      {"ab\x81\x20", QString::fromLatin1("ab\x81\x20")},
      {"ab\x85", QString::fromLatin1("ab\x85")}};
  for (const auto& c : cases)
    EXPECT_EQ(DecodeTextAutoDetect(c.Bytes), c.Text) << c.Bytes.toHex().toStdString();
}

// CR, LF and CRLF each end one line, and "\n\r" counts as two breaks. A trailing break adds no
// empty line, so "" gives no lines and "\r\n" gives one empty line.
TEST(TextDecodingTest, LinesSplitAtEveryBreakButTheLastOneEndsALine) {
  const struct {
    QString Text;
    QStringList Lines;
  } cases[] = {{"", {}},
               {"\r\n", {""}},
               {"a", {"a"}},
               {"a\r\n", {"a"}},
               {"a\r\n\r\n", {"a", ""}},
               {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
               {"a\n\rb", {"a", "", "b"}},
               {"a\r\r\nb", {"a", "", "b"}}};
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.Text), c.Lines) << c.Text.toStdString();
}

// A missing file reads as empty bytes, while a directory gives nullopt. The auto-detecting text
// reader turns that into an empty string.
TEST(TextDecodingTest, MissingAndUnreadableFiles) {
  TScratchFolder folder;
  EXPECT_EQ(ReadFileBytes(folder.File("absent")), QByteArray());
  EXPECT_EQ(ReadFileBytes(folder.Path()), std::nullopt);
  EXPECT_EQ(ReadTextFileAutoDetect(folder.Path()), "");
}

// The fixture is copied into the scratch folder first, because the test saves back to the loaded
// file's name.
TEST(ShiftJisFixtureTest, LoadsJapaneseAndTheNextSaveWritesUtf8WithBom) {
  TScratchFolder folder;
  TZrmSettings settings(ScratchSettingsFile(folder), QString());
  TRecordingDialogs dialogs;
  TSchoolData data;
  // Yields an empty array when the fixture cannot be opened, which the ASSERT below turns into a
  // clear failure.
  const QByteArray original = [] {
    QFile file(ZARUMO_CORE_FIXTURES "/sjis_school.zrm");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  ASSERT_FALSE(original.isEmpty());
  folder.Write("sjis_school.zrm", original);

  ASSERT_TRUE(LoadDataFile(data, folder.File("sjis_school.zrm"), settings, dialogs, folder.Path()));
  EXPECT_EQ(data.TeacherList, QStringList({"山田太郎(山田)1", "髙橋～①(ﾀｶﾊｼ)2"}));
  EXPECT_EQ(data.SubjectList, QStringList({"国語", "技家－"}));
  EXPECT_EQ(data.MochiList, QStringList({"T\t国語\t山田太郎\t1-1\t4"}));
  EXPECT_EQ(data.KinkomaSymbolList, QStringList({"X|出張"}));
  EXPECT_EQ(data.TeacherLoadList, QStringList({"4", "0"}));
  EXPECT_EQ(data.zrmTan.value(0).left(7), "1-1\t国語|");
  EXPECT_EQ(data.ClassCounts[1], 1);
  EXPECT_TRUE(data.IsNoLessonSlot(31));
  EXPECT_FALSE(data.IsNoLessonSlot(30));

  ASSERT_TRUE(SaveDataFile(data, data.CurrentFileName, settings, dialogs, folder.Path()));
  const QByteArray saved = folder.Read("sjis_school.zrm");
  ASSERT_TRUE(saved.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(saved.contains("N髙橋～①(ﾀｶﾊｼ)2\r\n"));
  // mid(3) skips the three byte-order-mark bytes before splitting.
  QStringList savedLines = SplitTextLines(QString::fromUtf8(saved.mid(3)));
  EXPECT_EQ(savedLines.filter(QRegularExpression("^J")), QStringList({"J4", "J0"}));
  // With the J lines removed, the rest of the saved file must match the original Shift_JIS text
  // line for line.
  savedLines.removeIf([](const QString& line) { return line.startsWith(u'J'); });
  EXPECT_EQ(savedLines, SplitTextLines(DecodeTextAutoDetect(original)));
}

}  // namespace
