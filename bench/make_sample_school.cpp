// Writes a generated school as a data file, and optionally its subject-definition file:
//   make_sample_school [--grades G] [--classes N] [--teachers T] [--no-hand-placed]
//                      [--def FILE.def] FILE.zrm
// samples/sample_school.zrm and samples/Zarumo.def are this program's output with the defaults.

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTextStream>

#include "bench/SampleSchoolGenerator.h"
#include "core/DataFileFormat.h"
#include "core/SafeWrite.h"

namespace {

// Appends CRLF after every line, the last one included, encodes the text as UTF-8 and puts the
// three-byte UTF-8 byte order mark in front, so an empty list yields only the BOM.
QByteArray FileBytes(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

// Exit code 2 is what main returns for an unknown option, a value option with nothing after it, a
// second file path or a missing path.
int Usage(QTextStream& err) {
  err << "usage: make_sample_school [--grades G] [--classes N] [--teachers T] [--no-hand-placed]"
         " [--def FILE.def] FILE.zrm\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  TSampleSchoolShape shape;
  QString zrmPath;
  QString defPath;
  const QStringList args = app.arguments().mid(1);
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // A value option given as the last argument fails this test and, since it starts with '-',
    // falls through to the usage branch.
    const bool hasValue = i + 1 < args.size();
    if (a == u"--grades" && hasValue) {
      // toInt gives 0 for text that is not a number, so a bad count is not rejected here.
      shape.Grades = args[++i].toInt();
    } else if (a == u"--classes" && hasValue) {
      shape.ClassesPerGrade = args[++i].toInt();
    } else if (a == u"--teachers" && hasValue) {
      shape.TeacherCount = args[++i].toInt();
    } else if (a == u"--def" && hasValue) {
      defPath = args[++i];
    } else if (a == u"--no-hand-placed") {
      shape.HandPlacedLinkedLesson = false;
    } else if (!a.startsWith(u'-') && zrmPath.isEmpty()) {
      zrmPath = a;
    } else {
      return Usage(err);
    }
  }
  if (zrmPath.isEmpty()) return Usage(err);

  TSchoolData school = GenerateSampleSchool(shape);
  // The absolute path is stored in the school before its lines are built, and the same path is the
  // one written.
  school.CurrentFileName = QDir().absoluteFilePath(zrmPath);
  // ReplaceFileContent yields an error message on failure; the program then prints it, exits with
  // 1 and skips the definition file.
  if (const auto error =
          ReplaceFileContent(school.CurrentFileName, FileBytes(BuildDataFileLines(school)))) {
    err << *error << '\n';
    return 1;
  }
  if (!defPath.isEmpty()) {
    if (const auto error =
            ReplaceFileContent(QDir().absoluteFilePath(defPath),
                               FileBytes(SampleSubjectDefinitionLines(shape.Grades)))) {
      err << *error << '\n';
      return 1;
    }
  }
  return 0;
}
