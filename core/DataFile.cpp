/*
 * Loads and saves a school's data file, keeping the document's name, the file label and the
 * remembered last file in step. Saving builds the text, takes the name, then writes; loading
 * resets the document, applies the decoded lines and renames a progress-save copy to its base
 * name.
 */
#include "core/DataFile.h"

#include <QDateTime>

#include "core/SchoolData.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"

namespace {

const QString kCaption = QStringLiteral("Zarumo");

void TakeFileName(TSchoolData& data, const QString& path, TZrmSettings& settings,
                  IUserDialogs& dialogs, const QString& programDir) {
  // The document's name, the dialogs' file label and the settings' remembered file are updated
  // together.
  data.CurrentFileName = path;
  dialogs.SetFileLabel(ExtractFileName(path));
  RememberDataFile(path, settings, programDir);
}

}  // namespace

QString ProgressCopyBaseName(const QString& fileName) {
  const qsizetype underscore = fileName.indexOf(u'_');
  // Only the first underscore is checked for a following "20": school_2025_0401_0930.zrm gives
  // school.zrm, while a_b_2025_0401_0930.zrm stays as it is.
  if (underscore < 0 || fileName.mid(underscore + 1, 2) != u"20") return fileName;
  return fileName.left(underscore) + QStringLiteral(".zrm");
}

QString ProgressCopyName(const QString& target, const QDateTime& when) {
  return ChangeFileExt(target,
                       when.toString(QStringLiteral("_yyyy_MMdd_HHmm")) + QStringLiteral(".zrm"));
}

bool SaveDataFile(TSchoolData& data, const QString& fileName, TZrmSettings& settings,
                  IUserDialogs& dialogs, const QString& programDir) {
  const QString path = NormalizeDataPath(fileName, settings, programDir);
  if (path.isEmpty()) return false;
  const QString text = BuildDataFileText(data);
  TakeFileName(data, path, settings, dialogs, programDir);
  if (const auto error = WriteDataFileSafely(path, text, settings, programDir)) {
    dialogs.MessageBox(kCaption, *error, TMsgIcon::Warning, TMsgButtons::Ok);
    return false;
  }
  return true;
}

bool LoadDataFile(TSchoolData& data, const QString& fileName, TZrmSettings& settings,
                  IUserDialogs& dialogs, const QString& programDir) {
  const QString path = NormalizeDataPath(fileName, settings, programDir);
  if (path.isEmpty()) return false;
  const std::optional<QByteArray> bytes = ReadFileBytes(path);
  if (!bytes) {
    dialogs.MessageBox(kCaption, QStringLiteral("ファイルを読み込めません:\n") + path,
                       TMsgIcon::Warning, TMsgButtons::Ok);
    return false;
  }

  // The reset comes before the lines are applied, so settings the file does not mention fall back
  // to off and the default slot pattern instead of keeping the previous document's.
  data.ClearAllData();
  data.PeSplitOption = false;
  data.ArtAdjacentOption = false;
  data.ResetSlotPattern();
  ApplyDataFileLines(data, SplitTextLines(DecodeTextAutoDetect(*bytes)));
  // Loads are recomputed only when both the held lessons and the teachers are present.
  if (!data.MochiList.isEmpty() && !data.TeacherList.isEmpty()) data.RecomputeTeacherLoads();

  const QString name = ExtractFileName(path);
  const QString baseName = ProgressCopyBaseName(name);
  if (baseName != name)
    dialogs.MessageBox(kCaption,
                       QStringLiteral("途中経過で保存したファイルと思われます。\n") +
                           QStringLiteral("ファイル名を「") + baseName +
                           QStringLiteral("」と変更します。"),
                       TMsgIcon::Information, TMsgButtons::Ok);
  // The document is named after the base name in the file's folder, not after the opened copy's
  // name.
  TakeFileName(data,
               NormalizeDataPath(ExtractFileDir(path) + u'/' + baseName, settings, programDir),
               settings, dialogs, programDir);
  return true;
}
