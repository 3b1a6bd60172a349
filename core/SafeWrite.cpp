/*
 * Replaces a data file by writing a new temporary file beside it, flushing it, and renaming it
 * over the target. WriteDataFileSafely normalises the name and adds the byte-order mark,
 * ReplaceFileContent performs the replacement, and CreateTemporary, WriteAll and SyncFolder carry
 * out its steps. The temporary's number comes from the tick source passed in, so a caller can
 * supply fixed numbers.
 */
#include "core/SafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <chrono>

#include "core/DataPaths.h"

namespace {

// Attempts at a free temporary name before giving up (each retry picks a random one of 1000).
constexpr int kNameAttempts = 64;

QString FailureMessage(const QString& path) {
  return QStringLiteral(
             "ファイルを保存できません（他のプロセスがロックしている可能性があります）:\n") +
         path;
}

bool WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
    // An interrupted write is retried, and a return of 0 counts as failure, so the loop cannot
    // spin without progress.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= n;
  }
  return true;
}

// Creates the temporary file without replacing anything; returns its descriptor or -1.
int CreateTemporary(const QString& target, const TTickSource& tickCount, QByteArray& tempName) {
  tempName = QFile::encodeName(TemporaryNameFor(target, tickCount()));
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    // EINTR retries the same name; any error but EEXIST, such as a missing folder or no
    // permission, ends the attempts at once.
    if (errno == EINTR) continue;
    if (errno != EEXIST) return -1;
    const quint32 number = tickCount() + QRandomGenerator::global()->bounded(1000u);
    tempName = QFile::encodeName(TemporaryNameFor(target, number));
  }
  return -1;
}

// Makes the rename itself durable. Some file systems refuse fsync on folders; the new content
// is in place by then, so that is not a failure of the save.
void SyncFolder(const QString& path) {
  const QString dir = ExtractFileDir(path);
  const int fd = ::open(QFile::encodeName(dir.isEmpty() ? QStringLiteral(".") : dir).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool IsReadOnlyFile(const QByteArray& path) {
  struct stat st {};
  // A missing path fails stat and is not read-only, so a new file may be created; only a regular
  // file with none of the 0222 write bits is refused.
  return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

}  // namespace

quint32 TickCountMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // steady_clock milliseconds cut to 32 bits, so the value wraps about every 49.7 days.
  return static_cast<quint32>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

QString TemporaryNameFor(const QString& target, quint32 number) {
  return ChangeFileExt(target,
                       QStringLiteral(".$") + QString::number(number) + QStringLiteral(".zrmtmp"));
}

std::optional<QString> ReplaceFileContent(const QString& path, const QByteArray& bytes,
                                          const TTickSource& tickCount) {
  const QByteArray target = QFile::encodeName(path);
  const QString dir = ExtractFileDir(path);
  if (!dir.isEmpty() && !QDir(dir).exists()) QDir().mkpath(dir);  // a failure shows below
  if (IsReadOnlyFile(target)) return FailureMessage(path);

  QByteArray tempName;
  const int fd = CreateTemporary(path, tickCount, tempName);
  if (fd < 0) return FailureMessage(path);
  // The fsync puts the content on disk before the rename makes the target name point at it.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // close runs even when the write failed, so the descriptor is not left open, and an error from
  // close also fails the save.
  ok = ::close(fd) == 0 && ok;
  // The temporary lies in the target's folder, so the rename stays on one file system and replaces
  // the target in one step.
  ok = ok && ::rename(tempName.constData(), target.constData()) == 0;
  if (!ok) {
    ::unlink(tempName.constData());
    return FailureMessage(path);
  }
  SyncFolder(path);
  return std::nullopt;
}

std::optional<QString> WriteDataFileSafely(const QString& fileName, const QString& text,
                                           TZrmSettings& settings, const QString& programDir) {
  const QString path = NormalizeDataPath(fileName, settings, programDir);
  if (path.isEmpty()) return QStringLiteral("保存先ファイル名が空です");
  // These three bytes are the byte-order mark that DecodeTextAutoDetect checks first.
  return ReplaceFileContent(path, QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8());
}
