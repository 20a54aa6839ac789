#pragma once
// The program started in the test folders: its main window, its session and frames.
#include <QTest>
#include <memory>

#include "aplikacja.h"
#include "srodowisko_gry.h"
#include "start.h"

namespace sumora::test {

class TOknoGry : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    ZapewnijAplikacje();
    TSrodowiskoGry::SetUp();
  }
  void TearDown() override {
    if (prog) prog->Sesja().koniec_programu = true;  // no question when the test ends
    prog.reset();
    TSrodowiskoGry::TearDown();
  }
  // Start-up with these dialogs; the game's own Qt dialogs when null.
  bool Start(TUslugiDialogow* d) {
    prog = std::make_unique<TProgram>(TFoldery{program, uzytkownik}, zegar, d);
    if (!prog->Start()) return false;
    aktywna = &prog->Sesja();
    return QTest::qWaitForWindowExposed(&prog->Okno());
  }
  TGlowna& O() { return prog->Okno(); }
  TSesja& S() { return prog->Sesja(); }
  void Klatka() { O().DXTimerTimer(); }
  // A key pressed and released in the window, then a frame.
  void Klawisz(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(&O(), k, m);
    Klatka();
  }
  void Klik(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(&O(), b, {}, QPoint(x, y));
    Klatka();
  }
  QRgb Piksel(int x, int y) { return O().Bufor().pixel(x, y); }

  std::unique_ptr<TProgram> prog;
};

}  // namespace sumora::test
