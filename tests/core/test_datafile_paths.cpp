// File names: normalising, the default folder, remembering the last file, and the
// subject-definition file.

#include <gtest/gtest.h>

#include "core/DataFile.h"
#include "test_datafile_support.h"

namespace {

// This fixture needs only a scratch folder and a settings store: path rules touch neither the
// document nor dialogs.
class DataPathTest : public ::testing::Test {
 protected:
  TScratchFolder Folder;
  TZrmSettings Settings{ScratchSettingsFile(Folder), QString()};
};

// With nothing stored, the program folder plus "/" is used. ExFileDir is returned as stored.
// LastFileDir overrides it and gains a trailing "/". Drive-letter paths with backslashes are
// passed over, so the program folder is used again.
TEST_F(DataPathTest, DefaultFolderFallsFromLastFolderToExFileDirToProgramFolder) {
  const QString program = Folder.File("program");
  EXPECT_EQ(DefaultDataDirectory(Settings, program), program + "/");
  Settings.WriteSettingString("Default", "ExFileDir", "/srv/ex/");
  EXPECT_EQ(DefaultDataDirectory(Settings, program), "/srv/ex/");
  Settings.WriteTopString("LastFileDir", "/srv/last");
  EXPECT_EQ(DefaultDataDirectory(Settings, program), "/srv/last/");
  // Folders from the Windows program mean nothing here.
  Settings.WriteTopString("LastFileDir", "C:\\Users\\sensei\\");
  Settings.WriteSettingString("Default", "ExFileDir", "D:\\zrm");
  EXPECT_EQ(DefaultDataDirectory(Settings, program), program + "/");
}

// Surrounding blanks and tabs are trimmed. Empty, blank or folder-only names give "". A bare name
// goes into LastFileDir. Absolute paths lose their "." and ".." parts. A relative name with a
// folder part resolves against the working directory, not the default folder.
TEST_F(DataPathTest, NormalizeMakesNamesAbsoluteAndBareNamesDefaultFolderFiles) {
  Settings.WriteTopString("LastFileDir", "/srv/last");
  const QString cwd = QDir::currentPath();
  const struct {
    QString Name;
    QString Expected;
  } cases[] = {{"", ""},
               {"   ", ""},
               {"/srv/data/", ""},
               {"school.zrm", "/srv/last/school.zrm"},
               {"  学校.zrm \t", "/srv/last/学校.zrm"},
               {"/srv/data/school.zrm", "/srv/data/school.zrm"},
               {"/srv/data/../other/./school.zrm", "/srv/other/school.zrm"},
               {"sub/school.zrm", cwd + "/sub/school.zrm"},
               {"/school.zrm", "/school.zrm"}};
  for (const auto& c : cases)
    EXPECT_EQ(NormalizeDataPath(c.Name, Settings, Folder.Path()), c.Expected)
        << c.Name.toStdString();
}

// The trimmed full name is stored under Default/ExFileName, and its folder is stored as
// LastFileDir without a trailing "/". An empty name leaves the stored name as it was.
TEST_F(DataPathTest, RememberStoresFileAndFolder) {
  RememberDataFile(" /srv/data/school.zrm ", Settings, Folder.Path());
  EXPECT_EQ(Settings.ReadSettingString("Default", "ExFileName", ""), "/srv/data/school.zrm");
  EXPECT_EQ(Settings.ReadTopString("LastFileDir", ""), "/srv/data");
  RememberDataFile("", Settings, Folder.Path());
  EXPECT_EQ(Settings.ReadSettingString("Default", "ExFileName", ""), "/srv/data/school.zrm");
}

// Only the last path part's extension is replaced, so the dot in the folder name "v1.2" is
// untouched. A file at the root has "/" as its folder, and a bare name has "".
TEST(PathRulesTest, ChangeFileExtReplacesOnlyTheFileNameExtension) {
  EXPECT_EQ(ChangeFileExt("/opt/zarumo/Zarumo", ".INI"), "/opt/zarumo/Zarumo.INI");
  EXPECT_EQ(ChangeFileExt("/opt/zarumo/Zarumo.exe", ".def"), "/opt/zarumo/Zarumo.def");
  EXPECT_EQ(ChangeFileExt("/opt/v1.2/Zarumo", ".def"), "/opt/v1.2/Zarumo.def");
  EXPECT_EQ(ExtractFileName("/a/b.zrm"), "b.zrm");
  EXPECT_EQ(ExtractFileDir("/a/b.zrm"), "/a");
  EXPECT_EQ(ExtractFileDir("/b.zrm"), "/");
  EXPECT_EQ(ExtractFileDir("b.zrm"), "");
}

// A valid line gives "name and grade digit, tab, periods". Blanks and tabs between the two parts
// collapse to one tab, and empty periods become 0. A grade digit of 0 or 7, a missing grade, a
// missing name, non-numeric or negative periods, and lines starting with ";" or "#" give nothing.
TEST(SubjectDefinitionsTest, LinesGiveSubjectGradeAndPeriods) {
  const struct {
    const char* Line;
    const char* Entry;  // "" when the line yields none
  } cases[] = {{"国語1\t4", "国語1\t4"},
               {"国語1 4", "国語1\t4"},
               {"国語1  \t 4 ", "国語1\t4"},
               {"国語7\t4", ""},
               {"国語0\t4", ""},
               {"国語\t4", ""},
               {"1\t4", ""},
               {"国語1\t", "国語1\t0"},
               {"国語1\tx", ""},
               {"国語1\t-1", ""},
               {"国語1", ""},  // the digits are the periods; the name part has no grade
               {"技術・家庭2 2", "技術・家庭2\t2"},
               {"; 国語1 4", ""},
               {"#国語1 4", ""},
               {"   ", ""}};
  for (const auto& c : cases) {
    const QStringList expected = *c.Entry ? QStringList{QString::fromUtf8(c.Entry)} : QStringList{};
    EXPECT_EQ(ParseSubjectDefinitions(QString::fromUtf8(c.Line)), expected) << c.Line;
  }
}

// ".def" is added to the base path given. Duplicates are dropped: "数学1 4" matches "数学1\t4" once
// the separator is normalised, and "MATH2" matches "math2" regardless of case. The list is
// replaced on success, and a missing file returns false and leaves the list empty.
TEST(SubjectDefinitionsTest, FileEntriesKeepFileOrderWithoutDuplicates) {
  TScratchFolder folder;
  folder.Write("Zarumo.def", "数学1\t4\r\n国語1 4\r\n\r\nmath2\t3\n数学1 4\nMATH2\t3\n");
  QStringList list{"old"};
  EXPECT_TRUE(ReadSubjectDefinitions(list, folder.File("Zarumo")));
  EXPECT_EQ(list, QStringList({"数学1\t4", "国語1\t4", "math2\t3"}));
  EXPECT_FALSE(ReadSubjectDefinitions(list, folder.File("Absent")));
  EXPECT_TRUE(list.isEmpty());
}

}  // namespace
