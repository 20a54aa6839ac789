#pragma once
// The main window: a 1024 x 768 surface painted every 30 ms from a back buffer.
// It turns Qt events into calls of the game control and paints frames.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "klatka.h"
#include "rysuj_klatke.h"
#include "sesja.h"

namespace sumora {

class TGlowna : public QWidget, public TUslugiOkna {
 public:
  explicit TGlowna(TSesja& s);

  // One frame: the clock, the keys typed since the last frame, the screen painted
  // into the back buffer, shown at the next repaint. The timer runs it from the
  // event loop, never inside its own tick, so a box a key opens leaves the frames
  // running; while such a box is up the frames paint and take no keys.
  void DXTimerTimer();
  void WlaczZegar() { timer_.start(); }
  // The state changed outside any event (a test's direct call): the next frame draws.
  void Odswiez() { zdarzenie_ = true; }
  const QImage& Bufor() const { return bufor_; }
  bool CzyMozeRysowac() const;
  bool CzyZaslonaCzarna() const { return zaslona_czarna_; }
  // Window point to surface point (full screen scales the surface).
  QPoint NaPowierzchnie(const QPointF& p) const;
  QRect ObszarPowierzchni() const;

  void ZamknijOkno() override;
  bool CzyPelnyEkran() const override { return pelny_; }
  void UstawPelnyEkran(bool pelny) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  // Every event but the frame's own tick and paint may change what is shown.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void PoZdarzeniu();
  void Tik();
  // Keys typed before a click act before it.
  void NadrobKlawisze();
  void ZglosBladOdzysku();
  bool CzyKlawiszeGdzieIndziej() const;
  void FormCreate();

  TSesja& s_;
  QImage bufor_;
  TKlatki klatki_;
  QTimer timer_;
  bool pelny_ = false;
  bool zaslona_czarna_ = false;
  bool pomin_puszczenie_ = false;
  bool w_klatce_ = false;     // a frame is taking keys (a box it opened may be up)
  bool klatka_czeka_ = false; // the timer has asked for a frame
  // The screen is drawn anew only after an event or a change of the clock shown:
  // without them an idle tick paints nothing.
  bool zdarzenie_ = true;
  TWyswietlaczZegara zegar_{};
};

// Qt's key code as the game's key (TKlawisz, letters and main-keyboard digits by
// character, numeric-pad digits as kl_num0 + d).
int KlawiszGry(int qt_klawisz, bool klawiatura_numeryczna = false);

}  // namespace sumora
