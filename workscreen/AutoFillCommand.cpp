/*
 * Runs the automatic timetable fill through the solver library and merges the answer into the
 * work-screen model. AutoFillAll makes one TAutoFillRun, which stores the grids into the school
 * lists and snapshots them. It then removes earlier automatic placements and the solver's targets,
 * builds a JSON request, and solves it in the background while it refreshes the status and passes
 * on a user stop. A merged answer reloads the grids, records the counts and shows a result dialog.
 * A failed or discarded run puts the snapshot back, and the view's fill commands stay disabled
 * until Execute ends.
 */
#include "workscreen/AutoFillCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <exception>

#include "core/UserDialogs.h"
#include "core/Zrmsub.h"
#include "placement/AutoFillEngine.h"
#include "placement/PlacementModel.h"
#include "placement/RunMarks.h"
#include "solverbridge/BackgroundSolve.h"
#include "solverbridge/SolveStop.h"
#include "solverbridge/ZarumoSolver.h"
#include "solverbridge/ZarumoSolverBridge.h"
#include "workscreen/WorkScreenModel.h"

namespace {

// Solver errors (a failed solve or a failed merge) use kSolverCaption; exceptions and the result
// dialog use kCaption.
const QString kSolverCaption = QStringLiteral("Zarumo OR-Tools");
const QString kCaption = QStringLiteral("Zarumo");

// Every list a run may change, as the grids were stored at its start (before any removal).
struct TTimetableSnapshot {
  QStringList zrmTan, zrmRen, RenMarkList, TanMarkList, TTPlacementList, TTMarkList;
  QStringList zrmTanTT, TanTTMarks, RenAutoMarkedSlots, TanAutoMarkedSlots;

  // The brace list fills the fields in declaration order, so a new list must go in the same place
  // here and in the struct.
  static TTimetableSnapshot Take(const TWorkScreenModel& m) {
    const TSchoolData& d = m.School();
    return {d.zrmTan,     d.zrmRen,   d.RenMarkList, d.TanMarkList,        d.TTPlacementList,
            d.TTMarkList, m.zrmTanTT, m.TanTTMarks,  m.RenAutoMarkedSlots, m.TanAutoMarkedSlots};
  }

  // After the lists are put back, the Ren and class grids are reloaded and the slot maps rebuilt,
  // so the grids and maps match the lists again; the caller still has to tell the view with
  // GridsReloaded.
  void Restore(TWorkScreenModel& m) const {
    TSchoolData& d = m.School();
    d.zrmTan = zrmTan;
    d.zrmRen = zrmRen;
    d.RenMarkList = RenMarkList;
    d.TanMarkList = TanMarkList;
    d.TTPlacementList = TTPlacementList;
    d.TTMarkList = TTMarkList;
    m.zrmTanTT = zrmTanTT;
    m.TanTTMarks = TanTTMarks;
    m.RenAutoMarkedSlots = RenAutoMarkedSlots;
    m.TanAutoMarkedSlots = TanAutoMarkedSlots;
    m.ReloadRenGrid();
    m.ReloadClassGrid();
    m.RebuildSlotMaps();
  }
};

// One object serves one run. It holds references to the model, its school data and the services,
// and Execute is its only entry point.
class TAutoFillRun {
 public:
  TAutoFillRun(TWorkScreenModel& model, TAutoFillServices& services)
      : FModel(model), FSchool(model.School()), FS(services) {}

  // The commands are re-enabled, the status leaves busy and the last run is recorded on every path
  // that returns, including a caught exception; after a failure or discard the recorded counts are
  // zero.
  TAutoFillResult Execute() {
    FStartTick = FS.Engine.Now();
    FS.View.SetAutoFillCommandsEnabled(false);
    FS.Engine.ClearRunSnapshot();
    FStatus.EnterBusy(kAutoFillBusyMessage, FStartTick, FStartTick);
    FS.View.ShowStatus(FStatus);
    try {
      Run();
    } catch (const std::exception& e) {
      // An exception may come before the run timer starts or after it stops, so the timer is
      // stopped only while it is running.
      if (FS.Engine.RunTimed()) FS.Engine.StopRunTimer();
      Fail(kCaption, QString::fromLocal8Bit(e.what()));
    }
    FStatus.LeaveBusy();
    FS.View.ShowStatus(FStatus);
    FResult.ElapsedMs = ElapsedMs();
    // Complete has already recorded the run; this record replaces it with the elapsed time
    // measured after the result dialog.
    FS.Engine.RecordLastRun(FResult.ElapsedMs, FRenPlaced, FTanPlaced);
    FS.View.SetAutoFillCommandsEnabled(true);
    return FResult;
  }

 private:
  // Difference of the engine's Now() readings since the run began.
  qint64 ElapsedMs() const { return FS.Engine.Now() - FStartTick; }

  // FResult.StatusText always holds the last status text shown to the view.
  void SetStatus(const QString& text) {
    FStatus.SetStatus(text, FS.Engine.Now());
    FResult.StatusText = FStatus.Text();
    FS.View.ShowStatus(FStatus);
  }

  void Run() {
    StoreForSolverRun(FModel);
    // Taken after the store, so that a failed run puts back exactly what the screen showed.
    FSnapshot = TTimetableSnapshot::Take(FModel);
    FSnapshotTaken = true;
    // The stored variant is called because the store happened above, before the snapshot;
    // PrepareSolverRun would store a second time.
    const TPreparedSolverRun prepared = PrepareStoredSolverRun(FModel, FS.MaxTimeSeconds);
    // Earlier automatic placements were removed, so the view must repaint the changed grids.
    if (prepared.GridsReloaded) FS.View.GridsReloaded();
    const QString& request = prepared.RequestJson;
    const QString& mask = prepared.ClosedSlotMask;

    TZarumoOrToolsLastDebug debug;
    debug.Engine = QStringLiteral("ORTools");
    debug.DllPath = FS.DllPath;
    debug.RequestJson = request;
    debug.RequestBytes = request.size();
    TZarumoSolveApplyStats counts;
    // These request counts are copied into the merged stats in Complete, which is why they are
    // taken before solving.
    CountRequestRequirements(request, counts);

    FS.Engine.StartRunTimer();
    // The callback runs while the background solve is awaited, at the FS.WaitStep interval. It
    // refreshes the elapsed time and the status, lets the view process its waiting state, and
    // forwards any stop.
    const TZarumoSolverResult solved = SolveInBackground(
        FS.Library, FS.DllPath, request,
        [this] {
          FS.Engine.UpdateElapsed();
          FStatus.Update(FS.Engine.Now());
          FS.View.ShowStatus(FStatus);
          FS.View.Waiting();
          PassStopOn();
        },
        FS.WaitStep, &FSolverStop);
    // A discard is checked before the solver's result, so even a successful answer is thrown away
    // when the user closed during the run.
    FS.Engine.StopRunTimer();
    FStatus.LeaveBusy();
    if (FS.Stop && FS.Stop->Discard) {
      Discard();
      return;
    }
    debug.DllVersion = solved.DllVersion;
    debug.ResponseJson = solved.ResponseJson;
    debug.ResponseBytes = solved.ResponseJson.size();
    debug.ErrorMessage = solved.ErrorMessage;

    // A failed solve keeps its debug record and files, then Fail restores the snapshot and shows
    // the error together with the library path.
    if (!solved.Ok) {
      FS.RunRecord.StoreSolverDebug(debug);
      WriteSolverDebugFiles(request, solved.ResponseJson, FS.ProgramDir);
      SetStatus(QStringLiteral("ORTools 失敗: ") + solved.ErrorMessage);
      Fail(kSolverCaption, solved.ErrorMessage + QStringLiteral("\r\n\r\nDll=") + FS.DllPath +
                               QStringLiteral("\r\n情報コピーに [ORTools] を出力します"));
      return;
    }

    SetStatus(QStringLiteral("ORTools 結果を反映中…"));
    // The merge writes straight into the school's and the model's lists; some are passed by
    // pointer, some by reference, as ApplySolverResponse takes them.
    TSolverMergeTarget target{FSchool.zrmTan,
                              &FModel.Ren,
                              &FSchool.zrmRen,
                              &FModel.zrmTanTT,
                              FModel.RenAutoMarkedSlots,
                              FModel.TanAutoMarkedSlots};
    TZarumoSolveApplyStats stats;
    QString mergeError;
    // On a merge error the debug stats are cleared except for the reason, and Fail puts back the
    // snapshot.
    if (!ApplySolverResponse(solved.ResponseJson, target, stats, mergeError)) {
      debug.Stats = TZarumoSolveApplyStats();
      debug.Stats.Reason = mergeError;
      FS.RunRecord.StoreSolverDebug(debug);
      SetStatus(QStringLiteral("ORTools 応答マージ失敗: ") + mergeError);
      Fail(kSolverCaption, mergeError);
      return;
    }
    Complete(debug, stats, counts, request, solved, mask);
  }

  void Complete(TZarumoOrToolsLastDebug& debug, TZarumoSolveApplyStats stats,
                const TZarumoSolveApplyStats& counts, const QString& request,
                const TZarumoSolverResult& solved, const QString& mask) {
    // The merged stats carry the requirement counts read from the request, not from the response.
    stats.MtRequirementCount = counts.MtRequirementCount;
    stats.MrRequirementCount = counts.MrRequirementCount;
    stats.TtRequirementCount = counts.TtRequirementCount;
    debug.Stats = stats;
    debug.Ok = true;
    FS.RunRecord.StoreSolverDebug(debug);

    // The grids are reloaded from the merged lists first, so the following store writes back what
    // the grids now show; the slot maps are rebuilt last from that result.
    FModel.ReloadRenGrid();
    FModel.ReloadClassGrid();
    FModel.StoreGridsToLists(false);
    FModel.RebuildSlotMaps();
    FS.View.GridsReloaded();
    // Linked placements are counted by RenAmpWrites, single ones by NewAssignmentCount.
    FRenPlaced = stats.RenAmpWrites;
    FTanPlaced = stats.NewAssignmentCount;
    FS.Engine.RecordLastRun(ElapsedMs(), FRenPlaced, FTanPlaced);

    const QString elapsed = FS.Engine.ElapsedText(FStartTick);
    SetStatus(QStringLiteral("ORTools ver=%1 mt/mr/tt=%2/%3/%4 new=%5 ttNew=%6 unsched=%7 %8 [%9]")
                  .arg(solved.DllVersion)
                  .arg(stats.MtRequirementCount)
                  .arg(stats.MrRequirementCount)
                  .arg(stats.TtRequirementCount)
                  .arg(stats.NewAssignmentCount)
                  .arg(stats.NewTtCount)
                  .arg(stats.UnscheduledCount)
                  .arg(stats.Reason, elapsed));
    FS.View.Beep();

    // The debug files go out in the background or synchronously, as FS.DebugFilesInBackground
    // chooses.
    if (FS.DebugFilesInBackground)
      WriteSolverDebugFilesInBackground(request, solved.ResponseJson, FS.ProgramDir);
    else
      WriteSolverDebugFiles(request, solved.ResponseJson, FS.ProgramDir);
    // The post-complete step gets the request, the response, the final status text and the
    // closed-slot mask taken before the solve.
    FS.View.QueueOrToolsPostComplete({request, solved.ResponseJson, FStatus.Text(), mask});

    FResult.Stats = stats;
    // Only a feasible answer with zero unscheduled counts as AllPlaced; any other merged answer is
    // Unplaced, even when it placed lessons.
    FResult.Outcome = stats.Feasible && stats.UnscheduledCount == 0 ? TAutoFillOutcome::AllPlaced
                                                                    : TAutoFillOutcome::Unplaced;
    ShowResultDialog(stats, solved.DllVersion);
  }

  // Picks one of three messages. If anything new was placed (for example NewAssignmentCount 0 but
  // NewTtCount 3), a feasible answer with no unscheduled lessons gets the information icon and the
  // short message. Otherwise it gets a warning that lists the unplaced count. When nothing new was
  // placed, a warning shows the version and the requirement counts. Each message ends with a space
  // and the elapsed time.
  void ShowResultDialog(const TZarumoSolveApplyStats& s, const QString& version) {
    const QString elapsed = u' ' + FS.Engine.ElapsedInParentheses(FStartTick);
    TMsgIcon icon = TMsgIcon::Warning;
    if (s.NewAssignmentCount != 0 || s.NewTtCount != 0) {
      if (s.Feasible && s.UnscheduledCount < 1) {
        icon = TMsgIcon::Information;
        FResult.Message =
            QStringLiteral("自動コマ埋めを実行しました。連: %1 コマ / 単: %2 コマ（未配置なし）")
                .arg(s.RenAmpWrites)
                .arg(s.NewAssignmentCount);
      } else {
        FResult.Message = QStringLiteral(
                              "自動コマ埋めを実行しましたが、未配置が残っています。\r\n連: %1 コマ "
                              "/ 単: %2 コマ / "
                              "未配置: %3 コマ\r\nreason=%4\r\n\r\n「情報コピー」の [ORTools] ・ "
                              "[未配置診断]を確認してください。")
                              .arg(s.RenAmpWrites)
                              .arg(s.NewAssignmentCount)
                              .arg(s.UnscheduledCount)
                              .arg(s.Reason);
      }
    } else {
      FResult.Message =
          QStringLiteral(
              "OR-Tools は動作しましたが新規配置が 0 "
              "件です。\r\nver=%1\r\nmt/mr/tt要件=%2/%3/%4\r\n"
              "unsched=%5\r\nreason=%6\r\n\r\n「情報コピー」の [ORTools] を確認してください。")
              .arg(version)
              .arg(s.MtRequirementCount)
              .arg(s.MrRequirementCount)
              .arg(s.TtRequirementCount)
              .arg(s.UnscheduledCount)
              .arg(s.Reason);
    }
    FResult.Message += elapsed;
    FS.Dialogs.MessageBox(kCaption, FResult.Message, icon, TMsgButtons::Ok);
  }

  // The user's stop reaches the solver once.
  void PassStopOn() {
    // Either the stop or the discard flag asks the solver to stop; FStopPassed keeps later
    // callback ticks from asking again.
    if (!FS.Stop || !(FS.Stop->Stop || FS.Stop->Discard) || FStopPassed) return;
    FStopPassed = true;
    FSolverStop.RequestStop();
  }

  // Closing during the run: whatever the solver answered, the timetable stays as it was.
  void Discard() {
    // The snapshot was taken after the grids were stored, so the screen returns to exactly what it
    // showed; no dialog is shown here.
    FSnapshot.Restore(FModel);
    FS.View.GridsReloaded();
    FRenPlaced = 0;
    FTanPlaced = 0;
    FResult.Outcome = TAutoFillOutcome::Discarded;
    SetStatus(kAutoFillDiscardedMessage);
  }

  // A run without a usable answer puts back what it had removed, then says why.
  void Fail(const QString& caption, const QString& message) {
    FStatus.LeaveBusy();
    // An exception before the snapshot, for example while storing, leaves nothing to restore, so
    // only the counts, outcome and message are set.
    if (FSnapshotTaken) {
      FSnapshot.Restore(FModel);
      FS.View.GridsReloaded();
    }
    FRenPlaced = 0;
    FTanPlaced = 0;
    FResult.Outcome = TAutoFillOutcome::Failed;
    FResult.Message = message;
    FS.Dialogs.MessageBox(caption, message, TMsgIcon::Error, TMsgButtons::Ok);
  }

  TWorkScreenModel& FModel;
  TSchoolData& FSchool;
  TAutoFillServices& FS;
  TAutoFillStatusText FStatus;
  TAutoFillResult FResult;
  TTimetableSnapshot FSnapshot;
  // Guards Restore in Fail, since FSnapshot is empty until Run takes it.
  bool FSnapshotTaken = false;
  bool FStopPassed = false;
  // Given to the background solve; PassStopOn signals it.
  TSolveStop FSolverStop;
  qint64 FStartTick = 0;
  int FRenPlaced = 0;
  int FTanPlaced = 0;
};

}  // namespace

// Writes the grids into the lists and rebuilds the task lists, so the request is built from what
// the screen shows.
void StoreForSolverRun(TWorkScreenModel& model) {
  model.StoreGridsToLists(true);
  model.RebuildTaskLists();
}

// Expects the lists to be stored already. Example: if two automatic Ren placements are cleared and
// no Tan or TT ones, only the Ren grid is reloaded, the lists are stored again to match, and
// GridsReloaded is true.
TPreparedSolverRun PrepareStoredSolverRun(TWorkScreenModel& model, int maxTimeSeconds) {
  TSchoolData& school = model.School();
  TPreparedSolverRun prepared;
  // What earlier runs placed ("C") goes first; hand placements stay.
  const int ren = ClearAutoPlacedRen(school.zrmRen, model.RenAutoMarkedSlots, model.Ren);
  const int tan = ClearAutoPlacedTan(school.zrmTan, model.TanAutoMarkedSlots);
  const int tt = RemoveAutoPlacedTT(model.zrmTanTT, model.TanTTMarks);
  if (ren > 0) model.ReloadRenGrid();
  if (tan > 0) model.ReloadClassGrid();
  if (ren + tan + tt > 0) {
    prepared.GridsReloaded = true;
    model.StoreGridsToLists(true);
  }
  // Then everything the solver places anew; the grids keep showing it until the merge.
  prepared.ClosedSlotMask = ClosedSlotMask(school);
  ClearSolverPlacements(school.zrmTan, &model.Ren, school.zrmRen, model.zrmTanTT);
  prepared.RequestJson =
      BuildSolverRequest(school, model.Ren, prepared.ClosedSlotMask, maxTimeSeconds);
  return prepared;
}

// Stores and prepares in one call, for callers that need no snapshot between the two steps.
TPreparedSolverRun PrepareSolverRun(TWorkScreenModel& model, int maxTimeSeconds) {
  StoreForSolverRun(model);
  return PrepareStoredSolverRun(model, maxTimeSeconds);
}

// Invalid JSON gives an empty object, and a missing key gives an undefined value whose array is
// empty, so each count is zero in either case.
void CountRequestRequirements(const QString& requestJson, TZarumoSolveApplyStats& stats) {
  const QJsonObject request = QJsonDocument::fromJson(requestJson.toUtf8()).object();
  stats.MtRequirementCount = request.value(QStringLiteral("requirements")).toArray().size();
  stats.MrRequirementCount = request.value(QStringLiteral("linkedRequirements")).toArray().size();
  stats.TtRequirementCount = request.value(QStringLiteral("ttRequirements")).toArray().size();
}

// A temporary run object serves the single call.
TAutoFillResult AutoFillAll(TWorkScreenModel& model, TAutoFillServices& services) {
  return TAutoFillRun(model, services).Execute();
}
