// zarumo-cli dump and resave, run as a separate process the way scripts use them.

#include <gtest/gtest.h>

#include <QProcess>

#include "test_datafile_support.h"

namespace {

// ExitCode stays -1 when the process did not end normally, so a crash cannot look like a return
// code.
struct TRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

class CliTest : public ::testing::Test {
 protected:
  // Every run gets --settings pointing into the scratch folder, so the CLI keeps its settings
  // there. Output and errors are read as UTF-8 after at most 30 seconds.
  TRun Run(const QStringList& arguments) const {
    QProcess process;
    process.start(ZARUMO_CLI_PATH,
                  QStringList{"--settings", ScratchSettingsFile(Folder)} + arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }

  TScratchFolder Folder;
};

TEST_F(CliTest, DumpListsScalarsThenEveryEntryListByList) {
  // The input has a byte-order mark and CRLF breaks. The dump puts scalar settings first, one per
  // line with tab-separated values, then every list entry prefixed by its list's name, in list
  // order.
  Folder.Write(
      "school.zrm",
      "\xEF\xBB\xBFH1\r\nN山田太郎(山田)1\r\nS国語\r\nS数学\r\nMT\t数学\t山田太郎\t1-A\t4\r\n"
      "G 1 0 0 0 0 0\r\nA" +
          QByteArray(30, 'F') + "TTTT\r\nOPE\tTrue\r\nOAF\tFalse\r\nCX1-A\t鈴木\t\tC\r\n");
  const TRun run = Run({"dump", Folder.File("school.zrm")});
  EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Out, "CurrentFileName\t" + Folder.File("school.zrm") +
                         "\n"
                         "ClassNotation\t1\n"
                         "ClassCounts\t1\t0\t0\t0\t0\t0\n"
                         "NoLessonSlots\t" +
                         QString(30, u'F') +
                         "TTTT\n"
                         "PeSplitOption\tTrue\n"
                         "ArtAdjacentOption\tFalse\n"
                         "TeacherList\t山田太郎(山田)1\n"
                         "SubjectList\t国語\n"
                         "SubjectList\t数学\n"
                         "MochiList\tT\t数学\t山田太郎\t1-A\t4\n"
                         "TeacherLoadList\t4\n"
                         "TTMarkList\t1-A\t鈴木\t\tC\n");
}

// The output path is in a folder "out" that does not exist yet, so resave has to create it.
TEST_F(CliTest, ResaveWritesTheSameDataAsUtf8) {
  const QString in = ZARUMO_CORE_FIXTURES "/sjis_school.zrm";
  const TRun resave = Run({"resave", in, Folder.File("out/school.zrm")});
  ASSERT_EQ(resave.ExitCode, 0) << resave.Err.toStdString();
  EXPECT_TRUE(Folder.Read("out/school.zrm").startsWith("\xEF\xBB\xBFH0\r\nN山田太郎"));
  // Drops everything up to the first newline, which is the CurrentFileName line that differs
  // between the two files.
  const auto withoutFileName = [](const QString& dump) { return dump.section(u'\n', 1); };
  EXPECT_EQ(withoutFileName(Run({"dump", Folder.File("out/school.zrm")}).Out),
            withoutFileName(Run({"dump", in}).Out));
}

// Usage errors exit with 2 and file errors with 1. folder.zrm is a directory, so it can be neither
// read as a data file nor written over.
TEST_F(CliTest, FailuresGiveExitCodesAndJapaneseMessages) {
  Folder.Write("school.zrm", "H0\r\n");
  QDir().mkpath(Folder.File("folder.zrm/inside"));
  const struct {
    QStringList Arguments;
    int ExitCode;
    QString ErrStart;
  } cases[] = {
      {{}, 2, "使い方: zarumo-cli"},
      {{"dump"}, 2, "使い方: zarumo-cli dump FILE"},
      {{"resave", Folder.File("school.zrm")}, 2, "使い方: zarumo-cli resave IN OUT"},
      {{"frob"}, 2, "不明なコマンドです: frob"},
      {{"dump", Folder.File("absent.zrm")},
       1,
       "ファイルが見つかりません: " + Folder.File("absent.zrm")},
      {{"dump", Folder.File("folder.zrm")}, 1, "Zarumo: ファイルを読み込めません:"},
      {{"resave", Folder.File("school.zrm"), Folder.File("folder.zrm")},
       1,
       "Zarumo: ファイルを保存できません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments.join(' ').toStdString());
    const TRun run = Run(c.Arguments);
    EXPECT_EQ(run.ExitCode, c.ExitCode);
    EXPECT_TRUE(run.Err.startsWith(c.ErrStart)) << run.Err.toStdString();
  }
  // help is not a usage error and exits with 0.
  EXPECT_EQ(Run({"help"}).ExitCode, 0);
}

}  // namespace
