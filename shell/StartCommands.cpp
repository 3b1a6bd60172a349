/*
 * Carries out the start screen's file commands on the shared school data, the settings store and
 * the dialog interfaces. Create reads the last file name, notation and clipboard symbol under the
 * "Default" section, and StartUp then loads a file if one exists. New, Open and Save replace or
 * write the data after asking. Close writes the remembered values back before asking whether to
 * save. Paths are resolved with the program's folder as the fallback.
 */
#include "shell/StartCommands.h"

#include <QFileInfo>
#include <algorithm>

#include "core/DataFile.h"
#include "core/SchoolData.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"
#include "core/Zrmsub.h"
#include "shell/FileDialogs.h"

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kFileNameKey = QStringLiteral("ExFileName");
const QString kNotationKey = QStringLiteral("Hyouki");
const QString kSymbolKey = QStringLiteral("KinkomaString");
const QString kDefaultSymbol = QStringLiteral("／");

bool IsFile(const QString& path) {
  return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace

// Example: the entry "Math3\t4" gives subject "Math", grade 3 and periods "4". It appends "Math"
// unless a listed subject matches it ignoring case, then adds a requirement line "T", "Math", an
// empty teacher, the name of class 1 of grade 3 and "4", joined by tabs.
void SeedFromSubjectDefinitions(TSchoolData& data, const QStringList& definitions) {
  int highestGrade = 0;
  for (const QString& entry : definitions) {
    // Entries are normalised: the grade is the one digit before the tab.
    const QString namePart = entry.section(u'\t', 0, 0);
    const QString periods = entry.section(u'\t', 1);
    // A one-character name part would leave an empty subject. A last character that is not a digit
    // gives digitValue -1, and the grade check below rejects it.
    if (namePart.size() < 2) continue;
    const int grade = namePart.back().digitValue();
    const QString subject = namePart.chopped(1);
    if (grade < 1 || grade > kGrades) continue;
    if (!data.SubjectList.contains(subject, Qt::CaseInsensitive)) data.SubjectList << subject;
    data.MochiList << QStringList{QStringLiteral("T"), subject, QString(), data.ClassName(grade, 1),
                                  periods}
                          .join(u'\t');
    highestGrade = std::max(highestGrade, grade);
  }
  // Only grades still without classes get one; a grade that already has classes keeps its count.
  for (int grade = 1; grade <= highestGrade; ++grade)
    if (data.ClassCounts[grade] == 0) data.ClassCounts[grade] = 1;
}

TStartCommands::TStartCommands(TSchoolData& data, TZrmSettings& settings, IUserDialogs& dialogs,
                               IFileDialogs& files, const QString& programPath)
    : FData(data),
      FSettings(settings),
      FDialogs(dialogs),
      FFiles(files),
      FProgramPath(programPath),
      FProgramDir(ExtractFileDir(programPath)) {}

void TStartCommands::Create() {
  FData.CurrentFileName = FSettings.ReadSettingString(kDefault, kFileNameKey, {});
  FData.ClassNotation = FSettings.ReadSettingInt(kDefault, kNotationKey, 0);
  FData.KinkomaString = FSettings.ReadSettingString(kDefault, kSymbolKey, kDefaultSymbol);
  // With no remembered file there is nothing to label, and a name that NormalizeDataPath cannot
  // resolve leaves the label as it is.
  if (FData.CurrentFileName.isEmpty()) return;
  const QString path = NormalizeDataPath(FData.CurrentFileName, FSettings, FProgramDir);
  if (!path.isEmpty()) FDialogs.SetFileLabel(ExtractFileName(path));
}

void TStartCommands::StartUp(const QString& commandLineFile) {
  // A command-line file takes precedence over the remembered one, and neither is remembered here.
  const QString wanted = commandLineFile.isEmpty() ? FData.CurrentFileName : commandLineFile;
  if (wanted.isEmpty()) return;
  const QString path = NormalizeDataPath(wanted, FSettings, FProgramDir);
  if (IsFile(path)) Load(path);
}

bool TStartCommands::Ask(const QString& text) {
  return FDialogs.MessageBox(QStringLiteral("確認"), text, TMsgIcon::Question,
                             TMsgButtons::OkCancel) == TMsgResult::Ok;
}

bool TStartCommands::Load(const QString& fileName) {
  return LoadDataFile(FData, fileName, FSettings, FDialogs, FProgramDir);
}

void TStartCommands::New() {
  if (!Ask(QStringLiteral("保存後に編集したデータは破棄されます。\nよろしいですか?"))) return;
  FData.ClearAllData();
  // Counts are zeroed here so that the seeding below alone decides which grades get a class. When
  // ReadSubjectDefinitions returns false, no subjects are seeded.
  std::fill(FData.ClassCounts.begin(), FData.ClassCounts.end(), 0);
  FData.ResetSlotPattern();
  QStringList definitions;
  if (ReadSubjectDefinitions(definitions, FProgramPath))
    SeedFromSubjectDefinitions(FData, definitions);
  FData.CurrentFileName = NewDataFileName();
  FDialogs.SetFileLabel(QStringLiteral("新規ファイル"));
}

QString TStartCommands::DialogFolder() const {
  // Falls back to the default data folder when the current name is blank after trimming or has no
  // folder part, as with a bare file name.
  if (ZTrim(FData.CurrentFileName).isEmpty()) return DefaultDataDirectory(FSettings, FProgramDir);
  const QString dir = ExtractFileDir(FData.CurrentFileName);
  return dir.isEmpty() ? DefaultDataDirectory(FSettings, FProgramDir) : dir;
}

QString TStartCommands::DialogFileName() const {
  if (ZTrim(FData.CurrentFileName).isEmpty()) return {};
  return ExtractFileName(FData.CurrentFileName);
}

void TStartCommands::Open() {
  const QString path = FFiles.OpenFileName(DialogFolder(), DialogFileName());
  // The file is chosen before the question, so cancelling the dialog asks nothing; the file is
  // remembered only when it loaded.
  if (path.isEmpty()) return;
  if (!Ask(QStringLiteral("保存後に編集したデータは破棄されます。\nよろしいですか?"))) return;
  if (Load(path)) RememberDataFile(path, FSettings, FProgramDir);
}

bool TStartCommands::Save() {
  const QString path = FFiles.SaveFileName(DialogFolder(), DialogFileName());
  if (path.isEmpty()) return false;
  if (QFileInfo::exists(path) &&
      !Ask(QStringLiteral("同じファイル名が存在します。\n上書きしますか?")))
    return false;
  const bool saved = SaveDataFile(FData, path, FSettings, FDialogs, FProgramDir);
  // RememberDataFile runs whatever SaveDataFile returned; the return value alone tells the caller
  // whether the data was written.
  RememberDataFile(path, FSettings, FProgramDir);
  return saved;
}

bool TStartCommands::Close() {
  // Settings are written and synced before the question, so they persist even when the user then
  // cancels closing.
  RememberDataFile(FData.CurrentFileName, FSettings, FProgramDir);
  FSettings.WriteSettingInt(kDefault, kNotationKey, FData.ClassNotation);
  FSettings.WriteSettingString(kDefault, kSymbolKey, FData.KinkomaString);
  FSettings.Sync();
  const TMsgResult answer =
      FDialogs.MessageBox(QStringLiteral("確認"),
                          QStringLiteral("「") + ExtractFileName(FData.CurrentFileName) +
                              QStringLiteral("」を保存しますか?"),
                          TMsgIcon::Question, TMsgButtons::YesNoCancel);
  // Cancel, or any other answer, keeps the window open. Yes without a current file name goes
  // through the save dialog.
  switch (answer) {
    case TMsgResult::No:
      return true;
    case TMsgResult::Yes:
      // A failed or abandoned save keeps the window open, so no work is lost on exit.
      if (ZTrim(FData.CurrentFileName).isEmpty()) return Save();
      return SaveDataFile(FData, FData.CurrentFileName, FSettings, FDialogs, FProgramDir);
    default:
      return false;
  }
}
