#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

// One main for every test program: GUI tests need a QApplication, and
// without a display they run on the offscreen platform.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // what the program keeps per user goes to a test place, never to the real home
  QStandardPaths::setTestModeEnabled(true);
  // and so do the INI and the logs an installed program keeps in the user's directories (TLocais), for
  // these tests and the programs they start
  const QString pessoal = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  qputenv("XDG_CONFIG_HOME", pessoal.toUtf8());
  qputenv("XDG_STATE_HOME", QDir::cleanPath(pessoal + QStringLiteral("/../state")).toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
