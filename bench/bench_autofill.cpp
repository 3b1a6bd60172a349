// One auto-fill run end to end, phase by phase: load the data file (and open the work screen on
// it), build the solver request, solve through libzarumo_solver.so, merge the answer, save. Runs
// the sample school and a generated school of 3 x 12 classes with 101 teachers.
// Usage: bench_autofill [--time-limit S] [--only-sample]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

#include "bench/SampleSchoolGenerator.h"
#include "core/DataFile.h"
#include "core/SchoolData.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"
#include "shell/StartNavigation.h"
#include "solverbridge/SolverResponseMerge.h"
#include "solverbridge/ZarumoSolver.h"
#include "workscreen/AutoFillCommand.h"
#include "workscreen/WorkScreenModel.h"

namespace {

// Milliseconds of each phase. When solving fails, only the phases up to Solve are filled in.
struct TPhaseTimes {
  qint64 LoadMs = 0, RequestMs = 0, SolveMs = 0, MergeMs = 0, SaveMs = 0;
  QString Placed;
  QString Status;
};

// Below 10000 ms the value is printed whole in ms; from there on it is printed in seconds with one
// decimal, so 12345 becomes "12.3 s".
QString Ms(qint64 ms) {
  return ms >= 10000 ? QStringLiteral("%1 s").arg(ms / 1000.0, 0, 'f', 1)
                     : QStringLiteral("%1 ms").arg(ms);
}

// Times each phase with restart(), which returns the time since the last start and starts counting
// again, so each phase is measured on its own.
TPhaseTimes RunOnce(const QString& file, const QString& savePath, int timeLimit,
                    TZrmSettings& settings, TSolverLibrary& library, const QString& dllPath) {
  TSilentDialogs dialogs;
  TPhaseTimes t;
  QElapsedTimer timer;

  // The load phase includes PrepareWork and filling the work screen's grids, not just reading the
  // file.
  timer.start();
  TSchoolData data;
  LoadDataFile(data, file, settings, dialogs);
  PrepareWork(data, dialogs);
  TWorkScreenModel model(data);
  model.LoadListsToGrids();
  t.LoadMs = timer.restart();

  const TPreparedSolverRun prepared = PrepareSolverRun(model, timeLimit);
  t.RequestMs = timer.restart();

  const TZarumoSolverResult solved = library.CallSolver(dllPath, prepared.RequestJson);
  t.SolveMs = timer.restart();
  // On failure, Merge, Save and Placed stay at their defaults and Status carries the solver's
  // error message.
  if (!solved.Ok) {
    t.Status = solved.ErrorMessage;
    return t;
  }

  // The containers ApplySolverResponse writes the answer into, from both the data and the model.
  TSolverMergeTarget target{data.zrmTan,
                            &model.Ren,
                            &data.zrmRen,
                            &model.zrmTanTT,
                            model.RenAutoMarkedSlots,
                            model.TanAutoMarkedSlots};
  TZarumoSolveApplyStats stats;
  QString error;
  ApplySolverResponse(solved.ResponseJson, target, stats, error);
  // Reloads the grids from the merged lists and stores them back, so the save phase writes what
  // the grids hold.
  model.ReloadRenGrid();
  model.ReloadClassGrid();
  model.StoreGridsToLists(false);
  t.MergeMs = timer.restart();

  SaveDataFile(data, savePath, settings, dialogs);
  t.SaveMs = timer.restart();

  const QJsonObject response = QJsonDocument::fromJson(solved.ResponseJson.toUtf8()).object();
  // Missing keys in the response read as 0.
  t.Placed = QStringLiteral("%1/%2")
                 .arg(response.value(QStringLiteral("placedCount")).toInt())
                 .arg(response.value(QStringLiteral("requiredCount")).toInt());
  t.Status = response.value(QStringLiteral("cpStatus")).toString();
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  // Default solver time limit, in seconds.
  int timeLimit = 240;
  bool onlySample = false;
  const QStringList args = app.arguments().mid(1);
  for (int i = 0; i < args.size(); ++i) {
    // A "--time-limit" with no value after it is ignored; a value that is not a number becomes 0.
    if (args[i] == u"--time-limit" && i + 1 < args.size()) timeLimit = args[++i].toInt();
    if (args[i] == u"--only-sample") onlySample = true;
  }

  // Settings, the generated school and the saved output all live in this folder, which is removed
  // on exit.
  QTemporaryDir dir;
  TZrmSettings settings(dir.filePath(QStringLiteral("settings.ini")), QString());
  TSilentDialogs dialogs;
  TSolverLibrary library;
  const QString dllPath = SolverDllPath(settings);
  QString error;
  if (!library.LoadSolverLibrary(dllPath, error)) {
    out << error << Qt::endl;
    return 1;
  }

  struct TCase {
    QString Name;
    QString File;
    int Classes;
    int Teachers;
  };
  // The sample file's path comes from the ZARUMO_SAMPLE_FILE macro; its class and teacher counts
  // are fixed here.
  QList<TCase> cases = {
      {QStringLiteral("sample_school.zrm"), QStringLiteral(ZARUMO_SAMPLE_FILE), 12, 25}};
  if (!onlySample) {
    TSchoolData large = GenerateSampleSchool({3, 12, 101, true});
    const QString file = dir.filePath(QStringLiteral("large.zrm"));
    // Saved to a file first, so the generated school goes through the same load path as the
    // sample.
    SaveDataFile(large, file, settings, dialogs);
    cases.append({QStringLiteral("generated 3x12"), file, 36, int(large.TeacherList.size())});
  }

  out << QStringLiteral("time limit %1 s, solver %2\n").arg(timeLimit).arg(dllPath);
  out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8  %9\n")
             .arg(QStringLiteral("school"), -18)
             .arg(QStringLiteral("classes"), 7)
             .arg(QStringLiteral("teachers"), 8)
             .arg(QStringLiteral("load"), 8)
             .arg(QStringLiteral("request"), 8)
             .arg(QStringLiteral("solve"), 8)
             .arg(QStringLiteral("merge"), 8)
             .arg(QStringLiteral("save"), 8)
             .arg(QStringLiteral("placed"));
  for (const TCase& c : cases) {
    // Every case saves to the same saved.zrm, overwriting the previous case's file.
    const TPhaseTimes t = RunOnce(c.File, dir.filePath(QStringLiteral("saved.zrm")), timeLimit,
                                  settings, library, dllPath);
    // Flushes each row at once, so results show while the next solve runs.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8  %9 %10\n")
               .arg(c.Name, -18)
               .arg(c.Classes, 7)
               .arg(c.Teachers, 8)
               .arg(Ms(t.LoadMs), 8)
               .arg(Ms(t.RequestMs), 8)
               .arg(Ms(t.SolveMs), 8)
               .arg(Ms(t.MergeMs), 8)
               .arg(Ms(t.SaveMs), 8)
               .arg(t.Placed, t.Status)
        << Qt::flush;
  }
  return 0;
}
