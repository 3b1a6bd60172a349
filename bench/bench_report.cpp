// The whole "情報コピー" report of a 36-class school (3 grades x 12 classes, 101 teachers) whose
// single lessons and consecutive lessons are all unplaced: the diagnosis then checks the rules
// twice in every free slot of every task. Prints the times of the whole report (the current
// stage, and both stages once a run snapshot of the same state is present). Target: the whole
// report under 300 ms.
// Usage: bench_report [REPEATS]

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "bench/BenchStats.h"
#include "bench/SampleSchoolGenerator.h"
#include "core/SchoolData.h"
#include "core/Zrmsub.h"
#include "placement/AutoFillEngine.h"
#include "placement/PlacementModel.h"
#include "placement/UnplacedDiagnosis.h"
#include "solverbridge/SolverRunRecord.h"
#include "workscreen/AutoFillCommand.h"
#include "workscreen/DebugReport.h"
#include "workscreen/WorkScreenModel.h"

namespace {

// Nothing placed: every class row without lessons, every consecutive row empty.
void UnplaceEverything(TSchoolData& school) {
  for (QString& entry : school.zrmTan)
    entry = entry.left(entry.indexOf(u'\t') + 1) + QString(kSlots, u'|');
  for (QString& row : school.zrmRen) row = QString(kSlots, u' ');
  for (QString& marks : school.TanMarkList) marks = QString(kSlots, u' ');
  for (QString& marks : school.RenMarkList) marks = QString(kSlots, u' ');
  school.TTPlacementList.clear();
  school.TTMarkList.clear();
}

QString Figures(const std::vector<double>& ms) {
  return QStringLiteral("median %1 ms  min %2 ms  max %3 ms")
      .arg(Median(ms), 0, 'f', 1)
      .arg(*std::min_element(ms.begin(), ms.end()), 0, 'f', 1)
      .arg(*std::max_element(ms.begin(), ms.end()), 0, 'f', 1);
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
  QTextStream out(stdout);
  TSchoolData school =
      GenerateSampleSchool({.Grades = 3, .ClassesPerGrade = 12, .TeacherCount = 101});
  UnplaceEverything(school);
  TWorkScreenModel model(school);
  model.LoadListsToGrids();
  TAutoFillEngine engine;
  TSolverRunRecord runRecord;
  const QStringList definitions = SampleSubjectDefinitionLines(3).filter(QStringLiteral("\t"));

  // What the diagnosis has to look at.
  TPlacementModel placement({model.Tan, model.TanGakkyu, school.zrmTan, model.Ren, school.zrmRen,
                             school.zrmKin, ClosedSlotMask(school), definitions});
  int unplacedTasks = 0, freeSlots = 0;
  for (int t = 0; t < static_cast<int>(placement.Tasks().size()); ++t) {
    if (placement.Shortfall(t) <= 0) continue;
    ++unplacedTasks;
    for (int slot = 1; slot <= kSlots; ++slot)
      freeSlots += placement.IsPlaceableSlot(placement.TaskClassRow(t), slot);
  }
  out << model.TanGakkyu.size() << " classes, " << school.TeacherList.size() << " teachers, "
      << placement.Tasks().size() << " tasks of which " << unplacedTasks << " unplaced, "
      << 2 * freeSlots << " rule checks in the diagnosis\n";

  std::vector<double> diagnosisMs, currentMs, bothMs;
  qsizetype currentSize = 0, bothSize = 0;
  for (int r = 0; r < repeats; ++r) {
    QElapsedTimer timer;
    timer.start();
    TPlacementModel fresh(placement.Inputs());
    DiagnosisText(fresh);
    diagnosisMs.push_back(timer.nsecsElapsed() / 1e6);

    engine.ClearRunSnapshot();
    timer.restart();
    currentSize = BuildDebugReport(model, {engine, runRecord, QString(), definitions}).size();
    currentMs.push_back(timer.nsecsElapsed() / 1e6);

    TakeRunSnapshot(model, engine, {QString(), QString(), QString(), ClosedSlotMask(school)},
                    definitions);
    timer.restart();
    bothSize = BuildDebugReport(model, {engine, runRecord, QString(), definitions}).size();
    bothMs.push_back(timer.nsecsElapsed() / 1e6);
  }
  out << "diagnosis alone (model and rule checks)  " << Figures(diagnosisMs) << "\n";
  out << "whole report, current stage             " << Figures(currentMs) << "  (" << currentSize
      << " characters)\n";
  out << "whole report, both stages               " << Figures(bothMs) << "  (" << bothSize
      << " characters; the snapshot's diagnosis is taken after the run)\n";
  out << "target: the whole report under 300 ms\n";
  return 0;
}
