// Loading zarumo_solver by path and calling it, against stub libraries with the same exports and
// against the real library for stopping a solve.

#include <gtest/gtest.h>

#include <QDir>
#include <chrono>
#include <nlohmann/json.hpp>
#include <QFile>
#include <QTemporaryDir>

#include "core/ZrmSettings.h"
#include "solver_request_generator.h"
#include "solverbridge/BackgroundSolve.h"
#include "solverbridge/SolveStop.h"
#include "solverbridge/ZarumoSolver.h"

namespace {

// These macros must be defined when the test is built. Both stubs export entry points by the
// solver's names, but the second lacks one that the loader requires.
const QString kStub = QStringLiteral(ZARUMO_STUB_LIBRARY);
const QString kStubWithoutVersion = QStringLiteral(ZARUMO_STUB_NOVERSION_LIBRARY);
const QString kSolverLibrary = QStringLiteral(ZARUMO_SOLVER_LIBRARY);

// Each test gets its own temporary folder, a settings file inside it, and a library object with
// nothing loaded.
class SolverBinding : public ::testing::Test {
 protected:
  QTemporaryDir FDir;
  TZrmSettings FSettings{FDir.filePath(u"settings.ini"_qs), QString()};
  TSolverLibrary FLibrary;
};

}  // namespace

// With no setting, the path is the program folder plus libzarumo_solver.so. A relative setting is
// trimmed and resolved against the current directory, not the program folder. An absolute setting
// is used as it stands.
TEST_F(SolverBinding, DllPathComesFromTheSettingsOrSitsBesideTheProgram) {
  EXPECT_EQ(SolverDllPath(FSettings, u"/opt/zarumo"_qs), u"/opt/zarumo/libzarumo_solver.so"_qs);
  FSettings.WriteSettingString(u"OrToolsSolver"_qs, u"DllPath"_qs, u"  lib/x.so "_qs);
  EXPECT_EQ(SolverDllPath(FSettings, u"/opt/zarumo"_qs),
            QDir::current().absoluteFilePath(u"lib/x.so"_qs));
  FSettings.WriteSettingString(u"OrToolsSolver"_qs, u"DllPath"_qs, u"/abs/y.so"_qs);
  EXPECT_EQ(SolverDllPath(FSettings, u"/opt/zarumo"_qs), u"/abs/y.so"_qs);
}

// A missing value gives 240. Stored values below 240, zero and negatives included, also give 240.
// Larger values pass through unchanged.
TEST_F(SolverBinding, TimeLimitIsAtLeast240Seconds) {
  EXPECT_EQ(SolverMaxTimeSeconds(FSettings), 240);
  for (const auto& [stored, used] :
       {std::pair{60, 240}, {0, 240}, {-5, 240}, {240, 240}, {600, 600}}) {
    FSettings.WriteSettingInt(u"OrToolsSolver"_qs, u"MaxTimeSeconds"_qs, stored);
    EXPECT_EQ(SolverMaxTimeSeconds(FSettings), used) << stored;
  }
}

// A path that does not exist fails before anything is loaded. The message gives the absolute path,
// no version is reported, and nothing stays loaded.
TEST_F(SolverBinding, MissingLibraryNamesItsAbsolutePath) {
  const QString path = FDir.filePath(u"none/libzarumo_solver.so"_qs);
  const TZarumoSolverResult r = FLibrary.CallSolver(path, u"{}"_qs);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.ErrorMessage, u"zarumo_solver.dll が見つかりません: "_qs + path);
  EXPECT_TRUE(r.DllVersion.isEmpty());
  EXPECT_FALSE(FLibrary.IsLoaded());
}

// A file that exists but is no shared library fails in the loader. Only the message's prefix and
// its trailing path are checked; the error number between them varies.
TEST_F(SolverBinding, FileThatIsNoLibraryFailsToLoad) {
  const QString path = FDir.filePath(u"libzarumo_solver.so"_qs);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a library");
  file.close();
  const TZarumoSolverResult r = FLibrary.CallSolver(path, u"{}"_qs);
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.ErrorMessage.startsWith(u"LoadLibrary 失敗 (GetLastError="_qs))
      << r.ErrorMessage.toStdString();
  EXPECT_TRUE(r.ErrorMessage.endsWith(u"): "_qs + path));
}

// A library missing a required export is refused, and the message names all three exports. The
// library is unloaded again, so neither IsLoaded nor LoadedPath still shows it.
TEST_F(SolverBinding, MissingEntryPointUnloadsAgain) {
  QString error;
  EXPECT_FALSE(FLibrary.LoadSolverLibrary(kStubWithoutVersion, error));
  EXPECT_EQ(error,
            u"DLL に ZarumoSolveJson / ZarumoSolverFree / ZarumoSolverVersion がありません: "_qs +
                kStubWithoutVersion);
  EXPECT_FALSE(FLibrary.IsLoaded());
  EXPECT_TRUE(FLibrary.LoadedPath().isEmpty());
}

// The stub picks its behaviour from the "stub" member. Every failure still reports the stub's
// version, even for the empty request, so the library is loaded and its version read before the
// request is checked. No response text is returned.
TEST_F(SolverBinding, ErrorTextsOfTheCall) {
  const struct {
    QString Request;
    QString Error;
  } cases[] = {
      {QString(), u"Request JSON が空です"_qs},
      {u"{\"stub\":\"error\"}"_qs, u"[json.exception.type_error.302] stub failure"_qs},
      {u"{\"stub\":\"code\"}"_qs, u"ZarumoSolveJson がエラーコード 4 を返しました"_qs},
      {u"{\"stub\":\"empty\"}"_qs, u"ZarumoSolveJson の応答 JSON が空です"_qs},
  };
  for (const auto& c : cases) {
    const TZarumoSolverResult r = FLibrary.CallSolver(kStub, c.Request);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.ErrorMessage, c.Error);
    EXPECT_TRUE(r.ResponseJson.isEmpty());
    EXPECT_EQ(r.DllVersion, u"stub-1"_qs);
  }
}

// A second call with the same path reuses the loaded library instead of loading it again.
TEST_F(SolverBinding, StaysLoadedForTheSamePath) {
  const TZarumoSolverResult first = FLibrary.CallSolver(kStub, u"{\"stub\":\"count\"}"_qs);
  ASSERT_TRUE(first.Ok);
  const TZarumoSolverResult second = FLibrary.CallSolver(kStub, u"{\"stub\":\"count\"}"_qs);
  ASSERT_TRUE(second.Ok);
  // The stub counts its calls since it was loaded: one more, not a fresh start.
  EXPECT_EQ(second.ResponseJson.mid(9).chopped(1).toInt(),
            first.ResponseJson.mid(9).chopped(1).toInt() + 1);
  EXPECT_EQ(FLibrary.LoadedPath(), kStub);
  EXPECT_TRUE(second.ErrorMessage.isEmpty());
}

// A different path unloads the current library. When loading the new one fails, nothing remains
// loaded, and the next call with the first path loads it afresh.
TEST_F(SolverBinding, OtherPathReplacesTheLoadedLibrary) {
  ASSERT_TRUE(FLibrary.CallSolver(kStub, u"{\"stub\":\"count\"}"_qs).Ok);
  EXPECT_FALSE(FLibrary.CallSolver(kStubWithoutVersion, u"{\"stub\":\"count\"}"_qs).Ok);
  EXPECT_FALSE(FLibrary.IsLoaded());
  EXPECT_TRUE(FLibrary.CallSolver(kStub, u"{\"stub\":\"count\"}"_qs).Ok);
}

// The call runs on another thread. The callback is invoked once for each wait step that passes
// before the result arrives, and the bounds allow for timing slack.
TEST_F(SolverBinding, BackgroundSolveReportsEveryWaitStep) {
  int steps = 0;
  const TZarumoSolverResult r =
      SolveInBackground(FLibrary, kStub, u"{\"stub\":\"slow\"}"_qs, [&steps] { ++steps; });
  EXPECT_TRUE(r.Ok);
  // One second of work in 400 ms steps.
  EXPECT_GE(steps, 2);
  EXPECT_LE(steps, 3);
}

TEST_F(SolverBinding, StopFromTheWaitingThreadEndsARealSolveEarly) {
  // The generated 36-class school with a limit no test waits for: the preferences keep the
  // search busy long after the first timetable.
  nlohmann::json request = zarumo::bench::GenerateSolverRequest({3, 12});
  // The 600-second limit is far beyond the test's bound, so only the stop can end the solve in
  // time.
  request.update({{"maxTimeSeconds", 600}, {"numSearchWorkers", 2}});
  TSolveStop stop;
  int steps = 0;
  const auto start = std::chrono::steady_clock::now();
  const TZarumoSolverResult r = SolveInBackground(
      FLibrary, kSolverLibrary, QString::fromStdString(request.dump()),
      [&] {
        if (++steps == 5) stop.RequestStop();  // two seconds in, as the stop button would
      },
      kSolveWaitStep, &stop);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(r.Ok) << r.ErrorMessage.toStdString();
  // CanStop shows that the real library has the stoppable call. StopReachesSolver shows that the
  // request actually reached it.
  EXPECT_TRUE(FLibrary.CanStop());
  EXPECT_TRUE(stop.StopReachesSolver());
  EXPECT_LT(seconds, 120);
  const auto response = nlohmann::json::parse(r.ResponseJson.toStdString());
  // Even after an early stop, every required lesson is reported as either placed or unscheduled.
  EXPECT_EQ(response["placedCount"].get<int>() + response["unscheduledCount"].get<int>(),
            response["requiredCount"].get<int>());
}

// A stop requested before the call does no harm with a library that lacks the stoppable call. The
// solve completes, and the stop is reported as never reaching the solver.
TEST_F(SolverBinding, LibraryWithoutTheStoppableCallRunsToItsEnd) {
  TSolveStop stop;
  stop.RequestStop();
  const TZarumoSolverResult r = FLibrary.CallSolver(kStub, u"{\"stub\":\"count\"}"_qs, &stop);
  EXPECT_TRUE(r.Ok);
  EXPECT_FALSE(FLibrary.CanStop());
  EXPECT_FALSE(stop.StopReachesSolver());
}
