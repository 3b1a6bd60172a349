// zarumo-cli print, run as the program on the sample school: every class label and every
// teacher's short name can be found in the PDF's text; bad arguments and unwritable files.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "PdfTools.h"
#include "core/DataFile.h"
#include "core/SchoolData.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"

namespace {

const QString kCli = QStringLiteral(ZARUMO_CLI_PATH);
const QString kSample = QStringLiteral(ZARUMO_SAMPLE_FILE);

class CliPrint : public ::testing::Test {
 protected:
  // Run puts --settings with a file inside the test's own temporary directory ahead of the test's
  // arguments, so the program reads and writes no settings outside that directory.
  TProcessRun Run(const QStringList& arguments) {
    return RunProcess(kCli,
                      QStringList{u"--settings"_qs, Dir.filePath(u"settings.ini"_qs)} + arguments);
  }
  // Sample loads the same sample file in this process with silent dialogs, so the expected labels
  // and names come from the data rather than from lists written into the test; it uses its own
  // reader.ini, apart from the program's settings.ini.
  TSchoolData Sample() {
    TSchoolData school;
    TZrmSettings settings(Dir.filePath(u"reader.ini"_qs), QString());
    TSilentDialogs dialogs;
    EXPECT_TRUE(LoadDataFile(school, kSample, settings, dialogs));
    return school;
  }
  QString Out(const QString& name) const { return Dir.filePath(name); }
  QTemporaryDir Dir;
};

}  // namespace

TEST_F(CliPrint, ClassTimetablesNameEveryClass) {
  // The teacher test below puts -o before the kind and the data file last, so between them the two
  // tests show that the options are accepted in any order.
  const TProcessRun run = Run({u"print"_qs, kSample, u"--classes"_qs, u"-o"_qs, Out(u"c.pdf"_qs)});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  // Twelve classes at six to a page give the two pages reported on standard output.
  EXPECT_TRUE(run.Out.contains(u"2 ページ"_qs)) << run.Out.toStdString();
  const QString text = PdfText(Out(u"c.pdf"_qs));
  const QStringList classes = Sample().ClassNames();
  // The count check keeps the loop below from passing on an empty list.
  ASSERT_EQ(classes.size(), 12);
  for (const QString& label : classes) EXPECT_TRUE(text.contains(label)) << label.toStdString();
  EXPECT_TRUE(text.contains(u"××年度時間割"_qs));
  EXPECT_TRUE(text.contains(u"学活"_qs));
}

TEST_F(CliPrint, TeacherTimetablesNameEveryTeacher) {
  const TProcessRun run = Run({u"print"_qs, u"-o"_qs, Out(u"t.pdf"_qs), u"--teachers"_qs, kSample});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QString text = PdfText(Out(u"t.pdf"_qs));
  const TSchoolData school = Sample();
  ASSERT_EQ(school.TeacherList.size(), 25);
  for (const QString& entry : school.TeacherList) {
    // Each entry is turned into its key and then into the short name the printed timetable uses,
    // so the test checks short names rather than full entries.
    const QString shortName = TeacherShortName(school.TeacherList, TeacherKey(entry));
    EXPECT_TRUE(text.contains(shortName)) << shortName.toStdString();
  }
}

// Exit code 2 is expected for a missing kind, a missing -o, both kinds together and an -o with no
// value; 1 is expected for a data file that does not exist and for an output folder that does not
// exist.
TEST_F(CliPrint, BadArgumentsAndFiles) {
  struct TCase {
    QStringList Arguments;
    int ExitCode;
  };
  const QString pdf = Out(u"x.pdf"_qs);
  for (const TCase& c : {
           TCase{{u"print"_qs, kSample, u"-o"_qs, pdf}, 2},
           TCase{{u"print"_qs, kSample, u"--classes"_qs}, 2},
           TCase{{u"print"_qs, kSample, u"--classes"_qs, u"--teachers"_qs, u"-o"_qs, pdf}, 2},
           TCase{{u"print"_qs, kSample, u"--classes"_qs, u"-o"_qs}, 2},
           TCase{{u"print"_qs, Out(u"none.zrm"_qs), u"--classes"_qs, u"-o"_qs, pdf}, 1},
           TCase{{u"print"_qs, kSample, u"--classes"_qs, u"-o"_qs, Out(u"no/dir/x.pdf"_qs)}, 1},
       }) {
    const TProcessRun run = Run(c.Arguments);
    EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Arguments.join(u' ').toStdString();
    // Every failing case has to explain itself on standard error.
    EXPECT_FALSE(run.Err.isEmpty());
  }
  // The first case names this file but has no kind, so no case may leave a PDF behind.
  EXPECT_FALSE(QFileInfo::exists(pdf));
}
