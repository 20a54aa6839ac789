/*
 * Builds the steps of a scripted game flow, turns them back into readable text, and draws a random
 * next step from the current state of a model. The factory functions in kroki each set the kind of
 * a TKrok and the fields that kind uses. Tekst prints a step in the form of the same factory call,
 * with .Nie() added when tak is false, and prints a list one step per line. LosujKrok weighs every
 * step that fits the model's screen and content, picks one through TWybor, and uses the caller's
 * opisy counter so each creator save proposes a new description.
 */
#include "kroki.h"

#include <functional>

#include "uslugi_dialogow.h"

namespace sumora::przeplywy {

// Copies the step and clears tak; Tekst shows this as a trailing .Nie().
TKrok TKrok::Nie() const {
  TKrok k = *this;
  k.tak = false;
  return k;
}

namespace kroki {
namespace {
// Only the kind is set; every other field keeps the TKrok default.
TKrok K(TRodzajKroku r) {
  TKrok k;
  k.rodzaj = r;
  return k;
}
TKrok Plansza(TRodzajKroku r, int rodz, int poziom, int nr) {
  TKrok k = K(r);
  k.rodz = rodz, k.poziom = poziom, k.nr = nr;
  return k;
}
TKrok ZTekstem(TRodzajKroku r, const std::string& t) {
  TKrok k = K(r);
  k.tekst = t;
  return k;
}
// Returns the index of the coordinate in POLA, for example the third entry gives 2; a coordinate
// not in POLA gives 0, the first field.
int Pole(int x, int y) {
  for (int i = 0; i < 4; ++i)
    if (POLA[i] == TPunkt{x, y}) return i;
  return 0;
}
TKrok WPolu(TRodzajKroku r, int x, int y, int cyfra) {
  TKrok k = K(r);
  k.pole = Pole(x, y), k.cyfra = cyfra;
  return k;
}
}  // namespace

using R = TRodzajKroku;
TKrok NowaZListy(int rodz, int poziom, int nr) { return Plansza(R::nowa_z_listy, rodz, poziom, nr); }
TKrok ZapisanaZListy(int rodz, int poziom, int nr) { return Plansza(R::zapisana_z_listy, rodz, poziom, nr); }
// The draw number is kept in nr, the field Tekst reads back for losuj; Rysuj and Czekaj store
// their number in nr the same way.
TKrok Losuj(int los) { return Plansza(R::losuj, 0, 0, los); }
TKrok ZapisProducenta(int rodz, int nr) { return Plansza(R::zapis_producenta, rodz, 0, nr); }
TKrok ZapisWlasny(const std::string& opis) { return ZTekstem(R::zapis_wlasny, opis); }
TKrok Cyfra(int x, int y, int cyfra) { return WPolu(R::cyfra, x, y, cyfra); }
TKrok Notatka(int x, int y, int cyfra) { return WPolu(R::notatka, x, y, cyfra); }
TKrok NastepnyKrok() { return K(R::nastepny_krok); }
TKrok SprawdzBledy() { return K(R::sprawdz_bledy); }
TKrok WrocDoPoprawnej() { return K(R::wroc_do_poprawnej); }
TKrok PodpowiedzLosowa() { return K(R::podpowiedz_losowa); }
TKrok PodpowiedzWPolu(int x, int y) { return WPolu(R::podpowiedz_w_polu, x, y, 0); }
TKrok Cofnij() { return K(R::cofnij); }
TKrok Zapisz() { return K(R::zapisz); }
TKrok Poddaj() { return K(R::poddaj); }
// A brawo of 0 prints as Rozwiaz() with no argument.
TKrok Rozwiaz(int brawo) {
  TKrok k = K(R::rozwiaz);
  k.brawo = brawo;
  return k;
}
TKrok OdNowa() { return K(R::od_nowa); }
TKrok Zakoncz() { return K(R::zakoncz); }
TKrok Kreator() { return K(R::kreator); }
TKrok Rysuj(int wzor) { return Plansza(R::rysuj, 0, 0, wzor); }
TKrok SprawdzKreator() { return K(R::sprawdz_kreator); }
// Tekst omits the second argument when zastap is 0 and otherwise names it from ZASTAP by its
// value.
TKrok ZapiszKreator(const std::string& opis, int zastap) {
  TKrok k = ZTekstem(R::zapisz_kreator, opis);
  k.zastap = zastap;
  return k;
}
TKrok WyczyscKreator() { return K(R::wyczysc_kreator); }
TKrok WyjdzZKreatora() { return K(R::wyjdz_z_kreatora); }
TKrok Edytuj(const std::string& opis) { return ZTekstem(R::edytuj, opis); }
TKrok Usun(const std::string& opis) { return ZTekstem(R::usun, opis); }
TKrok UsunZapis(int rodz, int nr) { return Plansza(R::usun_zapis, rodz, 0, nr); }
TKrok Gracz(const std::string& nazwa) { return ZTekstem(R::gracz, nazwa); }
TKrok Zamknij(const std::string& nazwa) { return ZTekstem(R::zamknij, nazwa); }
TKrok Sigterm(const std::string& nazwa) { return ZTekstem(R::sigterm, nazwa); }
TKrok Zabij(const std::string& nazwa) { return ZTekstem(R::zabij, nazwa); }
TKrok ZabijTeraz(const std::string& nazwa) { return ZTekstem(R::zabij_teraz, nazwa); }
TKrok Czekaj(int sekundy) { return Plansza(R::czekaj, 0, 0, sekundy); }
TKrok UszkodzTrudnosc(int rodz, int nr) { return Plansza(R::uszkodz_trudnosc, rodz, 0, nr); }
// tekst holds the player name and licznik the counter name.
TKrok UszkodzLicznik(int rodz, int nr, const std::string& gracz, const std::string& licznik) {
  TKrok k = Plansza(R::uszkodz_licznik, rodz, 0, nr);
  k.tekst = gracz, k.licznik = licznik;
  return k;
}
TKrok UszkodzWiersz(int rodz, int nr, const std::string& gracz) {
  TKrok k = Plansza(R::uszkodz_wiersz, rodz, 0, nr);
  k.tekst = gracz;
  return k;
}
}  // namespace kroki

namespace {

std::string Cudzyslow(const std::string& t) { return "\"" + t + "\""; }
// Joins with commas, for example {3, 1, 7} gives "3, 1, 7"; an empty list gives an empty string.
std::string Liczby(std::initializer_list<int> l) {
  std::string t;
  for (int n : l) t += (t.empty() ? "" : ", ") + std::to_string(n);
  return t;
}

const char* const ZASTAP[] = {"TUslugiDialogow::zastap_anuluj", "TUslugiDialogow::zastap_zastap",
                              "TUslugiDialogow::zastap_nowa"};

}  // namespace

std::string Tekst(const TKrok& k) {
  using R = TRodzajKroku;
  const TPunkt p = POLA[k.pole];
  std::string t;
  switch (k.rodzaj) {
    case R::nowa_z_listy: t = "NowaZListy(" + Liczby({k.rodz, k.poziom, k.nr}) + ")"; break;
    case R::zapisana_z_listy: t = "ZapisanaZListy(" + Liczby({k.rodz, k.poziom, k.nr}) + ")"; break;
    case R::losuj: t = "Losuj(" + Liczby({k.nr}) + ")"; break;
    case R::zapis_producenta: t = "ZapisProducenta(" + Liczby({k.rodz, k.nr}) + ")"; break;
    case R::zapis_wlasny: t = "ZapisWlasny(" + Cudzyslow(k.tekst) + ")"; break;
    // The coordinates come back from POLA by the stored index, so they match the call's arguments
    // only when those were one of the four fields.
    case R::cyfra: t = "Cyfra(" + Liczby({p.x, p.y, k.cyfra}) + ")"; break;
    case R::notatka: t = "Notatka(" + Liczby({p.x, p.y, k.cyfra}) + ")"; break;
    case R::nastepny_krok: t = "NastepnyKrok()"; break;
    case R::sprawdz_bledy: t = "SprawdzBledy()"; break;
    case R::wroc_do_poprawnej: t = "WrocDoPoprawnej()"; break;
    case R::podpowiedz_losowa: t = "PodpowiedzLosowa()"; break;
    case R::podpowiedz_w_polu: t = "PodpowiedzWPolu(" + Liczby({p.x, p.y}) + ")"; break;
    case R::cofnij: t = "Cofnij()"; break;
    case R::zapisz: t = "Zapisz()"; break;
    case R::poddaj: t = "Poddaj()"; break;
    case R::rozwiaz: t = k.brawo ? "Rozwiaz(" + Liczby({k.brawo}) + ")" : "Rozwiaz()"; break;
    case R::od_nowa: t = "OdNowa()"; break;
    case R::zakoncz: t = "Zakoncz()"; break;
    case R::kreator: t = "Kreator()"; break;
    case R::rysuj: t = "Rysuj(" + Liczby({k.nr}) + ")"; break;
    case R::sprawdz_kreator: t = "SprawdzKreator()"; break;
    case R::zapisz_kreator:
      t = "ZapiszKreator(" + Cudzyslow(k.tekst) + (k.zastap ? std::string(", ") + ZASTAP[k.zastap] : "") + ")";
      break;
    case R::wyczysc_kreator: t = "WyczyscKreator()"; break;
    case R::wyjdz_z_kreatora: t = "WyjdzZKreatora()"; break;
    case R::edytuj: t = "Edytuj(" + Cudzyslow(k.tekst) + ")"; break;
    case R::usun: t = "Usun(" + Cudzyslow(k.tekst) + ")"; break;
    case R::usun_zapis: t = "UsunZapis(" + Liczby({k.rodz, k.nr}) + ")"; break;
    case R::gracz: t = "Gracz(" + Cudzyslow(k.tekst) + ")"; break;
    case R::zamknij: t = "Zamknij(" + Cudzyslow(k.tekst) + ")"; break;
    case R::sigterm: t = "Sigterm(" + Cudzyslow(k.tekst) + ")"; break;
    case R::zabij: t = "Zabij(" + Cudzyslow(k.tekst) + ")"; break;
    case R::zabij_teraz: t = "ZabijTeraz(" + Cudzyslow(k.tekst) + ")"; break;
    case R::czekaj: t = "Czekaj(" + Liczby({k.nr}) + ")"; break;
    case R::uszkodz_trudnosc: t = "UszkodzTrudnosc(" + Liczby({k.rodz, k.nr}) + ")"; break;
    case R::uszkodz_licznik:
      t = "UszkodzLicznik(" + Liczby({k.rodz, k.nr}) + ", " + Cudzyslow(k.tekst) + ", " + Cudzyslow(k.licznik) + ")";
      break;
    case R::uszkodz_wiersz: t = "UszkodzWiersz(" + Liczby({k.rodz, k.nr}) + ", " + Cudzyslow(k.tekst) + ")"; break;
  }
  return k.tak ? t : t + ".Nie()";
}

// One step per line, indented two spaces and ending with a comma, for example "  Cofnij(),\n
// Zapisz().Nie(),\n".
std::string Tekst(const std::vector<TKrok>& kroki) {
  std::string t;
  for (const TKrok& k : kroki) t += "  " + Tekst(k) + ",\n";
  return t;
}

namespace {

const char* const PORZADKOWE[] = {"pierwsza", "druga",  "trzecia",  "czwarta",   "piąta",
                                  "szósta",   "siódma", "ósma",     "dziewiąta", "dziesiąta"};

// Ordinal words for the first ten, then a number counted from one: Opis(0) is "pierwsza", Opis(10)
// is "plansza 11".
std::string Opis(int n) { return n < 10 ? PORZADKOWE[n] : "plansza " + std::to_string(n + 1); }

// Picks among weighted choices; a choice of weight 0 is never taken.
class TWybor {
 public:
  // A step of weight 0 or less is not stored, so its lambda never runs; this lets the lambdas in
  // LosujKrok assume the lists their weights depend on are not empty.
  void Dodaj(double waga, std::function<TKrok()> krok) {
    if (waga > 0) wybory_.push_back({waga, std::move(krok)});
  }
  // Draws r below the total weight and walks the choices, subtracting each weight. With weights 6,
  // 2, 1 and r = 7.5: 7.5 is not below 6, so r becomes 1.5, which is below 2, so the second is
  // taken. The last choice covers a draw the loop does not place.
  TKrok Wybierz(std::mt19937_64& los) const {
    double suma = 0;
    for (const auto& w : wybory_) suma += w.first;
    double r = std::uniform_real_distribution<double>(0, suma)(los);
    for (const auto& w : wybory_) {
      if (r < w.first) return w.second();
      r -= w.first;
    }
    return wybory_.back().second();
  }

 private:
  std::vector<std::pair<double, std::function<TKrok()>>> wybory_;
};

// Uniform pick of one element; the vector must not be empty.
template <class T>
const T& Jeden(const std::vector<T>& v, std::mt19937_64& los) {
  return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(los)];
}

}  // namespace

TKrok LosujKrok(const TModel& m, std::mt19937_64& los, int& opisy) {
  using namespace kroki;
  auto szansa = [&](double p) { return std::bernoulli_distribution(p)(los); };
  auto liczba = [&](int od, int doo) { return std::uniform_int_distribution<int>(od, doo)(los); };

  // Boards below RODZAJ_WLASNY are the maker's and the rest are own boards; graczy collects those
  // of kind RODZAJ_GRACZY, whichever list they also fall in.
  std::vector<const TPlanszaModelu*> producenta, wlasne, graczy;
  for (const auto& p : m.plansze) {
    if (p.id.rodzaj < RODZAJ_WLASNY) producenta.push_back(&p);
    else wlasne.push_back(&p);
    if (p.id.rodzaj == RODZAJ_GRACZY) graczy.push_back(&p);
  }
  std::vector<TId> zapisane;  // the maker's boards the player has saved
  // Only saves of the current player on maker boards are kept.
  for (const auto& [klucz, z] : m.zapisy)
    if (klucz.first == m.gracz && klucz.second.rodzaj < RODZAJ_WLASNY) zapisane.push_back(klucz.second);
  std::vector<std::pair<int, TId>> rekordy;
  // Records of any player with at least one attempt.
  for (const auto& [klucz, r] : m.rekordy)
    if (r.il_prob > 0) rekordy.push_back(klucz);
  std::vector<std::string> gracze;
  for (const auto& g : m.gracze) gracze.push_back(g.second);

  auto plansza_producenta = [&] {
    const TPlanszaModelu* p = Jeden(producenta, los);
    // A pick outside family 1 is replaced 60% of the time by producenta.front(), the first maker
    // board in the model's order.
    if (p->id.rodzaj != 1 && szansa(0.6)) p = producenta.front();  // most games on family 1
    return p;
  };
  // Takes a players' board 70% of the time when there is one, otherwise any own board.
  auto wlasna = [&] { return !graczy.empty() && szansa(0.7) ? Jeden(graczy, los) : Jeden(wlasne, los); };
  // Returns a copy of the model board for a random saved id; used only by steps weighted by
  // sa_zapisy.
  auto zapisana = [&] { return *m.Plansza(Jeden(zapisane, los)); };

  TWybor w;
  const bool wybor = m.ekran == ekran_wyboru, gra = m.ekran == ekran_gry, kreator = m.ekran == ekran_kreatora;
  // A game is running only on the game screen and before it has ended.
  const bool trwa = gra && !m.gra->koniec;
  const bool sa_zapisy = !zapisane.empty();
  const bool sa_graczy = !graczy.empty();

  w.Dodaj(wybor ? 6 : 0, [&] {
    const TPlanszaModelu* p = plansza_producenta();
    return NowaZListy(p->id.rodzaj, p->poziom, p->id.nr);
  });
  w.Dodaj(wybor && sa_zapisy ? 2 : 0, [&] {
    const TPlanszaModelu p = zapisana();
    return ZapisanaZListy(p.id.rodzaj, p.poziom, p.id.nr);
  });
  w.Dodaj(wybor ? 1 : 0, [&] { return Losuj(liczba(0, 7)); });
  // Weight 2 on the choice screen and 1 on the game screen; never in the creator.
  w.Dodaj(!kreator && sa_zapisy ? (wybor ? 2 : 1) : 0, [&] {
    const TPlanszaModelu p = zapisana();
    return ZapisProducenta(p.id.rodzaj, p.id.nr);
  });
  w.Dodaj(wybor ? 3 : gra ? 1.2 : 0, [&] { return ZapisWlasny(wlasna()->opis); });
  w.Dodaj(!kreator && sa_graczy ? (wybor ? 1 : 0.4) : 0, [&] { return Edytuj(wlasna()->opis); });
  w.Dodaj(!kreator && sa_graczy ? 1.5 : 0, [&] { return Usun(wlasna()->opis); });
  w.Dodaj(!kreator && sa_zapisy ? 1 : 0, [&] {
    const TPlanszaModelu p = zapisana();
    return UsunZapis(p.id.rodzaj, p.id.nr);
  });
  w.Dodaj(wybor ? 3 : 0, [&] { return Kreator(); });

  w.Dodaj(trwa ? 7 : 0, [&] {
    const int pole = liczba(0, 3);
    // The digit is the solution's 55% of the time; otherwise 80% of the rest is a random 1 to 9
    // and the remaining 20% is 0, so a zero comes up 0.45 × 0.2 = 9% of the time.
    const int c = szansa(0.55) ? Rozwiazanie(m.gra->wzor)[pole] : szansa(0.8) ? liczba(1, 9) : 0;
    return Cyfra(POLA[pole].x, POLA[pole].y, c);
  });
  w.Dodaj(trwa ? 0.5 : 0, [&] {
    const TPunkt p = POLA[liczba(0, 3)];
    return Notatka(p.x, p.y, liczba(1, 9));
  });
  w.Dodaj(trwa ? 1 : 0, [&] { return NastepnyKrok(); });
  w.Dodaj(trwa ? 0.7 : 0, [&] { return SprawdzBledy(); });
  w.Dodaj(trwa ? 0.5 : 0, [&] { return WrocDoPoprawnej(); });
  w.Dodaj(trwa ? 0.7 : 0, [&] { return PodpowiedzLosowa(); });
  w.Dodaj(trwa ? 0.5 : 0, [&] {
    const TPunkt p = POLA[liczba(0, 3)];
    return PodpowiedzWPolu(p.x, p.y);
  });
  w.Dodaj(trwa ? 0.7 : 0, [&] { return Cofnij(); });
  w.Dodaj(trwa ? 2.5 : 0, [&] { return Zapisz(); });
  w.Dodaj(trwa ? 0.5 : 0, [&] { return Poddaj(); });
  w.Dodaj(trwa ? 1.5 : 0, [&] { return Rozwiaz(liczba(0, 2)); });
  w.Dodaj(gra ? 0.6 : 0, [&] { return OdNowa(); });
  // Leaving weighs 2 during play and 5 once the game has ended.
  w.Dodaj(gra ? (trwa ? 2 : 5) : 0, [&] { return Zakoncz(); });

  const TKreatorModelu& kr = m.kreator;
  // True when the edited board has also been checked.
  const bool zapisana_w_kreatorze = kr.edytowana && kr.sprawdzona;
  // Drawing a pattern weighs 6 while none is chosen (wzor below 0), then 1.
  w.Dodaj(kreator ? (kr.wzor < 0 ? 6 : 1) : 0, [&] { return Rysuj(liczba(0, WZOROW - 1)); });
  w.Dodaj(kreator && kr.wzor >= 0 && !kr.sprawdzona ? 5 : 0, [&] { return SprawdzKreator(); });
  w.Dodaj(kreator && kr.sprawdzona ? (zapisana_w_kreatorze ? 1 : 5) : 0, [&] {
    const double r = std::uniform_real_distribution<double>(0, 1)(los);
    // r below 0.2 answers cancel (20%), below 0.6 replace (40%), otherwise new (40%); opisy++
    // makes the next save propose the next ordinal name.
    return ZapiszKreator(Opis(opisy++), r < 0.2 ? TUslugiDialogow::zastap_anuluj
                                        : r < 0.6 ? TUslugiDialogow::zastap_zastap
                                                  : TUslugiDialogow::zastap_nowa);
  });
  w.Dodaj(kreator ? (zapisana_w_kreatorze ? 1.5 : 0.7) : 0, [&] { return WyczyscKreator(); });
  w.Dodaj(kreator ? (zapisana_w_kreatorze ? 3 : 1) : 0, [&] { return WyjdzZKreatora(); });

  // Each of the four ways to end weighs 0.3 in the creator and 0.5 elsewhere.
  const double koniec = kreator ? 0.3 : 0.5;
  // These steps always have positive weight, so the choice never runs empty; when one is picked,
  // m.gracze must not be empty.
  w.Dodaj(kreator ? 0.3 : 1, [&] { return Gracz(Jeden(gracze, los)); });
  w.Dodaj(koniec, [&] { return Zamknij(Jeden(gracze, los)); });
  w.Dodaj(koniec, [&] { return Sigterm(Jeden(gracze, los)); });
  w.Dodaj(koniec, [&] { return Zabij(Jeden(gracze, los)); });
  w.Dodaj(koniec, [&] { return ZabijTeraz(Jeden(gracze, los)); });
  // Waiting weighs 3 during a game and 0.5 elsewhere, for 1, 3, 7 or 40 seconds.
  w.Dodaj(gra ? 3 : 0.5, [&] {
    static const int SEKUNDY[] = {1, 3, 7, 40};
    return Czekaj(SEKUNDY[liczba(0, 3)]);
  });

  // Damage steps get small weights so they stay rare among ordinary moves.
  w.Dodaj(0.08, [&] {
    const TPlanszaModelu* p = sa_graczy && szansa(0.3) ? Jeden(graczy, los) : plansza_producenta();
    return UszkodzTrudnosc(p->id.rodzaj, p->id.nr);
  });
  // Offered only when some record has an attempt, since rekordy must not be empty.
  w.Dodaj(rekordy.empty() ? 0 : 0.12, [&] {
    const auto& [gracz, id] = Jeden(rekordy, los);
    static const char* const POLA_USZKODZEN[] = {"IL_PROB",        "IL_SUKCESOW", "IL_PODDAN",     "IL_PODPOWIEDZI",
                                                 "CZAS",           "CZAS_OST_ZAPIS", "NAJLEPSZY_CZAS"};
    return UszkodzLicznik(id.rodzaj, id.nr, m.NazwaGracza(gracz), POLA_USZKODZEN[liczba(0, 6)]);
  });
  // Damages a saved row of any player, not only the current one.
  w.Dodaj(m.zapisy.empty() ? 0 : 0.08, [&] {
    std::vector<std::pair<int, TId>> z;
    for (const auto& [klucz, zapis] : m.zapisy) z.push_back(klucz);
    const auto& [gracz, id] = Jeden(z, los);
    return UszkodzWiersz(id.rodzaj, id.nr, m.NazwaGracza(gracz));
  });

  TKrok k = w.Wybierz(los);
  // After the choice, 15% of steps are marked not tak, whatever their kind.
  if (szansa(0.15)) k.tak = false;
  return k;
}

}  // namespace sumora::przeplywy
