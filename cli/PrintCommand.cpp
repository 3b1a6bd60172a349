// zarumo-cli print FILE --classes|--teachers -o OUT.pdf: the timetables as "印刷(&P)" prints
// them, to a PDF file, without a screen. The file is not changed.

#include <QFileInfo>
#include <QPdfWriter>

#include "cli/CliCommand.h"
#include "cli/CliDataFiles.h"
#include "core/SchoolData.h"
#include "shell/StartNavigation.h"
#include "workscreen/PrintContent.h"
#include "workscreen/PrintLayout.h"
#include "workscreen/WorkScreen.h"

namespace {

// Arguments may come in any order, but there must be exactly one of --classes or --teachers, one
// -o and one input; a repeat, an unknown dash argument or a second input is a usage error.
int RunPrint(TCliContext& context, const QStringList& arguments) {
  QString input, output;
  std::optional<TPrintKind> kind;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == u"--classes" || a == u"--teachers") {
      if (kind) return UsageError(context, "print");
      kind = a == u"--classes" ? TPrintKind::Classes : TPrintKind::Teachers;
    } else if (a == u"-o" && i + 1 < arguments.size() && output.isEmpty()) {
      output = CliPath(arguments[++i]);
    } else if (!a.startsWith(u'-') && input.isEmpty()) {
      input = a;
    } else {
      return UsageError(context, "print");
    }
  }
  if (input.isEmpty() || output.isEmpty() || !kind) return UsageError(context, "print");

  TSchoolData data;
  if (!LoadExistingDataFile(context, input, data)) return kExitFailure;
  // What the start screen checks and prepares before the work screen opens.
  if (!PrepareWork(data, context.Dialogs)) return kExitFailure;
  // The content comes from a work screen built over the prepared data, so it matches what the
  // screen prints.
  IWorkScreenHost host;
  TWorkScreen screen(data, context.Settings, context.Dialogs, host);
  const TTimetablePrint content = *kind == TPrintKind::Classes ? ClassTimetablesToPrint(screen)
                                                               : TeacherTimetablesToPrint(screen);
  // The PDF is written straight to the output path; a failure from PrintTimetables is reported
  // with that path.
  QPdfWriter writer(output);
  writer.setCreator(QStringLiteral("Zarumo"));
  writer.setTitle(content.Heading);
  if (!PrintTimetables(content, writer)) {
    context.Err << QStringLiteral("PDF ファイルを書き込めません: ") << output << Qt::endl;
    return kExitFailure;
  }
  // On success the path and the page count go to the output.
  context.Out << output << QStringLiteral(": ") << PrintPageCount(content)
              << QStringLiteral(" ページ") << Qt::endl;
  return kExitOk;
}

}  // namespace

// NeedsGui is true, so main creates a QGuiApplication on the offscreen platform, which font
// painting needs.
extern const TCliCommand kPrintCommand{"print", "FILE --classes|--teachers -o OUT.pdf",
                                       "学級別または教師別の時間割を PDF に印刷します", RunPrint,
                                       true};
