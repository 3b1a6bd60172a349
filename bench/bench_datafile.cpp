// Loads and saves the data file of a large school (6 grades x 12 classes, 101 teachers, every
// lesson placed) and prints the times. Target: load and save together under 50 ms on one core.
// Usage: bench_datafile [REPEATS]

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

#include "bench/SampleSchoolGenerator.h"
#include "core/DataFile.h"
#include "core/SchoolData.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"
#include "core/Zrmsub.h"

namespace {

// A worked file holds a full week: every open cell of every class carries a subject, placed by
// the auto-fill. Whether the week is a valid timetable does not matter to reading and writing.
void FillEveryCell(TSchoolData& school) {
  // Each empty cell that is not a no-lesson slot gets a subject picked by (row * 7 + slot) modulo
  // the subject count; with 10 subjects, row 2 slot 5 gives index 19 % 10 = 9. Cells that already
  // hold text are kept as they are.
  const QStringList subjects = school.SubjectList;
  for (int row = 0; row < school.zrmTan.size(); ++row) {
    // The class name is the text before the first tab; the cells are rebuilt after it.
    const QString className = school.zrmTan[row].section(u'\t', 0, 0);
    QString cells, marks;
    for (int slot = 1; slot <= kSlots; ++slot) {
      QString cell = TankomaCell(school.zrmTan[row], slot);
      const bool place = cell.isEmpty() && !school.IsNoLessonSlot(slot);
      if (place) cell = subjects[(row * 7 + slot) % subjects.size()];
      cells += cell + u'|';
      // One mark per slot: 'C' where this loop placed a subject, a space where the cell was kept
      // or left empty.
      marks += place ? u'C' : u' ';
    }
    // Each cell is followed by '|', so a row of kSlots cells ends with a bar.
    school.zrmTan[row] = className + u'\t' + cells;
    // Rows past the end of TanMarkList get their cells but no marks.
    if (row < school.TanMarkList.size()) school.TanMarkList[row] = marks;
  }
}

// Durations are kept in milliseconds. Median sorts in place and takes the upper middle value, so
// 30 values give index 15.
struct TTimes {
  std::vector<double> Values;
  void Add(qint64 ns) { Values.push_back(ns / 1e6); }
  double Median() {
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
  }
  double Min() { return *std::min_element(Values.begin(), Values.end()); }
};

// Returns nanoseconds; TTimes::Add turns them into milliseconds.
qint64 Time(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return timer.nsecsElapsed();
}

}  // namespace

int main(int argc, char** argv) {
  // A missing or non-numeric count makes atoi return 0, which is raised to 1; the default is 30.
  const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
  QTextStream out(stdout);
  QTemporaryDir dir;
  // The settings file and the data file both live in the temporary directory, which is removed
  // when it goes out of scope.
  TZrmSettings settings(dir.filePath(QStringLiteral("Zarumo.ini")), QString());
  TSilentDialogs dialogs;
  const QString file = dir.filePath(QStringLiteral("large.zrm"));

  TSampleSchoolShape shape;
  shape.Grades = 6;
  shape.ClassesPerGrade = 12;
  shape.TeacherCount = 101;
  TSchoolData school = GenerateSampleSchool(shape);
  FillEveryCell(school);

  TTimes save, load, write, decode, apply;
  bool same = true;
  for (int i = 0; i < repeats; ++i) {
    save.Add(Time([&] { SaveDataFile(school, file, settings, dialogs, dir.path()); }));
    TSchoolData loaded;
    load.Add(Time([&] { LoadDataFile(loaded, file, settings, dialogs, dir.path()); }));
    // One differing repeat keeps the result false. Only the requirement lines, the class rows and
    // the teacher loads are compared.
    same = same && loaded.MochiList == school.MochiList && loaded.zrmTan == school.zrmTan &&
           loaded.TeacherLoadList == school.TeacherLoadList;

    // Where the time goes.
    const QString text = BuildDataFileLines(school).join(QStringLiteral("\r\n")) + "\r\n";
    // The text is built outside the timer, so this figure is the write alone.
    write.Add(Time([&] { (void)WriteDataFileSafely(file, text, settings, dir.path()); }));
    QStringList lines;
    // Reads back the file the previous step just wrote.
    decode.Add(Time([&] { lines = SplitTextLines(ReadTextFileAutoDetect(file)); }));
    TSchoolData applied;
    // Applies into an empty school each time, so earlier repeats leave nothing behind.
    apply.Add(Time([&] { ApplyDataFileLines(applied, lines); }));
  }

  out << "school: " << shape.Grades << " grades x " << shape.ClassesPerGrade << " classes, "
      << school.TeacherList.size() << " teachers, " << school.MochiList.size()
      << " requirement lines, " << QFileInfo(file).size() << " bytes\n";
  out << "repeats: " << repeats << (same ? ", round trip exact\n" : ", ROUND TRIP DIFFERS\n");
  out << Qt::fixed << qSetRealNumberPrecision(2);
  const auto row = [&out](const char* name, TTimes& t) {
    out << QString::fromLatin1(name).leftJustified(34) << " median " << t.Median() << " ms   min "
        << t.Min() << " ms\n";
  };
  row("SaveDataFile", save);
  row("LoadDataFile", load);
  out << QString::fromLatin1("load + save").leftJustified(34) << " median "
      << save.Median() + load.Median() << " ms   (target < 50 ms)\n";
  row("  write safely (incl. fsync)", write);
  row("  read + decode + split lines", decode);
  row("  apply lines (without loads)", apply);
  // Exit code 1 when any round trip differed.
  return same ? 0 : 1;
}
