/*
 * Tests TMasterDataModel, the logic behind the teacher, subject and symbol screen, without
 * widgets. A test sets fields in Fields, then calls an action such as AddTeacher or
 * ReplaceSubject, and checks the lists, the selected Index and any dialog shown. Open builds the
 * model on the fixture's Data, Settings, Dialogs and Files and calls Shown, which loads the lists
 * and the remembered tab. Most edits stay in the model until Close writes them back into Data and
 * Settings; the class notation choice is the exception, rewriting class names in Data at once.
 */
#include <gtest/gtest.h>

#include "core/SchoolData.h"
#include "shell/MasterDataModel.h"
#include "shell/ShellTestSupport.h"

namespace {

// Expected message texts, shared by several tests below.
const QString kLimit = QStringLiteral("制限を越えています");
const QString kReserved = QStringLiteral("内部で使用する記号なので\n使うことはできません");
const QString kDelete = QStringLiteral("削除しますか?");

class MasterDataModelTest : public TShellFixture {
 protected:
  std::unique_ptr<TMasterDataModel> Open() {
    auto model = std::make_unique<TMasterDataModel>(Data, *Settings, Dialogs, Files, ProgramDir());
    // Shown must run before any test action, because it is what fills the model from Data and the
    // settings.
    model->Shown();
    return model;
  }
  void Teacher(TMasterDataModel& m, const QString& name, const QString& shortName, int grade) {
    m.Fields.TeacherName = name;
    m.Fields.TeacherShortName = shortName;
    m.Fields.TeacherGrade = grade;
  }

  TSchoolData Data;
};

// A suggestion ends at the first half-width or full-width blank; with no blank it takes the first
// four characters, and an empty name gives an empty suggestion.
TEST(ShortNameSuggestion, CutsAtBlanksThenFourCharacters) {
  struct {
    const char* full;
    const char* suggested;
  } const cases[] = {
      {"山田太郎先生", "山田太郎"}, {"山田 太郎", "山田"}, {"佐藤　花子", "佐藤"},
      {"Abcdef", "Abcd"},           {"O Brien　X", "O"},   {"", ""},
  };
  // Each case prints its full name when it fails, to show which one.
  for (const auto& c : cases)
    EXPECT_EQ(SuggestShortName(QString::fromUtf8(c.full)), QString::fromUtf8(c.suggested))
        << c.full;
}

TEST_F(MasterDataModelTest, AddsTeacherWithLengthRulesAndEmptiesTheFields) {
  auto m = Open();
  // A two-character full name is refused without a message, and the fields are still emptied.
  Teacher(*m, QStringLiteral("山田"), QStringLiteral("山田"), 2);  // full name too short
  m->AddTeacher();
  EXPECT_TRUE(m->Teachers().Items().isEmpty());
  EXPECT_TRUE(m->Fields.TeacherName.isEmpty());
  EXPECT_TRUE(m->Fields.TeacherShortName.isEmpty());

  // A one-character short name is refused the same way.
  Teacher(*m, QStringLiteral("山田太郎"), QStringLiteral("山"), 2);  // short name too short
  m->AddTeacher();
  EXPECT_TRUE(m->Teachers().Items().isEmpty());

  Teacher(*m, QStringLiteral("山田太郎"), QStringLiteral("山田"), 2);
  m->AddTeacher();
  EXPECT_EQ(m->Teachers().Items(), QStringList{QStringLiteral("山田太郎(山田)2")});
  // The entry just added becomes the selected one.
  EXPECT_EQ(m->Teachers().Index(), 0);
  EXPECT_TRUE(Dialogs.Shown.empty());
}

TEST_F(MasterDataModelTest, TeacherLimitRefusesTheHundredAndSecond) {
  for (int i = 0; i < 100; ++i)
    Data.TeacherList << QStringLiteral("教師%1(教%1)1").arg(i, 3, 10, QChar(u'0'));
  auto m = Open();
  Teacher(*m, QStringLiteral("最後の先生"), QStringLiteral("最後"), 1);
  // The 101st teacher is still accepted.
  m->AddTeacher();
  EXPECT_EQ(m->Teachers().Items().size(), 101);
  EXPECT_TRUE(Dialogs.Shown.empty());

  // The 102nd is refused with a message and the list stays at 101.
  Teacher(*m, QStringLiteral("もう一人"), QStringLiteral("もう"), 1);
  m->AddTeacher();
  EXPECT_EQ(m->Teachers().Items().size(), 101);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Caption, QStringLiteral("Zarumo"));
  EXPECT_EQ(Dialogs.Shown[0].Text, kLimit);
}

TEST_F(MasterDataModelTest, SelectingReplacingMovingAndDeletingTeachers) {
  Data.TeacherList = {QStringLiteral("青木一郎(青木)1"), QStringLiteral("井上二郎(井上)x"),
                      QStringLiteral("上田三郎(上田)3")};
  auto m = Open();
  m->SelectTeacher(1);
  EXPECT_EQ(m->Fields.TeacherName, QStringLiteral("井上二郎"));
  EXPECT_EQ(m->Fields.TeacherShortName, QStringLiteral("井上"));
  // A grade that is not a digit reads back as 1.
  EXPECT_EQ(m->Fields.TeacherGrade, 1);  // not a digit

  m->Fields.TeacherGrade = 2;
  // Replacing keeps the entry at its position and selected, and empties the fields.
  m->ReplaceTeacher();
  EXPECT_EQ(m->Teachers().Items()[1], QStringLiteral("井上二郎(井上)2"));
  EXPECT_EQ(m->Teachers().Index(), 1);
  EXPECT_TRUE(m->Fields.TeacherName.isEmpty());

  m->MoveTeacher(-1);
  EXPECT_EQ(m->Teachers().Items()[0], QStringLiteral("井上二郎(井上)2"));
  EXPECT_EQ(m->Teachers().Index(), 0);
  // Moves past either end of the list change nothing.
  m->MoveTeacher(-1);  // at the top: nothing
  EXPECT_EQ(m->Teachers().Index(), 0);
  m->SelectTeacher(2);
  m->MoveTeacher(1);  // at the bottom: nothing
  EXPECT_EQ(m->Teachers().Items()[2], QStringLiteral("上田三郎(上田)3"));

  // The first delete is cancelled; the second has no scripted answer and goes through.
  Dialogs.Answers = {TMsgResult::Cancel};
  m->DeleteTeacher();
  EXPECT_EQ(m->Teachers().Items().size(), 3);
  m->DeleteTeacher();
  EXPECT_EQ(m->Teachers().Items().size(), 2);
  // Deleting the last of three entries selects the new last one.
  EXPECT_EQ(m->Teachers().Index(), 1);
  EXPECT_EQ(Dialogs.Texts(), (QStringList{kDelete, kDelete}));
  EXPECT_EQ(Dialogs.Shown[0].Caption, QStringLiteral("確認"));
}

TEST_F(MasterDataModelTest, TypingTheFullNameProposesTheShortName) {
  auto m = Open();
  m->EditTeacherName(QStringLiteral("長谷川　一郎"));
  EXPECT_EQ(m->Fields.TeacherShortName, QStringLiteral("長谷川"));
}

TEST_F(MasterDataModelTest, SubjectRules) {
  auto m = Open();
  // A one-character subject is dropped and the field is emptied.
  m->Fields.Subject = QStringLiteral("国");
  m->AddSubject();
  EXPECT_TRUE(m->Subjects().Items().isEmpty());
  EXPECT_TRUE(m->Fields.Subject.isEmpty());
  for (const char* s : {"国語", "数学", "理科"}) {
    m->Fields.Subject = QString::fromUtf8(s);
    m->AddSubject();
  }
  EXPECT_EQ(m->Subjects().Items(),
            (QStringList{QStringLiteral("国語"), QStringLiteral("数学"), QStringLiteral("理科")}));
  // After adding, the newest entry, at the end, is selected.
  EXPECT_EQ(m->Subjects().Index(), 2);

  m->SelectSubject(1);
  EXPECT_EQ(m->Fields.Subject, QStringLiteral("数学"));
  m->Fields.Subject = QStringLiteral("英");  // too short: dropped
  m->ReplaceSubject();
  EXPECT_EQ(m->Subjects().Items()[1], QStringLiteral("数学"));
  m->Fields.Subject = QStringLiteral("英語");
  m->ReplaceSubject();
  EXPECT_EQ(m->Subjects().Items()[1], QStringLiteral("英語"));
  EXPECT_EQ(m->Subjects().Index(), 1);

  // Deleting the third selects the second; deleting the first leaves none selected.
  m->SelectSubject(2);
  m->DeleteSubject();
  EXPECT_EQ(m->Subjects().Index(), 1);
  m->SelectSubject(0);
  m->DeleteSubject();
  EXPECT_EQ(m->Subjects().Index(), -1);
  EXPECT_EQ(m->Subjects().Items(), QStringList{QStringLiteral("英語")});
}

TEST_F(MasterDataModelTest, SymbolCheckUpperCaseAndSortedList) {
  auto m = Open();
  // Each reserved symbol shows a confirmation message and leaves the field empty; six inputs give
  // six messages.
  for (const char* text : {"3", "#", "&", "~", "1", "6"}) {
    m->EditSymbol(QString::fromUtf8(text));
    EXPECT_TRUE(m->Fields.Symbol.isEmpty()) << text;
  }
  EXPECT_EQ(Dialogs.Shown.size(), 6u);
  EXPECT_EQ(Dialogs.Shown[0].Caption, QStringLiteral("確認"));
  EXPECT_EQ(Dialogs.Shown[0].Text, kReserved);
  // Other letters, digits and signs are accepted and upper-cased without a message.
  for (const char* text : {"x", "7", "0", "*"}) {
    m->EditSymbol(QString::fromUtf8(text));
    EXPECT_EQ(m->Fields.Symbol, QString::fromUtf8(text).toUpper()) << text;
  }
  EXPECT_EQ(Dialogs.Shown.size(), 6u);

  m->EditSymbol(QStringLiteral("x"));
  m->Fields.PrintText = QStringLiteral("出張");
  m->AddSymbol();
  m->EditSymbol(QStringLiteral("b"));
  m->Fields.PrintText = QStringLiteral("研修");
  m->AddSymbol();
  // The symbol list is kept sorted by its text, so B comes before X although X was added first.
  EXPECT_EQ(m->Symbols().Items(),
            (QStringList{QStringLiteral("B|研修"), QStringLiteral("X|出張")}));
  EXPECT_EQ(m->Symbols().Index(), 1);  // the last position, not the added entry
  EXPECT_TRUE(m->Fields.Symbol.isEmpty());
  EXPECT_TRUE(m->Fields.PrintText.isEmpty());

  // A symbol with no print text is not added.
  m->EditSymbol(QStringLiteral("Y"));  // no print text: dropped
  m->AddSymbol();
  EXPECT_EQ(m->Symbols().Items().size(), 2);

  m->SelectSymbol(0);
  EXPECT_EQ(m->Fields.Symbol, QStringLiteral("B"));
  EXPECT_EQ(m->Fields.PrintText, QStringLiteral("研修"));
  m->Fields.Symbol = QStringLiteral("Z");
  m->ReplaceSymbol();
  // Replacing B with Z sorts the entry to the end, and the selection follows it.
  EXPECT_EQ(m->Symbols().Items(),
            (QStringList{QStringLiteral("X|出張"), QStringLiteral("Z|研修")}));
  EXPECT_EQ(m->Symbols().Selected(), QStringLiteral("Z|研修"));
}

TEST_F(MasterDataModelTest, ImportsTeachersAndSubjectsOnlyOnce) {
  Data.TeacherList = {QStringLiteral("山田太郎(山田)1")};
  Data.SubjectList = {QStringLiteral("国語")};
  const QString other = Path(QStringLiteral("other.zrm"));
  // The file repeats 山田太郎(山田) with another grade, lists 数学 twice, and holds a blank and an M line;
  // only new name and short-name pairs and new subjects should be added.
  WriteText(other,
            QStringLiteral("H0\r\nN山田太郎(山田)3\r\nN山田太郎(ヤマ)2\r\nN鈴木花子(鈴木)2\r\n"
                           "\r\nS国語\r\nS数学\r\nS数学\r\nM\tT\t国語\r\n"));
  // Both chooser answers pick the same file, one for teachers and one for subjects.
  Files.Paths = {other, other};
  auto m = Open();
  m->ImportTeachers();
  m->ImportSubjects();
  EXPECT_EQ(m->Teachers().Items(),
            (QStringList{QStringLiteral("山田太郎(山田)1"), QStringLiteral("山田太郎(ヤマ)2"),
                         QStringLiteral("鈴木花子(鈴木)2")}));
  EXPECT_EQ(m->Subjects().Items(), (QStringList{QStringLiteral("国語"), QStringLiteral("数学")}));
  EXPECT_EQ(m->ImportFileName(), other);
  // The first import dialog starts in the program's folder.
  EXPECT_EQ(Files.Folders[0], ProgramDir());
  // The second chooser opens in the folder and with the name of the file picked first.
  EXPECT_EQ(Files.Folders[1], Dir.path());
  EXPECT_EQ(Files.FileNames[1], QStringLiteral("other.zrm"));

  // The import path is saved to the settings on Close and is found again after reopening them.
  m->Close();
  ReopenSettings();
  EXPECT_EQ(
      Settings->ReadSettingString(QStringLiteral("Settings"), QStringLiteral("ImportFileName"), {}),
      other);
}

TEST_F(MasterDataModelTest, NotationRewriteTwelveDownToOne) {
  for (int n = 1; n <= 12; ++n) {
    Data.MochiList << QStringLiteral("T\t数学\t山田太郎\t1-%1\t4").arg(n);
    Data.zrmTan << QStringLiteral("1-%1\t数学|").arg(n);
  }
  // An R line joins several classes with &, and each class in it is rewritten.
  Data.MochiList << QStringLiteral("R\t体育\t山田&鈴木\t1-1&1-12\t3");
  Data.zrmKin << QStringLiteral("山田-1\t");
  // Team-teaching rows: only the class field is a class name.
  Data.TTPlacementList << QStringLiteral("1-12\t山田-1\t数学TT\tX");
  Data.TTMarkList << QStringLiteral("1-1\t山田-1\t数学TT-1\tC");
  auto m = Open();
  m->ChooseNotation(1);
  EXPECT_EQ(Data.TTPlacementList[0], QStringLiteral("1-L\t山田-1\t数学TT\tX"));
  EXPECT_EQ(Data.TTMarkList[0], QStringLiteral("1-A\t山田-1\t数学TT-1\tC"));
  EXPECT_EQ(Data.MochiList[0], QStringLiteral("T\t数学\t山田太郎\t1-A\t4"));
  EXPECT_EQ(Data.MochiList[11], QStringLiteral("T\t数学\t山田太郎\t1-L\t4"));
  EXPECT_EQ(Data.MochiList[12], QStringLiteral("R\t体育\t山田&鈴木\t1-A&1-L\t3"));
  EXPECT_EQ(Data.zrmTan[9], QStringLiteral("1-J\t数学|"));
  EXPECT_EQ(Data.zrmKin[0], QStringLiteral("山田-1\t"));  // other lists stay
  EXPECT_EQ(Data.ClassNotation, 0);                       // set when the screen closes

  // Choosing digits again turns the letters back into numbers, 1-L into 1-12.
  m->ChooseNotation(0);
  EXPECT_EQ(Data.MochiList[0], QStringLiteral("T\t数学\t山田太郎\t1-1\t4"));
  EXPECT_EQ(Data.MochiList[11], QStringLiteral("T\t数学\t山田太郎\t1-12\t4"));
  EXPECT_EQ(Data.MochiList[12], QStringLiteral("R\t体育\t山田&鈴木\t1-1&1-12\t3"));
  EXPECT_EQ(Data.zrmTan[11], QStringLiteral("1-12\t数学|"));
  EXPECT_EQ(Data.TTPlacementList[0], QStringLiteral("1-12\t山田-1\t数学TT\tX"));
  EXPECT_EQ(Data.TTMarkList[0], QStringLiteral("1-1\t山田-1\t数学TT-1\tC"));
  m->ChooseNotation(1);
  // The notation value reaches Data only on Close, holding the last choice, 1.
  m->Close();
  EXPECT_EQ(Data.ClassNotation, 1);
}

TEST_F(MasterDataModelTest, CloseWritesEverythingBack) {
  Data.KinkomaString = QStringLiteral("＊");
  // Saturday periods 5 and 6 are not shown on the screen, so closing must leave their flags as
  // they were.
  Data.NoLessonSlots[6][5] = true;  // Saturday periods 5 and 6 are not the screen's
  Settings->WriteSettingInt(QStringLiteral("Settings"), QStringLiteral("PageControl2"), 3);
  auto m = Open();
  EXPECT_EQ(m->ActiveTab(), 3);
  EXPECT_EQ(m->Fields.KinkomaText, QStringLiteral("＊"));
  m->Fields.Subject = QStringLiteral("国語");
  m->AddSubject();
  m->SetClassCount(1, 4);
  // Class counts are clamped to 12, so 13 is stored as 12.
  m->SetClassCount(2, 13);  // limited to 12
  m->SetNoLesson(1, 6, true);
  m->SetNoLesson(6, 4, false);
  m->Fields.KinkomaText = QStringLiteral("×");
  m->SetActiveTab(2);
  EXPECT_TRUE(Data.SubjectList.isEmpty());  // nothing reaches the data before closing
  m->Close();

  EXPECT_EQ(Data.SubjectList, QStringList{QStringLiteral("国語")});
  EXPECT_EQ(Data.ClassCounts[1], 4);
  EXPECT_EQ(Data.ClassCounts[2], 12);
  EXPECT_TRUE(Data.NoLessonSlots[1][6]);
  EXPECT_FALSE(Data.NoLessonSlots[6][4]);
  // Saturday's first period stays on, as it was when the screen opened.
  EXPECT_TRUE(Data.NoLessonSlots[6][1]);
  EXPECT_TRUE(Data.NoLessonSlots[6][5]);
  EXPECT_EQ(Data.KinkomaString, QStringLiteral("×"));
  ReopenSettings();
  // The tab chosen last, 2, replaces the 3 that was saved before.
  EXPECT_EQ(Settings->ReadSettingInt(QStringLiteral("Settings"), QStringLiteral("PageControl2"), 0),
            2);
}

}  // namespace
