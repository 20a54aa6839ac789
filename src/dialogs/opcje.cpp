/*
 * Builds the options dialog's switches from the player's stored values, lets clicks change only
 * the copy in p_, and writes that copy back through zapisz_zmiany when Zapisz is pressed or when a
 * close is confirmed. Each switch is a pair of picture buttons in the same place: Pokaz shows the
 * "b" picture when Wybrany reports the switch as on, and the "a" picture otherwise. Every click
 * goes through Kliknij, which changes p_ and then redraws all pairs. done is the single exit: it
 * compares p_ with the stored values once and asks before closing.
 */
#include "opcje.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "przebieg_gry.h"
#include "rysunki.h"
#include "ustawienia.h"

namespace sumora {

namespace {

constexpr int SZER = 555, WYS = 464;

// Switches: name, place, pictures "a" and "b" of skin 0, fallback text.
struct TOpisPrzelacznika {
  const char* nazwa;
  QRect miejsce;
  int a, b;
  const char* napis;
};
// Each entry becomes two overlapping buttons in the constructor; the a and b numbers are passed
// through Obraz with the current skin.
const TOpisPrzelacznika PRZELACZNIKI[] = {
    {"prz_cyfry", {40, 87, 71, 21}, 8, 3, "japońska"},
    {"prz_litery", {40, 117, 71, 21}, 6, 7, "zielona"},
    {"prz_kolory", {40, 147, 76, 21}, 18, 5, "kasztanowa"},
    {"prz_rozgrywki", {40, 221, 140, 21}, 9, 17, "czas tej gry"},
    {"prz_laczny", {40, 251, 140, 21}, 11, 10, "czas łączny"},
    {"prz_zegar", {40, 281, 146, 21}, 13, 12, "aktualna godzina"},
    {"prz_kontynuuj", {40, 375, 216, 21}, 15, 14, "kontynuuj zapisaną grę"},
    {"prz_nowa", {40, 405, 216, 38}, 19, 16, "zawsze nowa gra"},
    {"prz_rozpoczete", {320, 83, 108, 21}, 21, 20, "rozpoczęte"},
    {"prz_ukonczone", {320, 113, 108, 21}, 23, 22, "rozwiązane"},
    {"prz_poddane", {320, 143, 108, 21}, 25, 24, "poddane"},
    {"prz_zapisane", {320, 173, 108, 21}, 27, 26, "zapisane"},
    {"prz_aktu1", {320, 305, 214, 23}, 31, 30, "pobieraj nowe wersje"},
    {"prz_aktu0", {320, 330, 125, 21}, 33, 32, "nie pobieraj"},
};

// The skin shifts the number by 33 per skin: Obraz(8, 1) gives "Image41", and Obraz(8, 0) gives
// "Image8".
QString Obraz(int nr, int skorka) { return QString("Image%1").arg(nr + 33 * skorka); }

}  // namespace

TPrzelacznikiOpcji PrzelacznikiGracza(const TGracz& g, bool czy_pobieraj) {
  TPrzelacznikiOpcji p;
  // Any stored skin or clock value outside 0..1 is shown as 2, so exactly one switch of each group
  // is lit; any nonzero list action becomes 1.
  p.skorka = g.skorka == 0 || g.skorka == 1 ? g.skorka : 2;
  p.wyswietl_czas = g.wyswietl_czas == 0 || g.wyswietl_czas == 1 ? g.wyswietl_czas : 2;
  p.dwuklik_listy_gier = g.dwuklik_listy_gier != 0 ? 1 : 0;
  p.los_proby = g.los_proby;
  p.los_sukcesy = g.los_sukcesy;
  p.los_poddania = g.los_poddania;
  p.los_zapisy = g.los_zapisy;
  p.czy_pobieraj = czy_pobieraj;
  return p;
}

bool zmieniono_opcje(const TPrzelacznikiOpcji& p, const TGracz& g, bool czy_pobieraj) {
  return p.los_proby != g.los_proby || p.los_sukcesy != g.los_sukcesy || p.los_poddania != g.los_poddania ||
         p.los_zapisy != g.los_zapisy || p.skorka != g.skorka || p.wyswietl_czas != g.wyswietl_czas ||
         p.dwuklik_listy_gier != g.dwuklik_listy_gier || p.czy_pobieraj != czy_pobieraj;
}

bool zapisz_zmiany(TSesja& s, TUstawienia& u, const TPrzelacznikiOpcji& p) {
  TGracz& g = s.Gracz();
  // Kept before the fields are overwritten, so the shadow is rebuilt only when the skin really
  // changed.
  const int byla = g.skorka;
  g.los_proby = p.los_proby;
  g.los_sukcesy = p.los_sukcesy;
  g.los_poddania = p.los_poddania;
  g.los_zapisy = p.los_zapisy;
  g.skorka = p.skorka;
  g.wyswietl_czas = p.wyswietl_czas;
  g.dwuklik_listy_gier = p.dwuklik_listy_gier;
  // A failed settings write is reported but does not stop the rest from being stored; it only
  // turns the result false.
  const bool zapisano = u.ZapiszCzyPobieraj(p.czy_pobieraj);
  if (!zapisano)
    s.dialogi.PokazKomunikat("Nie udało się zapisać ustawienia pobierania nowych wersji.\r\n" +
                                 u.BladZapisu().toStdString(),
                             znaczek_blad);

  const TStanGry& st = s.stan;
  const int k = s.Skorka();
  const TUkladPlanszy& uk = s.plansza.uklad;
  // The digit class depends on the larger board dimension, so a 12 x 8 board asks KlasaCyferek for
  // 12.
  const int klasa = KlasaCyferek(std::max(uk.szer_planszy, uk.wys_planszy));
  // The comma expression ends the program and then returns false; the skin is only recorded as
  // loaded after both loads succeed.
  if (ZaladujGrafikeSkorki(s.grafika, st.folder_programu, k) != GRAFIKA_OK ||
      ZaladujCyferki(s.grafika, st.folder_programu, k, klasa) != GRAFIKA_OK)
    return KoniecProgramu(s, 328), false;
  s.skorka_wczytana = k;
  // The shadow is rebuilt only on the game screen, and only when the skin differs from the value
  // kept in byla.
  if (byla != g.skorka && st.tryb_ekranu == ekran_gry &&
      ZrobCien(s.grafika, s.plansza, k, st.folder_programu, st.folder_uzytkownika) == GRAFIKA_BRAK_PLIKOW)
    return KoniecProgramu(s, 328), false;
  return zapisano;
}

TFOpcje::TFOpcje(TSesja& s, TUstawienia& u, const TFRys& rysunki, std::function<void()> sprawdz_teraz,
                 QWidget* rodzic)
    : QDialog(rodzic), s_(s), u_(u), p_(PrzelacznikiGracza(s.Gracz(), u.CzyPobieraj())) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(SZER, WYS);
  setWindowTitle("Opcje");
  const int k = s.Skorka();
  // An empty sprawdz_teraz selects the background without the updates group, skips the prz_aktu
  // switches and adds no check-now button.
  const bool aktualizacje = static_cast<bool>(sprawdz_teraz);
  Obrazek(this, rect(),
          rysunki.Obraz(aktualizacje ? Obraz(1, k) : QString("opcje_bez_aktualizacji%1").arg(k)),
          QColor(0xD8D0C0));
  auto* pasek = new TPasekPrzeciagania(this);
  pasek->setGeometry(0, 0, SZER, 25);
  for (const TOpisPrzelacznika& o : PRZELACZNIKI) {
    const QString nazwa = o.nazwa;
    if (!aktualizacje && nazwa.startsWith("prz_aktu")) continue;
    // Both pictures of a switch call Kliknij with the same name, because only one of them is
    // visible at a time.
    auto* a = new TPrzyciskObrazkowy(this, o.miejsce, [this, nazwa] { Kliknij(nazwa); });
    auto* b = new TPrzyciskObrazkowy(this, o.miejsce, [this, nazwa] { Kliknij(nazwa); });
    a->setObjectName(nazwa + "_a");
    b->setObjectName(nazwa + "_b");
    a->UstawObraz(rysunki.Obraz(Obraz(o.a, k)), QString::fromUtf8(o.napis));
    // The fallback text of "b" carries a dot, so the selected switch can still be told apart when
    // the pictures are missing.
    b->UstawObraz(rysunki.Obraz(Obraz(o.b, k)), "● " + QString::fromUtf8(o.napis));
    przelaczniki_.push_back({nazwa, a, b});
  }
  auto przycisk = [&](const char* nazwa, const QRect& r, const QString& obraz, const char* napis,
                      std::function<void()> akcja) {
    auto* p = new TPrzyciskObrazkowy(this, r, std::move(akcja));
    p->setObjectName(nazwa);
    p->UstawObraz(rysunki.Obraz(obraz), QString::fromUtf8(napis));
    przyciski_.push_back(p);
  };
  // Disabled while its check runs: a second click then does nothing.
  if (aktualizacje)
    przycisk("prz_sprawdz_teraz", {336, 352, 115, 25}, QString("Image%1").arg(100 + k), "Sprawdź teraz",
             [this, f = std::move(sprawdz_teraz)] {
               // QPointer becomes null if the button is destroyed while f runs, so it is only
               // re-enabled if it still exists.
               QPointer<QWidget> p = Przycisk("prz_sprawdz_teraz");
               if (!p || !p->isEnabled()) return;
               p->setEnabled(false);
               f();
               if (p) p->setEnabled(true);
             });
  przycisk("prz_zapisz", {313, 391, 201, 31}, Obraz(2, k), "Zapisz", [this] { prz_zapiszClick(); });
  przycisk("prz_zamknij", {313, 425, 201, 31}, Obraz(4, k), "Zamknij", [this] { reject(); });
  // Sets the first visibility of every pair from p_; before this call both pictures of a switch
  // are shown.
  Pokaz();
  if (const QScreen* e = screen()) move(PolozenieOkna(e->size(), size()));
}

void TFOpcje::okienko_Ustawien(TSesja& s, TUstawienia& u, const TFRys& rysunki, std::function<void()> sprawdz_teraz,
                               QWidget* rodzic) {
  // A stack object: exec runs it modally, and it is destroyed when the call returns.
  TFOpcje d(s, u, rysunki, std::move(sprawdz_teraz), rodzic);
  d.exec();
}

bool TFOpcje::Wybrany(const QString& n) const {
  const TPrzelacznikiOpcji& p = p_;
  if (n == "prz_cyfry") return p.skorka == 0;
  if (n == "prz_litery") return p.skorka == 1;
  if (n == "prz_kolory") return p.skorka == 2;
  if (n == "prz_rozgrywki") return p.wyswietl_czas == 0;
  if (n == "prz_laczny") return p.wyswietl_czas == 1;
  if (n == "prz_zegar") return p.wyswietl_czas == 2;
  if (n == "prz_kontynuuj") return p.dwuklik_listy_gier == 0;
  if (n == "prz_nowa") return p.dwuklik_listy_gier == 1;
  if (n == "prz_rozpoczete") return p.los_proby;
  if (n == "prz_ukonczone") return p.los_sukcesy;
  if (n == "prz_poddane") return p.los_poddania;
  if (n == "prz_zapisane") return p.los_zapisy;
  if (n == "prz_aktu1") return p.czy_pobieraj;
  // The last case answers for prz_aktu0, and also for any name not listed above.
  return !p.czy_pobieraj;
}

void TFOpcje::Kliknij(const QString& n) {
  TPrzelacznikiOpcji& p = p_;
  // The skin, clock and list groups act like radio buttons that set a value; the four draw
  // conditions toggle; prz_aktu1 and prz_aktu0 set one flag from both sides. An unknown name
  // changes nothing but still redraws.
  if (n == "prz_cyfry") p.skorka = 0;
  else if (n == "prz_litery") p.skorka = 1;
  else if (n == "prz_kolory") p.skorka = 2;
  else if (n == "prz_rozgrywki") p.wyswietl_czas = 0;
  else if (n == "prz_laczny") p.wyswietl_czas = 1;
  else if (n == "prz_zegar") p.wyswietl_czas = 2;
  else if (n == "prz_kontynuuj") p.dwuklik_listy_gier = 0;
  else if (n == "prz_nowa") p.dwuklik_listy_gier = 1;
  else if (n == "prz_rozpoczete") p.los_proby = !p.los_proby;
  else if (n == "prz_ukonczone") p.los_sukcesy = !p.los_sukcesy;
  else if (n == "prz_poddane") p.los_poddania = !p.los_poddania;
  else if (n == "prz_zapisane") p.los_zapisy = !p.los_zapisy;
  else if (n == "prz_aktu1") p.czy_pobieraj = true;
  else if (n == "prz_aktu0") p.czy_pobieraj = false;
  Pokaz();
}

void TFOpcje::Pokaz() {
  for (const TPrzelacznik& z : przelaczniki_) {
    const bool b = Wybrany(z.nazwa);
    z.b->setVisible(b);
    z.a->setVisible(!b);
  }
}

QWidget* TFOpcje::Przycisk(const QString& nazwa) const {
  for (QWidget* p : przyciski_)
    if (p->objectName() == nazwa) return p;
  return nullptr;
}

// After a failed write the dialog stays open with its switches, to try again.
void TFOpcje::prz_zapiszClick() {
  // accept runs done, which after a successful save finds no difference and asks nothing; when the
  // program is ending, the dialog closes even though the save failed.
  if (zapisz_zmiany(s_, u_, p_) || s_.koniec_programu) accept();
}

// Every way of closing asks about changes not stored yet.
void TFOpcje::done(int wynik) {
  // zamykanie_ makes the question come at most once, even if done is reached again.
  if (!zamykanie_) {
    zamykanie_ = true;
    if (zmieniono_opcje(p_, s_.Gracz(), u_.CzyPobieraj()) && !s_.koniec_programu) {
      s_.stan.wynik_pytania = s_.dialogi.PytanieTakAnuluj("Czy zapisać zmiany?");
      // Only answer 1 saves; any other answer still closes the dialog below, without storing the
      // switches.
      if (s_.stan.wynik_pytania == 1) zapisz_zmiany(s_, u_, p_);
    }
  }
  QDialog::done(wynik);
}

}  // namespace sumora
