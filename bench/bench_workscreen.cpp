// The work screen on a 3 x 12-class school with 101 teachers (offscreen): opening it (create,
// LoadListsToGrids and the first paint) and one keystroke on each input page (the change,
// StoreGridsToLists with recompute, the page's refresh — RefreshSingleLessonGrid on 単コマ入力 —
// and the repaint of the page's visible grids). Goals: open ≤ 300 ms, keystroke ≤ 16 ms median
// (one frame at 60 Hz); recording an undo step and undoing it ≤ 2 ms each.
// Usage: bench_workscreen [KEYSTROKES]

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "bench/BenchScreenRig.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"
#include "shell/DisplaySize.h"
#include "shell/FileDialogs.h"
#include "shell/StartNavigation.h"
#include "shell/StringGrid.h"
#include "shell/ZrmUiScale.h"
#include "workscreen/ConsecutivePage.h"
#include "workscreen/SingleLessonPage.h"
#include "workscreen/WorkScreen.h"
#include "workscreen/WorkTabForm.h"
#include "workscreen/Zarumo1.h"

namespace {

double Ms(qint64 ns) {
  return ns / 1e6;
}

struct TFigures {
  double Median = 0;
  double Worst = 0;
};

TFigures Summarise(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.back()};
}

// Presses the keys in turn on the page's upper grid, each followed by a synchronous repaint of
// the page (every visible cell, an upper bound of what the key changed).
TFigures Keystrokes(TForm1& form, TWorkTab tab, const char* grid, int col, int row,
                    const std::vector<TKeyInput>& keys, int count) {
  form.Screen().ShowTab(tab);
  form.SyncFromScreen();
  TWorkTabForm* page = form.TabForm(tab);
  auto* target = page->findChild<TStringGrid*>(QString::fromLatin1(grid));
  target->SetCurrentCell(col, row);
  QApplication::processEvents();
  std::vector<double> times;
  QElapsedTimer timer;
  for (int i = 0; i < count; ++i) {
    timer.start();
    form.GridKey(keys[i % keys.size()]);
    page->repaint();
    times.push_back(Ms(timer.nsecsElapsed()));
  }
  return Summarise(times);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplicationLook(app);
  const int count = argc > 1 ? std::max(QString::fromLocal8Bit(argv[1]).toInt(), 2) : 60;
  QTextStream out(stdout);

  TBenchScreenRig rig;
  TSchoolData& school = rig.School;
  const TShellContext& context = rig.Context;
  out << "school: 3 x 12 classes, " << school.TeacherList.size() << " teachers, "
      << school.MochiList.size() << " requirement lines\n";

  std::vector<double> opens;
  for (int i = 0; i < 5; ++i) {
    QElapsedTimer timer;
    timer.start();
    TForm1 form(school, context);
    form.resize(1600, 1000);
    form.show();
    form.repaint();
    opens.push_back(Ms(timer.nsecsElapsed()));
    form.hide();
  }
  const TFigures open = Summarise(opens);
  out << QStringLiteral(
             "open (create + LoadListsToGrids + first paint): median %1 ms, worst %2 ms\n")
             .arg(open.Median, 0, 'f', 1)
             .arg(open.Worst, 0, 'f', 1);

  TForm1 form(school, context);
  form.resize(1600, 1000);
  form.show();
  QApplication::processEvents();
  const int slot = SlotOf(2, 3);
  const TFigures forbidden = Keystrokes(
      form, TWorkTab::Forbidden, "StringGridK", ColumnOfSlot(slot), 10,
      {{Qt::Key_X, {}, QStringLiteral("x")}, {Qt::Key_Space, {}, QStringLiteral(" ")}}, count);
  const TFigures consecutive =
      Keystrokes(form, TWorkTab::Consecutive, "StringGridR1", ColumnOfSlot(slot), 4,
                 {{Qt::Key_Return, {}, QString()}, {Qt::Key_Delete, {}, QString()}}, count);
  // 単コマ入力: a class in the middle of the school, the first free cell of an ordinary task.
  TSingleLessonPage& single = form.Screen().Single();
  single.SelectClass(form.Screen().ClassCount() / 2);
  int singleCol = 0, singleRow = 0;
  for (int r = 0; r < static_cast<int>(single.Rows().Rows.size()) && singleCol == 0; ++r) {
    const TSingleLessonRow& task = single.Rows().Rows[r];
    for (int s = 1; s <= kSlots && singleCol == 0 && !task.TeamTeaching; ++s)
      if (task.Slots[s - 1].isEmpty()) singleCol = ColumnOfSlot(s), singleRow = r + 3;
  }
  const TFigures singleLesson =
      Keystrokes(form, TWorkTab::Single, "StringGridT1", singleCol, singleRow,
                 {{Qt::Key_Return, {}, QString()}, {Qt::Key_Delete, {}, QString()}}, count);
  // The figures below are taken on 連コマ入力, as they always were.
  form.Screen().ShowTab(TWorkTab::Consecutive);
  form.SyncFromScreen();
  for (const auto& [name, f] : {std::pair{"禁コマ入力 symbol / SPACE", forbidden},
                                {"連コマ入力 Enter / Delete", consecutive},
                                {"単コマ入力 Enter / Delete", singleLesson}})
    out << QStringLiteral("keystroke %1: median %2 ms, worst %3 ms (%4 keys)\n")
               .arg(QString::fromUtf8(name))
               .arg(f.Median, 0, 'f', 2)
               .arg(f.Worst, 0, 'f', 2)
               .arg(count);
  // Where a keystroke's time goes: storing, the slot maps, the page's own refresh, the repaint.
  std::vector<double> store, rebuild, refresh, singleRefresh, paint;
  for (int i = 0; i < count; ++i) {
    QElapsedTimer timer;
    timer.start();
    form.Screen().Model().StoreGridsToLists(false);
    store.push_back(Ms(timer.nsecsElapsed()));
    timer.start();
    form.Screen().Model().RebuildSlotMaps();
    rebuild.push_back(Ms(timer.nsecsElapsed()));
    timer.start();
    form.Screen().Consecutive().Refresh();
    refresh.push_back(Ms(timer.nsecsElapsed()));
    timer.start();
    single.RefreshSingleLessonGrid();
    singleRefresh.push_back(Ms(timer.nsecsElapsed()));
    timer.start();
    form.TabForm(TWorkTab::Consecutive)->repaint();
    paint.push_back(Ms(timer.nsecsElapsed()));
  }
  out << QStringLiteral(
             "medians: StoreGridsToLists %1 ms, RebuildSlotMaps %2 ms, 連コマ page "
             "refresh %3 ms, RefreshSingleLessonGrid %4 ms, page repaint %5 ms\n")
             .arg(Summarise(store).Median, 0, 'f', 2)
             .arg(Summarise(rebuild).Median, 0, 'f', 2)
             .arg(Summarise(refresh).Median, 0, 'f', 2)
             .arg(Summarise(singleRefresh).Median, 0, 'f', 2)
             .arg(Summarise(paint).Median, 0, 'f', 2);

  // Undo: recording a step (what the next change will alter) and taking it back (the state put
  // back, stored with recompute and the page refreshed). Goal ≤ 2 ms each.
  std::vector<double> records, undos;
  TWorkScreen& screen = form.Screen();
  for (int i = 0; i < count; ++i) {
    QElapsedTimer timer;
    timer.start();
    screen.BeforeChange(QStringLiteral("bench"));
    records.push_back(Ms(timer.nsecsElapsed()));
    screen.Model().StringGridR1.SetCell(ColumnOfSlot(slot), 4, QStringLiteral("&"));
    timer.start();
    screen.Undo();
    undos.push_back(Ms(timer.nsecsElapsed()));
  }
  // Of which the history's own part: the state put back into the grids and lists.
  std::vector<double> restores, stores, refreshes;
  for (int i = 0; i < count; ++i) {
    screen.BeforeChange(QStringLiteral("bench"));
    screen.Model().StringGridR1.SetCell(ColumnOfSlot(slot), 4, QStringLiteral("&"));
    QElapsedTimer timer;
    timer.start();
    screen.History().Undo(screen.Model());
    restores.push_back(Ms(timer.nsecsElapsed()));
    timer.start();
    screen.Model().StoreGridsToLists(true);
    stores.push_back(Ms(timer.nsecsElapsed()));
    timer.start();
    screen.RefreshTab(screen.ActiveTab());
    refreshes.push_back(Ms(timer.nsecsElapsed()));
  }
  const TFigures record = Summarise(records), undo = Summarise(undos);
  out << QStringLiteral("undo: record median %1 ms (worst %2), undo median %3 ms (worst %4)\n")
             .arg(record.Median, 0, 'f', 3)
             .arg(record.Worst, 0, 'f', 3)
             .arg(undo.Median, 0, 'f', 3)
             .arg(undo.Worst, 0, 'f', 3);
  out << QStringLiteral("  of which: restore %1 ms, store with recompute %2 ms, page refresh %3 ms\n")
             .arg(Summarise(restores).Median, 0, 'f', 3)
             .arg(Summarise(stores).Median, 0, 'f', 3)
             .arg(Summarise(refreshes).Median, 0, 'f', 3);
  form.hide();
  return 0;
}
