#include "komunikat.h"

#include <QKeyEvent>
#include <QScreen>

namespace sumora {

namespace {

constexpr int SZER = 416, WYS = 178;

QFont CzcionkaOkna() {
  QFont f;
  f.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  f.setPixelSize(21);  // 16 points at 96 dpi
  return f;
}

QLabel* Napis(QWidget* rodzic, const QString& tekst, const QColor& kolor) {
  auto* l = new QLabel(tekst, rodzic);
  l->setFont(CzcionkaOkna());
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->setStyleSheet(QString("color:%1; background:transparent;").arg(kolor.name()));
  return l;
}

// Text colour and its shadow for a skin.
std::pair<QColor, QColor> KoloryNapisu(int skorka) {
  if (skorka == 1) return {QColor(0xF3F4F3), QColor(0x1C341D)};
  return {QColor(0x312920), QColor(0xB5A8A0)};
}

void Przygotuj(QDialog* d) {
  d->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  d->setFixedSize(SZER, WYS);
  d->setWindowTitle("Sprytne SUMORA");
}

void Umiesc(QDialog* d) {
  if (const QScreen* e = d->screen()) d->move(PolozenieOkna(e->size(), d->size()));
}

}  // namespace

QString TekstOkna(const std::string& tresc) {
  QString t = QString::fromStdString(tresc);
  t.replace("\r\n", "\n");
  t.replace("\n\r", "\n");
  t.replace('\r', '\n');
  return t;
}

TKomunikat::TKomunikat(const TFRys& rysunki, int skorka, const std::string& tresc, int znaczek, QWidget* rodzic)
    : QDialog(rodzic) {
  Przygotuj(this);
  Obrazek(this, rect(), rysunki.Obraz(TFRys::Nazwa("kom", skorka, "1")), QColor(0xE8E0D0));
  auto* pasek = new TPasekPrzeciagania(this);
  pasek->setGeometry(0, 0, SZER, 25);
  if (znaczek == 1 || znaczek == 2)
    Obrazek(this, {3, 25, 94, 112}, rysunki.Obraz(TFRys::Nazwa("kom", skorka, znaczek == 1 ? "2" : "3")),
            znaczek == 1 ? QColor(0x40A040) : QColor(0xC04040));
  const QString tekst = TekstOkna(tresc);
  const auto [kolor, cien] = KoloryNapisu(skorka);
  lbl2_ = Napis(this, tekst, cien);
  lbl1_ = Napis(this, tekst, kolor);
  const int szer = znaczek == 1 || znaczek == 2 ? 318 : 411;
  const int lewo = znaczek == 1 || znaczek == 2 ? 86 : 3;
  const int wys = lbl1_->fontMetrics().boundingRect(QRect(0, 0, szer, 10000), Qt::TextWordWrap | Qt::AlignHCenter, tekst).height();
  const int gora = (101 - wys) / 2 + 26;
  lbl1_->setGeometry(lewo, gora, szer, wys);
  lbl2_->setGeometry(lewo + 2, gora + 3, szer, wys);
  auto* ok = new TPrzyciskObrazkowy(this, {108, 130, 201, 31}, [this] { accept(); });
  ok->UstawObraz(rysunki.Obraz(TFRys::Nazwa("kom", skorka, "4")), "OK");
  prz_ok_ = ok;
}

void TKomunikat::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_O: accept(); return;
    default: QDialog::keyPressEvent(e);
  }
}

void TKomunikat::showEvent(QShowEvent* e) {
  Umiesc(this);
  QDialog::showEvent(e);
}

TPytanieTakAnuluj::TPytanieTakAnuluj(const TFRys& rysunki, int skorka, const std::string& tresc, QWidget* rodzic)
    : QDialog(rodzic) {
  Przygotuj(this);
  Obrazek(this, rect(), rysunki.Obraz(TFRys::Nazwa("pyt", skorka, "1")), QColor(0xE8E0D0));
  auto* pasek = new TPasekPrzeciagania(this);
  pasek->setGeometry(0, 0, SZER, 25);
  const QString tekst = TekstOkna(tresc);
  const auto [kolor, cien] = KoloryNapisu(skorka);
  lbl2_ = Napis(this, tekst, cien);
  lbl1_ = Napis(this, tekst, kolor);
  lbl2_->setGeometry(32, 40, 361, 73);
  lbl1_->setGeometry(30, 40, 361, 73);
  lbl1_->setAlignment(Qt::AlignCenter);
  lbl2_->setAlignment(Qt::AlignCenter);
  auto* tak = new TPrzyciskObrazkowy(this, {21, 129, 177, 31}, [this] { Odpowiedz(1); });
  tak->UstawObraz(rysunki.Obraz(TFRys::Nazwa("pyt", skorka, "2")), "Tak");
  auto* anuluj = new TPrzyciskObrazkowy(this, {218, 129, 177, 31}, [this] { Odpowiedz(0); });
  anuluj->UstawObraz(rysunki.Obraz(TFRys::Nazwa("pyt", skorka, "3")), "Anuluj");
  prz_tak_ = tak;
  prz_anuluj_ = anuluj;
}

void TPytanieTakAnuluj::Odpowiedz(int wynik) {
  wynik_ = wynik;
  done(wynik == 1 ? Accepted : Rejected);
}

void TPytanieTakAnuluj::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_T: Odpowiedz(1); return;
    case Qt::Key_Escape:
    case Qt::Key_A: Odpowiedz(0); return;
    default: QDialog::keyPressEvent(e);
  }
}

void TPytanieTakAnuluj::showEvent(QShowEvent* e) {
  Umiesc(this);
  QDialog::showEvent(e);
}

}  // namespace sumora
