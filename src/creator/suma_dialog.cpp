/*
 * Builds the frameless dialog in which the creator edits one clue cell's across and down sums,
 * each held in a spin box limited to 0..45. The constructor lays down the skin's background, a
 * drag bar, both spin boxes and the OK and cancel picture buttons at fixed pixel places. showEvent
 * places the window and puts the cursor in the across field, and the event filter makes Enter and
 * Escape in either field act as the buttons. OK commits any half-typed text before accepting, so
 * Poziom and Pion read what the user typed once exec returns.
 */
#include "suma_dialog.h"

#include <QKeyEvent>
#include <QScreen>
#include <QSpinBox>

#include "rysunki.h"

namespace sumora {

namespace {

constexpr int SZER = 277, WYS = 178;

QSpinBox* PoleSumy(QWidget* rodzic, const QRect& miejsce, int wartosc) {
  auto* s = new QSpinBox(rodzic);
  s->setGeometry(miejsce);
  // Values outside the range are clamped by the spin box, so a caller passing a larger sum sees it
  // shown as 45.
  s->setRange(0, 45);
  s->setValue(wartosc);
  QFont f;
  f.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  f.setBold(true);
  f.setPixelSize(16);
  s->setFont(f);
  return s;
}

}  // namespace

TFSumoraStale::TFSumoraStale(const TFRys& rysunki, int skorka, int poziom, int pion, QWidget* rodzic)
    : QDialog(rodzic) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(SZER, WYS);
  setWindowTitle("Sprytne SUMORA");
  const QString s = QString::number(skorka);
  Obrazek(this, rect(), rysunki.Obraz("tlo_" + s), QColor(0xD8D0C0));
  auto* pasek = new TPasekPrzeciagania(this);
  pasek->setGeometry(0, 0, SZER, 25);
  war_poziomo_ = PoleSumy(this, {77, 48, 55, 21}, poziom);
  war_pionowo_ = PoleSumy(this, {22, 112, 55, 21}, pion);
  auto* ok = new TPrzyciskObrazkowy(this, {157, 60, 106, 31}, [this] { prz_okClick(); });
  ok->UstawObraz(rysunki.Obraz("imgOk_" + s), "OK");
  auto* anuluj = new TPrzyciskObrazkowy(this, {157, 110, 106, 31}, [this] { prz_anulujClick(); });
  anuluj->UstawObraz(rysunki.Obraz("imgAnuluj_" + s), "Anuluj");
  // Key presses go to the focused spin box, not the dialog, so the dialog must watch them there to
  // catch Enter and Escape.
  for (QSpinBox* p : {war_poziomo_, war_pionowo_}) p->installEventFilter(this);
}

int TFSumoraStale::Poziom() const { return war_poziomo_->value(); }
int TFSumoraStale::Pion() const { return war_pionowo_->value(); }

void TFSumoraStale::prz_okClick() {
  // Without this, a number typed but not yet committed by the spin box would be lost and value()
  // would return the old one.
  war_poziomo_->interpretText();
  war_pionowo_->interpretText();
  accept();
}

void TFSumoraStale::prz_anulujClick() { reject(); }

void TFSumoraStale::showEvent(QShowEvent* e) {
  // When the window has no screen yet, it stays where Qt put it.
  if (const QScreen* ekran = screen()) move(PolozenieOkna(ekran->size(), size()));
  war_poziomo_->setFocus();
  // Selecting the whole value lets the first digit typed replace it.
  war_poziomo_->selectAll();
  QDialog::showEvent(e);
}

// Enter in either field acts as OK, Escape as cancel.
bool TFSumoraStale::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      prz_okClick();
      return true;
    }
    if (k == Qt::Key_Escape) {
      prz_anulujClick();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace sumora
