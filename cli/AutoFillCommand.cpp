// zarumo-cli autofill FILE [-o OUT] [--time-limit S] [--pe-split on|off] [--art-adjacent on|off]
// [--report REPORT]: "自動コマ埋め" on the file as the work screen runs it, then a crash-safe save
// to OUT or back to FILE. The options are stored in the data, as the options dialog stores them.
// With --report the "情報コピー" report after the run goes to REPORT: after a successful run with
// both stages (the snapshot the screen takes when its refresh steps end, then the saved state),
// after a failed one with the solver block and the unchanged timetable.
//
// Exit codes: 0 everything placed; 3 the solver answered but lessons stay unplaced; 4 no usable
// answer (library missing, solver error, unreadable response: nothing is saved); 1 unreadable
// file, failed save or report not written; 2 bad arguments.
//
// Ctrl+C during the solve stops it: the best timetable found so far is merged and saved as after a
// normal run (exit code as above). A second Ctrl+C ends at once with nothing saved (exit 130).

#include <unistd.h>

#include "cli/CliCommand.h"
#include "cli/CliDataFiles.h"
#include "cli/CliReport.h"
#include "cli/InterruptStop.h"
#include "core/DataFile.h"
#include "core/SchoolData.h"
#include "core/UserDialogs.h"
#include "placement/AutoFillEngine.h"
#include "solverbridge/SolveStop.h"
#include "solverbridge/SolverRunRecord.h"
#include "solverbridge/ZarumoSolver.h"
#include "workscreen/AutoFillCommand.h"
#include "workscreen/DebugReport.h"
#include "workscreen/WorkScreenModel.h"

namespace {

constexpr int kExitUnplaced = 3;
constexpr int kExitSolverFailed = 4;

struct TAutoFillArguments {
  QString File;
  QString Output;
  int TimeLimit = 0;  // 0: the settings' limit
  std::optional<bool> PeSplit;
  std::optional<bool> ArtAdjacent;
  QString Report;
};

std::optional<bool> OnOff(const QString& text) {
  if (text == u"on") return true;
  if (text == u"off") return false;
  return std::nullopt;
}

bool ParseArguments(const QStringList& arguments, TAutoFillArguments& parsed) {
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (a == u"-o" && hasValue) {
      parsed.Output = arguments[++i];
    } else if (a == u"--time-limit" && hasValue) {
      bool ok = false;
      parsed.TimeLimit = arguments[++i].toInt(&ok);
      if (!ok || parsed.TimeLimit < 1) return false;
    } else if (a == u"--pe-split" && hasValue) {
      if (!(parsed.PeSplit = OnOff(arguments[++i]))) return false;
    } else if (a == u"--art-adjacent" && hasValue) {
      if (!(parsed.ArtAdjacent = OnOff(arguments[++i]))) return false;
    } else if (a == u"--report" && hasValue) {
      parsed.Report = arguments[++i];
    } else if (!a.startsWith(u'-') && parsed.File.isEmpty()) {
      parsed.File = a;
    } else {
      return false;
    }
  }
  return !parsed.File.isEmpty();
}

// Message boxes become lines: results on the output, errors on the error stream.
class TTerminalDialogs : public IUserDialogs {
 public:
  TTerminalDialogs(QTextStream& out, QTextStream& err) : FOut(out), FErr(err) {}
  TMsgResult MessageBox(const QString& caption, const QString& text, TMsgIcon icon,
                        TMsgButtons) override {
    QTextStream& stream = icon == TMsgIcon::Error ? FErr : FOut;
    stream << caption << ": " << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
           << Qt::endl;
    return TMsgResult::Ok;
  }

 private:
  QTextStream& FOut;
  QTextStream& FErr;
};

// The busy text with its elapsed time, rewritten in place on a terminal; elsewhere only the
// final status line is printed.
class TTerminalAutoFillView : public IAutoFillView {
 public:
  TTerminalAutoFillView(QTextStream& out, QTextStream& err)
      : FOut(out), FErr(err), FTerminal(::isatty(STDERR_FILENO) == 1) {}

  void ShowStatus(const TAutoFillStatusText& status) override {
    if (status.Busy()) {
      if (FTerminal) {
        FErr << '\r' << status.Text() << QStringLiteral("\x1b[K") << Qt::flush;
        FBusyShown = true;
      }
      return;
    }
    if (FBusyShown) {
      FErr << Qt::endl;
      FBusyShown = false;
    }
    if (status.Text() != FLastStatus) FOut << status.Text() << Qt::endl;
    FLastStatus = status.Text();
  }

  // The screen queues its refresh steps here; the last one takes the run snapshot. There is
  // nothing to refresh on a terminal, so the command takes the snapshot once the run is over.
  void QueueOrToolsPostComplete(const TAutoFillPostRun& run) override { PostRun = run; }
  const QString& LastStatus() const { return FLastStatus; }

  // Between wait steps: a Ctrl+C becomes the run's stop, as the screen's 中止 button does.
  void Waiting() override {
    if (Interrupt && Stop && Interrupt->Interrupted()) Stop->RequestStop();
  }

  std::optional<TAutoFillPostRun> PostRun;
  const TInterruptStop* Interrupt = nullptr;
  TSolveStop* Stop = nullptr;

 private:
  QTextStream& FOut;
  QTextStream& FErr;
  const bool FTerminal;
  bool FBusyShown = false;
  QString FLastStatus;
};

int RunAutoFill(TCliContext& context, const QStringList& arguments) {
  TAutoFillArguments parsed;
  if (!ParseArguments(arguments, parsed)) return UsageError(context, "autofill");
  TSchoolData data;
  if (!LoadForWorkScreen(context, parsed.File, data)) return kExitFailure;
  if (parsed.PeSplit) SetPeSplitOption(data, *parsed.PeSplit);
  if (parsed.ArtAdjacent) SetArtAdjacentOption(data, *parsed.ArtAdjacent);

  TWorkScreenModel model(data);
  model.LoadListsToGrids();
  TAutoFillEngine engine;
  TSolverLibrary library;
  TSolverRunRecord runRecord;
  TTerminalDialogs dialogs(context.Out, context.Err);
  TTerminalAutoFillView view(context.Out, context.Err);
  TAutoFillServices services{
      engine, library, runRecord, dialogs, view, SolverDllPath(context.Settings),
      parsed.TimeLimit > 0 ? parsed.TimeLimit : SolverMaxTimeSeconds(context.Settings),
      ProgramDirectory(),
      // The process ends right after the run; a background writer could be cut short.
      false};

  TSolveStop stop;
  services.Stop = &stop;
  TAutoFillResult result;
  {
    const TInterruptStop interrupt;
    view.Interrupt = &interrupt;
    view.Stop = &stop;
    context.Err << QStringLiteral(
                       "自動コマ埋めを実行中です（Ctrl+C で中断し、それまでの最良の結果を保存します）")
                << Qt::endl;
    result = AutoFillAll(model, services);
    view.Interrupt = nullptr;
    if (interrupt.Interrupted())
      context.Err << (library.CanStop()
                          ? QStringLiteral("中断しました: それまでの最良の結果を反映します")
                          : QStringLiteral("中断を受け付けましたが、このソルバーは途中で止められません"))
                  << Qt::endl;
  }
  const QStringList definitions = ProgramSubjectDefinitions();
  if (view.PostRun) TakeRunSnapshot(model, engine, *view.PostRun, definitions);
  const auto writeReport = [&] {
    return parsed.Report.isEmpty() ||
           WriteReportFile(
               context, parsed.Report,
               BuildDebugReport(model, {engine, runRecord, view.LastStatus(), definitions}));
  };
  if (result.Outcome == TAutoFillOutcome::Failed) {
    writeReport();
    return kExitSolverFailed;
  }

  const QString target = CliPath(parsed.Output.isEmpty() ? parsed.File : parsed.Output);
  if (!SaveDataFile(data, target, context.Settings, context.Dialogs)) return kExitFailure;
  context.Out << QStringLiteral("保存しました: ") << target << Qt::endl;
  if (!writeReport()) return kExitFailure;
  return result.Outcome == TAutoFillOutcome::AllPlaced ? kExitOk : kExitUnplaced;
}

}  // namespace

extern const TCliCommand kAutoFillCommand{
    "autofill",
    "FILE [-o OUT] [--time-limit S] [--pe-split on|off] [--art-adjacent on|off] [--report REPORT]",
    "自動コマ埋めを実行して保存します（終了コード 0: 全コマ配置 3: 未配置あり 4: ソルバー失敗）",
    RunAutoFill};
