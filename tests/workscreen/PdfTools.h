#pragma once
// poppler-utils on PDF files (installed by scripts/setup): the text layer, the fonts and the
// page count.

#include <QProcess>
#include <QStringList>

struct TProcessRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

inline TProcessRun RunProcess(const QString& program, const QStringList& arguments,
                              int timeoutMs = 60000) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(timeoutMs)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// What copying from the PDF or searching in it finds, page after page.
inline QString PdfText(const QString& pdf) {
  return RunProcess(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).Out;
}

inline QString PdfFonts(const QString& pdf) {
  return RunProcess(QStringLiteral("pdffonts"), {pdf}).Out;
}

inline int PdfPages(const QString& pdf) {
  const QString info = RunProcess(QStringLiteral("pdfinfo"), {pdf}).Out;
  for (const QString& line : info.split(u'\n'))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  return -1;
}
