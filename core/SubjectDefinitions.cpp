/*
 * Reads the program's definition file into normalised subject, grade and periods entries.
 * ReadSubjectDefinitions reads and decodes the file, ParseSubjectDefinitions splits it into lines
 * and keeps the first copy of each entry, and DefinitionEntry checks and rewrites a single line.
 */
#include "core/SubjectDefinitions.h"

#include "core/TextDecoding.h"
#include "core/Zrmsub.h"

namespace {

// Splits off the trailing ASCII digits: "国語12" gives head "国語" and digits "12".
void SplitTrailingDigits(const QString& text, QString& head, QString& digits) {
  qsizetype start = text.size();
  while (start > 0 && text.at(start - 1) >= u'0' && text.at(start - 1) <= u'9') --start;
  head = text.left(start);
  digits = text.mid(start);
}

QString TrimRight(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).unicode() <= 32) --end;
  return text.left(end);
}

// The normalised entry of one line, or empty text when the line holds none.
QString DefinitionEntry(const QString& rawLine) {
  const QString line = ZTrim(rawLine);
  if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) return {};
  QString namePart, periodsText;
  const qsizetype tab = rawLine.indexOf(u'\t');
  if (tab >= 0) {
    namePart = ZTrim(rawLine.left(tab));
    periodsText = ZTrim(rawLine.mid(tab + 1));
  } else {
    // Without a tab the trailing digits are the periods: "国語1 4" gives "4" and leaves "国語1 ",
    // whose trailing digit is grade 1. "国語14" gives periods 14 and no grade, so it is rejected.
    SplitTrailingDigits(line, namePart, periodsText);
    namePart = TrimRight(namePart);
  }
  QString subject, gradeText;
  SplitTrailingDigits(namePart, subject, gradeText);
  subject = ZTrim(subject);
  const int grade = StrToIntDef(gradeText, 0);
  // Periods that are not a number become -1, which the test below rejects.
  const int periods = periodsText.isEmpty() ? 0 : StrToIntDef(periodsText, -1);
  if (subject.isEmpty() || grade < 1 || grade > 6 || periods < 0) return {};
  return subject + QString::number(grade) + u'\t' + QString::number(periods);
}

}  // namespace

QStringList ParseSubjectDefinitions(const QString& text) {
  QStringList entries;
  for (const QString& line : SplitTextLines(text)) {
    const QString entry = DefinitionEntry(line);
    if (!entry.isEmpty() && !entries.contains(entry, Qt::CaseInsensitive)) entries << entry;
  }
  return entries;
}

bool ReadSubjectDefinitions(QStringList& list, const QString& programPath) {
  list = ParseSubjectDefinitions(
      ReadTextFileAutoDetect(ChangeFileExt(programPath, QStringLiteral(".def"))));
  return !list.isEmpty();
}
