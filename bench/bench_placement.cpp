// Builds the placement model of a 36-class school (3 grades x 12 classes) and evaluates the
// placement rules for every free slot of every task, twice as the unplaced-lesson diagnosis does
// (hard rules only, then all rules), and prints the times. Target: model and evaluation together
// under 100 ms.
// Usage: bench_placement [REPEATS]

#include <QElapsedTimer>
#include <QMap>
#include <QTextStream>
#include <algorithm>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/SampleSchoolGenerator.h"
#include "core/SchoolData.h"
#include "core/Zrmsub.h"
#include "placement/ZarumoAutoFill.h"

namespace {

// The work screen's lists of a school: single forms of the requirement lines, the linked lines.
TPlacementInputs InputsOf(const TSchoolData& school) {
  TPlacementInputs in;
  for (const QString& line : school.MochiList) {
    const QString single = SingleFormOf(line);
    if (!single.isEmpty())
      in.Tan << single;
    else if (IsLinkedLine(line))
      in.Ren << line;
  }
  in.TanGakkyu = school.ClassNames();
  in.zrmTan = school.zrmTan;
  in.zrmRen = school.zrmRen;
  in.zrmKin = school.zrmKin;
  in.ClosedSlotMask = ClosedSlotMask(school);
  for (const QString& line : SampleSubjectDefinitionLines(3))
    if (!line.startsWith(u';') && !line.startsWith(u'#')) in.SubjectDefinitions << line;
  return in;
}

// A timetable two thirds done: each class gets its own subjects in its placeable empty slots,
// round the week, until a third of those slots stays free. Rules are not consulted: the point is
// cells of every kind for the rules to look at.
void FillTwoThirds(TPlacementInputs& in) {
  const TPlacementModel model(in);
  for (int row = 0; row < in.zrmTan.size(); ++row) {
    QStringList subjects;
    for (int t : model.TasksOfClass(row)) {
      const TTanTask& task = model.Tasks()[t];
      if (!IsTeamTeachingTask(task))
        for (int n = 0; n < task.NeedCount; ++n) subjects << task.SubjectKey;
    }
    QStringList cells = model.ClassCells(row);
    std::vector<int> open;
    for (int slot = 1; slot <= kSlots; ++slot)
      if (model.IsPlaceableSlot(row, slot) && IsEmptyCell(cells[slot - 1])) open.push_back(slot);
    const int fill = static_cast<int>(open.size()) * 2 / 3;
    for (int i = 0; i < fill && i < subjects.size(); ++i)
      cells[open[(i * 7) % open.size()] - 1] = subjects[(i * 5 + row) % subjects.size()];
    in.zrmTan[row] = model.ClassLabel(row) + u'\t' + cells.join(u'|') + u'|';
  }
}

struct TEvaluation {
  int Checks = 0;
  QMap<QString, int> Codes;
};

TEvaluation EvaluateEveryFreeSlot(const TPlacementModel& model) {
  TEvaluation result;
  for (int t = 0; t < static_cast<int>(model.Tasks().size()); ++t) {
    const int row = model.TaskClassRow(t);
    const QStringList& cells = model.ClassCells(row);
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (!IsEmptyCell(CellAt(cells, slot))) continue;
      for (bool skipSoft : {true, false}) {
        const QString code = ExplainSingleReject(model, cells, slot, row, model.TaskTeacherIndex(t),
                                                 model.Tasks()[t], skipSoft);
        ++result.Codes[code];
        ++result.Checks;
      }
    }
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
  QTextStream out(stdout);
  TSampleSchoolShape shape;
  shape.Grades = 3;
  shape.ClassesPerGrade = 12;
  const TSchoolData school = GenerateSampleSchool(shape);

  for (bool filled : {false, true}) {
    TPlacementInputs in = InputsOf(school);
    if (filled) FillTwoThirds(in);
    std::vector<double> buildMs, evalMs, totalMs;
    TEvaluation last;
    int tasks = 0, teachers = 0;
    for (int r = 0; r < repeats; ++r) {
      QElapsedTimer timer;
      timer.start();
      TPlacementModel model(in);
      model.SetRunInProgress(true);
      const qint64 built = timer.nsecsElapsed();
      last = EvaluateEveryFreeSlot(model);
      const qint64 done = timer.nsecsElapsed();
      buildMs.push_back(built / 1e6);
      evalMs.push_back((done - built) / 1e6);
      totalMs.push_back(done / 1e6);
      tasks = static_cast<int>(model.Tasks().size());
      teachers = model.Teachers().Count();
    }
    out << (filled ? "timetable two thirds filled" : "hand placements only") << ": "
        << in.TanGakkyu.size() << " classes, " << tasks << " tasks, " << teachers << " teachers, "
        << last.Checks << " rule checks\n";
    out << QString("  build model    median %1 ms  min %2 ms\n")
               .arg(Median(buildMs), 0, 'f', 2)
               .arg(*std::min_element(buildMs.begin(), buildMs.end()), 0, 'f', 2);
    out << QString("  evaluate rules median %1 ms  min %2 ms  (%3 us a check)\n")
               .arg(Median(evalMs), 0, 'f', 2)
               .arg(*std::min_element(evalMs.begin(), evalMs.end()), 0, 'f', 2)
               .arg(Median(evalMs) * 1000.0 / std::max(1, last.Checks), 0, 'f', 2);
    out << QString("  total          median %1 ms  (target under 100 ms)\n")
               .arg(Median(totalMs), 0, 'f', 2);
    out << "  results:";
    for (auto it = last.Codes.cbegin(); it != last.Codes.cend(); ++it)
      out << ' ' << it.key() << '=' << it.value();
    out << "\n";
  }
  return 0;
}
