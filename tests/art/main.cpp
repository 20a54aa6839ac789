// Painting text needs the application object for its fonts.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "rysowanie.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!sumora::art::WybierzCzcionke()) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
