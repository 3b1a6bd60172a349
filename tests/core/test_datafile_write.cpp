// Writing data files: the exact bytes, taking the file name, and the crash-safe replacement.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "core/DataFile.h"
#include "core/SchoolData.h"
#include "test_datafile_support.h"

namespace {

// TemporaryFiles lists every leftover ".zrmtmp" entry anywhere under the scratch folder, so a test
// can show that none stayed behind.
class SaveDataFileTest : public ::testing::Test {
 protected:
  QStringList TemporaryFiles() const { return Folder.Entries().filter(QStringLiteral(".zrmtmp")); }

  TScratchFolder Folder;
  TZrmSettings Settings{ScratchSettingsFile(Folder), QString()};
  TRecordingDialogs Dialogs;
  TSchoolData Data;
};

// The expected line order is H, N, S, M, I, G, A, OPE, OAF, J, K, R, T, CR, CW, CX. The CT line is
// absent because TanMarkList is empty. Counts 3, 3 and 10 are written in two-character fields as "
// 3 310". Closing slot 2 gives "FT" followed by 28 "F" and Saturday's "TTTT".
TEST_F(SaveDataFileTest, WritesEveryLineInOrderAsUtf8WithBomAndCrLf) {
  Data.ClassNotation = 1;
  Data.TeacherList << "山田太郎(山田)1"
                   << "鈴木花子(鈴木)2";
  Data.SubjectList << "数学";
  Data.MochiList << "T\t数学\t山田太郎\t1-1\t4"
                 << "R\t数学\t山田太郎&鈴木花子\t1-1&1-2\t1";
  Data.KinkomaSymbolList << "X|出張";
  // This entry does not survive: loads are recomputed before writing. 山田太郎 has 4 from the T line
  // plus 1 from the R line, making "5", and 鈴木花子 has 1.
  Data.TeacherLoadList << "stale";
  Data.ClassCounts = {0, 3, 3, 10, 0, 0, 0};
  Data.NoLessonSlots[1][2] = true;
  Data.ArtAdjacentOption = true;
  Data.zrmKin << "山田太郎\t" + QString(34, u' ');
  Data.zrmRen << "&";
  Data.zrmTan << "1-A\t数学|";
  Data.RenMarkList << "C";
  Data.TTPlacementList << "1-A\t鈴木花子\t数学TT\tX";
  Data.TTMarkList << "1-A\t鈴木花子\t\tC";

  ASSERT_TRUE(SaveDataFile(Data, Folder.File("out.zrm"), Settings, Dialogs, Folder.Path()));
  const QString expected = QStringList{"H1",
                                       "N山田太郎(山田)1",
                                       "N鈴木花子(鈴木)2",
                                       "S数学",
                                       "MT\t数学\t山田太郎\t1-1\t4",
                                       "MR\t数学\t山田太郎&鈴木花子\t1-1&1-2\t1",
                                       "IX|出張",
                                       "G 3 310 0 0 0",
                                       "AFT" + QString(28, u'F') + "TTTT",
                                       "OPE\tFalse",
                                       "OAF\tTrue",
                                       "J5",
                                       "J1",
                                       "K山田太郎\t" + QString(34, u' '),
                                       "R&",
                                       "T1-A\t数学|",
                                       "CRC",
                                       "CW1-A\t鈴木花子\t数学TT\tX",
                                       "CX1-A\t鈴木花子\t\tC",
                                       ""}
                               .join("\r\n");
  EXPECT_EQ(Folder.Read("out.zrm"), "\xEF\xBB\xBF" + expected.toUtf8());
  EXPECT_EQ(Data.TeacherLoadList, QStringList({"5", "1"}));
  EXPECT_TRUE(TemporaryFiles().isEmpty());
}

// An empty document writes only the notation, the class counts, the default slot pattern and both
// options. No J lines appear without teachers.
TEST_F(SaveDataFileTest, EmptyDocumentWritesOnlyTheFixedLines) {
  ASSERT_TRUE(SaveDataFile(Data, Folder.File("empty.zrm"), Settings, Dialogs, Folder.Path()));
  EXPECT_EQ(Folder.Read("empty.zrm"), "\xEF\xBB\xBFH0\r\nG 0 0 0 0 0 0\r\nA" + QByteArray(30, 'F') +
                                          "TTTT\r\nOPE\tFalse\r\nOAF\tFalse\r\n");
}

TEST_F(SaveDataFileTest, TakesTheNameAndRemembersItEvenWhenTheWriteFails) {
  // The save takes the name, sets the file label and stores the setting before the write fails.
  // The failure itself shows one warning with the lock text.
  QDir().mkpath(Folder.File("taken.zrm/inside"));  // a folder cannot be replaced by a file
  EXPECT_FALSE(SaveDataFile(Data, Folder.File("taken.zrm"), Settings, Dialogs, Folder.Path()));
  EXPECT_EQ(Data.CurrentFileName, Folder.File("taken.zrm"));
  EXPECT_EQ(Dialogs.FileLabels, QStringList({"taken.zrm"}));
  EXPECT_EQ(Settings.ReadSettingString("Default", "ExFileName", ""), Folder.File("taken.zrm"));
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Zarumo");
  EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Warning);
  EXPECT_EQ(Dialogs.Messages[0].Text,
            "ファイルを保存できません（他のプロセスがロックしている可能性があります）:\n" +
                Folder.File("taken.zrm"));
}

TEST_F(SaveDataFileTest, BlankNameDoesNothingAtAll) {
  Data.CurrentFileName = "kept";
  // A blank name changes nothing and shows nothing. WriteDataFileSafely returns its error text
  // instead of showing it.
  EXPECT_FALSE(SaveDataFile(Data, " ", Settings, Dialogs, Folder.Path()));
  EXPECT_EQ(Data.CurrentFileName, "kept");
  EXPECT_TRUE(Dialogs.FileLabels.isEmpty());
  EXPECT_TRUE(Dialogs.Messages.empty());
  EXPECT_EQ(WriteDataFileSafely(" ", "x", Settings, Folder.Path()), "保存先ファイル名が空です");
}

TEST_F(SaveDataFileTest, MissingFoldersAreCreated) {
  // The missing folders a and a/b are created before the file is written.
  ASSERT_TRUE(SaveDataFile(Data, Folder.File("a/b/c.zrm"), Settings, Dialogs, Folder.Path()));
  EXPECT_TRUE(Folder.Read("a/b/c.zrm").startsWith("\xEF\xBB\xBFH0\r\n"));
}

// Targets that cannot be replaced even by root: the old content must survive whole and no
// temporary file may stay behind.
TEST_F(SaveDataFileTest, FailedReplacementKeepsTheOldContentAndLeavesNoTemporaryFile) {
  Folder.Write("readonly.zrm", "old content");
  // The result of chmod is asserted, so this case cannot quietly run against a writable file.
  ASSERT_EQ(::chmod(QFile::encodeName(Folder.File("readonly.zrm")).constData(), 0444), 0);
  Folder.Write("folder.zrm/keep.txt", "kept");
  Folder.Write("plain", "a regular file");

  const struct {
    const char* Target;
    const char* Kept;
    const char* KeptContent;
  } cases[] = {{"readonly.zrm", "readonly.zrm", "old content"},
               {"folder.zrm", "folder.zrm/keep.txt", "kept"},
               {"plain/below.zrm", "plain", "a regular file"}};
  // Each target must fail with the lock message, leave the old content readable, and leave no
  // temporary file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Target);
    const QString target = Folder.File(c.Target);
    const auto error = WriteDataFileSafely(target, "H0\r\n", Settings, Folder.Path());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(
        *error,
        "ファイルを保存できません（他のプロセスがロックしている可能性があります）:\n" + target);
    EXPECT_EQ(Folder.Read(c.Kept), c.KeptContent);
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(' ').toStdString();
  }
}

TEST(TemporaryNameTest, ExtensionIsReplacedByTheTickName) {
  // Only the file name's extension is dropped, and ".$" plus the tick plus ".zrmtmp" is appended.
  // A dot in a folder name is left alone, and the largest 32-bit tick is printed unsigned.
  EXPECT_EQ(TemporaryNameFor("/d/data.zrm", 123456), "/d/data.$123456.zrmtmp");
  EXPECT_EQ(TemporaryNameFor("/d.x/data", 7), "/d.x/data.$7.zrmtmp");
  EXPECT_EQ(TemporaryNameFor("/d/a.b.zrm", 4294967295u), "/d/a.b.$4294967295.zrmtmp");
}

// A temporary file of the same tick (left by a crash, or a second save in the same millisecond)
// is neither reused nor touched: the save picks another name.
TEST_F(SaveDataFileTest, SameTickUsesAnotherTemporaryName) {
  const QString target = Folder.File("data.zrm");
  Folder.Write("data.zrm", "old");
  Folder.Write("data.$777.zrmtmp", "leftover");
  // The tick source is passed in. Freezing it at 777 forces the name of the leftover file, so the
  // save must pick another name.
  const auto frozen = [] { return quint32(777); };
  ASSERT_FALSE(ReplaceFileContent(target, "new", frozen).has_value());
  EXPECT_EQ(Folder.Read("data.zrm"), "new");
  EXPECT_EQ(Folder.Read("data.$777.zrmtmp"), "leftover");
  EXPECT_EQ(TemporaryFiles(), QStringList({"data.$777.zrmtmp"}));
}

TEST_F(SaveDataFileTest, ConcurrentSavesInOneTickEachPutAWholeFileInPlace) {
  const QString target = Folder.File("data.zrm");
  const QByteArray first(200000, 'a'), second(200000, 'b');
  // Both threads see tick 42, so they start from the same temporary name. Each round, the target
  // must hold one whole buffer, never a mix of the two, and no temporary file may remain. The
  // large buffers make overlapping writes more likely.
  const auto frozen = [] { return quint32(42); };
  for (int round = 0; round < 10; ++round) {
    std::optional<QString> error1, error2;
    std::thread t1([&] { error1 = ReplaceFileContent(target, first, frozen); });
    std::thread t2([&] { error2 = ReplaceFileContent(target, second, frozen); });
    t1.join();
    t2.join();
    EXPECT_FALSE(error1.has_value());
    EXPECT_FALSE(error2.has_value());
    const QByteArray content = Folder.Read("data.zrm");
    EXPECT_TRUE(content == first || content == second);
    EXPECT_TRUE(TemporaryFiles().isEmpty());
  }
}

}  // namespace
