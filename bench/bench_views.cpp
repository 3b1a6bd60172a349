// The view tabs and what leaves them, for a school of 3 grades x 12 classes and 101 teachers with
// a worked week: building all four views and the whole-school clipboard text (target: 50 ms
// together), and the 36 class timetables as a PDF (target: 1 s). Prints medians over the repeats.
// Usage: bench_views [REPEATS]

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

#include "bench/SampleSchoolGenerator.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"
#include "workscreen/ClipboardTransfers.h"
#include "workscreen/PrintContent.h"
#include "workscreen/PrintFont.h"
#include "workscreen/PrintLayout.h"
#include "workscreen/ViewPages.h"
#include "workscreen/WorkScreen.h"

namespace {

struct TTimes {
  std::vector<double> Values;
  double Median() {
    std::sort(Values.begin(), Values.end());
    // An empty list gives 0 rather than reading past the end. Median sorts the values in place.
    return Values.empty() ? 0 : Values[Values.size() / 2];
  }
  double Min() { return Values.empty() ? 0 : *std::min_element(Values.begin(), Values.end()); }
};

double Milliseconds(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  // Nanoseconds divided by 1e6, so 2,500,000 ns prints as 2.5 ms.
  return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless a platform is already set, so the bench runs without a display. A
  // QGuiApplication is still created because fonts and the PDF writer need one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
  QTextStream out(stdout);
  QTemporaryDir dir;
  TZrmSettings settings(dir.filePath(QStringLiteral("Zarumo.ini")), QString());
  TSilentDialogs dialogs;
  IWorkScreenHost host;

  TSampleSchoolShape shape;
  // Grades is left at the shape's default.
  shape.ClassesPerGrade = 12;
  shape.TeacherCount = 101;
  TSchoolData school = GenerateSampleSchool(shape);
  FillOpenPeriods(school);
  TWorkScreen screen(school, settings, dialogs, host);

  TTimes slotMaps;
  for (int i = 0; i < repeats; ++i)
    slotMaps.Values.push_back(Milliseconds([&] { screen.Model().RebuildSlotMaps(); }));
  TTimes whole, classes, colour, teacher, oneLine, twoLines, classList, handout, together;
  qsizetype textSize = 0;
  for (int i = 0; i < repeats; ++i) {
    double sum = 0;
    // emplace_back returns the value it stored, so sum adds exactly what each list recorded.
    sum += whole.Values.emplace_back(Milliseconds([&] { screen.Whole().Refresh(); }));
    sum += classes.Values.emplace_back(Milliseconds([&] { screen.Class().Refresh(); }));
    sum += colour.Values.emplace_back(Milliseconds([&] { screen.Colour().Refresh(); }));
    sum += teacher.Values.emplace_back(Milliseconds([&] { screen.Teacher().Refresh(); }));
    sum += oneLine.Values.emplace_back(Milliseconds([&] {
      // Only the last repeat's text length is kept for the report.
      textSize = WholeSchoolOneLine(screen.Whole().StringGridG, school.TeacherList).size();
    }));
    // The per-repeat total covers the four views and the one-line text; the two-line, class list
    // and handout texts are left out.
    together.Values.push_back(sum);
    twoLines.Values.push_back(Milliseconds(
        [&] { (void)WholeSchoolTwoLines(screen.Whole().StringGridG, school.TeacherList); }));
    classList.Values.push_back(
        Milliseconds([&] { (void)ClassListText(screen.Class().StringGridH); }));
    handout.Values.push_back(Milliseconds([&] {
      (void)StudentHandoutText(screen.Class().StringGridH, {QStringLiteral("c"), 4});
    }));
  }

  // The first PDF also reads and rewrites the print font (once per process).
  const QString pdf = dir.filePath(QStringLiteral("classes.pdf"));
  // Each call opens a new writer on the same path, so every PDF overwrites the previous one.
  const auto printClasses = [&] {
    QPdfWriter writer(pdf);
    PrintTimetables(ClassTimetablesToPrint(screen), writer);
  };
  // Timed once, before any PDF, so the one-time font work shows on its own line and not inside the
  // print figures.
  const double font = Milliseconds([] { (void)PrintFontFamily(); });
  TTimes print;
  // At least three PDFs; the default 30 repeats gives 30 / 6 = 5.
  const int pdfRepeats = std::max(3, repeats / 6);
  for (int i = 0; i < pdfRepeats; ++i) print.Values.push_back(Milliseconds(printClasses));

  out << "school: " << shape.Grades << " grades x " << shape.ClassesPerGrade << " classes, "
      << school.TeacherList.size() << " teachers, every open period taken\n";
  out << "repeats: " << repeats << " (PDF: " << pdfRepeats << ")\n";
  out << Qt::fixed << qSetRealNumberPrecision(2);
  // Median sorts each list in place while it prints.
  const auto row = [&out](const char* name, TTimes& t) {
    out << QString::fromUtf8(name).leftJustified(36) << " median " << t.Median() << " ms   min "
        << t.Min() << " ms\n";
  };
  row("全体表示 (whole view)", whole);
  row("学級別一覧 (class view)", classes);
  row("色分け表示 (colour display)", colour);
  row("教師別一覧 (teacher view, slot maps)", teacher);
  row("  of which RebuildSlotMaps", slotMaps);
  row("one-line whole-school text", oneLine);
  // This is the median of the per-repeat sums, which can differ from the sum of the five medians
  // above.
  row("four views + one-line text", together);
  out << "  (target <= 50 ms; the text has " << textSize << " characters)\n";
  row("two-line whole-school text", twoLines);
  row("class list text", classList);
  row("student handout text", handout);
  out << QStringLiteral("print font (read and rewrite, once)").leftJustified(36) << " " << font
      << " ms\n";
  row("36 class timetables as PDF", print);
  // The timetables are built again here just to count pages; the byte size is that of the last PDF
  // written.
  out << "  (target <= 1000 ms; " << PrintPageCount(ClassTimetablesToPrint(screen)) << " pages, "
      << QFileInfo(pdf).size() << " bytes)\n";
  return 0;
}
