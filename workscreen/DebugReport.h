#pragma once
// "情報コピー": the plain-text report that explains the timetable's state, in two stages: the
// snapshot taken right after the last successful auto-fill ("[自動コマ埋め完了時]") and the state
// now, hand edits included ("[現在（手動編集後）]"). Widget-free: the work screen's button and
// zarumo-cli build the same text.
//
// The screen's "情報コピー" button: text = BuildDebugReport(model, sources); put text on the
// clipboard; show kDebugReportCopiedMessage (caption "Zarumo", OK only).
//
// The snapshot: the last of the refresh steps that the screen queues after a successful run
// (IAutoFillView::QueueOrToolsPostComplete) calls TakeRunSnapshot with the TAutoFillPostRun it
// was given, after checking that the screen still exists. AutoFillAll clears the snapshot when
// the next run starts; hand edits in between leave it alone.

#include <QString>
#include <QStringList>

class TAutoFillEngine;
class TSolverRunRecord;
class TWorkScreenModel;
struct TAutoFillPostRun;

inline const QString kDebugReportCopiedMessage = QStringLiteral(
    "自動コマ埋め完了時と現在（手動編集後）の情報をクリップボードにコピーしました。");

struct TDebugReportSources {
  const TAutoFillEngine& Engine;      // run counters and figures, the run snapshot
  const TSolverRunRecord& RunRecord;  // the last solver run
  QString ToolbarStatus;              // the status text as the toolbar shows it now
  QStringList
      SubjectDefinitions;  // entries of the subject-definition file (ReadSubjectDefinitions)
};

// Stores the grids into the lists (with recompute), then builds the whole report from the lists,
// the engine, the last run's record and the snapshot: lines joined with CR LF. Changes nothing
// else.
QString BuildDebugReport(TWorkScreenModel& model, const TDebugReportSources& sources);

// Replaces the engine's run snapshot with the timetable as it stands after a run: copies of
// zrmTan, zrmRen and zrmTanTT, the status text and closed-slot mask the run handed on, the
// selected class, and the run-information, reject-statistics, short grid-state, shortfall and
// diagnosis texts of that moment.
void TakeRunSnapshot(const TWorkScreenModel& model, TAutoFillEngine& engine,
                     const TAutoFillPostRun& run, const QStringList& subjectDefinitions);
