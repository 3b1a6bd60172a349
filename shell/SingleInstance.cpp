/*
 * Keeps one copy of the program running by holding a lock file, in the given folder or else in the
 * user's runtime folder, or in the temp folder when the platform reports no runtime folder.
 * AcquireSingleInstance turns a failed acquire into a message to the user.
 */
#include "shell/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

#include "core/UserDialogs.h"

namespace {

QString RuntimeFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder;
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& folder)
    : FLock(LockFilePath(folder.isEmpty() ? RuntimeFolder() : folder)) {
  // The program may run for days; only a dead owner makes the lock stale, never its age.
  FLock.setStaleLockTime(0);
}

QString TSingleInstance::LockFilePath(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("chZarumoAI.lock"));
}

bool TSingleInstance::TryAcquire() {
  // A second call on the same object succeeds at once because the lock is already held; tryLock(0)
  // returns at once instead of waiting for another copy to let go.
  return FLock.isLocked() || FLock.tryLock(0);
}

bool AcquireSingleInstance(TSingleInstance& instance, IUserDialogs& dialogs) {
  if (instance.TryAcquire()) return true;
  dialogs.MessageBox(QStringLiteral("Zarumo"), QStringLiteral("すでに起動しています"),
                     TMsgIcon::Information, TMsgButtons::Ok);
  return false;
}
