/*
 * Runs the game's main window. A coarse 30 ms timer starts frames through Tik and DXTimerTimer.
 * Each frame advances the session's clock and keys, then lets TKlatki redraw only the changed
 * parts of the back buffer bufor_, which paintEvent copies or scales onto the window. An
 * application-wide event filter raises zdarzenie_ on outside events, and a frame with no event and
 * an unchanged clock display draws nothing. Mouse handlers map window points to surface points and
 * first run queued keys. Key handlers only queue into s_.klawisze. w_klatce_ stops a second frame
 * or handler from taking keys while one already does.
 */
#include "glowna.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>
#include <utility>

#include "klatka.h"
#include "odzysk_gry.h"
#include "przebieg_gry.h"
#include "rysuj_klatke.h"
#include "wejscie.h"

namespace sumora {

namespace {

// A fixed-size window with no maximise button; set again when leaving full screen.
constexpr Qt::WindowFlags OKNO = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                                 Qt::MSWindowsFixedSizeDialogHint;

// Every button other than right and middle, extra buttons included, counts as the left one.
int Przycisk(Qt::MouseButton b) {
  if (b == Qt::RightButton) return mysz_prawy;
  if (b == Qt::MiddleButton) return mysz_srodkowy;
  return mysz_lewy;
}

}  // namespace

int KlawiszGry(int k, bool klawiatura_numeryczna) {
  // Example: Qt::Key_7 gives '7', or kl_num0 + 7 from the numeric pad; Qt::Key_C gives 'C'
  // whatever the Shift state, since Qt reports letters by their upper-case key.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return (klawiatura_numeryczna ? static_cast<int>(kl_num0) : '0') + (k - Qt::Key_0);
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  switch (k) {
    case Qt::Key_Right: return kl_prawo;
    case Qt::Key_Left: return kl_lewo;
    case Qt::Key_Up: return kl_gora;
    case Qt::Key_Down: return kl_dol;
    case Qt::Key_PageDown: return kl_pgdn;
    case Qt::Key_PageUp: return kl_pgup;
    case Qt::Key_Home: return kl_home;
    case Qt::Key_End: return kl_end;
    case Qt::Key_Control: return kl_ctrl;
    case Qt::Key_Escape: return kl_esc;
    case Qt::Key_Delete: return kl_delete;
    case Qt::Key_Backspace: return kl_backspace;
    case Qt::Key_Space: return kl_spacja;
    case Qt::Key_Insert: return kl_insert;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kl_enter;
    default: break;
  }
  // F1..F10 map in order from kl_f1; F11, F12 and every other key give kl_inny.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F10) return kl_f1 + (k - Qt::Key_F1);
  return kl_inny;
}

TGlowna::TGlowna(TSesja& s) : s_(s), bufor_(SZER_OKNA, WYS_OKNA, QImage::Format_RGB32) {
  setWindowFlags(OKNO);
  setWindowTitle("Sprytne SUMORA");
  setFixedSize(SZER_OKNA, WYS_OKNA);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers every pixel itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  bufor_.fill(Qt::black);
  timer_.setInterval(30);
  timer_.setTimerType(Qt::CoarseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tik(); });
  // Installed on the application, the filter sees events of every object, the timer and modal
  // boxes included.
  qApp->installEventFilter(this);
  FormCreate();
  s_.okno = this;
}

void TGlowna::FormCreate() {
  TStanGry& st = s_.stan;
  st.zaslona_y = ZASLONA_UKRYTA;
  st.historia_ruchow.clear();
  st.poz_historii = 0;
  st.nad_rodzajem = 0;
  st.gra_zapisana = false;
  st.tryb_ekranu = ekran_wyboru;
  st.stan_gry = 0;
  st.klaw_ruch = {};
  st.nad_przyciskiem[0] = st.nad_przyciskiem[1] = false;
  st.czas_sekundy = st.czas_klatki = s_.zegar.Teraz();
  WyczyscPlansze(s_.plansza);
}

bool TGlowna::CzyMozeRysowac() const {
  const QWindow* w = windowHandle();
  return isVisible() && !isMinimized() && w && w->isExposed();
}

void TGlowna::Tik() {
  // Without keys waiting nothing in the frame opens a window: it runs at once.
  if (s_.klawisze.Pusta() && !w_klatce_) return DXTimerTimer();
  // Keys are waiting, so the frame runs from a queued call rather than inside the timer's timeout.
  // klatka_czeka_ keeps at most one such call pending when ticks come faster than frames.
  if (klatka_czeka_) return;
  klatka_czeka_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        klatka_czeka_ = false;
        DXTimerTimer();
      },
      Qt::QueuedConnection);
}

void TGlowna::DXTimerTimer() {
  ZglosBladOdzysku();
  // Hidden, minimised or unexposed: the clock and recovery watch still advance and nothing is
  // drawn. The black curtain makes the next drawable frame repaint the whole window.
  if (!CzyMozeRysowac()) {
    KrokZegara(s_);
    PilnujOdzysku(s_);
    zaslona_czarna_ = true;
    return;
  }
  if (zaslona_czarna_) {
    zaslona_czarna_ = false;
    update();
  }
  // A frame is already taking keys (a box it opened may be up). This one runs KrokKlatki with
  // false and leaves w_klatce_ to the outer frame.
  if (w_klatce_) {
    KrokKlatki(s_, false);
  } else {
    w_klatce_ = true;
    KrokKlatki(s_);
    w_klatce_ = false;
  }
  const TWyswietlaczZegara zegar = ZegarGry(s_);
  // std::exchange reads and clears zdarzenie_ in one step. With no event since the last frame and
  // the same clock display, the buffer is left as it is.
  if (!std::exchange(zdarzenie_, false) && zegar == zegar_) return;
  zegar_ = zegar;
  const QRegion zmiany = klatki_.Rysuj(bufor_, s_, pelny_);
  if (zmiany.isEmpty()) return;  // nothing to show anew
  // In full screen the changed region is in surface coordinates, while the window shows it scaled
  // and offset, so the whole window is repainted.
  if (pelny_) update();
  else update(zmiany);
}

bool TGlowna::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::Timer:
      // The frame timer's own ticks and this window's paints are left out. Counting them would
      // mark every tick as an event, and the idle skip would never apply.
      if (o != &timer_) zdarzenie_ = true;
      break;
    case QEvent::Paint:
    case QEvent::UpdateRequest:
      if (o != this && o != windowHandle()) zdarzenie_ = true;
      break;
    default:
      zdarzenie_ = true;
  }
  // Returning false lets every event reach its receiver; the filter only watches.
  return false;
}

// A failed write of the recovery copy is told after the frame, not inside it.
void TGlowna::ZglosBladOdzysku() {
  if (s_.odzysk_blad.empty()) return;
  // The message is moved out of s_.odzysk_blad at once, so it is shown once, from the event loop.
  QMetaObject::invokeMethod(
      this, [this, b = std::exchange(s_.odzysk_blad, {})] { s_.dialogi.PokazKomunikat(b, znaczek_blad); },
      Qt::QueuedConnection);
}

void TGlowna::NadrobKlawisze() {
  if (w_klatce_ || s_.klawisze.Pusta()) return;
  w_klatce_ = true;
  ObsluzKlawisze(s_);
  w_klatce_ = false;
}

QRect TGlowna::ObszarPowierzchni() const {
  if (!pelny_) return {0, 0, SZER_OKNA, WYS_OKNA};
  // Example with a 1024 x 768 surface on a 1920 x 1080 screen: scaling with the aspect kept gives
  // 1440 x 1080, centred at x 240, y 0.
  const QSize z = QSize(SZER_OKNA, WYS_OKNA).scaled(size(), Qt::KeepAspectRatio);
  return {(width() - z.width()) / 2, (height() - z.height()) / 2, z.width(), z.height()};
}

QPoint TGlowna::NaPowierzchnie(const QPointF& p) const {
  const QRect o = ObszarPowierzchni();
  // A zero-sized area would divide by zero, so the point is passed through unchanged.
  if (o.width() <= 0 || o.height() <= 0) return p.toPoint();
  // Continuing the example, window point (960, 540) gives ((960 - 240) * 1024 / 1440, 540 * 768 /
  // 1080) = (512, 384). Points in the black bars map outside the surface, negative or beyond its
  // size.
  return {static_cast<int>((p.x() - o.x()) * SZER_OKNA / o.width()),
          static_cast<int>((p.y() - o.y()) * WYS_OKNA / o.height())};
}

void TGlowna::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (zaslona_czarna_) {
    p.fillRect(rect(), Qt::black);
    return;
  }
  const QRect o = ObszarPowierzchni();
  // Black bars around the letterboxed surface in full screen.
  if (o.size() != size()) p.fillRect(rect(), Qt::black);
  if (o.size() == bufor_.size()) {
    p.drawImage(o.topLeft(), bufor_);
  } else {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(o, bufor_);
  }
}

void TGlowna::PoZdarzeniu() { setCursor(s_.reka ? Qt::PointingHandCursor : Qt::ArrowCursor); }

void TGlowna::mousePressEvent(QMouseEvent* e) {
  NadrobKlawisze();
  const QPoint p = NaPowierzchnie(e->position());
  DXDrawMouseDown(s_, Przycisk(e->button()), p.x(), p.y());
}

void TGlowna::mouseReleaseEvent(QMouseEvent* e) {
  if (pomin_puszczenie_) {
    pomin_puszczenie_ = false;
    return;
  }
  NadrobKlawisze();
  const QPoint p = NaPowierzchnie(e->position());
  DXDrawMouseUp(s_, Przycisk(e->button()), p.x(), p.y());
  PoZdarzeniu();
}

void TGlowna::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = NaPowierzchnie(e->position());
  // Qt's Shift, Control and Alt flags sit at bits 25, 26 and 27, so shifting right by 24 gives 2,
  // 4 and 8.
  DXDrawMouseMove(s_, p.x(), p.y(), static_cast<unsigned short>(e->modifiers() >> 24));
  PoZdarzeniu();
}

void TGlowna::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  NadrobKlawisze();
  const QPoint p = NaPowierzchnie(e->position());
  s_.stan.mysz_x = p.x();
  s_.stan.mysz_y = p.y();
  const int ekran = s_.stan.tryb_ekranu;
  DXDrawDblClick(s_);
  // The release that ends a double click must not act on the screen the double click opened.
  pomin_puszczenie_ = ekran != s_.stan.tryb_ekranu;
}

// Keys that reach this window while a modal window is up belong to that window.
bool TGlowna::CzyKlawiszeGdzieIndziej() const {
  const QWidget* m = QApplication::activeModalWidget();
  return m && m != this;
}

void TGlowna::keyPressEvent(QKeyEvent* e) {
  if (CzyKlawiszeGdzieIndziej()) return;
  const QString t = e->text();
  // The character is the first UCS-4 code point of the key's text, or 0 when the key produces none
  // (arrows, function keys).
  s_.klawisze.Wcisniety(KlawiszGry(e->key(), e->modifiers() & Qt::KeypadModifier),
                        e->modifiers() & Qt::ControlModifier, e->modifiers() & Qt::AltModifier,
                        t.isEmpty() ? 0 : t.toUcs4().value(0), e->modifiers() & Qt::ShiftModifier);
}

void TGlowna::keyReleaseEvent(QKeyEvent* e) {
  // While a key is held, auto-repeat sends release and press pairs. Ignoring those releases keeps
  // the key counted as held.
  if (e->isAutoRepeat() || CzyKlawiszeGdzieIndziej()) return;
  s_.klawisze.Puszczony(KlawiszGry(e->key(), e->modifiers() & Qt::KeypadModifier),
                        e->modifiers() & Qt::ControlModifier);
}

void TGlowna::focusOutEvent(QFocusEvent* e) {
  UtrataFokusu(s_);
  // Keys held when focus is lost would never get their release here.
  s_.klawisze.Zapomnij();
  QWidget::focusOutEvent(e);
}

bool TGlowna::event(QEvent* e) {
  // A modal window over this one takes the keys: what is held here counts as released.
  // The game clock stands until the last such window closes.
  if (e->type() == QEvent::WindowBlocked) {
    UtrataFokusu(s_);
    s_.klawisze.Zapomnij();
    OknoModalne(s_, true);
  }
  if (e->type() == QEvent::WindowUnblocked) OknoModalne(s_, false);
  return QWidget::event(e);
}

void TGlowna::closeEvent(QCloseEvent* e) {
  if (FormCloseQuery(s_)) {
    // The timer stops only when the game agreed to close, so a cancelled close keeps frames
    // running.
    timer_.stop();
    s_.klawisze.Wyczysc();
    e->accept();
  } else {
    e->ignore();
  }
}

void TGlowna::ZamknijOkno() { close(); }

void TGlowna::UstawPelnyEkran(bool pelny) {
  if (pelny == pelny_) return;
  pelny_ = pelny;
  if (pelny) {
    // setFixedSize made minimum and maximum equal. They are lifted before going full screen, and
    // fixed again after showNormal.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    showFullScreen();
  } else {
    // setWindowFlags hides the widget, so each branch shows it again. Focus is taken back
    // afterwards so keys keep arriving here.
    setWindowFlags(OKNO);
    showNormal();
    setFixedSize(SZER_OKNA, WYS_OKNA);
  }
  setFocus();
}

}  // namespace sumora
