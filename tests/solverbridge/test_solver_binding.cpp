// Loading zarumo_solver by path and calling it, against stub libraries with the same exports.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/ZrmSettings.h"
#include "solverbridge/BackgroundSolve.h"
#include "solverbridge/ZarumoSolver.h"

namespace {

const QString kStub = QStringLiteral(ZARUMO_STUB_LIBRARY);
const QString kStubWithoutVersion = QStringLiteral(ZARUMO_STUB_NOVERSION_LIBRARY);

class SolverBinding : public ::testing::Test {
 protected:
  QTemporaryDir FDir;
  TZrmSettings FSettings{FDir.filePath(u"settings.ini"_qs), QString()};
  TSolverLibrary FLibrary;
};

}  // namespace

TEST_F(SolverBinding, DllPathComesFromTheSettingsOrSitsBesideTheProgram) {
  EXPECT_EQ(SolverDllPath(FSettings, u"/opt/zarumo"_qs), u"/opt/zarumo/libzarumo_solver.so"_qs);
  FSettings.WriteSettingString(u"OrToolsSolver"_qs, u"DllPath"_qs, u"  lib/x.so "_qs);
  EXPECT_EQ(SolverDllPath(FSettings, u"/opt/zarumo"_qs),
            QDir::current().absoluteFilePath(u"lib/x.so"_qs));
  FSettings.WriteSettingString(u"OrToolsSolver"_qs, u"DllPath"_qs, u"/abs/y.so"_qs);
  EXPECT_EQ(SolverDllPath(FSettings, u"/opt/zarumo"_qs), u"/abs/y.so"_qs);
}

TEST_F(SolverBinding, TimeLimitIsAtLeast240Seconds) {
  EXPECT_EQ(SolverMaxTimeSeconds(FSettings), 240);
  for (const auto& [stored, used] :
       {std::pair{60, 240}, {0, 240}, {-5, 240}, {240, 240}, {600, 600}}) {
    FSettings.WriteSettingInt(u"OrToolsSolver"_qs, u"MaxTimeSeconds"_qs, stored);
    EXPECT_EQ(SolverMaxTimeSeconds(FSettings), used) << stored;
  }
}

TEST_F(SolverBinding, MissingLibraryNamesItsAbsolutePath) {
  const QString path = FDir.filePath(u"none/libzarumo_solver.so"_qs);
  const TZarumoSolverResult r = FLibrary.CallSolver(path, u"{}"_qs);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.ErrorMessage, u"zarumo_solver.dll が見つかりません: "_qs + path);
  EXPECT_TRUE(r.DllVersion.isEmpty());
  EXPECT_FALSE(FLibrary.IsLoaded());
}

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

TEST_F(SolverBinding, MissingEntryPointUnloadsAgain) {
  QString error;
  EXPECT_FALSE(FLibrary.LoadSolverLibrary(kStubWithoutVersion, error));
  EXPECT_EQ(error,
            u"DLL に ZarumoSolveJson / ZarumoSolverFree / ZarumoSolverVersion がありません: "_qs +
                kStubWithoutVersion);
  EXPECT_FALSE(FLibrary.IsLoaded());
  EXPECT_TRUE(FLibrary.LoadedPath().isEmpty());
}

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

TEST_F(SolverBinding, OtherPathReplacesTheLoadedLibrary) {
  ASSERT_TRUE(FLibrary.CallSolver(kStub, u"{\"stub\":\"count\"}"_qs).Ok);
  EXPECT_FALSE(FLibrary.CallSolver(kStubWithoutVersion, u"{\"stub\":\"count\"}"_qs).Ok);
  EXPECT_FALSE(FLibrary.IsLoaded());
  EXPECT_TRUE(FLibrary.CallSolver(kStub, u"{\"stub\":\"count\"}"_qs).Ok);
}

TEST_F(SolverBinding, BackgroundSolveReportsEveryWaitStep) {
  int steps = 0;
  const TZarumoSolverResult r =
      SolveInBackground(FLibrary, kStub, u"{\"stub\":\"slow\"}"_qs, [&steps] { ++steps; });
  EXPECT_TRUE(r.Ok);
  // One second of work in 400 ms steps.
  EXPECT_GE(steps, 2);
  EXPECT_LE(steps, 3);
}
