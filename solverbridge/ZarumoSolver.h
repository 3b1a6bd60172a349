#pragma once
// The main program's only way to zarumo_solver: finding and loading the library at run time by
// path, one call with a request text, and unloading. The program keeps one TSolverLibrary for its
// whole run; the library stays loaded between calls as long as its path stays the same.

#include <QLibrary>
#include <QString>

#include "core/PathRules.h"
#include "solverbridge/SolveStop.h"
#include "solverbridge/ZarumoSolverTypes.h"

class TZrmSettings;

// The library's file name beside the program on this platform; messages still call it
// "zarumo_solver.dll", the name users know.
inline const QString kSolverLibraryFileName = QStringLiteral("libzarumo_solver.so");

// The "DllPath" setting of "OrToolsSolver", trimmed and made absolute against the current folder;
// when empty, the library file beside the program.
QString SolverDllPath(TZrmSettings& settings, const QString& programDir = ProgramDirectory());
// The "MaxTimeSeconds" setting; anything below 240 (the default) gives 240.
int SolverMaxTimeSeconds(TZrmSettings& settings);

class TSolverLibrary {
 public:
  TSolverLibrary() = default;
  ~TSolverLibrary();
  TSolverLibrary(const TSolverLibrary&) = delete;
  TSolverLibrary& operator=(const TSolverLibrary&) = delete;

  // Loads the library from path unless it is already loaded from there. On failure the error
  // text says why and nothing stays loaded.
  bool LoadSolverLibrary(const QString& path, QString& error);
  void UnloadSolverLibrary();
  bool IsLoaded() const { return FSolveJson != nullptr; }
  QString LoadedPath() const { return FPath; }

  // The loaded library has the stoppable call (ZarumoSolveJsonCancellable and its token).
  bool CanStop() const { return FSolveJsonCancellable != nullptr; }

  // Loads the library from path if needed and solves one request. Safe to run on a worker thread
  // while no other call to this object runs. With a stop, RequestStop on it from any thread ends
  // the search early with the best timetable so far (when the library can stop).
  TZarumoSolverResult CallSolver(const QString& path, const QString& requestJson,
                                 TSolveStop* stop = nullptr);

 private:
  using TSolveJson = int (*)(const char* requestJson, char** responseJson, char** errorMessage);
  using TSolverFree = void (*)(void* p);
  using TSolverVersion = const char* (*)();
  using TSolveJsonCancellable = int (*)(const char* requestJson, void* stopToken,
                                        char** responseJson, char** errorMessage);
  using TStopTokenCreate = void* (*)();
  using TStopTokenCall = void (*)(void* stopToken);

  int Solve(const char* request, TSolveStop* stop, char** response, char** message);

  QLibrary FLibrary;
  TSolveJson FSolveJson = nullptr;
  TSolverFree FSolverFree = nullptr;
  TSolverVersion FSolverVersion = nullptr;
  // Optional: libraries before the stoppable call lack them.
  TSolveJsonCancellable FSolveJsonCancellable = nullptr;
  TStopTokenCreate FStopTokenCreate = nullptr;
  TStopTokenCall FStopTokenRequest = nullptr;
  TStopTokenCall FStopTokenFree = nullptr;
  QString FPath;
};
