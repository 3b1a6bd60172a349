// zarumo-cli request and autofill, run as the program: output, exit codes, what is saved.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <signal.h>

#include <QElapsedTimer>
#include <QThread>

#include "bench/SampleSchoolGenerator.h"
#include "WorkScreenFixtures.h"
#include "core/DataFile.h"
#include "core/ZrmSettings.h"

namespace {

// Runs the built zarumo-cli as a separate process on school files saved in a temporary directory.
// The tests check its exit code, its standard output and error, and whether the input and output
// files changed. Each test gets its own settings.ini, written in SetUp to point the solver path at
// the real library; UseLibrary can point it at the other library before a run. Run puts --settings
// first and returns the exit code and both decoded streams. CliAutoFillInterrupt adds a run on a
// larger generated school that is sent SIGINT after the CLI prints its Ctrl+C hint.
const QString kCli = QStringLiteral(ZARUMO_CLI_PATH);
const QString kSolverLibrary = QStringLiteral(ZARUMO_SOLVER_LIBRARY);
const QString kStubLibrary = QStringLiteral(ZARUMO_STUB_LIBRARY);

// Run fills all three fields; -1 is only the default.
struct TCliRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

class CliAutoFill : public ::testing::Test {
 protected:
  void SetUp() override { UseLibrary(kSolverLibrary); }

  void UseLibrary(const QString& path) {
    // The path goes into the per-test settings file, which every Run passes with --settings.
    TZrmSettings settings(SettingsFile(), QString());
    settings.WriteSettingString(u"OrToolsSolver"_qs, u"DllPath"_qs, path);
  }
  QString SettingsFile() const { return FDir.filePath(u"settings.ini"_qs); }
  QString File(const QString& name) const { return FDir.filePath(name); }

  QString Save(TSchoolData school, const QString& name) {
    // A separate writer.ini, so saving never touches the settings the CLI reads.
    TZrmSettings settings(FDir.filePath(u"writer.ini"_qs), QString());
    // TSilentDialogs keeps SaveDataFile from raising message boxes; a failed save is recorded but
    // the path is still returned.
    TSilentDialogs dialogs;
    EXPECT_TRUE(SaveDataFile(school, File(name), settings, dialogs));
    return File(name);
  }

  TCliRun Run(const QStringList& arguments) {
    QProcess process;
    // --settings and its file come before the subcommand and its arguments.
    process.start(kCli, QStringList{u"--settings"_qs, SettingsFile()} + arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }

  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, so a comparison with it fails rather than
    // throws.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Each test gets a fresh directory, which QTemporaryDir removes when the fixture is destroyed.
  QTemporaryDir FDir;
};

}  // namespace

TEST_F(CliAutoFill, RequestPrintsWhatTheCommandWouldSend) {
  const QString file = Save(TwoClassSchool(), u"school.zrm"_qs);
  const QByteArray before = Bytes(file);
  // request prints the JSON it would send and leaves the file unchanged; the byte comparison below
  // checks this.
  const TCliRun run = Run({u"request"_qs, file});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QJsonObject request = QJsonDocument::fromJson(run.Out.toUtf8()).object();
  EXPECT_EQ(request.value(u"maxTimeSeconds"_qs).toInt(), 240);
  EXPECT_EQ(request.value(u"requirements"_qs).toArray().size(), 8);
  EXPECT_EQ(Bytes(file), before);
}

TEST_F(CliAutoFill, FillsAndSavesToTheOutputFile) {
  const QString file = Save(TwoClassSchool(), u"school.zrm"_qs);
  const QByteArray before = Bytes(file);
  const QString out = File(u"filled.zrm"_qs);
  // -o sends the result to filled.zrm, so the input file must stay byte-for-byte the same.
  const TCliRun run = Run({u"autofill"_qs, file, u"-o"_qs, out, u"--time-limit"_qs, u"20"_qs,
                           u"--pe-split"_qs, u"on"_qs});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_TRUE(
      run.Out.contains(u"ORTools ver=0.4.21-oaf-hard mt/mr/tt=8/2/1 new=20 ttNew=1 unsched=0"_qs))
      << run.Out.toStdString();
  EXPECT_TRUE(
      run.Out.contains(u"自動コマ埋めを実行しました。連: 2 コマ / 単: 20 コマ（未配置なし）"_qs));
  EXPECT_EQ(Bytes(file), before);

  TSchoolData filled;
  TZrmSettings settings(File(u"reader.ini"_qs), QString());
  TSilentDialogs dialogs;
  // Reading the output back shows that the option given by --pe-split on and the placements were
  // saved.
  ASSERT_TRUE(LoadDataFile(filled, out, settings, dialogs));
  EXPECT_TRUE(filled.PeSplitOption);
  EXPECT_EQ(CellsOf(filled.zrmTan[0]).count(u"国語"_qs), 3);
  EXPECT_EQ(filled.TanMarkList[0].count(u'C'), 10);
}

TEST_F(CliAutoFill, LessonsLeftUnplacedAreSavedWithTheirOwnExitCode) {
  TSchoolData school = TwoClassSchool();
  school.zrmKin[2] = u"上野三郎\t"_qs + QString(kSlots, u'X');  // 英語 has no free period
  const QString file = Save(school, u"school.zrm"_qs);
  const TCliRun run = Run({u"autofill"_qs, file, u"--time-limit"_qs, u"20"_qs});
  // Exit code 3 marks a run that saved but left lessons unplaced; with no -o it saves into the
  // input file, which is read back below.
  EXPECT_EQ(run.ExitCode, 3) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.contains(u"未配置: 2 コマ"_qs)) << run.Out.toStdString();
  TSchoolData filled;
  TZrmSettings settings(File(u"reader.ini"_qs), QString());
  TSilentDialogs dialogs;
  ASSERT_TRUE(LoadDataFile(filled, file, settings, dialogs));
  EXPECT_EQ(CellsOf(filled.zrmTan[0]).count(u"国語"_qs), 3);
  // 英語, whose teacher has no free period, gets no cells, while 国語 still gets its three.
  EXPECT_EQ(CellsOf(filled.zrmTan[0]).count(u"英語"_qs), 0);
}

TEST_F(CliAutoFill, ReportPrintsTheCurrentStateOfAFile) {
  const QString file = Save(TwoClassSchool(), u"school.zrm"_qs);
  const QByteArray before = Bytes(file);
  // report reads the file without solving: only the current stage appears, with Ok=False, and the
  // lines end in \n, not \r\n.
  const TCliRun run = Run({u"report"_qs, file});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QStringList lines = run.Out.split(u'\n');
  EXPECT_EQ(lines.first(), u"[AutoFill Debug Copy]"_qs);
  EXPECT_TRUE(lines.contains(u"Ok=False"_qs));
  EXPECT_FALSE(lines.contains(u"========== [自動コマ埋め完了時] =========="_qs));
  EXPECT_FALSE(run.Out.contains(u'\r'));
  EXPECT_TRUE(lines.contains(u"========== [現在（手動編集後）] =========="_qs));
  EXPECT_TRUE(lines.contains(u"TanShortfallCurrent=17"_qs));
  EXPECT_TRUE(lines.contains(u"[T1T2View]"_qs));
  EXPECT_EQ(Bytes(file), before);
}

TEST_F(CliAutoFill, ReportAfterTheRunNamesWhyLessonsStayUnplaced) {
  TSchoolData school = TwoClassSchool();
  school.zrmKin[2] = u"上野三郎\t"_qs + QString(kSlots, u'X');  // 英語 has no free period
  const QString file = Save(school, u"school.zrm"_qs);
  const QString report = File(u"report.txt"_qs);
  const TCliRun run =
      Run({u"autofill"_qs, file, u"--time-limit"_qs, u"20"_qs, u"--report"_qs, report});
  EXPECT_EQ(run.ExitCode, 3) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.contains(u"レポートを書き込みました: "_qs + report)) << run.Out.toStdString();

  // Both stages, as the clipboard would hold them.
  const QString text = QString::fromUtf8(Bytes(report));
  // The report file uses CRLF line ends, unlike the standard output of report, so it is split on
  // \r\n.
  const QStringList lines = text.split(u"\r\n"_qs);
  const qsizetype snapshot = lines.indexOf(u"========== [自動コマ埋め完了時] =========="_qs);
  const qsizetype current = lines.indexOf(u"========== [現在（手動編集後）] =========="_qs);
  // Greater than 0 also means the snapshot header is not the first line.
  ASSERT_GT(snapshot, 0);
  ASSERT_GT(current, snapshot);
  EXPECT_TRUE(lines.contains(u"Ok=True"_qs));
  EXPECT_TRUE(lines.contains(u"UnscheduledCount=2"_qs));
  // Every free slot of 1-1 is a period 上野 may not teach.
  const QRegularExpression english(
      u"^1-1\t英語\t上野三郎\t0/2\t空き(\\d+)\t硬候補0\t図完候0\t主拒TeacherForbidden=\\1\t"_qs);
  // Each stage has its own [未配置診断] section, found by searching from that stage's header; the
  // English row is two lines below it.
  for (const qsizetype from : {snapshot, current}) {
    const qsizetype header = lines.indexOf(u"[未配置診断]"_qs, from);
    ASSERT_GT(header, from);
    EXPECT_TRUE(english.match(lines.value(header + 2)).hasMatch())
        << lines.value(header + 2).toStdString();
  }
}

TEST_F(CliAutoFill, ReportOfAFailedRunShowsTheSolverBlock) {
  UseLibrary(kStubLibrary);  // answers with text that is not JSON
  const QString file = Save(TwoClassSchool(), u"school.zrm"_qs);
  const QString report = File(u"report.txt"_qs);
  const TCliRun run = Run({u"autofill"_qs, file, u"--report"_qs, report});
  // Exit code 4 marks a solver failure; the report is still written, with the reason and the
  // library version but no completion stage.
  EXPECT_EQ(run.ExitCode, 4);
  const QStringList lines = QString::fromUtf8(Bytes(report)).split(u"\r\n"_qs);
  EXPECT_TRUE(lines.contains(u"Reason=Response JSON の解析に失敗しました"_qs));
  EXPECT_TRUE(lines.contains(u"DllVersion=stub-1"_qs));
  EXPECT_FALSE(lines.contains(u"========== [自動コマ埋め完了時] =========="_qs));
}

TEST_F(CliAutoFill, SolverFailureSavesNothing) {
  UseLibrary(kStubLibrary);  // answers with text that is not JSON
  const QString file = Save(TwoClassSchool(), u"school.zrm"_qs);
  const QByteArray before = Bytes(file);
  const TCliRun run = Run({u"autofill"_qs, file});
  // Without -o, a successful run would write to the input file; after a failure it must be
  // unchanged.
  EXPECT_EQ(run.ExitCode, 4);
  EXPECT_TRUE(run.Err.contains(u"Zarumo OR-Tools: Response JSON の解析に失敗しました"_qs))
      << run.Err.toStdString();
  EXPECT_EQ(Bytes(file), before);
}

TEST_F(CliAutoFill, BadArgumentsAndMissingFiles) {
  const QString file = Save(TwoClassSchool(), u"school.zrm"_qs);
  // Usage errors give 2 and unreadable input files give 1: a missing file argument or option
  // value, --pe-split yes, a zero time limit, or two files given to report.
  const struct {
    QStringList Arguments;
    int ExitCode;
  } cases[] = {
      {{u"autofill"_qs}, 2},
      {{u"autofill"_qs, file, u"--pe-split"_qs, u"yes"_qs}, 2},
      {{u"autofill"_qs, file, u"--time-limit"_qs, u"0"_qs}, 2},
      {{u"autofill"_qs, file, u"-o"_qs}, 2},
      {{u"request"_qs}, 2},
      {{u"autofill"_qs, File(u"missing.zrm"_qs)}, 1},
      {{u"request"_qs, File(u"missing.zrm"_qs)}, 1},
      {{u"report"_qs}, 2},
      {{u"report"_qs, file, file}, 2},
      {{u"autofill"_qs, file, u"--report"_qs}, 2},
      {{u"report"_qs, File(u"missing.zrm"_qs)}, 1},
  };
  // Each case starts its own process; the joined arguments name the case that failed.
  for (const auto& c : cases)
    EXPECT_EQ(Run(c.Arguments).ExitCode, c.ExitCode) << c.Arguments.join(u' ').toStdString();
}

namespace {

// zarumo-cli autofill on the generated 36-class school with a long limit, interrupted by
// `interrupts` SIGINTs once its solve runs (the first two seconds in).
struct TInterruptedRun {
  int ExitCode = -1;
  QString Err;
  // Counts from process start to exit, including the two-second wait.
  qint64 Milliseconds = 0;
};

}  // namespace

// Keeps CliAutoFill's temporary directory and settings, and adds the interrupted run.
class CliAutoFillInterrupt : public CliAutoFill {
 protected:
  TInterruptedRun RunInterrupted(const QString& file, const QString& out, int interrupts) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    // The 600-second limit is far beyond the test's waits, so only SIGINT can end the solve early.
    process.start(kCli, {u"--settings"_qs, SettingsFile(), u"autofill"_qs, file, u"-o"_qs, out,
                         u"--time-limit"_qs, u"600"_qs});
    // Standard error is read as it arrives, so the wait ends once the Ctrl+C hint appears; the
    // bytes read so far are kept.
    process.setReadChannel(QProcess::StandardError);
    QByteArray err;
    // Stops at the hint, or when 30 s pass with no new output.
    while (!err.contains("Ctrl+C") && process.waitForReadyRead(30000))
      err += process.readAllStandardError();
    EXPECT_TRUE(err.contains("Ctrl+C")) << err.toStdString();
    QThread::msleep(2000);
    // A second Ctrl+C follows the first closely, while the stopped solve is still being merged.
    for (int i = 0; i < interrupts; ++i) {
      // Only later signals wait 20 ms each, so the first is sent at once.
      if (i > 0) QThread::msleep(20);
      ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    }
    EXPECT_TRUE(process.waitForFinished(120000));
    // The early bytes are joined to the rest of standard error, so the checks see the whole text.
    return {process.exitCode(), QString::fromUtf8(err + process.readAllStandardError()),
            timer.elapsed()};
  }
};

TEST_F(CliAutoFillInterrupt, CtrlCStopsTheSolveAndSavesTheBestSoFar) {
  const QString file = Save(GenerateSampleSchool({3, 12}), u"school.zrm"_qs);
  const QString out = File(u"stopped.zrm"_qs);
  const TInterruptedRun run = RunInterrupted(file, out, 1);
  // After one signal the best result so far is saved, so either success (0) or the
  // unplaced-lessons code (3) is accepted.
  EXPECT_TRUE(run.ExitCode == 0 || run.ExitCode == 3) << run.ExitCode << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains(u"中断しました"_qs)) << run.Err.toStdString();
  // Well under the 600-second limit, so the signal is what ended the solve.
  EXPECT_LT(run.Milliseconds, 120000);
  TSchoolData saved;
  TZrmSettings settings(File(u"reader.ini"_qs), QString());
  TSilentDialogs dialogs;
  ASSERT_TRUE(LoadDataFile(saved, out, settings, dialogs));
  // The saved file has as many class rows as the school that was given.
  EXPECT_EQ(saved.zrmTan.size(), GenerateSampleSchool({3, 12}).zrmTan.size());
}

TEST_F(CliAutoFillInterrupt, SecondCtrlCEndsAtOnceWithNothingSaved) {
  const QString file = Save(GenerateSampleSchool({3, 12}), u"school.zrm"_qs);
  const QByteArray before = Bytes(file);
  const QString out = File(u"never.zrm"_qs);
  const TInterruptedRun run = RunInterrupted(file, out, 2);
  // The second signal gives 130, and neither the output file nor the input file is written.
  EXPECT_EQ(run.ExitCode, 130) << run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(out));
  EXPECT_EQ(Bytes(file), before);
}
