// "途中経過保存(&S)": the data file and its dated copy, written crash-safely through the real file
// system; what a load gets back; failures shown one by one without touching the data in memory.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "RecordingHost.h"
#include "core/DataFile.h"

namespace {

// The copy's name takes the year, month-day and hour-minute of this time, so its seconds are
// dropped.
const QDateTime kMorning(QDate(2025, 4, 1), QTime(9, 30, 12));

// Team teaching placed by hand and by the auto-fill, linked and single lessons with auto marks.
TSchoolData WorkedSchool() {
  TSchoolData s = TwoClassSchool();
  s.zrmTan[0] = u"1-1\t"_qs + Cells({{1, u"国語"_qs}, {4, u"数学"_qs}, {SlotOf(5, 6), u"学活"_qs}});
  // Class 1-1 has an auto mark C on slot 1; class 1-2 has no marks.
  s.TanMarkList = {RowWith({{1, u'C'}}), Blank(kSlots)};
  s.zrmRen[0] = RowWith({{SlotOf(2, 2), u'&'}, {SlotOf(2, 3), u'&'}});
  s.RenMarkList = {RowWith({{SlotOf(2, 2), u'C'}, {SlotOf(2, 3), u'C'}}), Blank(kSlots)};
  // Team teaching is placed on slots 4 and 9, and only slot 9 carries the auto mark C.
  s.TTPlacementList = {u"1-1\t久保八郎\t数学TT\t"_qs + RowWith({{4, u'X'}, {9, u'X'}})};
  s.TTMarkList = {u"1-1\t久保八郎\t\t"_qs + RowWith({{9, u'C'}})};
  return s;
}

class ProgressSave : public TWorkScreenFixture {
 protected:
  TWorkScreen& OpenWorked() {
    TSchoolData school = WorkedSchool();
    // With a file name inside the temporary directory, both the file and its copy are written
    // there.
    school.CurrentFileName = Path(u"school.zrm"_qs);
    return Open(school);
  }
  // An unreadable file gives an empty array, which then fails to equal any expected contents.
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Writes "old" and takes away write permission, creating the file when it is absent, so a later
  // save to that path fails and its contents show it was not replaced.
  static void MakeReadOnly(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  }
  QStringList FilesInDir() const {
    // Names are matched on *.zrm* and sorted, so any extra file left by a save shows up in the
    // comparison.
    return QDir(Dir.path()).entryList({u"*.zrm*"_qs}, QDir::Files, QDir::Name);
  }
};

}  // namespace

TEST_F(ProgressSave, WritesTheFileAndItsDatedCopy) {
  TWorkScreen& screen = OpenWorked();
  screen.SaveProgress(kMorning);
  EXPECT_TRUE(Dialogs.Messages.empty());
  EXPECT_EQ(FilesInDir(), (QStringList{u"school.zrm"_qs, u"school_2025_0401_0930.zrm"_qs}));
  const QByteArray bytes = Bytes(Path(u"school.zrm"_qs));
  EXPECT_EQ(bytes, Bytes(Path(u"school_2025_0401_0930.zrm"_qs)));
  // The file is a UTF-8 byte-order mark followed by the data file text built from the school data,
  // and the copy is byte for byte the same.
  EXPECT_EQ(bytes, "\xEF\xBB\xBF" + BuildDataFileText(School).toUtf8());
  EXPECT_EQ(School.CurrentFileName, Path(u"school.zrm"_qs));
}

TEST_F(ProgressSave, ALoadKeepsTeamTeachingAndAutoMarks) {
  TWorkScreen& screen = OpenWorked();
  // Placed on the screen after it opened: only the grids hold these until the save stores them.
  screen.Model().StringGridT.SetCell(ColumnOfSlot(2), 3, u"英語"_qs);
  screen.Model().TanAutoMarkedSlots[1][1] = u'C';
  screen.SaveProgress(kMorning);

  for (const QString& name : {u"school.zrm"_qs, u"school_2025_0401_0930.zrm"_qs}) {
    TSchoolData loaded;
    TRecordingDialogs dialogs;
    ASSERT_TRUE(LoadDataFile(loaded, Path(name), Settings, dialogs));
    EXPECT_EQ(loaded.TTPlacementList, screen.Model().zrmTanTT) << name.toStdString();
    EXPECT_EQ(loaded.TTMarkList, screen.Model().TanTTMarks);
    EXPECT_EQ(loaded.RenMarkList, screen.Model().RenAutoMarkedSlots);
    EXPECT_EQ(loaded.TanMarkList, screen.Model().TanAutoMarkedSlots);
    // The mark set at index 1 of 1-2's row comes back as slot 2 in 1-based terms.
    EXPECT_EQ(loaded.TanMarkList[1], RowWith({{2, u'C'}}));
    EXPECT_EQ(loaded.TTPlacementList.value(0),
              u"1-1\t久保八郎\t数学TT\t"_qs + RowWith({{4, u'X'}, {9, u'X'}}));
    EXPECT_EQ(loaded.zrmTan, School.zrmTan);
    EXPECT_EQ(loaded.zrmRen, School.zrmRen);
    // The copy loads under the file's own name.
    EXPECT_EQ(loaded.CurrentFileName, Path(u"school.zrm"_qs));
  }
}

TEST_F(ProgressSave, TwoSavesInOneMinuteReplaceOneCopy) {
  TWorkScreen& screen = OpenWorked();
  screen.SaveProgress(kMorning);
  screen.Model().StringGridT.SetCell(ColumnOfSlot(2), 2, u"理科"_qs);
  // Forty seconds later is the same minute, so the copy of that minute is replaced and now holds
  // the 理科 edit.
  screen.SaveProgress(kMorning.addSecs(40));
  EXPECT_EQ(FilesInDir(), (QStringList{u"school.zrm"_qs, u"school_2025_0401_0930.zrm"_qs}));
  EXPECT_TRUE(
      QString::fromUtf8(Bytes(Path(u"school_2025_0401_0930.zrm"_qs))).contains(u"|理科|"_qs));
  // Sixty seconds on starts a new minute, and with it a new copy name.
  screen.SaveProgress(kMorning.addSecs(60));
  EXPECT_TRUE(QFileInfo::exists(Path(u"school_2025_0401_0931.zrm"_qs)));
}

TEST_F(ProgressSave, AFailedWriteIsShownAndTheOtherStillMade) {
  TWorkScreen& screen = OpenWorked();
  screen.SaveProgress(kMorning);
  const TSchoolData before = School;
  MakeReadOnly(Path(u"school.zrm"_qs));

  // Only the main file is refused: one warning is shown, the main file keeps "old" and the copy of
  // the new hour is still written.
  screen.SaveProgress(kMorning.addSecs(3600));
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Caption, u"Zarumo"_qs);
  EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Warning);
  EXPECT_EQ(Dialogs.Messages[0].Text,
            u"ファイルを保存できません（他のプロセスがロックしている可能性があります）:\n"_qs +
                Path(u"school.zrm"_qs));
  EXPECT_EQ(Bytes(Path(u"school.zrm"_qs)), "old");
  EXPECT_TRUE(QFileInfo::exists(Path(u"school_2025_0401_1030.zrm"_qs)));

  // Nothing in memory changed, the file name included.
  EXPECT_EQ(School.CurrentFileName, before.CurrentFileName);
  EXPECT_EQ(School.zrmTan, before.zrmTan);
  EXPECT_EQ(School.zrmRen, before.zrmRen);
  EXPECT_EQ(School.zrmKin, before.zrmKin);
  EXPECT_EQ(School.MochiList, before.MochiList);
  EXPECT_EQ(School.TeacherLoadList, before.TeacherLoadList);
  EXPECT_EQ(School.TTPlacementList, before.TTPlacementList);
  EXPECT_EQ(School.TanMarkList, before.TanMarkList);

  // Both refused: two messages, one per file.
  MakeReadOnly(Path(u"school_2025_0401_1130.zrm"_qs));
  screen.SaveProgress(kMorning.addSecs(7200));
  ASSERT_EQ(Dialogs.Messages.size(), 3u);
  EXPECT_TRUE(Dialogs.Messages[2].Text.endsWith(Path(u"school_2025_0401_1130.zrm"_qs)));
}

TEST_F(ProgressSave, NewDataIsSavedUnderTheNewFileName) {
  // With no file name, the save goes to the folder stored as LastFileDir under the name
  // 新規ファイル.zrm.
  Settings.WriteTopString(u"LastFileDir"_qs, Dir.path());
  TSchoolData school = WorkedSchool();
  school.CurrentFileName.clear();
  TWorkScreen& screen = Open(school);
  screen.SaveProgress(kMorning);
  EXPECT_EQ(FilesInDir(),
            (QStringList{u"新規ファイル.zrm"_qs, u"新規ファイル_2025_0401_0930.zrm"_qs}));
  // Saving under the new name leaves the data's file name empty.
  EXPECT_EQ(School.CurrentFileName, QString());
}

TEST_F(ProgressSave, CommandMenuItemAndCtrlS) {
  TWorkScreen& screen = OpenWorked();
  bool listed = false;
  for (const TWorkMenuItem& item : screen.CommandMenu())
    listed = listed || (item.Caption == u"途中経過保存(&S)" && item.ShortcutKey == Qt::Key_S &&
                        item.ShortcutModifiers == Qt::ControlModifier);
  EXPECT_TRUE(listed);
  // Ctrl+S is handled as a key press and saves the same way the menu item does, writing the file
  // and one copy.
  EXPECT_TRUE(screen.KeyPress({Qt::Key_S, Qt::ControlModifier, QString()}));
  EXPECT_TRUE(QFileInfo::exists(Path(u"school.zrm"_qs)));
  EXPECT_EQ(FilesInDir().size(), 2);
}
