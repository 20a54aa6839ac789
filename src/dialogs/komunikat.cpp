#include "komunikat.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>
#include <QTextBoundaryFinder>

#include "uslugi_dialogow.h"

namespace sumora {

namespace {

constexpr int SZER = 416, WYS = 178;
// The room kept between a box's text and its sides, and between a grown box and the
// edges of the main window.
constexpr int MARGINES = 20;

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

// The keyboard's frame on a button: the colour of the skin's button labels, normal and
// under the pointer.
std::pair<QColor, QColor> KoloryRamki(int skorka) {
  const std::pair<QRgb, QRgb> kolory[3] = {{0x322A21, 0xFFF8EC}, {0xEDE7B3, 0x1B2E12}, {0xFFFFFF, 0x2E1406}};
  const auto [zwykly, jasny] = kolory[skorka >= 0 && skorka < 3 ? skorka : 0];
  return {QColor(zwykly), QColor(jasny)};
}

int WysokoscTekstu(const QFont& f, const QString& tekst, int szer) {
  return QFontMetrics(f).boundingRect(QRect(0, 0, szer, 10000), Qt::TextWordWrap | Qt::AlignHCenter, tekst).height();
}

// A word wider than the place (a board's description may be one) may break between
// any two of its letters: a zero-width space goes between them.
QString LamliweSlowa(const QString& tekst, int szer) {
  const QFontMetrics fm(CzcionkaOkna());
  QString wynik;
  QString slowo;
  auto dopisz = [&] {
    if (fm.horizontalAdvance(slowo) <= szer) {
      wynik += slowo;
    } else {
      QTextBoundaryFinder litery(QTextBoundaryFinder::Grapheme, slowo);
      for (int od = 0, i = litery.toNextBoundary(); i > 0; od = i, i = litery.toNextBoundary()) {
        if (od > 0) wynik += QChar(0x200B);
        wynik += slowo.mid(od, i - od);
      }
    }
    slowo.clear();
  };
  for (const QChar c : tekst) {
    if (c.isSpace()) {
      dopisz();
      wynik += c;
    } else {
      slowo += c;
    }
  }
  dopisz();
  return wynik;
}

// A text too long for the place the box keeps for it (szer x wys) is set smaller,
// down to 16 pixels; what still does not fit makes the box taller, by at most
// `najwiecej`, and below that the text goes on down to 12 pixels. Returns the extra
// height.
int ZmiescTekst(QLabel* l, const QString& tekst, int szer, int wys, int najwiecej) {
  QFont f = CzcionkaOkna();
  if (WysokoscTekstu(f, tekst, szer) <= wys) return 0;
  for (int px = 20; px >= 16 && WysokoscTekstu(f, tekst, szer) > wys; --px) f.setPixelSize(px);
  for (int px = 15; px >= 12 && WysokoscTekstu(f, tekst, szer) > wys + najwiecej; --px) f.setPixelSize(px);
  l->setFont(f);
  return std::clamp(WysokoscTekstu(f, tekst, szer) - wys, 0, std::max(najwiecej, 0));
}

// How much taller a box may grow: up to the main window's height less its margins.
int NajwiecejWzrostu(const QWidget* rodzic) {
  const int wys = rodzic ? rodzic->window()->height() : 768;
  return wys - 2 * MARGINES - WYS;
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

// A box's text for a place szer x wys, and the box's size and background, grown by what
// the text still needs.
struct TTrescOkna {
  QLabel* napis;
  QString tekst;
  int dodatek;
};

TTrescOkna Ubierz(QDialog* d, const TFRys& rysunki, const char* tlo, int skorka, const std::string& tresc, int szer,
                  int wys) {
  d->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  d->setWindowTitle("Sprytne SUMORA");
  TTrescOkna t;
  t.tekst = LamliweSlowa(TekstOkna(tresc), szer);
  t.napis = Napis(d, t.tekst, KolorNapisu(skorka));
  t.dodatek = ZmiescTekst(t.napis, t.tekst, szer, wys, NajwiecejWzrostu(d->parentWidget()));
  d->setFixedSize(SZER, WYS + t.dodatek);
  Obrazek(d, d->rect(), Wydluz(rysunki.Obraz(TFRys::Nazwa(tlo, skorka, "1")), t.dodatek), QColor(0xE8E0D0))->lower();
  auto* pasek = new TPasekPrzeciagania(d);
  pasek->setGeometry(0, 0, SZER, 25);
  return t;
}

// Over the main window when there is one, else in the middle of the screen.
void Umiesc(QDialog* d) { WysrodkujNaGlownym(*d); }

}  // namespace

QColor KolorNapisu(int skorka) {
  if (skorka == 1) return QColor(0xF3F4F3);
  if (skorka == 2) return QColor(0xFFF6EA);
  return QColor(0x312920);
}

QString TekstOkna(const std::string& tresc) {
  QString t = QString::fromStdString(tresc);
  t.replace("\r\n", "\n");
  t.replace("\n\r", "\n");
  t.replace('\r', '\n');
  return t;
}

TKomunikat::TKomunikat(const TFRys& rysunki, int skorka, const std::string& tresc, int znaczek, QWidget* rodzic)
    : QDialog(rodzic) {
  const bool ze_znakiem = znaczek == 1 || znaczek == 2;
  // Beside the sign (3..97) or across the box, MARGINES from its sides.
  const int lewo = ze_znakiem ? 97 + 6 : MARGINES;
  const int szer = SZER - MARGINES - lewo;
  // The text's place: 12 px under the caption bar to 10 px above the button.
  constexpr int GORA = 25 + 12, DOL = 130 - 10;
  const auto [napis, tekst, dodatek] = Ubierz(this, rysunki, "kom", skorka, tresc, szer, DOL - GORA);
  lbl1_ = napis;
  if (ze_znakiem)
    Obrazek(this, {3, 25, 94, 112}, rysunki.Obraz(TFRys::Nazwa("kom", skorka, znaczek == 1 ? "2" : "3")),
            znaczek == 1 ? QColor(0x40A040) : QColor(0xC04040))
        ->stackUnder(lbl1_);
  const int wys = std::min(WysokoscTekstu(lbl1_->font(), tekst, szer), DOL - GORA + dodatek);
  const int gora = std::clamp((101 + dodatek - wys) / 2 + 26, GORA, std::max(GORA, DOL + dodatek - wys));
  lbl1_->setGeometry(lewo, gora, szer, wys);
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

TPytanie::TPytanie(const TFRys& rysunki, int skorka, const std::string& tresc,
                   std::initializer_list<TOdpowiedz> odpowiedzi, int domyslna, QWidget* rodzic,
                   const char* przedrostek)
    : QDialog(rodzic), domyslna_(domyslna) {
  const auto [napis, tekst, dodatek] = Ubierz(this, rysunki, przedrostek, skorka, tresc, SZER - 2 * 28, 73);
  lbl1_ = napis;
  lbl1_->setGeometry(28, 40, SZER - 2 * 28, 73 + dodatek);
  lbl1_->setAlignment(Qt::AlignCenter);
  for (const TOdpowiedz& o : odpowiedzi) {
    const int wynik = o.wynik;
    auto* b = new TPrzyciskObrazkowy(this, {o.x, 129 + dodatek, o.szer, 31}, [this, wynik] { Odpowiedz(wynik); });
    b->UstawObraz(rysunki.Obraz(TFRys::Nazwa(przedrostek, skorka, o.obraz)), QString::fromUtf8(o.napis));
    const auto [ramka, ramka_jasna] = KoloryRamki(skorka);
    b->PrzyjmujKlawiature(ramka, ramka_jasna);
    if (wynik == domyslna) b->setFocus();
    przyciski_.push_back({o, b});
  }
}

QWidget* TPytanie::Przycisk(int wynik) const {
  for (const auto& [o, b] : przyciski_)
    if (o.wynik == wynik) return b;
  return nullptr;
}

void TPytanie::Odpowiedz(int wynik) {
  wynik_ = wynik;
  done(wynik != 0 ? Accepted : Rejected);
}

void TPytanie::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape: return Odpowiedz(0);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Sent to the box itself: the button with the keyboard, else the default.
      if (auto* b = dynamic_cast<TPrzyciskObrazkowy*>(focusWidget()); b && b->parentWidget() == this)
        return b->Nacisnij();
      return Odpowiedz(domyslna_);
    case Qt::Key_Left:
    case Qt::Key_Up: focusNextPrevChild(false); return;
    case Qt::Key_Right:
    case Qt::Key_Down: focusNextPrevChild(true); return;
    default:
      for (const auto& [o, b] : przyciski_)
        if (e->key() == o.litera) return Odpowiedz(o.wynik);
      QDialog::keyPressEvent(e);
  }
}

void TPytanie::showEvent(QShowEvent* e) {
  Umiesc(this);
  QDialog::showEvent(e);
}

TPytanieTakAnuluj::TPytanieTakAnuluj(const TFRys& rysunki, int skorka, const std::string& tresc, QWidget* rodzic)
    : TPytanie(rysunki, skorka, tresc, {{1, "2", "Tak", Qt::Key_T, 21, 177}, {0, "3", "Anuluj", Qt::Key_A, 218, 177}},
               1, rodzic) {}

TPytanieZastapNowaAnuluj::TPytanieZastapNowaAnuluj(const TFRys& rysunki, int skorka, const std::string& tresc,
                                                   QWidget* rodzic)
    : TPytanie(rysunki, skorka, tresc,
               {{TUslugiDialogow::zastap_zastap, "4", "Zastąp", Qt::Key_Z, 14, 124},
                {TUslugiDialogow::zastap_nowa, "5", "Jako nową", Qt::Key_J, 146, 124},
                {TUslugiDialogow::zastap_anuluj, "6", "Anuluj", Qt::Key_A, 278, 124}},
               TUslugiDialogow::zastap_anuluj, rodzic) {}

QWidget* TPytanieZastapNowaAnuluj::prz_zastap() const { return Przycisk(TUslugiDialogow::zastap_zastap); }
QWidget* TPytanieZastapNowaAnuluj::prz_nowa() const { return Przycisk(TUslugiDialogow::zastap_nowa); }
QWidget* TPytanieZastapNowaAnuluj::prz_anuluj() const { return Przycisk(TUslugiDialogow::zastap_anuluj); }

TPytanieBrawo::TPytanieBrawo(const TFRys& rysunki, int skorka, const std::string& tresc, QWidget* rodzic)
    : TPytanie(rysunki, skorka, tresc,
               {{TUslugiDialogow::brawo_nastepna, "5", "Następna plansza", Qt::Key_N, 14, 124},
                {TUslugiDialogow::brawo_lista, "6", "Lista", Qt::Key_L, 146, 124},
                {TUslugiDialogow::brawo_zostan, "7", "Zamknij", Qt::Key_Z, 278, 124}},
               TUslugiDialogow::brawo_zostan, rodzic, "kom") {}

QWidget* TPytanieBrawo::prz_nastepna() const { return Przycisk(TUslugiDialogow::brawo_nastepna); }
QWidget* TPytanieBrawo::prz_lista() const { return Przycisk(TUslugiDialogow::brawo_lista); }
QWidget* TPytanieBrawo::prz_zamknij() const { return Przycisk(TUslugiDialogow::brawo_zostan); }

}  // namespace sumora
