// The last run's report block, the debug files and the event the waiting thread sleeps on.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "solverbridge/BackgroundSolve.h"
#include "solverbridge/SolverDebugFiles.h"
#include "solverbridge/SolverRunRecord.h"

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares equal to empty
// content.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The Stats initializer is positional. As the expected lines show, it sets NewAssignmentCount 5,
// NewTtCount 1, RenAmpWrites 2, Feasible, Reason, UnscheduledCount 0, and the mt, mr and tt
// requirement counts 7, 3 and 1.
TEST(SolverRunRecord, AppendsTheORToolsBlock) {
  TZarumoOrToolsLastDebug r;
  r.Engine = u"ORTools"_qs;
  r.DllPath = u"/opt/z/libzarumo_solver.so"_qs;
  r.DllVersion = u"0.4.21-oaf-hard"_qs;
  r.RequestBytes = 12001;
  r.ResponseBytes = 2;
  // The request is 12001 characters long. The block keeps only the first 12000 followed by
  // "...(truncated)", while RequestBytes still reports 12001.
  r.RequestJson = QString(12000, u'a') + u'b';
  r.ResponseJson = u"{}"_qs;
  r.Stats = {5, 1, 2, true, u"全コマを配置できました"_qs, 0, 7, 3, 1};
  r.Ok = true;
  TSolverRunRecord record;
  record.StoreSolverDebug(r);
  QStringList lines = {u"before"_qs};
  // The block is appended after the existing lines. Booleans are written as True, and each section
  // ends with an empty line.
  record.AppendSolverDebugBlock(&lines);
  const QStringList expected = {u"before"_qs,
                                u"[ORTools]"_qs,
                                u"Engine=ORTools"_qs,
                                u"DllPath=/opt/z/libzarumo_solver.so"_qs,
                                u"DllVersion=0.4.21-oaf-hard"_qs,
                                u"Ok=True"_qs,
                                u"ErrorMessage="_qs,
                                u"RequestBytes=12001"_qs,
                                u"ResponseBytes=2"_qs,
                                u"MtRequirementCount=7"_qs,
                                u"MrRequirementCount=3"_qs,
                                u"TtRequirementCount=1"_qs,
                                u"NewAssignmentCount=5"_qs,
                                u"NewTtCount=1"_qs,
                                u"RenAmpWrites=2"_qs,
                                u"UnscheduledCount=0"_qs,
                                u"Feasible=True"_qs,
                                u"Reason=全コマを配置できました"_qs,
                                QString(),
                                u"[ORTools RequestJson]"_qs,
                                QString(12000, u'a') + u"...(truncated)"_qs,
                                QString(),
                                u"[ORTools ResponseJson]"_qs,
                                u"{}"_qs,
                                QString()};
  EXPECT_EQ(lines, expected);
  // A null list is accepted and changes nothing.
  record.AppendSolverDebugBlock(nullptr);  // no list: nothing
}

// The search walks up from the program folder and uses the fixtures subfolder of the nearest
// "solver" folder. Once a/b/c/solver exists, it beats a/solver. With no solver folder anywhere
// above, the result is program/solver/fixtures.
TEST(SolverDebugFiles, GoNextToTheNearestSolverFolderAbove) {
  QTemporaryDir root;
  const QString program = root.filePath(u"a/b/c"_qs);
  QDir().mkpath(program);
  EXPECT_EQ(SolverDebugFolder(program), QDir(program).absoluteFilePath(u"solver/fixtures"_qs));
  QDir().mkpath(root.filePath(u"a/solver"_qs));
  EXPECT_EQ(SolverDebugFolder(program), root.filePath(u"a/solver/fixtures"_qs));
  QDir().mkpath(root.filePath(u"a/b/c/solver"_qs));
  EXPECT_EQ(SolverDebugFolder(program), root.filePath(u"a/b/c/solver/fixtures"_qs));
}

// Texts are written as UTF-8 with a byte order mark. An empty response writes no response file. A
// later call overwrites the request file completely.
TEST(SolverDebugFiles, WritesNonEmptyTextsWithByteOrderMark) {
  QTemporaryDir root;
  QDir().mkpath(root.filePath(u"solver"_qs));
  ASSERT_TRUE(WriteSolverDebugFiles(u"{\"要求\":1}"_qs, QString(), root.path()));
  const QString folder = root.filePath(u"solver/fixtures"_qs);
  EXPECT_EQ(ReadAll(folder + u"/last_request.json"_qs),
            QByteArray("\xEF\xBB\xBF") + u"{\"要求\":1}"_qs.toUtf8());
  EXPECT_FALSE(QFile::exists(folder + u"/last_response.json"_qs));
  ASSERT_TRUE(WriteSolverDebugFiles(u"2"_qs, u"3"_qs, root.path()));
  EXPECT_EQ(ReadAll(folder + u"/last_request.json"_qs), QByteArray("\xEF\xBB\xBF"
                                                                   "2"));
  EXPECT_EQ(ReadAll(folder + u"/last_response.json"_qs), QByteArray("\xEF\xBB\xBF"
                                                                    "3"));
}

// The call still reports success even though nothing is written under the sample folder.
TEST(SolverDebugFiles, NeverWriteIntoSchemaSamples) {
  QTemporaryDir root;
  const QString program = root.filePath(u"Schema/Sample_x"_qs);
  QDir().mkpath(program);
  // No "solver" folder anywhere above: <program>/solver/fixtures, which lies under a sample.
  EXPECT_TRUE(WriteSolverDebugFiles(u"{}"_qs, u"{}"_qs, program));
  EXPECT_FALSE(QFile::exists(program + u"/solver/fixtures/last_request.json"_qs));
}

// The event is set from another thread. From then on every wait succeeds at once, even with a zero
// timeout, until Reset. A wait on an unset event fails after its timeout runs out.
TEST(ManualResetEvent, StaysSignalledUntilReset) {
  TManualResetEvent event;
  EXPECT_FALSE(event.WaitFor(std::chrono::milliseconds(10)));
  std::thread([&event] { event.Set(); }).join();
  EXPECT_TRUE(event.WaitFor(std::chrono::milliseconds(0)));
  EXPECT_TRUE(event.WaitFor(std::chrono::milliseconds(0)));
  event.Reset();
  EXPECT_FALSE(event.WaitFor(std::chrono::milliseconds(10)));
}
