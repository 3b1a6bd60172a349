/*
 * Writes the request and response of the last run as UTF-8 files with a byte-order mark, into a
 * fixtures folder found by walking upward from the program folder. The background variant copies
 * all three texts into its detached thread, so the caller's strings may change or go away.
 */
#include "solverbridge/SolverDebugFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <thread>

namespace {

// This counts the program folder plus four of its ancestors.
constexpr int kFoldersSearched = 5;

bool WriteWithBom(const QString& path, const QString& text) {
  // An empty text leaves any older file untouched and still counts as success.
  if (text.isEmpty()) return true;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
  // A short write or a failed flush makes this return false.
  return file.write(bytes) == bytes.size() && file.flush();
}

bool IsSchemaSample(const QString& path) {
  // Slashes and letter case are normalised first, so "C:/X/Schema/Sample_1/..." matches as well.
  return QString(path).replace(u'/', u'\\').toLower().contains(QStringLiteral("\\schema\\sample_"));
}

}  // namespace

QString SolverDebugFolder(const QString& programDir) {
  QDir dir(QFileInfo(programDir).absoluteFilePath());
  for (int i = 0; i < kFoldersSearched; ++i) {
    if (QFileInfo(dir.filePath(QStringLiteral("solver"))).isDir())
      return QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("solver/fixtures")));
    // The walk stops early at the root, or when cdUp fails.
    if (dir.isRoot() || !dir.cdUp()) break;
  }
  return QDir::cleanPath(QDir(programDir).absoluteFilePath(QStringLiteral("solver/fixtures")));
}

bool WriteSolverDebugFiles(const QString& requestJson, const QString& responseJson,
                           const QString& programDir) {
  const QString folder = SolverDebugFolder(programDir);
  if (!QDir().mkpath(folder)) return false;
  const QString requestPath = folder + QStringLiteral("/last_request.json");
  const QString responsePath = folder + QStringLiteral("/last_response.json");
  if (IsSchemaSample(requestPath) || IsSchemaSample(responsePath)) return true;
  // Both files are always attempted: the request is written first, and a failure there does not
  // skip the response.
  const bool requestWritten = WriteWithBom(requestPath, requestJson);
  return WriteWithBom(responsePath, responseJson) && requestWritten;
}

void WriteSolverDebugFilesInBackground(const QString& requestJson, const QString& responseJson,
                                       const QString& programDir) {
  std::thread([request = QString(requestJson.constData(), requestJson.size()),
               response = QString(responseJson.constData(), responseJson.size()),
               dir = QString(programDir.constData(), programDir.size())] {
    try {
      WriteSolverDebugFiles(request, response, dir);
    } catch (...) {
      // The run's outcome never depends on its debug files.
    }
  }).detach();
}
