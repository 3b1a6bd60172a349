/*
 * Locates, loads and calls the solver library. Settings give the library path and the time limit.
 * LoadSolverLibrary resolves three required entry points and four optional ones used for stopping.
 * CallSolver loads on demand, converts the request to UTF-8, runs Solve and turns the return code
 * and buffers into a result. Any buffer the library returns is freed through the library's own
 * free function.
 */
#include "solverbridge/ZarumoSolver.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <memory>

#include "core/ZrmSettings.h"
#include "core/Zrmsub.h"

namespace {

const QString kSection = QStringLiteral("OrToolsSolver");
constexpr int kDefaultMaxTimeSeconds = 240;

}  // namespace

QString SolverDllPath(TZrmSettings& settings, const QString& programDir) {
  const QString configured =
      ZTrim(settings.ReadSettingString(kSection, QStringLiteral("DllPath"), QString()));
  // A relative configured path resolves against the current working folder, not programDir;
  // cleanPath collapses "." and "..".
  if (!configured.isEmpty()) return QDir::cleanPath(QDir::current().absoluteFilePath(configured));
  return QDir(programDir).absoluteFilePath(kSolverLibraryFileName);
}

int SolverMaxTimeSeconds(TZrmSettings& settings) {
  const int seconds =
      settings.ReadSettingInt(kSection, QStringLiteral("MaxTimeSeconds"), kDefaultMaxTimeSeconds);
  // For example, 60 gives 240 and 600 stays 600.
  return seconds < kDefaultMaxTimeSeconds ? kDefaultMaxTimeSeconds : seconds;
}

TSolverLibrary::~TSolverLibrary() {
  UnloadSolverLibrary();
}

bool TSolverLibrary::LoadSolverLibrary(const QString& path, QString& error) {
  error.clear();
  // File names are case-sensitive here, so only the very same path is the same library.
  if (IsLoaded() && FPath == path) return true;
  UnloadSolverLibrary();
  if (!QFileInfo(path).isFile()) {
    error = QStringLiteral("zarumo_solver.dll が見つかりません: ") + path;
    return false;
  }
  FLibrary.setFileName(path);
  // Cleared so that a value left by earlier calls is not reported with this failure.
  errno = 0;
  if (!FLibrary.load()) {
    error = QStringLiteral("LoadLibrary 失敗 (GetLastError=%1): %2").arg(errno).arg(path);
    return false;
  }
  FSolveJson = reinterpret_cast<TSolveJson>(FLibrary.resolve("ZarumoSolveJson"));
  FSolverFree = reinterpret_cast<TSolverFree>(FLibrary.resolve("ZarumoSolverFree"));
  FSolverVersion = reinterpret_cast<TSolverVersion>(FLibrary.resolve("ZarumoSolverVersion"));
  if (!FSolveJson || !FSolverFree || !FSolverVersion) {
    error = QStringLiteral(
                "DLL に ZarumoSolveJson / ZarumoSolverFree / ZarumoSolverVersion がありません: ") +
            path;
    // Unloading clears every pointer, so IsLoaded stays false for a library that lacks a required
    // entry.
    UnloadSolverLibrary();
    return false;
  }
  FSolveJsonCancellable =
      reinterpret_cast<TSolveJsonCancellable>(FLibrary.resolve("ZarumoSolveJsonCancellable"));
  FStopTokenCreate = reinterpret_cast<TStopTokenCreate>(FLibrary.resolve("ZarumoStopTokenCreate"));
  FStopTokenRequest = reinterpret_cast<TStopTokenCall>(FLibrary.resolve("ZarumoStopTokenRequest"));
  FStopTokenFree = reinterpret_cast<TStopTokenCall>(FLibrary.resolve("ZarumoStopTokenFree"));
  // If any token function is missing, the stoppable call is dropped, CanStop is false, and Solve
  // uses the plain call.
  if (!FStopTokenCreate || !FStopTokenRequest || !FStopTokenFree) FSolveJsonCancellable = nullptr;
  FPath = path;
  return true;
}

void TSolverLibrary::UnloadSolverLibrary() {
  if (FLibrary.isLoaded()) FLibrary.unload();
  FSolveJson = nullptr;
  FSolverFree = nullptr;
  FSolverVersion = nullptr;
  FSolveJsonCancellable = nullptr;
  FStopTokenCreate = nullptr;
  FStopTokenRequest = nullptr;
  FStopTokenFree = nullptr;
  FPath.clear();
}

int TSolverLibrary::Solve(const char* request, TSolveStop* stop, char** response, char** message) {
  // A null token, whether from no stop, no support or a failed create, falls back to the plain
  // call.
  void* token = stop && CanStop() ? FStopTokenCreate() : nullptr;
  if (!token) return FSolveJson(request, response, message);
  const auto freeToken = [this](void* t) { FStopTokenFree(t); };
  // The token is freed on every way out of this function.
  const std::unique_ptr<void, decltype(freeToken)> tokenGuard(token, freeToken);
  stop->Attach([this, token] { FStopTokenRequest(token); });
  // Locals are destroyed in reverse order, so Detach runs before tokenGuard frees the token. A
  // late stop request then cannot reach a freed token.
  struct TDetach {
    TSolveStop* Stop;
    ~TDetach() { Stop->Detach(); }
  } detach{stop};  // before the token goes
  return FSolveJsonCancellable(request, token, response, message);
}

TZarumoSolverResult TSolverLibrary::CallSolver(const QString& path, const QString& requestJson,
                                               TSolveStop* stop) {
  TZarumoSolverResult result;
  // A load failure returns with Ok false and the loader's error text.
  if (!LoadSolverLibrary(path, result.ErrorMessage)) return result;
  result.DllVersion = QString::fromUtf8(FSolverVersion());
  const QByteArray request = requestJson.toUtf8();
  // An empty request is rejected without calling the library.
  if (request.isEmpty()) {
    result.ErrorMessage = QStringLiteral("Request JSON が空です");
    return result;
  }

  char* response = nullptr;
  char* message = nullptr;
  // The library's buffers go back to the library's own heap, whatever happens below.
  const auto release = [this](char* p) {
    if (p) FSolverFree(p);
  };
  const int code = Solve(request.constData(), stop, &response, &message);
  // The guards are made right after the call, so both buffers are freed on every path below.
  const std::unique_ptr<char, decltype(release)> responseGuard(response, release);
  const std::unique_ptr<char, decltype(release)> messageGuard(message, release);

  if (code != 0) {
    // The library's message is preferred; the error code is reported only when the message is
    // absent or empty.
    result.ErrorMessage = message ? QString::fromUtf8(message) : QString();
    if (result.ErrorMessage.isEmpty())
      result.ErrorMessage =
          QStringLiteral("ZarumoSolveJson がエラーコード %1 を返しました").arg(code);
    return result;
  }
  result.ResponseJson = response ? QString::fromUtf8(response) : QString();
  // A zero code with an empty response still counts as a failure.
  if (result.ResponseJson.isEmpty())
    result.ErrorMessage = QStringLiteral("ZarumoSolveJson の応答 JSON が空です");
  else
    result.Ok = true;
  return result;
}
