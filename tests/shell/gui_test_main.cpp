// Widget tests need a QApplication before any widget exists; it also gets the program's fonts so
// screenshots show Japanese text as users see it.

#include <gtest/gtest.h>

#include <QApplication>

#include "shell/ZrmUiScale.h"

int main(int argc, char** argv) {
  // Test discovery runs the binary without the tests' environment; never reach for a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplicationLook(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
