/*
 * Checks that TSingleInstance lets only one holder of its lock exist at a time. It tests the lock
 * path, a second holder in the same process while the first is alive, and a second holder in
 * another process. In the other-process case, the test binary starts itself again. When a holder
 * is refused, AcquireSingleInstance shows a single message through the dialogs object.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QTemporaryDir>
#include <cstdlib>

#include "shell/ShellTestSupport.h"
#include "shell/SingleInstance.h"

namespace {

// The child process gets the lock folder from this environment variable, and only runs when it is
// set.
const char kChildFolder[] = "ZRM_SINGLE_INSTANCE_FOLDER";

// A refused acquisition returns false and shows exactly one message with an OK button.
void ExpectRefused(TSingleInstance& instance) {
  TScriptedDialogs dialogs;
  EXPECT_FALSE(AcquireSingleInstance(instance, dialogs));
  ASSERT_EQ(dialogs.Shown.size(), 1u);
  EXPECT_EQ(dialogs.Shown[0].Caption, QStringLiteral("Zarumo"));
  EXPECT_EQ(dialogs.Shown[0].Text, QStringLiteral("すでに起動しています"));
  EXPECT_EQ(dialogs.Shown[0].Buttons, TMsgButtons::Ok);
}

TEST(SingleInstanceTest, LockIsNamedAfterTheMutex) {
  EXPECT_TRUE(TSingleInstance::LockFilePath(QStringLiteral("/run/user/1000"))
                  .endsWith(QStringLiteral("/chZarumoAI.lock")));
}

TEST(SingleInstanceTest, SecondCopyIsRefusedUntilTheFirstEnds) {
  QTemporaryDir folder;
  {
    // "first" lives only inside this block; leaving the block destroys it and releases the lock,
    // so "next" below can take it.
    TSingleInstance first(folder.path());
    TScriptedDialogs dialogs;
    ASSERT_TRUE(AcquireSingleInstance(first, dialogs));
    EXPECT_TRUE(dialogs.Shown.empty());
    TSingleInstance second(folder.path());
    ExpectRefused(second);
  }
  TSingleInstance next(folder.path());
  EXPECT_TRUE(next.TryAcquire());
}

// Runs in a child process started by the test below.
TEST(SingleInstanceChild, RefusedWhileAnotherProcessRuns) {
  const char* folder = std::getenv(kChildFolder);
  if (!folder) GTEST_SKIP() << "started by SecondProcessIsRefused only";
  TSingleInstance instance(QString::fromLocal8Bit(folder));
  ExpectRefused(instance);
}

TEST(SingleInstanceTest, SecondProcessIsRefused) {
  QTemporaryDir folder;
  TSingleInstance running(folder.path());
  ASSERT_TRUE(running.TryAcquire());
  // /proc/<pid>/exe is this same test executable. It is run with the variable set and filtered to
  // the child test, and its output is thrown away.
  const QString command =
      QStringLiteral("%1='%2' /proc/%3/exe --gtest_filter=SingleInstanceChild.* >/dev/null")
          .arg(QString::fromLatin1(kChildFolder), folder.path())
          .arg(getpid());
  // system() returns 0 only when the child test passed, that is, when the child was refused.
  EXPECT_EQ(std::system(command.toLocal8Bit().constData()), 0);
}

}  // namespace
