/*
 * Tests TStartCommands, which runs the start screen's file commands on a TSchoolData. The commands
 * are Create, StartUp, New, Open, Save and Close. Dialogs.Answers queues the replies to the
 * questions asked, and Dialogs.Shown records each message shown. Files.Paths queues what the file
 * picker returns, where an empty string means it was cancelled. The commands read and write the
 * settings group "Default": ExFileName for the last file, Hyouki for the class notation and
 * KinkomaString for the symbol.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "core/SchoolData.h"
#include "shell/ShellTestSupport.h"
#include "shell/StartCommands.h"

namespace {

// These are the expected texts of the discard and overwrite questions.
const QString kDiscard = QStringLiteral("保存後に編集したデータは破棄されます。\nよろしいですか?");
const QString kOverwrite = QStringLiteral("同じファイル名が存在します。\n上書きしますか?");

class StartCommandsTest : public TShellFixture {
 protected:
  void SetUp() override {
    TShellFixture::SetUp();
    // Each test gets fresh commands working on the fixture's Data member.
    Commands = std::make_unique<TStartCommands>(Data, *Settings, Dialogs, Files, ProgramPath());
  }
  QString WriteSchool(const QString& name, const QString& teacher) {
    const QString path = Path(name);
    // A minimal school file with CRLF line ends: an "N" line for the teacher and an "S" line for
    // one subject.
    WriteText(path, QStringLiteral("H0\r\nN") + teacher + QStringLiteral("\r\nS国語\r\n"));
    return path;
  }
  QByteArray Bytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString Setting(const QString& name) {
    return Settings->ReadSettingString(QStringLiteral("Default"), name, {});
  }

  TSchoolData Data;
  std::unique_ptr<TStartCommands> Commands;
};

TEST_F(StartCommandsTest, CreateTakesLastFileNotationAndSymbolFromTheSettings) {
  // With nothing in the settings, Create sets no file name, notation 0 and "／" as the symbol, and
  // sets no file label.
  Commands->Create();
  EXPECT_TRUE(Data.CurrentFileName.isEmpty());
  EXPECT_EQ(Data.ClassNotation, 0);
  EXPECT_EQ(Data.KinkomaString, QStringLiteral("／"));
  EXPECT_TRUE(Dialogs.FileLabels.isEmpty());

  Settings->WriteSettingString(QStringLiteral("Default"), QStringLiteral("ExFileName"),
                               Path(QStringLiteral("school.zrm")));
  Settings->WriteSettingInt(QStringLiteral("Default"), QStringLiteral("Hyouki"), 1);
  Settings->WriteSettingString(QStringLiteral("Default"), QStringLiteral("KinkomaString"),
                               QStringLiteral("＊"));
  Commands->Create();
  EXPECT_EQ(Data.CurrentFileName, Path(QStringLiteral("school.zrm")));
  EXPECT_EQ(Data.ClassNotation, 1);
  EXPECT_EQ(Data.KinkomaString, QStringLiteral("＊"));
  // The file label shows only the file name, without its folder.
  EXPECT_EQ(Dialogs.FileLabels, QStringList{QStringLiteral("school.zrm")});
}

TEST_F(StartCommandsTest, StartUpLoadsTheCommandLineFileOrElseTheLastFile) {
  const QString last = WriteSchool(QStringLiteral("last.zrm"), QStringLiteral("前回太郎(前回)1"));
  const QString given = WriteSchool(QStringLiteral("given.zrm"), QStringLiteral("指定花子(指定)2"));
  Settings->WriteSettingString(QStringLiteral("Default"), QStringLiteral("ExFileName"), last);
  Commands->Create();

  Commands->StartUp(given);
  EXPECT_EQ(Data.TeacherList, QStringList{QStringLiteral("指定花子(指定)2")});
  EXPECT_EQ(Data.CurrentFileName, given);

  TSchoolData fresh;
  // A second command object on fresh data checks the empty-argument case on its own.
  TStartCommands other(fresh, *Settings, Dialogs, Files, ProgramPath());
  Settings->WriteSettingString(QStringLiteral("Default"), QStringLiteral("ExFileName"), last);
  other.Create();
  other.StartUp({});
  EXPECT_EQ(fresh.TeacherList, QStringList{QStringLiteral("前回太郎(前回)1")});
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(StartCommandsTest, MissingStartUpFileStartsEmptyWithoutAMessage) {
  const QString last = WriteSchool(QStringLiteral("last.zrm"), QStringLiteral("前回太郎(前回)1"));
  Settings->WriteSettingString(QStringLiteral("Default"), QStringLiteral("ExFileName"), last);
  Commands->Create();
  // A named file that is missing does not make StartUp fall back to the last file.
  Commands->StartUp(Path(QStringLiteral("missing.zrm")));  // a missing named file: not the last one
  EXPECT_TRUE(Data.TeacherList.isEmpty());

  Settings->WriteSettingString(QStringLiteral("Default"), QStringLiteral("ExFileName"),
                               Path(QStringLiteral("gone.zrm")));
  Commands->Create();
  Commands->StartUp({});
  EXPECT_TRUE(Data.TeacherList.isEmpty());
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(StartCommandsTest, NewSeedsSubjectsRequirementsAndClassCounts) {
  // Each definition line is a subject, a grade digit, then a tab or a space and the weekly count;
  // lines starting with ";" are skipped. For example, "国語1\t4" becomes "T\t国語\t\t1-1\t4". The
  // "理科7" line yields neither a subject nor an entry.
  WriteDefinitions(QStringLiteral("; defaults\n国語1\t4\n数学1 4\n国語3\t3\n体育3\t0\n理科7\t3\n"));
  Data.TeacherList << QStringLiteral("山田太郎(山田)1");
  // These values must be reset by New; PeSplitOption must be kept.
  Data.ClassCounts[5] = 4;
  Data.NoLessonSlots[1][1] = true;
  Data.PeSplitOption = true;

  // The first New is answered Cancel and keeps the data. The second has no queued answer and goes
  // ahead.
  Dialogs.Answers = {TMsgResult::Cancel};
  Commands->New();
  EXPECT_EQ(Data.TeacherList.size(), 1);

  Commands->New();
  EXPECT_EQ(Dialogs.Texts(), (QStringList{kDiscard, kDiscard}));
  EXPECT_EQ(Dialogs.Shown[1].Caption, QStringLiteral("確認"));
  EXPECT_TRUE(Data.TeacherList.isEmpty());
  EXPECT_EQ(Data.SubjectList,
            (QStringList{QStringLiteral("国語"), QStringLiteral("数学"), QStringLiteral("体育")}));
  EXPECT_EQ(
      Data.MochiList,
      (QStringList{QStringLiteral("T\t国語\t\t1-1\t4"), QStringLiteral("T\t数学\t\t1-1\t4"),
                   QStringLiteral("T\t国語\t\t3-1\t3"), QStringLiteral("T\t体育\t\t3-1\t0")}));
  EXPECT_EQ(Data.ClassCounts, (std::array<int, 7>{0, 1, 1, 1, 0, 0, 0}));
  EXPECT_FALSE(Data.NoLessonSlots[1][1]);
  // New marks Saturday, period 1, as having no lesson.
  EXPECT_TRUE(Data.NoLessonSlots[6][1]);
  EXPECT_TRUE(Data.PeSplitOption);  // the options keep their values
  // The new file name has no folder; CloseAfterNewSavesIntoTheDefaultFolder shows where it ends
  // up.
  EXPECT_EQ(Data.CurrentFileName, QStringLiteral("新規ファイル.zrm"));
  EXPECT_EQ(Dialogs.FileLabels.last(), QStringLiteral("新規ファイル"));
}

TEST_F(StartCommandsTest, NewWithoutDefinitionFileSeedsNothing) {
  Data.SubjectList << QStringLiteral("国語");
  Commands->New();
  EXPECT_TRUE(Data.SubjectList.isEmpty());
  EXPECT_TRUE(Data.MochiList.isEmpty());
  EXPECT_EQ(Data.ClassCounts, (std::array<int, 7>{}));
}

TEST_F(StartCommandsTest, NewSeedsClassNamesInTheCurrentNotation) {
  WriteDefinitions(QStringLiteral("国語2\t4\n"));
  Data.ClassNotation = 1;
  Commands->New();
  // Notation 1 names classes with letters: grade 2, first class is "2-A", where notation 0 gives
  // "2-1".
  EXPECT_EQ(Data.MochiList, QStringList{QStringLiteral("T\t国語\t\t2-A\t4")});
}

TEST_F(StartCommandsTest, OpenAsksBeforeDiscardingAndRemembersTheFile) {
  const QString school =
      WriteSchool(QStringLiteral("school.zrm"), QStringLiteral("山田太郎(山田)1"));
  // The first picker call is cancelled, and no question follows. The next two calls return the
  // school file, and each is followed by the discard question.
  Files.Paths = {QString(), school, school};
  Commands->Open();  // dialog cancelled
  EXPECT_TRUE(Dialogs.Shown.empty());
  Dialogs.Answers = {TMsgResult::Cancel};
  Commands->Open();
  EXPECT_TRUE(Data.TeacherList.isEmpty());
  Commands->Open();
  EXPECT_EQ(Data.TeacherList, QStringList{QStringLiteral("山田太郎(山田)1")});
  EXPECT_EQ(Dialogs.Texts(), (QStringList{kDiscard, kDiscard}));
  EXPECT_EQ(Setting(QStringLiteral("ExFileName")), school);
  // With no file open the dialogs start in the default folder, without a name.
  EXPECT_EQ(Files.Folders[0], ProgramDir() + u'/');
  EXPECT_EQ(Files.FileNames[0], QString());
  // Then in the open file's folder with its name.
  EXPECT_EQ(Commands->DialogFolder(), Dir.path());
  EXPECT_EQ(Commands->DialogFileName(), QStringLiteral("school.zrm"));
}

TEST_F(StartCommandsTest, SaveAsksBeforeOverwriting) {
  Data.TeacherList << QStringLiteral("山田太郎(山田)1");
  const QString target = Path(QStringLiteral("target.zrm"));
  WriteText(target, QStringLiteral("old"));
  Files.Paths = {target, target};
  // The first Save picks an existing file, and Cancel on the overwrite question returns false with
  // the file unchanged.
  Dialogs.Answers = {TMsgResult::Cancel};
  EXPECT_FALSE(Commands->Save());
  EXPECT_EQ(Bytes(target), QByteArray("old"));
  EXPECT_EQ(Dialogs.Texts(), QStringList{kOverwrite});

  // The second Save has no queued answer, so it writes the file and remembers it as the last file.
  EXPECT_TRUE(Commands->Save());
  EXPECT_TRUE(Bytes(target).contains(QStringLiteral("N山田太郎(山田)1\r\n").toUtf8()));
  EXPECT_EQ(Data.CurrentFileName, target);
  EXPECT_EQ(Setting(QStringLiteral("ExFileName")), target);
}

TEST_F(StartCommandsTest, CloseAnswers) {
  const QString school =
      WriteSchool(QStringLiteral("school.zrm"), QStringLiteral("山田太郎(山田)1"));
  Commands->StartUp(school);
  Data.SubjectList << QStringLiteral("数学");
  Data.ClassNotation = 1;
  const QByteArray before = Bytes(school);

  Dialogs.Answers = {TMsgResult::Cancel};
  EXPECT_FALSE(Commands->Close());
  EXPECT_EQ(Dialogs.Shown.back().Text, QStringLiteral("「school.zrm」を保存しますか?"));
  EXPECT_EQ(Dialogs.Shown.back().Buttons, TMsgButtons::YesNoCancel);
  EXPECT_EQ(Data.SubjectList.size(), 2);
  // Even though Close was cancelled, the notation changed above is already stored in the settings.
  EXPECT_EQ(Settings->ReadSettingInt(QStringLiteral("Default"), QStringLiteral("Hyouki"), 0), 1);

  Dialogs.Answers = {TMsgResult::No};
  EXPECT_TRUE(Commands->Close());
  // No closes without writing the file.
  EXPECT_EQ(Bytes(school), before);

  Dialogs.Answers = {TMsgResult::Yes};
  EXPECT_TRUE(Commands->Close());
  EXPECT_TRUE(Bytes(school).contains(QStringLiteral("S数学\r\n").toUtf8()));
}

TEST_F(StartCommandsTest, CloseAfterNewSavesIntoTheDefaultFolder) {
  Commands->New();
  Data.SubjectList << QStringLiteral("国語");
  Dialogs.Answers = {TMsgResult::Yes};
  EXPECT_TRUE(Commands->Close());
  EXPECT_EQ(Dialogs.Shown.back().Text, QStringLiteral("「新規ファイル.zrm」を保存しますか?"));
  // A new file is saved into the program folder under its default name.
  const QString saved = ProgramDir() + QStringLiteral("/新規ファイル.zrm");
  EXPECT_TRUE(QFileInfo::exists(saved));
  EXPECT_EQ(Data.CurrentFileName, saved);
}

TEST_F(StartCommandsTest, CloseStaysOpenWhenTheSaveFails) {
  const QString school =
      WriteSchool(QStringLiteral("locked.zrm"), QStringLiteral("山田太郎(山田)1"));
  Commands->StartUp(school);
  // The file is made read-only so that the save fails; Close then reports the failure and stays
  // open.
  QFile::setPermissions(school, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  Dialogs.Answers = {TMsgResult::Yes};
  EXPECT_FALSE(Commands->Close());
  ASSERT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_EQ(Dialogs.Shown[1].Caption, QStringLiteral("Zarumo"));
  EXPECT_TRUE(Dialogs.Shown[1].Text.startsWith(
      QStringLiteral("ファイルを保存できません（他のプロセスがロックしている可能性があります）:")));
  // The owner's write permission is given back after the check.
  QFile::setPermissions(school, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(StartCommandsTest, CloseStaysOpenWhenTheSaveDialogIsCancelled) {
  // A blank file name makes Close go through the save dialog. With no path queued, Close returns
  // false.
  Data.CurrentFileName = QStringLiteral("  ");
  Dialogs.Answers = {TMsgResult::Yes};
  EXPECT_FALSE(Commands->Close());
  EXPECT_EQ(Files.Folders.size(), 1);  // the save dialog was shown
}

}  // namespace
