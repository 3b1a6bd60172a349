#pragma once
// "自動コマ埋め" without a screen: removes what earlier runs and the solver will place again,
// hands the timetable to zarumo_solver on a worker thread while the status text shows the elapsed
// time, merges the answer and reports it. The work screen and zarumo-cli run the same operation;
// they differ only in how they show the status text and the dialogs.
//
// A run that fails (library missing, solver error, unusable response) leaves the timetable, the
// auto-placed marks and the team-teaching placements exactly as the screen showed them when the
// command started: the grids are stored first, and that stored state is what comes back.

#include <QString>
#include <chrono>

#include "solverbridge/BackgroundSolve.h"
#include "solverbridge/ZarumoSolverTypes.h"
#include "workscreen/AutoFillStatusText.h"

class IUserDialogs;
class TAutoFillEngine;
class TSolverLibrary;
class TSolverRunRecord;
class TWorkScreenModel;

// What a successful run hands to the post-run steps (QueueOrToolsPostComplete).
struct TAutoFillPostRun {
  QString CapReq;
  QString CapResp;
  QString CapStatus;
  QString CapMask;  // the closed-slot mask
};

// How the command shows itself; the work screen implements it with its toolbar, the command line
// with the terminal.
class IAutoFillView {
 public:
  virtual ~IAutoFillView() = default;
  // The status text changed: its text, hint and blink phase.
  virtual void ShowStatus(const TAutoFillStatusText& status) = 0;
  // "自動コマ埋め" and "情報コピー" are disabled for the run.
  virtual void SetAutoFillCommandsEnabled(bool enabled) { (void)enabled; }
  // The grids were reloaded from the lists; whatever shows them refreshes.
  virtual void GridsReloaded() {}
  virtual void Beep() {}
  // After a successful merge: the screen queues its refresh steps and takes the run snapshot.
  virtual void QueueOrToolsPostComplete(const TAutoFillPostRun& run) { (void)run; }
  // Called after every wait step while the solver works: the screen handles its pending events
  // here, so it keeps painting and can ask to stop.
  virtual void Waiting() {}
};

inline const QString kAutoFillDiscardedMessage = QStringLiteral("自動コマ埋めを中止しました（反映なし）");

// What the user asked of a busy run, set between wait steps (on the thread that runs the
// command). Stop: the solver ends now and its best timetable so far is merged as an ordinary
// answer. Discard: the same, but nothing is merged and the timetable stays as before the command.
struct TAutoFillStop {
  bool Stop = false;
  bool Discard = false;
};

struct TAutoFillServices {
  TAutoFillEngine& Engine;
  TSolverLibrary& Library;
  TSolverRunRecord& RunRecord;
  IUserDialogs& Dialogs;
  IAutoFillView& View;
  QString DllPath;           // SolverDllPath
  int MaxTimeSeconds = 240;  // SolverMaxTimeSeconds, or a caller's own limit
  QString ProgramDir;        // where the debug files are looked for
  bool DebugFilesInBackground = true;
  TAutoFillStop* Stop = nullptr;  // none: the run cannot be stopped
  // How often the wait wakes up to update the status text and call IAutoFillView::Waiting.
  std::chrono::milliseconds WaitStep = kSolveWaitStep;
};

enum class TAutoFillOutcome {
  AllPlaced,  // nothing left unplaced
  Unplaced,   // the solver answered, some lessons stay unplaced
  Failed,     // no usable answer: the timetable is as before
  Discarded,  // stopped with nothing merged: the timetable is as before
};

struct TAutoFillResult {
  TAutoFillOutcome Outcome = TAutoFillOutcome::Failed;
  TZarumoSolveApplyStats Stats;
  QString StatusText;
  QString Message;  // the result or error dialog's text
  qint64 ElapsedMs = 0;
};

// The whole command, options already chosen (they are in the school data). Runs on the thread
// that owns the model; only the solver call runs on a worker thread.
TAutoFillResult AutoFillAll(TWorkScreenModel& model, TAutoFillServices& services);

// Steps 3 to 5 of the command: stores the grids into the lists, removes what earlier runs placed
// and what the solver places again, and builds the request from what remains.
struct TPreparedSolverRun {
  QString RequestJson;
  QString ClosedSlotMask;
  bool GridsReloaded = false;  // earlier automatic placements were removed from the grids
};
TPreparedSolverRun PrepareSolverRun(TWorkScreenModel& model, int maxTimeSeconds);
// The same in two halves: step 3 (the grids into the lists, the task lists anew), then steps 4
// and 5 on the stored lists. The command keeps its copy for a failed run between the two.
void StoreForSolverRun(TWorkScreenModel& model);
TPreparedSolverRun PrepareStoredSolverRun(TWorkScreenModel& model, int maxTimeSeconds);

// The entries of the request's "requirements", "linkedRequirements" and "ttRequirements" arrays
// (0 for a missing one), as the statistics report them.
void CountRequestRequirements(const QString& requestJson, TZarumoSolveApplyStats& stats);
