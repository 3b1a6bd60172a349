#pragma once
// One running copy per user: a lock file named after the program's mutex "chZarumoAI" in the
// user's runtime folder, held for the life of the process.

#include <QLockFile>
#include <QString>

class IUserDialogs;

class TSingleInstance {
 public:
  // folder empty: the user's runtime folder.
  explicit TSingleInstance(const QString& folder = {});
  static QString LockFilePath(const QString& folder);

  // True when no other copy holds the lock; this object then holds it until destroyed.
  bool TryAcquire();

 private:
  QLockFile FLock;
};

// Acquires the lock, or tells the user "すでに起動しています" and returns false.
bool AcquireSingleInstance(TSingleInstance& instance, IUserDialogs& dialogs);
