/*
 * Builds the creator's two frameless, fixed-size dialogs drawn from skin images: a chooser for
 * copying or pasting a board code, and a one-line editor for a board's description. Both get their
 * background, title and a top strip from Przygotuj and a centred label from Napis. The chooser
 * keeps the choice in wybor_ and closes accepted for copy or paste, rejected for cancel; the
 * editor accepts on its button or on Return. Each centres itself on the main window when shown.
 */
#include "kod_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "komunikat.h"
#include "rysunki.h"

namespace sumora {

namespace {

constexpr int SZER = 416, WYS = 178;

void Przygotuj(QDialog* d, const TFRys& rysunki, int skorka, const char* tlo) {
  d->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  d->setFixedSize(SZER, WYS);
  d->setWindowTitle("Sprytne SUMORA");
  // The background image name is made from tlo, the skin and "1".
  Obrazek(d, d->rect(), rysunki.Obraz(TFRys::Nazwa(tlo, skorka, "1")), QColor(0xE8E0D0));
  auto* pasek = new TPasekPrzeciagania(d);
  // The strip covers the full width and the top 25 pixels.
  pasek->setGeometry(0, 0, SZER, 25);
}

QLabel* Napis(QWidget* rodzic, const QString& tekst, int skorka, const QRect& miejsce) {
  auto* l = new QLabel(tekst, rodzic);
  QFont f;
  f.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  f.setPixelSize(17);
  l->setFont(f);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet(QString("color:%1; background:transparent;").arg(KolorNapisu(skorka).name()));
  l->setGeometry(miejsce);
  return l;
}

}  // namespace

TFKodPlanszy::TFKodPlanszy(const TFRys& rysunki, int skorka, QWidget* rodzic) : QDialog(rodzic) {
  Przygotuj(this, rysunki, skorka, "kod");
  Napis(this, QString::fromUtf8("Kopiuj kod planszy do schowka (Ctrl+C)\nalbo wklej kod ze schowka (Ctrl+V)."),
        skorka, {20, 40, 376, 70});
  auto obraz = [&](const char* n) { return rysunki.Obraz(TFRys::Nazwa("kod", skorka, n)); };
  auto* kopiuj = new TPrzyciskObrazkowy(this, {14, 129, 124, 31}, [this] { Wybierz(1); });
  kopiuj->UstawObraz(obraz("2"), "Kopiuj kod");
  auto* wklej = new TPrzyciskObrazkowy(this, {146, 129, 124, 31}, [this] { Wybierz(2); });
  wklej->UstawObraz(obraz("3"), "Wklej kod");
  auto* anuluj = new TPrzyciskObrazkowy(this, {278, 129, 124, 31}, [this] { Wybierz(0); });
  anuluj->UstawObraz(obraz("4"), "Anuluj");
  kopiuj_ = kopiuj;
  wklej_ = wklej;
}

// 0 closes as Rejected, 1 and 2 as Accepted, so the caller reads Wybor() to tell copy from paste.
void TFKodPlanszy::Wybierz(int w) {
  wybor_ = w;
  done(w ? Accepted : Rejected);
}

// K or Ctrl+C copies, W or Ctrl+V pastes, Escape or A cancels; any other key goes to QDialog's own
// handling.
void TFKodPlanszy::keyPressEvent(QKeyEvent* e) {
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  if (e->key() == Qt::Key_K || (ctrl && e->key() == Qt::Key_C)) return Wybierz(1);
  if (e->key() == Qt::Key_W || (ctrl && e->key() == Qt::Key_V)) return Wybierz(2);
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_A) return Wybierz(0);
  QDialog::keyPressEvent(e);
}

void TFKodPlanszy::showEvent(QShowEvent* e) {
  WysrodkujNaGlownym(*this);
  QDialog::showEvent(e);
}

TFOpisPlanszy::TFOpisPlanszy(const TFRys& rysunki, int skorka, const QString& pytanie, const QString& tekst, int maks,
                             QWidget* rodzic)
    : QDialog(rodzic) {
  Przygotuj(this, rysunki, skorka, "opis");
  Napis(this, pytanie, skorka, {20, 34, 376, 40});
  pole_ = new QLineEdit(this);
  pole_->setGeometry(30, 80, 356, 30);
  pole_->setMaxLength(maks);
  // The starting text is cut to maks, matching the field's length limit.
  pole_->setText(tekst.left(maks));
  QFont f;
  f.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  f.setPixelSize(16);
  pole_->setFont(f);
  auto* zapisz = new TPrzyciskObrazkowy(this, {21, 129, 177, 31}, [this] { accept(); });
  zapisz->UstawObraz(rysunki.Obraz(TFRys::Nazwa("opis", skorka, "2")), "Zapisz");
  auto* anuluj = new TPrzyciskObrazkowy(this, {218, 129, 177, 31}, [this] { reject(); });
  anuluj->UstawObraz(rysunki.Obraz(TFRys::Nazwa("pyt", skorka, "3")), "Anuluj");
  zapisz_ = zapisz;
  // Return in the field accepts just like the Zapisz button.
  connect(pole_, &QLineEdit::returnPressed, this, &QDialog::accept);
}

QString TFOpisPlanszy::Tekst() const { return pole_->text(); }

void TFOpisPlanszy::showEvent(QShowEvent* e) {
  WysrodkujNaGlownym(*this);
  // Focus and a full selection on show let typing replace the old description at once.
  pole_->setFocus();
  pole_->selectAll();
  QDialog::showEvent(e);
}

}  // namespace sumora
