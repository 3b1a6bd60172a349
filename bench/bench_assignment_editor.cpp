// The assignment editor's commit on a 36-class school (3 grades x 12 classes, 101 teachers): after
// every change the editor writes MochiList from its store, recomputes the teacher loads and refills
// its three grids and the hint. Prints the commit alone and a whole teacher choice for a row of
// twelve selected cells (the store's change plus the commit). Target: a commit within 50 ms.
// Besides wall-clock time it prints the thread's CPU time, which a machine shared with other
// work does not inflate.
// Usage: bench_assignment_editor [REPEATS]

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <ctime>
#include <vector>

#include "assignments/ZrmAssignmentEditor.h"
#include "bench/BenchStats.h"
#include "bench/SampleSchoolGenerator.h"
#include "core/SchoolData.h"
#include "core/UserDialogs.h"

namespace {

// The editor asks for no dialog while it is only committed and given teachers.
class TNoDialogs : public IAssignmentEditorHost {
 public:
  bool RegisterLinked(const TLinkedRegisterRequest&, QStringList&, QStringList&) override {
    return false;
  }
  bool AskRowName(QString&) override { return false; }
};

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall-clock and CPU milliseconds of repeated runs.
struct TTimes {
  std::vector<double> Wall, Cpu;
  template <typename F>
  void Measure(F&& run) {
    QElapsedTimer timer;
    const double cpu = CpuMs();
    timer.start();
    run();
    Wall.push_back(timer.nsecsElapsed() / 1e6);
    Cpu.push_back(CpuMs() - cpu);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
  QTextStream out(stdout);
  TSampleSchoolShape shape;
  shape.Grades = 3;
  shape.ClassesPerGrade = 12;
  shape.TeacherCount = 101;
  TSchoolData school = GenerateSampleSchool(shape);

  TSilentDialogs dialogs;
  TNoDialogs host;
  TAssignmentEditor editor(school, dialogs, host);
  TTimes open, commit, choice;
  open.Measure([&] { editor.Open(); });
  for (int r = 0; r < repeats; ++r) commit.Measure([&] { editor.Commit(); });
  // The first subject row of grade 2, all twelve classes, alternately two teachers.
  const int row = 1;
  const int first = editor.Columns().indexOf(TGridColumn{TGridColKind::gckClass, 2, "2-1"}) + 1;
  const int last = editor.Columns().indexOf(TGridColumn{TGridColKind::gckClass, 2, "2-12"}) + 1;
  for (int r = 0; r < repeats; ++r) {
    editor.MatrixMouseDown(first, row, Qt::LeftButton, Qt::NoModifier);
    editor.MatrixMouseDown(last, row, Qt::LeftButton, Qt::ShiftModifier);
    choice.Measure([&] {
      editor.MenuCommand(TAssignmentMenu::MatrixCell, QStringLiteral("teacher:%1").arg(r % 2));
    });
  }

  out << "school: " << school.ClassNames().size() << " classes, " << school.TeacherList.size()
      << " teachers, " << school.SubjectList.size() << " subjects, " << school.MochiList.size()
      << " requirement lines; " << editor.Selection().size() << " cells selected; " << repeats
      << " runs\n";
  const auto line = [&](const char* name, const TTimes& t, const char* note) {
    out << QString("  %1 wall median %2 ms (min %3)  cpu median %4 ms (min %5)  %6\n")
               .arg(QString::fromUtf8(name), -15)
               .arg(Median(t.Wall), 6, 'f', 2)
               .arg(Min(t.Wall), 0, 'f', 2)
               .arg(Median(t.Cpu), 6, 'f', 2)
               .arg(Min(t.Cpu), 0, 'f', 2)
               .arg(QString::fromUtf8(note));
  };
  line("open", open, "");
  line("commit", commit, "(target 50 ms)");
  line("teacher choice", choice, "(12 cells, commit included)");
  return 0;
}
