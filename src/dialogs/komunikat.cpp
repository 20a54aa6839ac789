#include "komunikat.h"

#include <QKeyEvent>
#include <QPainter>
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

int WysokoscTekstu(const QFont& f, const QString& tekst, int szer) {
  return QFontMetrics(f).boundingRect(QRect(0, 0, szer, 10000), Qt::TextWordWrap | Qt::AlignHCenter, tekst).height();
}

// A text too long for the place the box keeps for it (szer x wys) is set smaller,
// down to 16 pixels; what still does not fit makes the box taller. Returns the extra
// height.
int ZmiescTekst(QLabel* l1, QLabel* l2, const QString& tekst, int szer, int wys) {
  QFont f = CzcionkaOkna();
  if (WysokoscTekstu(f, tekst, szer) <= wys) return 0;
  for (int px = 20; px >= 16 && WysokoscTekstu(f, tekst, szer) > wys; --px) f.setPixelSize(px);
  l1->setFont(f);
  l2->setFont(f);
  return std::max(WysokoscTekstu(f, tekst, szer) - wys, 0);
}

// The box's picture made taller by `o_ile`: its middle row repeated, so the caption
// bar and the bottom edge stay as they are.
QPixmap Wydluz(const QPixmap& tlo, int o_ile) {
  if (o_ile <= 0 || tlo.isNull()) return tlo;
  QPixmap w(tlo.width(), tlo.height() + o_ile);
  w.fill(Qt::transparent);
  QPainter p(&w);
  const int srodek = tlo.height() / 2;
  p.drawPixmap(0, 0, tlo, 0, 0, tlo.width(), srodek);
  p.drawPixmap(QRect(0, srodek, tlo.width(), o_ile + 1), tlo, QRect(0, srodek, tlo.width(), 1));
  p.drawPixmap(0, srodek + o_ile, tlo, 0, srodek, tlo.width(), tlo.height() - srodek);
  return w;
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
  const QString tekst = TekstOkna(tresc);
  const auto [kolor, cien] = KoloryNapisu(skorka);
  lbl2_ = Napis(this, tekst, cien);
  lbl1_ = Napis(this, tekst, kolor);
  const int szer = znaczek == 1 || znaczek == 2 ? 318 : 411;
  const int lewo = znaczek == 1 || znaczek == 2 ? 86 : 3;
  const int dodatek = ZmiescTekst(lbl1_, lbl2_, tekst, szer, 101);
  setFixedSize(SZER, WYS + dodatek);
  QLabel* tlo = Obrazek(this, rect(), Wydluz(rysunki.Obraz(TFRys::Nazwa("kom", skorka, "1")), dodatek),
                        QColor(0xE8E0D0));
  tlo->lower();
  auto* pasek = new TPasekPrzeciagania(this);
  pasek->setGeometry(0, 0, SZER, 25);
  if (znaczek == 1 || znaczek == 2)
    Obrazek(this, {3, 25, 94, 112}, rysunki.Obraz(TFRys::Nazwa("kom", skorka, znaczek == 1 ? "2" : "3")),
            znaczek == 1 ? QColor(0x40A040) : QColor(0xC04040))
        ->stackUnder(lbl2_);
  const int wys = WysokoscTekstu(lbl1_->font(), tekst, szer);
  const int gora = (101 + dodatek - wys) / 2 + 26;
  lbl1_->setGeometry(lewo, gora, szer, wys);
  lbl2_->setGeometry(lewo + 2, gora + 3, szer, wys);
  auto* ok = new TPrzyciskObrazkowy(this, {108, 130 + dodatek, 201, 31}, [this] { accept(); });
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
  const QString tekst = TekstOkna(tresc);
  const auto [kolor, cien] = KoloryNapisu(skorka);
  lbl2_ = Napis(this, tekst, cien);
  lbl1_ = Napis(this, tekst, kolor);
  const int dodatek = ZmiescTekst(lbl1_, lbl2_, tekst, 361, 73);
  setFixedSize(SZER, WYS + dodatek);
  Obrazek(this, rect(), Wydluz(rysunki.Obraz(TFRys::Nazwa("pyt", skorka, "1")), dodatek), QColor(0xE8E0D0))
      ->lower();
  auto* pasek = new TPasekPrzeciagania(this);
  pasek->setGeometry(0, 0, SZER, 25);
  lbl2_->setGeometry(32, 40, 361, 73 + dodatek);
  lbl1_->setGeometry(30, 40, 361, 73 + dodatek);
  lbl1_->setAlignment(Qt::AlignCenter);
  lbl2_->setAlignment(Qt::AlignCenter);
  auto* tak = new TPrzyciskObrazkowy(this, {21, 129 + dodatek, 177, 31}, [this] { Odpowiedz(1); });
  tak->UstawObraz(rysunki.Obraz(TFRys::Nazwa("pyt", skorka, "2")), "Tak");
  auto* anuluj = new TPrzyciskObrazkowy(this, {218, 129 + dodatek, 177, 31}, [this] { Odpowiedz(0); });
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
