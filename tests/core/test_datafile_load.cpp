// Reading data files into the document: prefixes, scalars, malformed lines, file names.

#include <gtest/gtest.h>

#include <random>

#include "core/DataFile.h"
#include "core/SchoolData.h"
#include "test_datafile_support.h"

namespace {

class LoadDataFileTest : public ::testing::Test {
 protected:
  // Writes the lines (CR LF after each) to name and loads them.
  bool LoadLines(const QStringList& lines, const QString& name = QStringLiteral("school.zrm")) {
    QByteArray bytes = "\xEF\xBB\xBF";
    for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
    Folder.Write(name, bytes);
    return LoadDataFile(Data, Folder.File(name), Settings, Dialogs, Folder.Path());
  }

  TScratchFolder Folder;
  TZrmSettings Settings{ScratchSettingsFile(Folder), QString()};
  TRecordingDialogs Dialogs;
  TSchoolData Data;
};

// The "A" line holds 34 flags, 30 "F" and then 4 "T", so only slots 31 to 34 are closed. With
// three grade-1 classes in letter notation, ClassNames entries 3 to 5 are the three grade-2
// classes.
TEST_F(LoadDataFileTest, ThreeScalarLinesSetNotationGradesAndClosedSaturday) {
  ASSERT_TRUE(LoadLines({"H1", "G 3 3 3 0 0 0", "A" + QString(30, u'F') + "TTTT"}));
  EXPECT_EQ(Data.ClassNotation, 1);
  EXPECT_EQ(Data.ClassCounts, (std::array<int, 7>{0, 3, 3, 3, 0, 0, 0}));
  for (int slot = 1; slot <= kSlots; ++slot) EXPECT_EQ(Data.IsNoLessonSlot(slot), slot >= 31);
  EXPECT_EQ(Data.ClassNames().mid(3, 3), QStringList({"2-A", "2-B", "2-C"}));
  EXPECT_TRUE(Dialogs.Messages.empty());
}

// The mended fault: an empty line or a bare "H" used to stop reading, keep half the data and skip
// taking the file name, so the next save overwrote the previously open file.
TEST_F(LoadDataFileTest, EmptyLineAndBareHAreSkippedAndTheRestLoads) {
  // A different current file is set first, so the last checks show that the load takes the new
  // name and does not keep the old one.
  Data.CurrentFileName = Folder.File("previous.zrm");
  // Blank lines and a bare "H" sit between and after real lines, and every teacher and subject
  // after them must still arrive.
  ASSERT_TRUE(LoadLines({"H1", "N山田太郎(山田)1", "", "H", "N鈴木花子(鈴木)2", "S国語", "", ""}));
  EXPECT_EQ(Data.ClassNotation, 1);
  EXPECT_EQ(Data.TeacherList, QStringList({"山田太郎(山田)1", "鈴木花子(鈴木)2"}));
  EXPECT_EQ(Data.SubjectList, QStringList({"国語"}));
  // The loaded file becomes the current name, and its bare file name goes to SetFileLabel exactly
  // once.
  EXPECT_EQ(Data.CurrentFileName, Folder.File("school.zrm"));
  EXPECT_EQ(Dialogs.FileLabels, QStringList({"school.zrm"}));
  EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(LoadDataFileTest, LinesSplitAtCrLfLoneLfAndLoneCr) {
  // The file is written directly, without LoadLines, so there is no byte order mark. Each of the
  // three line-ending forms appears, and a lone CR must end a line just as CR LF does.
  Folder.Write("mixed.zrm", "Na\r\nNb\nNc\rNd\r\n");
  ASSERT_TRUE(LoadDataFile(Data, Folder.File("mixed.zrm"), Settings, Dialogs, Folder.Path()));
  EXPECT_EQ(Data.TeacherList, QStringList({"a", "b", "c", "d"}));
}

// Each case gives one input line and up to two lists that should each receive one entry. Every
// other list in kDataLists must stay empty, and pointers to members let one loop check all twelve.
struct TLineCase {
  const char* Line;
  QStringList TSchoolData::*List;  // nullptr: no list receives anything
  const char* Entry;
  // AlsoList defaults to null. kDataLists holds no null entry, so a case without a second list
  // never matches in the loop.
  QStringList TSchoolData::*AlsoList = nullptr;
  const char* AlsoEntry = "";
};

TEST_F(LoadDataFileTest, EachLineFeedsTheListsItsPrefixNames) {
  using D = TSchoolData;
  // The cases cover these rules. The one-letter prefix is dropped for N, S, M, I, J, K, R and T
  // lines. CR, CT, CW and CX drop two letters. A bare "CR", an unknown C letter, an unknown prefix
  // and a leading blank give nothing. Trailing blanks after a K or CT prefix are kept. "W", "  W",
  // "tT" and "TT" lines are kept whole in MochiList, but a lower-case "w" line is not.
  const TLineCase cases[] = {
      {"N山田太郎(山田)1", &D::TeacherList, "山田太郎(山田)1"},
      {"S数学", &D::SubjectList, "数学"},
      {"MT\t数学\t山田太郎\t1-1\t4", &D::MochiList, "T\t数学\t山田太郎\t1-1\t4"},
      {"IX|出張", &D::KinkomaSymbolList, "X|出張"},
      {"J12", &D::TeacherLoadList, "12"},
      {"K山田太郎\tX  ", &D::zrmKin, "山田太郎\tX  "},
      {"R&  K", &D::zrmRen, "&  K"},
      {"T1-1\t国語|数学|", &D::zrmTan, "1-1\t国語|数学|"},
      {"CRxyz", &D::RenMarkList, "xyz"},
      {"CTC  C", &D::TanMarkList, "C  C"},
      {"CW1-1\t鈴木\t英語TT\tX", &D::TTPlacementList, "1-1\t鈴木\t英語TT\tX"},
      {"CX1-1\t鈴木\t\tC", &D::TTMarkList, "1-1\t鈴木\t\tC"},
      {"CR", nullptr, ""},
      {"CZabc", nullptr, ""},
      {"Zsomething", nullptr, ""},
      {" N indented", nullptr, ""},
      // Requirement lines stored without "M"; a "TT" line also lands in zrmTan as "T…".
      {"W\t1\t英語\t鈴木\t1-1\t2", &D::MochiList, "W\t1\t英語\t鈴木\t1-1\t2"},
      {"  W\t1\t英語\t鈴木\t1-1\t2", &D::MochiList, "  W\t1\t英語\t鈴木\t1-1\t2"},
      {"tT\t英語\t鈴木\t1-1\t2", &D::MochiList, "tT\t英語\t鈴木\t1-1\t2"},
      {"TT\t英語\t鈴木\t1-1\t2", &D::MochiList, "TT\t英語\t鈴木\t1-1\t2", &D::zrmTan,
       "T\t英語\t鈴木\t1-1\t2"},
      {"w\t1\t英語", nullptr, ""},
  };
  // Each case loads its own one-line file. A load replaces every list, so entries from the
  // previous case cannot show up here.
  for (const TLineCase& c : cases) {
    SCOPED_TRACE(c.Line);
    ASSERT_TRUE(LoadLines({QString::fromUtf8(c.Line)}));
    // The expected value stays empty unless this list is named by the case. For the "TT" case,
    // MochiList and zrmTan each get one entry.
    for (auto list : kDataLists) {
      QStringList expected;
      if (list == c.List) expected << QString::fromUtf8(c.Entry);
      if (list == c.AlsoList) expected << QString::fromUtf8(c.AlsoEntry);
      EXPECT_EQ(Data.*list, expected);
    }
  }
}

// "OPE" sets PeSplitOption and "OAF" sets ArtAdjacentOption. The word true sets a flag in any
// letter case and with trailing blanks. "yes", "1" or a missing value leave the flag false.
TEST_F(LoadDataFileTest, OptionValuesAreTrueOnlyForTheWordTrue) {
  const struct {
    const char* Line;
    bool Pe;
    bool Art;
  } cases[] = {{"OPE\ttrue", true, false}, {"OPE\tTRUE  ", true, false}, {"OPE\tyes", false, false},
               {"OPE\t1", false, false},   {"OAF\tTrue", false, true},   {"OAF", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    // Both flags are preset to true, so a false result shows that the load cleared them and did
    // not just leave them alone.
    Data.PeSplitOption = Data.ArtAdjacentOption = true;  // a load resets both first
    ASSERT_TRUE(LoadLines({c.Line}));
    EXPECT_EQ(Data.PeSplitOption, c.Pe);
    EXPECT_EQ(Data.ArtAdjacentOption, c.Art);
  }
}

// Class counts are read as two-character fields after "G". In " 3x 5" the fields " 3", "x " and
// "5" give grades 1 to 3 the counts 3, 0 and 5. The pattern "TFT" closes only slots 1 and 3.
TEST_F(LoadDataFileTest, ShortAndMalformedScalarLinesReadWhatIsThere) {
  ASSERT_TRUE(LoadLines({"H", "Hx", "G 3x 5", "ATFT"}));
  EXPECT_EQ(Data.ClassNotation, 0);
  EXPECT_EQ(Data.ClassCounts, (std::array<int, 7>{0, 3, 0, 5, 0, 0, 0}));
  // A short pattern leaves every other slot open, Saturday included.
  for (int slot = 1; slot <= kSlots; ++slot)
    EXPECT_EQ(Data.IsNoLessonSlot(slot), slot == 1 || slot == 3) << slot;
}

// Old list entries, an option flag and slot changes are set before the load. A file holding only a
// subject line must clear all of them: slot [1][1] opens again and Saturday's [6][1] closes again.
TEST_F(LoadDataFileTest, LoadReplacesEveryListAndResetsOptionsAndSlots) {
  Data.TeacherList << "old";
  Data.TTMarkList << "old";
  Data.PeSplitOption = true;
  Data.NoLessonSlots[1][1] = true;
  Data.NoLessonSlots[6][1] = false;
  ASSERT_TRUE(LoadLines({"Snew"}));
  EXPECT_TRUE(Data.TeacherList.isEmpty());
  EXPECT_TRUE(Data.TTMarkList.isEmpty());
  EXPECT_FALSE(Data.PeSplitOption);
  EXPECT_FALSE(Data.NoLessonSlots[1][1]);
  EXPECT_TRUE(Data.NoLessonSlots[6][1]);
}

// While the file has both teachers and requirement lines, the J lines in it are replaced by
// computed loads. 山田太郎 gets "4" from the T line and 鈴木花子 gets "2" from the W line. With teachers
// but no requirements, the stored "J99" is kept as it is.
TEST_F(LoadDataFileTest, TeacherLoadsAreRecomputedWhenTeachersAndRequirementsExist) {
  ASSERT_TRUE(LoadLines({"N山田太郎(山田)1", "N鈴木花子(鈴木)2", "MT\t数学\t山田太郎\t1-1\t4",
                         "MW\t1\t数学\t鈴木花子\t1-1\t2", "J99", "J98"}));
  EXPECT_EQ(Data.TeacherLoadList, QStringList({"4", "2"}));
  ASSERT_TRUE(LoadLines({"N山田太郎(山田)1", "J99"}));
  EXPECT_EQ(Data.TeacherLoadList, QStringList({"99"}));
}

// The cases in ProgressCopyBaseNameTest fit this rule: a name is cut at its first underscore when
// "20" follows that underscore, and the extension is kept.
TEST_F(LoadDataFileTest, ProgressCopyIsRenamedToItsBaseNameWithAMessage) {
  // This file has an underscore that is not followed by "20", so it is used in the second half to
  // show a load without renaming or a message.
  Folder.Write("my_school.zrm", "Nx\r\n");
  // The data comes from the copy, but the current name becomes school.zrm in the same folder. The
  // copy stays on disk, one OK-only message explains the rename, and the settings remember the new
  // name and folder.
  ASSERT_TRUE(LoadLines({"N山田太郎(山田)1"}, "school_2025_0401_0930.zrm"));
  EXPECT_EQ(Data.TeacherList, QStringList({"山田太郎(山田)1"}));
  EXPECT_EQ(Data.CurrentFileName, Folder.File("school.zrm"));
  EXPECT_EQ(Dialogs.FileLabels, QStringList({"school.zrm"}));
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Caption, "Zarumo");
  EXPECT_EQ(Dialogs.Messages[0].Text,
            "途中経過で保存したファイルと思われます。\nファイル名を「school.zrm」と変更します。");
  EXPECT_EQ(Dialogs.Messages[0].Buttons, TMsgButtons::Ok);
  EXPECT_TRUE(QFile::exists(Folder.File("school_2025_0401_0930.zrm")));
  EXPECT_EQ(Settings.ReadSettingString("Default", "ExFileName", ""), Folder.File("school.zrm"));
  EXPECT_EQ(Settings.ReadTopString("LastFileDir", ""), Folder.Path());

  // The recorded messages are cleared, so the following check sees only what the second load
  // shows.
  Dialogs.Messages.clear();
  ASSERT_TRUE(LoadDataFile(Data, Folder.File("my_school.zrm"), Settings, Dialogs, Folder.Path()));
  EXPECT_EQ(Data.CurrentFileName, Folder.File("my_school.zrm"));
  EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST(ProgressCopyBaseNameTest, OnlyAnUnderscoreFollowedBy20MarksACopy) {
  const struct {
    const char* Name;
    const char* Expected;
  } cases[] = {{"school_2025_0401_0930.zrm", "school.zrm"},
               {"my_school.zrm", "my_school.zrm"},
               {"a_b_2025.zrm", "a_b_2025.zrm"},
               {"school_20.zrm", "school.zrm"},
               {"school2025.zrm", "school2025.zrm"},
               {"学校_2024_1231.zrm", "学校.zrm"}};
  for (const auto& c : cases)
    EXPECT_EQ(ProgressCopyBaseName(QString::fromUtf8(c.Name)), QString::fromUtf8(c.Expected))
        << c.Name;
}

// A name that does not exist is not an error. The document is emptied, takes that name, and no
// message is shown.
TEST_F(LoadDataFileTest, MissingFileLoadsAsEmptyDataUnderItsName) {
  Data.TeacherList << "old";
  ASSERT_TRUE(LoadDataFile(Data, Folder.File("absent.zrm"), Settings, Dialogs, Folder.Path()));
  EXPECT_TRUE(Data.TeacherList.isEmpty());
  EXPECT_EQ(Data.CurrentFileName, Folder.File("absent.zrm"));
  EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(LoadDataFileTest, UnreadableFileIsReportedAndChangesNothing) {
  // A directory named like a data file cannot be read. The load returns false before anything
  // changes and shows one warning that names the path.
  QDir().mkpath(Folder.File("folder.zrm"));
  Data.TeacherList << "kept";
  Data.CurrentFileName = Folder.File("open.zrm");
  EXPECT_FALSE(LoadDataFile(Data, Folder.File("folder.zrm"), Settings, Dialogs, Folder.Path()));
  EXPECT_EQ(Data.TeacherList, QStringList({"kept"}));
  EXPECT_EQ(Data.CurrentFileName, Folder.File("open.zrm"));
  ASSERT_EQ(Dialogs.Messages.size(), 1u);
  EXPECT_EQ(Dialogs.Messages[0].Text, "ファイルを読み込めません:\n" + Folder.File("folder.zrm"));
  EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Warning);
}

TEST_F(LoadDataFileTest, BlankNameDoesNothing) {
  Data.TeacherList << "kept";
  // A name made only of blanks returns false at once: the document is unchanged and no file label
  // is set.
  EXPECT_FALSE(LoadDataFile(Data, "  ", Settings, Dialogs, Folder.Path()));
  EXPECT_EQ(Data.TeacherList, QStringList({"kept"}));
  EXPECT_TRUE(Dialogs.FileLabels.isEmpty());
}

// A bare file name is looked up in the LastFileDir setting, not in the working directory, and the
// current name is stored as the full path.
TEST_F(LoadDataFileTest, BareNameIsLookedUpInTheLastFolder) {
  Folder.Write("sub/school.zrm", "Nx\r\n");
  Settings.WriteTopString("LastFileDir", Folder.File("sub"));
  ASSERT_TRUE(LoadDataFile(Data, "school.zrm", Settings, Dialogs, Folder.Path()));
  EXPECT_EQ(Data.TeacherList, QStringList({"x"}));
  EXPECT_EQ(Data.CurrentFileName, Folder.File("sub/school.zrm"));
}

// Arbitrary bytes and line soups built from the prefixes never crash a load.
TEST_F(LoadDataFileTest, RandomBytesAndLineSoupsLoadWithoutCrashing) {
  // The fixed seed makes every round repeatable, so a crash can be reproduced.
  std::mt19937 random(20240401);
  const QStringList pieces = {"H",   "N",   "S",  "M",  "I",  "G",  "A",    "O",
                              "OPE", "OAF", "J",  "K",  "R",  "T",  "C",    "CR",
                              "CT",  "CW",  "CX", "TT", "W",  "\t", " ",    "1",
                              "&",   "|",   "国", "ｱ",  "\r", "\n", "\r\n", "\xEF\xBB\xBF"};
  // Even rounds join prefix pieces, separators, line breaks and byte order marks. Odd rounds use
  // raw bytes, which can be invalid UTF-8. A count of 0 gives an empty file, and only the success
  // result is checked.
  for (int round = 0; round < 200; ++round) {
    QByteArray bytes;
    const int count = random() % 60;
    for (int i = 0; i < count; ++i) {
      if (round % 2)
        bytes += char(random() % 256);
      else
        bytes += pieces[random() % pieces.size()].toUtf8();
    }
    Folder.Write("soup.zrm", bytes);
    ASSERT_TRUE(LoadDataFile(Data, Folder.File("soup.zrm"), Settings, Dialogs, Folder.Path()));
  }
}

}  // namespace
