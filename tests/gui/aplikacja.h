#pragma once
// One application object for every widget test of the program.
#include <QApplication>

namespace sumora::test {

inline void ZapewnijAplikacje() {
  static int argc = 1;
  static char nazwa[] = "sumora-test";
  static char* argv[] = {nazwa, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
}

}  // namespace sumora::test
