#pragma once
// Helpers for the data-file and settings tests: a scratch folder, a settings store inside it and
// dialogs that record what the user would have seen.

#include <iconv.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

#include "core/SchoolData.h"
#include "core/UserDialogs.h"
#include "core/ZrmSettings.h"

// The twelve lists of the document in data-file order.
inline QStringList TSchoolData::*const kDataLists[] = {
    &TSchoolData::TeacherList,     &TSchoolData::SubjectList,
    &TSchoolData::MochiList,       &TSchoolData::KinkomaSymbolList,
    &TSchoolData::TeacherLoadList, &TSchoolData::zrmKin,
    &TSchoolData::zrmRen,          &TSchoolData::zrmTan,
    &TSchoolData::RenMarkList,     &TSchoolData::TanMarkList,
    &TSchoolData::TTPlacementList, &TSchoolData::TTMarkList};

struct TShownMessage {
  QString Caption;
  QString Text;
  TMsgIcon Icon;
  TMsgButtons Buttons;
};

class TRecordingDialogs : public IUserDialogs {
 public:
  TMsgResult MessageBox(const QString& caption, const QString& text, TMsgIcon icon,
                        TMsgButtons buttons) override {
    Messages.push_back({caption, text, icon, buttons});
    return TMsgResult::Ok;
  }
  void SetFileLabel(const QString& fileName) override { FileLabels << fileName; }

  std::vector<TShownMessage> Messages;
  QStringList FileLabels;
};

class TScratchFolder {
 public:
  QString Path() const { return FDir.path(); }
  QString File(const QString& name) const { return FDir.filePath(name); }

  void Write(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(File(name)).path());
    QFile file(File(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
  }
  QByteArray Read(const QString& name) const {
    QFile file(File(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Every entry of the folder and its subfolders, relative, sorted.
  QStringList Entries() const {
    QStringList names;
    QDirIterator it(Path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) names << QDir(Path()).relativeFilePath(it.next());
    names.sort();
    return names;
  }

 private:
  QTemporaryDir FDir;
};

// A settings store of its own in the scratch folder, without legacy migration.
inline QString ScratchSettingsFile(const TScratchFolder& folder) {
  return folder.File(QStringLiteral("settings/Zarumo.ini"));
}

// The text in code page 932, as the Windows program wrote its files.
inline QByteArray EncodeCp932(const QString& text) {
  QByteArray in = text.toUtf8();
  QByteArray out(in.size() * 2 + 4, Qt::Uninitialized);
  char* inPtr = in.data();
  char* outPtr = out.data();
  size_t inLeft = in.size(), outLeft = out.size();
  iconv_t cd = iconv_open("CP932", "UTF-8");
  iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  out.truncate(outPtr - out.data());
  return out;
}
