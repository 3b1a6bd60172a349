// "自動コマ埋め" on the real work screen (offscreen) of a 3 x 12-class, 101-teacher school: each run
// is stopped with "中止" after a few seconds, and the figures are the time from "中止" to the
// solver's answer, from the answer to the screen fully refreshed (merge, grids, the queued
// post-run steps), and the longest pause of the screen's event loop during the whole run.
// Goals: answer → refreshed ≤ 200 ms, longest pause ≤ 50 ms, "中止" → merged ≤ 1 s.
// Usage: bench_autofill_screen [RUNS] [SECONDS_BEFORE_STOP]

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include "bench/BenchStats.h"
#include "bench/BenchScreenRig.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"
#include "shell/DisplaySize.h"
#include "shell/FileDialogs.h"
#include "shell/StartNavigation.h"
#include "shell/ZrmUiScale.h"
#include "workscreen/AutoFillOptionsForm.h"
#include "workscreen/AutoFillSession.h"
#include "workscreen/WorkScreen.h"
#include "workscreen/Zarumo1.h"

namespace {

// Notes when the status text first shows the merge starting, i.e. the solver has answered.
class TAnswerWatch : public QObject {
 public:
  explicit TAnswerWatch(QLabel* label) : FLabel(label) { label->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !Answered.isValid() &&
        FLabel->text().startsWith(QStringLiteral("ORTools 結果を反映中")))
      Answered.start();
    return false;
  }
  QElapsedTimer Answered;

 private:
  QLabel* FLabel;
};

struct TRunFigures {
  double StopToAnswerMs = -1;
  double AnswerToRefreshedMs = -1;
  double LongestPauseMs = 0;
  QString Status;
};

TRunFigures RunOnce(TForm1& form, TAutoFillSession& session, int secondsBeforeStop) {
  TRunFigures figures;
  TAnswerWatch watch(form.StatusLabel());
  // The options dialog answers "実行" at once.
  QTimer accept;
  accept.setInterval(5);
  QObject::connect(&accept, &QTimer::timeout, [&] {
    if (auto* options = qobject_cast<TAutoFillOptionsForm*>(QApplication::activeModalWidget())) {
      accept.stop();
      options->accept();
    }
  });
  accept.start();
  // A timer every 2 ms: the longest gap between two of its ticks is the longest pause.
  QElapsedTimer sinceTick, stopped;
  QTimer ticks;
  ticks.setInterval(2);
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    if (sinceTick.isValid())
      figures.LongestPauseMs = std::max(figures.LongestPauseMs, sinceTick.nsecsElapsed() / 1e6);
    sinceTick.start();
  });
  QTimer::singleShot(secondsBeforeStop * 1000, &form, [&] {
    if (!form.Screen().AutoFillBusy()) return;
    stopped.start();
    form.StopButton()->click();
  });
  ticks.start();
  form.RunAutoFill();
  while (!session.Engine.RunSnapshotPresent() && watch.Answered.isValid() &&
         watch.Answered.elapsed() < 10000)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  ticks.stop();
  if (watch.Answered.isValid()) {
    figures.AnswerToRefreshedMs = watch.Answered.nsecsElapsed() / 1e6;
    if (stopped.isValid())
      figures.StopToAnswerMs = (stopped.nsecsElapsed() - watch.Answered.nsecsElapsed()) / 1e6;
  }
  figures.Status = form.StatusLabel()->text();
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplicationLook(app);
  const int runs = argc > 1 ? std::max(QString::fromLocal8Bit(argv[1]).toInt(), 1) : 3;
  const int seconds = argc > 2 ? std::max(QString::fromLocal8Bit(argv[2]).toInt(), 1) : 3;
  QTextStream out(stdout);

  TBenchScreenRig rig;
  TSchoolData& school = rig.School;
  const TShellContext& context = rig.Context;
  rig.Settings.WriteSettingString(QStringLiteral("OrToolsSolver"), QStringLiteral("DllPath"),
                                  QStringLiteral(ZARUMO_SOLVER_LIBRARY));
  out << "school: 3 x 12 classes, " << school.TeacherList.size() << " teachers; 中止 after "
      << seconds << " s\n";

  TAutoFillSession session;
  session.ProgramPath = rig.Context.ProgramPath;
  TForm1 form(school, context, nullptr, &session);
  form.show();
  form.resize(1600, 1000);
  form.Screen().ShowTab(TWorkTab::Single);
  form.SyncFromScreen();
  QApplication::processEvents();

  std::vector<double> stops, refreshes, pauses;
  for (int i = 0; i < runs; ++i) {
    const TRunFigures f = RunOnce(form, session, seconds);
    out << QStringLiteral("run %1: 中止 → answer %2 ms, answer → refreshed %3 ms, longest pause "
                          "%4 ms; %5\n")
               .arg(i + 1)
               .arg(f.StopToAnswerMs, 0, 'f', 0)
               .arg(f.AnswerToRefreshedMs, 0, 'f', 1)
               .arg(f.LongestPauseMs, 0, 'f', 1)
               .arg(f.Status);
    out.flush();
    if (f.StopToAnswerMs >= 0) stops.push_back(f.StopToAnswerMs);
    if (f.AnswerToRefreshedMs >= 0) refreshes.push_back(f.AnswerToRefreshedMs);
    pauses.push_back(f.LongestPauseMs);
  }
  auto line = [&](const char* name, const std::vector<double>& values) {
    if (values.empty()) return;
    out << QStringLiteral("%1: median %2 ms, worst %3 ms\n")
               .arg(QString::fromUtf8(name))
               .arg(Median(values), 0, 'f', 1)
               .arg(*std::max_element(values.begin(), values.end()), 0, 'f', 1);
  };
  line("中止 → answer", stops);
  line("answer → screen refreshed", refreshes);
  line("longest event-loop pause", pauses);
  return 0;
}
