#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// One main for every test program: GUI tests need a QApplication, and
// without a display they run on the offscreen platform.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // what the program keeps per user goes to a test place, never to the real home
  QStandardPaths::setTestModeEnabled(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
