/*
 * Drives the real program session through simulated clicks and keys, one scripted step at a time,
 * while a TModel is updated by hand to what each step should do. TOdpowiadajacy stands in for the
 * player at every dialog: Zacznij loads the step's answers, and it records each question, message
 * and text prompt so that the world can read later what was asked. Wykonaj resets the per-step
 * state, sends the step to the handler for the screen it belongs to, and then calls Porownaj.
 * Porownaj checks the screen, digits, clock, list and messages against the model, then the files
 * on disk, and returns the first difference found. Uruchom replaces the session at every restart,
 * and the constructor writes the board files and the players before the first start.
 */
#include "swiat.h"

#include <algorithm>
#include <stdexcept>

#include "gra_okna.h"
#include "klatka.h"
#include "kreator.h"
#include "odzysk.h"
#include "odzysk_gry.h"
#include "plansze_testowe.h"
#include "pomoc_gry.h"
#include "przebieg_gry.h"
#include "uklad_ekranow.h"
#include "wejscie.h"
#include "wiersz.h"
#include "zasady.h"

namespace sumora::przeplywy {

using R = TRodzajKroku;

namespace {
// substr clamps to the length of t, so a text shorter than the prefix compares unequal unless the
// two are identical.
bool Zaczyna(std::string_view t, std::string_view poczatek) { return t.substr(0, poczatek.size()) == poczatek; }
}  // namespace

// ---- the player at the dialogs ----

void TOdpowiadajacy::Zacznij(const TKrok& k) {
  // Runs at the start of every step, so the answers and the records from the previous step never
  // leak into this one. A description is only kept for zapisz_kreator, so a text prompt during any
  // other step is cancelled.
  tak_ = k.tak;
  zastap_ = k.zastap;
  brawo_ = k.brawo;
  zastap_pytano_ = false;
  opis_ = k.rodzaj == R::zapisz_kreator ? k.tekst : "";
  zadane_.clear();
  komunikaty.clear();
  pytania.clear();
  okna.clear();
  pytania_o_tekst.clear();
  kolejka_sum.clear();
}

// Each question is kept with the answer it got (1 for yes, 0 otherwise), so that Odpowiedz can
// later tell whether and how this step was asked.
int TOdpowiadajacy::PytanieTakAnuluj(const std::string& tresc) {
  pytania.push_back(tresc);
  zadane_.push_back({tresc, tak_ ? 1 : 0});
  return zadane_.back().odpowiedz;
}

// The answer is the step's zastap value exactly as it stands, and the flag records that this
// question came up during the step.
int TOdpowiadajacy::PytanieZastapNowaAnuluj(const std::string& tresc) {
  pytania.push_back(tresc);
  zastap_pytano_ = true;
  zadane_.push_back({tresc, zastap_});
  return zastap_;
}

// BRAWO! is read as a message is, then answered as the step says.
int TOdpowiadajacy::PytanieBrawo(const std::string& tresc) {
  PokazKomunikat(tresc, znaczek_brak);
  // The answer is the step's brawo value, the same value rozwiaz later passes to PoBrawie to
  // follow the program.
  return brawo_;
}

// As the players dialog's Wybierz: the player of that name becomes the active one.
void TOdpowiadajacy::OknoGraczy(TMagazyn& m, TStanGry& s) {
  okna.push_back("gracze");
  // When the player of that name is not the current one and przed_zmiana_gracza is set and returns
  // false, the loop stops without switching. The players file is still written afterwards in every
  // case.
  for (const TListaPomocnicza& g : m.lista_graczy)
    if (g.nazwa == gracz) {
      if (g.id_gracza != s.nr_gracza && przed_zmiana_gracza && !przed_zmiana_gracza()) break;
      s.nr_gracza = g.id_gracza;
      m.ZapiszAktywnegoGracza(g.id_gracza);
    }
  m.ZapiszPlikGraczy();
}

void TOdpowiadajacy::OknoZapisow() {
  okna.push_back("zapisy");
  if (okno_zapisow) okno_zapisow();
}

bool TOdpowiadajacy::OknoSumKreatora(int& poziom, int& pion) {
  okna.push_back("sumy");
  // Each sum dialog takes the next pair queued by rysuj, in drawing order. With the queue empty
  // the dialog reports false.
  if (kolejka_sum.empty()) return false;
  std::tie(poziom, pion) = kolejka_sum.front();
  kolejka_sum.pop_front();
  return true;
}

bool TOdpowiadajacy::PodajTekst(const std::string& pytanie, std::string& tekst, int maks) {
  okna.push_back("tekst");
  // The prompt is recorded with the text it offered and its limit. maks is not applied to the
  // answer here.
  pytania_o_tekst.push_back({pytanie, tekst, maks});
  // No description for this step means the prompt is cancelled.
  if (opis_.empty()) return false;
  tekst = opis_;
  return true;
}

std::optional<int> TOdpowiadajacy::Odpowiedz(std::string_view poczatek) const {
  // Returns the answer to the first question of this step that starts with the prefix. nullopt
  // means no such question was asked during this step.
  for (const TPytanie& p : zadane_)
    if (Zaczyna(p.tresc, poczatek)) return p.odpowiedz;
  return std::nullopt;
}

// ---- the world ----

namespace {

// Each "<OPIS/>" of a board file's text in turn gets the next description.
std::string ZOpisami(std::string t, const std::vector<std::string>& opisy) {
  // The search continues from where the last replacement began. The text needs at least as many
  // "<OPIS/>" placeholders as there are descriptions, because std::string::replace throws
  // out_of_range when find returns npos. An empty description becomes "<OPIS></OPIS>".
  std::size_t od = 0;
  for (const std::string& o : opisy) {
    od = t.find("<OPIS/>", od);
    t.replace(od, 7, "<OPIS>" + o + "</OPIS>");
  }
  return t;
}

const char* NazwaEkranu(int e) {
  // Any value other than the play and choice screens is named the creator.
  return e == ekran_gry ? "the play screen" : e == ekran_wyboru ? "the choice screen" : "the creator";
}

// Shipped families: 1 with three levels mixed in its file, 2 with one level, and the
// own boards of family 11.
struct TWysylana {
  int rodzaj, nr, poziom;
  const char* opis;
};
// Family 1 interleaves levels in file order: 101–104 at level 0, 201–202 at level 1 and 301–302 at
// level 2. The order of the model's boards follows this table.
constexpr TWysylana WYSYLANE[] = {
    {1, 101, 0, ""},  {1, 201, 1, ""},  {1, 102, 0, ""},  {1, 301, 2, ""},      {1, 103, 0, ""},
    {1, 202, 1, ""},  {1, 104, 0, ""},  {1, 302, 2, ""},  {2, 1101, 0, ""},     {2, 1102, 0, ""},
    {2, 1103, 0, ""}, {RODZAJ_WLASNY, 1, 0, "Gwiazdka"}, {RODZAJ_WLASNY, 2, 0, "Kometa"},
};
const char* const GRACZE[] = {"Ala", "Ola", "Ela"};

}  // namespace

TSwiat::TSwiat() : foldery_(test::NoweFolderyGry("sumora-przeplywy")) {
  // Each family gets one file, plansza<rodzaj>.xml, under the program folder, with every board
  // drawn from Wzor(0). The model gets the same boards with shape 0, an empty author and the
  // table's descriptions.
  for (int rodzaj : {1, 2, RODZAJ_WLASNY}) {
    std::vector<test::TPlanszaTestowa> plansze;
    std::vector<std::string> opisy;
    for (const TWysylana& w : WYSYLANE) {
      if (w.rodzaj != rodzaj) continue;
      plansze.push_back({w.nr, w.poziom, test::Narysuj(Wzor(0))});
      opisy.push_back(w.opis);
      model_.plansze.push_back({{w.rodzaj, w.nr}, w.poziom, 0, w.opis, ""});
    }
    test::PiszPlik(foldery_.program / "Plansza" / ("plansza" + std::to_string(rodzaj) + ".xml"),
         ZOpisami(test::TekstPlikuPlansz(plansze), opisy));
  }

  TStanGry st;
  // A separate store on the same folders writes the players before any session exists. After each
  // DodajGracza, st.nr_gracza is the number the model records for that name.
  TMagazyn m(foldery_.program, foldery_.uzytkownik);
  m.pisarz = &pisarz_;
  m.NaprawPlikGraczy(m.OtworzPlikGraczy());
  for (const char* nazwa : GRACZE) {
    if (!m.DodajGracza(nazwa, st).ok()) throw std::runtime_error("no players file");
    model_.gracze.push_back({st.nr_gracza, nazwa});
  }
  // The first player is made active, so the first start runs as "Ala".
  m.ZapiszAktywnegoGracza(model_.gracze.front().first);
  if (!m.ZapiszPlikGraczy().ok()) throw std::runtime_error("no players file");
  Uruchom(GRACZE[0]);
}

TSwiat::~TSwiat() {
  // Marking the end before reset lets the session close as at program end. The whole test root is
  // then removed, and removal errors are ignored through ec.
  if (sesja_) sesja_->koniec_programu = true;
  sesja_.reset();
  std::error_code ec;
  fs::remove_all(foldery_.korzen, ec);
}

void TSwiat::Blad(const std::string& rodzaj, const std::string& opis) {
  // Only the first difference of a step is kept. Later ones are dropped until Wykonaj resets it.
  if (!blad_) blad_ = TBlad{rodzaj, opis};
}

void TSwiat::Klatka() {
  // Once the program has ended, no more frames run, so later input is ignored.
  if (!S().koniec_programu) KrokKlatki(S());
}

void TSwiat::Kliknij(std::string_view obszar, int przycisk) {
  const uklad::TObszar& o = uklad::Obszar(obszar);
  // Clicks the centre of the named area: for example, an area from x 10 to 30 is clicked at 20.
  // One frame follows so the program handles the click.
  DXDrawMouseUp(S(), przycisk, (o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2);
  Klatka();
}

void TSwiat::KliknijPole(int pole) {
  // POLA maps a cell index to its grid position, and the click goes to the centre of that cell as
  // the board lays it out.
  const TPozycjaPola& p = S().plansza.pola[POLA[pole].x][POLA[pole].y];
  DXDrawMouseUp(S(), mysz_lewy, p.x + p.bok / 2, p.y + p.bok / 2);
  Klatka();
}

void TSwiat::Klawisz(int klawisz, bool ctrl, char32_t znak, bool shift) {
  // Both press and release are sent before the frame, so each call is one full keystroke.
  S().klawisze.Wcisniety(klawisz, ctrl, false, znak, shift);
  S().klawisze.Puszczony(klawisz, false);
  Klatka();
}

// For example, 3 sends the key '3' with the character U'3'.
void TSwiat::WpiszCyfre(int cyfra) { Klawisz('0' + cyfra, false, U'0' + cyfra); }

void TSwiat::Uruchom(const std::string& gracz) {
  // The previous session is ended before the new one is built, and d_.gracz is set first so that
  // the new session's players dialog picks that name.
  if (sesja_) sesja_->koniec_programu = true;
  sesja_.reset();
  d_.gracz = gracz;
  sesja_ = std::make_unique<TSesja>(foldery_.program, foldery_.uzytkownik, d_, zegar_);
  S().magazyn.pisarz = &pisarz_;
  // The program's random draws become a counter: 0, 1, 2 and so on, taken modulo the count asked
  // for. Every start is therefore repeatable.
  S().los = [n = 0u](int ile) mutable { return ile > 0 ? static_cast<int>(n++ % ile) : 0; };
  // The skin's pictures never change: every start after the first takes them as
  // the first one loaded them.
  static std::optional<TGrafika> skorka;
  if (skorka) {
    S().grafika = *skorka;
    S().skorka_wczytana = 0;
  }
  // A fresh start always shows the choice screen with no game or creator in progress. Recovery is
  // then settled by Odzysk below.
  model_.gracz = model_.NumerGracza(gracz);
  model_.ekran = ekran_wyboru;
  model_.gra.reset();
  model_.kreator = {};
  if (!PoczatkowaIloscGraczy(S())) return Blad("start", "the program did not start");
  // The pictures are captured only on a start that reports skorka_wczytana as 0 and only once.
  if (!skorka && S().skorka_wczytana == 0) skorka = S().grafika;
  UruchomGre(S());
  ZaproponujOdzysk(S());
  Odzysk(true);
}

// The recovery question, if the program asked it, answered as the step chose.
void TSwiat::Odzysk(bool na_starcie) {
  // A copy the model holds but the program never offered at start is a difference, and so is an
  // offer to a player who has no copy.
  const std::optional<int> odpowiedz = d_.Odpowiedz(PYTANIE_ODZYSK);
  const auto kopia = model_.kopie.find(model_.gracz);
  if (!odpowiedz) {
    if (na_starcie && kopia != model_.kopie.end())
      Blad("recovery", "the copy of " + model_.NazwaGracza(model_.gracz) + "'s game on " + Nazwa(kopia->second.id) +
                           " was not offered at the start");
    return;
  }
  if (kopia == model_.kopie.end())
    return Blad("recovery", "a recovery copy was offered to " + model_.NazwaGracza(model_.gracz) + ", who left none");
  const TKopia c = kopia->second;
  // The copy is used up whether it is accepted or declined.
  model_.kopie.erase(kopia);
  if (*odpowiedz != 1 || !model_.Plansza(c.id)) return;  // declined, or its board is gone
  model_.Otworz(c.id, c.zapisana, c.czas, c.cyfry, c.pomoce);
  // Accepting restores the game as the copy held it. The seconds the copy had not yet booked are
  // added to the board's record time.
  model_.Rekord(c.id).czas += c.nierozliczone;
}

std::optional<TBlad> TSwiat::Wykonaj(const TKrok& k) {
  // Every piece of per-step state is reset before the step, so that messages, allowances and
  // BRAWO! from earlier steps are not judged again.
  blad_.reset();
  dozwolone_.clear();
  brawo_ = false;
  d_.Zacznij(k);
  switch (k.rodzaj) {
    case R::nowa_z_listy:
    case R::zapisana_z_listy: ZListy(k); break;
    case R::losuj: Losuj(k); break;
    case R::zapis_producenta:
    case R::zapis_wlasny:
    case R::edytuj:
    case R::usun:
    case R::usun_zapis: OknoZapisow(k); break;
    case R::nastepny_krok:
    case R::sprawdz_bledy:
    case R::wroc_do_poprawnej:
    case R::podpowiedz_losowa:
    case R::podpowiedz_w_polu: Pomoc(k); break;
    case R::cyfra:
    case R::notatka:
    case R::cofnij:
    case R::zapisz:
    case R::poddaj:
    case R::rozwiaz:
    case R::od_nowa:
    case R::zakoncz: WGrze(k); break;
    case R::kreator:
    case R::rysuj:
    case R::sprawdz_kreator:
    case R::wyczysc_kreator:
    case R::wyjdz_z_kreatora: WKreatorze(k); break;
    case R::zapisz_kreator: ZapiszKreator(k); break;
    case R::gracz:
    case R::zamknij:
    case R::sigterm:
    case R::zabij:
    case R::zabij_teraz: Koniec(k); break;
    case R::czekaj:
      // The clock advances by nr seconds, with one frame to let the program see it. Only a running
      // game's seconds grow in the model.
      zegar_.teraz += k.nr;
      Klatka();
      if (model_.gra && !model_.gra->koniec) model_.gra->sekundy += k.nr;
      break;
    case R::uszkodz_trudnosc:
    case R::uszkodz_licznik:
    case R::uszkodz_wiersz: Uszkodz(k); break;
  }
  return Porownaj();
}

// ---- the choice screen ----

void TSwiat::ZListy(const TKrok& k) {
  // Only valid from the choice screen. The family is typed as its digit, with 10 typed as '0':
  // family 2 is '2', family 10 is '0'.
  if (model_.ekran != ekran_wyboru) return;
  Klawisz(k.rodz == 10 ? '0' : '0' + k.rodz, false, k.rodz == 10 ? U'0' : U'0' + k.rodz);
  Kliknij(k.poziom == 0 ? "wybor.latwy" : k.poziom == 1 ? "wybor.sredni" : "wybor.trudny");
  const TStanGry& st = S().stan;
  int wiersz = -1;
  // The row index is searched over the whole list, but only the 15 rows starting at
  // pierwszy_wiersz are clicked. For example, row 3 with first row 0 is clicked at y = 124 + 54 +
  // 9 = 187.
  for (int i = 0; i <= st.ost_poz_listy && wiersz < 0; ++i)
    if (S().magazyn.wiersze_listy[i].nr_planszy == k.nr) wiersz = i;
  // A board missing from its list is told by the list's comparison.
  if (wiersz < st.pierwszy_wiersz || wiersz >= st.pierwszy_wiersz + 15) return;
  DXDrawMouseUp(S(), mysz_lewy, 590, 124 + 18 * (wiersz - st.pierwszy_wiersz) + 9);
  Klatka();
  const TId id{k.rodz, k.nr};
  if (k.rodzaj == R::nowa_z_listy) {
    Kliknij("wybor.nowa");
    model_.Otworz(id, false, 0, {}, {});
    return;
  }
  // "Otwórz" is there only for a row with a saved game.
  if (!CzyPozycjaNaLiscie(S(), st.poz_listy) || S().WybranyWiersz().il_zapisow <= 0) return;
  Kliknij("wybor.otworz");
  OtworzZapisana(id);
}

void TSwiat::OtworzZapisana(TId id) {
  // A model with no save for this player does nothing. A damaged save must produce a "Nie można"
  // message, which is allowed for this step.
  const auto z = model_.zapisy.find({model_.gracz, id});
  if (z == model_.zapisy.end()) return;
  TCyfry cyfry = z->second.cyfry;
  if (z->second.uszkodzony) {
    Pozwol("Nie można");
    // When the program did not reach the play screen, the model does not open the game either.
    // Otherwise every cell on the damaged row reopens empty.
    if (S().stan.tryb_ekranu != ekran_gry) return;
    for (int i = 0; i < 4; ++i)
      if (POLA[i].x == RZAD_USZKODZEN) cyfry[i] = 0;
  }
  model_.Otworz(id, true, model_.Rekord(id).czas_ost_zapis, cyfry, z->second.pomoce);
}

void TSwiat::Losuj(const TKrok& k) {
  if (model_.ekran != ekran_wyboru) return;
  const TLosowanie los = S().los;
  // The draw is pinned to nr modulo the row count: nr 7 over 3 rows picks row 1. The previous
  // function is put back right after the click.
  S().los = [n = k.nr](int ile) { return ile > 0 ? n % ile : 0; };
  Kliknij("wybor.losuj");
  S().los = los;
  if (!CzyPozycjaNaLiscie(S(), S().stan.poz_listy)) return;
  const TId id{S().stan.rodz_sud, S().WybranyWiersz().nr_planszy};
  // The row the program selected must be a board the model knows. Nowa is then clicked and a fresh
  // game opens.
  if (!model_.Plansza(id)) return Blad("list", "the selected row shows " + Nazwa(id) + ", which is no board");
  Kliknij("wybor.nowa");
  model_.Otworz(id, false, 0, {}, {});
}

// ---- the saved-games dialog ----

namespace {
// A row of the maker's tab as the dialog writes it.
std::string TekstProducenta(int rodzaj, int poziom, int nr) {
  return std::string("rodzaj ") + NazwaRodzaju(rodzaj) + " - poziom " + NazwaPoziomu(poziom) + " - nr " + std::to_string(nr);
}
}  // namespace

std::vector<std::string> TSwiat::WierszeProducenta() const {
  std::vector<std::string> w;
  for (const auto& [klucz, z] : model_.zapisy) {
    const auto& [gracz, id] = klucz;
    // Only the current player's saves on shipped families are listed, each labelled with the level
    // of its model board.
    if (gracz != model_.gracz || id.rodzaj > RODZIN) continue;
    w.push_back(TekstProducenta(id.rodzaj, model_.Plansza(id)->poziom, id.nr));
  }
  return w;
}

std::vector<std::string> TSwiat::WierszeWlasne() const {
  std::vector<std::string> w;
  // Own-tab rows are the descriptions of every board of family RODZAJ_WLASNY and above, saved or
  // not.
  for (const auto& p : model_.plansze)
    if (p.id.rodzaj >= RODZAJ_WLASNY) w.push_back(p.opis);
  return w;
}

void TSwiat::OknoZapisow(const TKrok& k) {
  if (model_.ekran == ekran_kreatora) return;
  // zapis_wlasny, edytuj and usun work on the own tab and find the board by its description. The
  // other kinds find it by family and number.
  const bool wlasne = k.rodzaj != R::zapis_producenta && k.rodzaj != R::usun_zapis;
  const TPlanszaModelu* p = wlasne ? model_.PlanszaOOpisie(k.tekst) : model_.Plansza({k.rodz, k.nr});
  if (!p) return;
  const TId id = p->id;
  const std::string szukany = wlasne ? k.tekst : TekstProducenta(id.rodzaj, p->poziom, id.nr);
  // Read before the dialog, because opening a board from it can start a game.
  const bool gra_przed = model_.gra.has_value();
  bool znaleziony = false, usunieta = false;
  std::vector<std::string> po_usunieciu;
  // The rows as the dialog shows them: its list filled by the tab's function.
  auto wiersze = [&](int ile) {
    std::vector<std::string> w;
    for (int i = 0; i < ile; ++i) {
      const TZapisNaLiscie& r = S().magazyn.lista_zapisow_okna[i];
      w.push_back(wlasne ? r.opis : TekstProducenta(r.rodzaj_sud, r.trudnosc, r.nr_planszy));
    }
    return w;
  };
  // Both sides are sorted, so the dialog's row order is not checked, only the set of rows.
  auto porownaj = [&](std::vector<std::string> widac) {
    std::vector<std::string> oczekiwane = wlasne ? WierszeWlasne() : WierszeProducenta();
    std::sort(widac.begin(), widac.end());
    std::sort(oczekiwane.begin(), oczekiwane.end());
    if (widac == oczekiwane) return;
    std::string t;
    for (const auto& w : widac) t += " [" + w + "]";
    std::string o;
    for (const auto& w : oczekiwane) o += " [" + w + "]";
    Blad(wlasne ? "own tab" : "maker's tab", std::string("the saved-games dialog lists") + t + "; expected" + o);
  };
  // Runs inside the frame of Ctrl+O while the dialog is open. It compares the rows with the model,
  // looks up the wanted row by its text and acts on it. Rows listed after a removal are kept for
  // comparison once the model is updated.
  d_.okno_zapisow = [&] {
    // The dialog opens on the maker's tab.
    int ile = WypelnijZapisyProducenta(S());
    if (!wlasne) porownaj(wiersze(ile));
    if (wlasne) {
      ile = WypelnijZapisyWlasne(S());
      porownaj(wiersze(ile));
    }
    const std::vector<std::string> w = wiersze(ile);
    const int wiersz = static_cast<int>(std::find(w.begin(), w.end(), szukany) - w.begin());
    // Row not listed: nothing is done, and znaleziony stays false, so the model does not change.
    if (wiersz >= ile) return;
    znaleziony = true;
    switch (k.rodzaj) {
      case R::zapis_producenta: OtworzZListyZapisow(S(), false, wiersz); break;
      case R::zapis_wlasny: OtworzZListyZapisow(S(), true, wiersz); break;
      case R::edytuj: EdytujPlanszeZListy(S(), wiersz); break;
      case R::usun_zapis:
        // Usuń on the maker's tab: the dialog stays and fills that tab again.
        usunieta = UsunZapisZListy(S(), wiersz);
        if (usunieta) po_usunieciu = wiersze(WypelnijZapisyProducenta(S()));
        break;
      default:
        // Usuń: the dialog stays and fills its own tab again.
        usunieta = UsunPlanszeZListy(S(), wiersz);
        if (usunieta) po_usunieciu = wiersze(WypelnijZapisyWlasne(S()));
        break;
    }
  };
  Klawisz('O', true, U'\x0f');
  // Cleared at once, because the callback holds references to this function's locals.
  d_.okno_zapisow = nullptr;
  if (!znaleziony) return;

  const bool graczy = id.rodzaj == RODZAJ_GRACZY;
  if (k.rodzaj == R::usun_zapis) {
    // Asked first; the save goes, the board's results stay, and a game on screen on
    // that board goes on as not saved.
    const bool usun = !d_.Odmowa("Czy na pewno usunąć zapisaną grę");
    if (usun != usunieta)
      return Blad("remove a save", "the save of " + Nazwa(id) + " was " + (usunieta ? "removed" : "not removed"));
    if (!usun) return;
    model_.UsunZapis(id);
    return porownaj(po_usunieciu);
  }
  if (k.rodzaj == R::usun) {
    // Refused for a shipped board and for the board in play; asked first.
    const bool grana = model_.gra && model_.gra->id == id;
    // Only a player board not in play can be removed, and only after confirmation.
    const bool usun = graczy && !grana && !d_.Odmowa("Czy na pewno usunąć planszę");
    if (usun != usunieta)
      return Blad("remove", "\"" + k.tekst + "\" was " + (usunieta ? "removed" : "not removed") +
                                (grana ? " while it is played" : ""));
    if (!usun) return;
    model_.UsunPlansze(id);
    return porownaj(po_usunieciu);
  }
  if (k.rodzaj == R::edytuj && !graczy) return;
  if (k.rodzaj == R::edytuj && model_.ekran == ekran_kreatora && model_.kreator.Niezapisana() &&
      d_.Odmowa(PYTANIE_KREATOR))
    return;
  // Opening anything while a game is on asks PYTANIE_NOWA_GRA first. Declining leaves the game in
  // place.
  if (gra_przed) {
    if (d_.Odmowa(PYTANIE_NOWA_GRA)) return;
    model_.Opusc();
  }
  if (k.rodzaj == R::zapis_producenta) return OtworzZapisana(id);
  // An own board opens with the player's save, or empty from the clock of its last save.
  if (k.rodzaj == R::zapis_wlasny && model_.zapisy.count({model_.gracz, id})) return OtworzZapisana(id);
  if (k.rodzaj == R::zapis_wlasny) return model_.Otworz(id, true, model_.Rekord(id).czas_ost_zapis, {}, {});
  model_.ekran = ekran_kreatora;
  // Editing takes the model into the creator, set up from the board's shape and number.
  model_.kreator = {p->wzor, false, id.nr, false, p->wzor};
}

// ---- the play screen ----

// BRAWO!'s way on. Następna plansza: the next board of the solved one's list (its
// family and level, or the own tab: shipped boards, then the players') that the player
// has not solved, round from the top, opened as Enter opens it; none left, the list.
// Lista: the choice screen, or the own tab's dialog (closed at once).
void TSwiat::PoBrawie(int odpowiedz) {
  if (odpowiedz == TUslugiDialogow::brawo_zostan) return;
  const TId id = model_.gra->id;
  model_.Opusc();
  if (odpowiedz != TUslugiDialogow::brawo_nastepna) return;
  std::vector<TId> lista;
  const bool wlasna = id.rodzaj == RODZAJ_WLASNY || id.rodzaj == RODZAJ_GRACZY;
  if (wlasna) {
    for (int r : {RODZAJ_WLASNY, RODZAJ_GRACZY})
      for (const auto& p : model_.plansze)
        if (p.id.rodzaj == r) lista.push_back(p.id);
  } else if (const TPlanszaModelu* p = model_.Plansza(id)) {
    for (int nr : model_.Poziom(id.rodzaj, p->poziom)) lista.push_back({id.rodzaj, nr});
  }
  // A board missing from the list makes the search start at index 0. For example, for level 0 of
  // family 1, [101, 102, 103, 104], solving 102 tries 103, then 104, then 101. Solved boards and
  // 102 itself are skipped. A board with a save opens from that save.
  const auto gdzie = std::find(lista.begin(), lista.end(), id);
  const std::size_t od = gdzie == lista.end() ? lista.size() - 1 : static_cast<std::size_t>(gdzie - lista.begin());
  for (std::size_t i = 1; i <= lista.size(); ++i) {
    const TId n = lista[(od + i) % lista.size()];
    if (n == id || model_.Rekord(n).il_sukcesow > 0) continue;
    if (model_.zapisy.count({model_.gracz, n})) return OtworzZapisana(n);
    return model_.Otworz(n, false, 0, {}, {});
  }
}

void TSwiat::Rozwiazana() {
  // brawo_gra_ keeps a copy of the solved game, because PoBrawie may leave it before Porownaj
  // checks the BRAWO! text against it.
  if (!model_.Rozwiazana()) return;
  brawo_ = true;
  brawo_gra_ = model_.gra;
}

void TSwiat::PrzejmijCyfry() {
  // The program's digits are taken as the truth after undo or help, then checked for a solution.
  model_.gra->cyfry = CyfryPlanszy(S().plansza);
  Rozwiazana();
}

void TSwiat::WGrze(const TKrok& k) {
  if (model_.ekran != ekran_gry) return;
  TGraModelu& g = *model_.gra;
  switch (k.rodzaj) {
    case R::cyfra:
      KliknijPole(k.pole);
      WpiszCyfre(k.cyfra);
      // Digits typed into a finished game do not change the model.
      if (g.koniec) return;
      g.cyfry[k.pole] = k.cyfra;
      return Rozwiazana();
    case R::notatka:
      KliknijPole(k.pole);
      // A note is typed with Ctrl held. The model's digits stay unchanged, so any digit change is
      // caught by Porownaj.
      S().klawisze.Wcisniety(kl_ctrl, true, false, 0);
      S().klawisze.Wcisniety('0' + k.cyfra, true, false, 0);
      S().klawisze.Puszczony('0' + k.cyfra, true);
      S().klawisze.Puszczony(kl_ctrl, false);
      return Klatka();
    case R::cofnij:
      Klawisz('Z', true, U'\x1a');
      if (!g.koniec) PrzejmijCyfry();
      return;
    case R::zapisz: {
      // Read before Ctrl+S so that the model decides on the state the key acted on.
      const bool ruchy = SaNiezapisaneRuchy(S());
      Klawisz('S', true, U'\x13');
      // Only a running game with moves to save is saved; a save over an earlier one
      // asks first.
      if (g.koniec || !ruchy || d_.Odmowa(PYTANIE_ZASTAPIC)) return;
      // Saving counts a save, stamps the record with the game clock and stores the digits and
      // helps as an undamaged save.
      TRekord& r = model_.Rekord(g.id);
      r.il_zapisow += 1;
      r.czas_ost_zapis = g.Zegar();
      model_.zapisy[{model_.gracz, g.id}] = {g.cyfry, g.pomoce, false};
      g.zapisana = true;
      return;
    }
    case R::poddaj: {
      Kliknij("gra.poddaj");
      // Giving up needs a 1 to the first question. When the second question is answered 0 the game
      // continues; when it is not asked at all, the give-up is counted without booking the time.
      if (g.koniec || d_.Odpowiedz("Czy na pewno chcesz się poddać") != 1) return;
      // A board that cannot be finished from here asks again, and books the time.
      const std::optional<int> drugie = d_.Odpowiedz("Ta plansza sumora jest nie do rozwiązania");
      if (drugie == 0) return;
      if (drugie) model_.Ksieguj();
      model_.Rekord(g.id).il_poddan += 1;
      g.koniec = true;
      g.cyfry = CyfryPlanszy(S().plansza);
      return;
    }
    case R::rozwiaz:
      // Each cell that differs from Rozwiazanie(wzor) is typed. With digits {1,0,0,0} and solution
      // {1,2,3,4}, cells 1 to 3 are typed. Typing stops at the first BRAWO! and follows the step's
      // answer.
      for (int i = 0; i < 4 && !g.koniec; ++i) {
        const int c = Rozwiazanie(g.wzor)[i];
        if (g.cyfry[i] == c) continue;
        KliknijPole(i);
        WpiszCyfre(c);
        g.cyfry[i] = c;
        Rozwiazana();
        if (brawo_) return PoBrawie(k.brawo);
      }
      return;
    case R::od_nowa: {
      Klawisz('N', false, U'n');
      if (d_.Odmowa(PYTANIE_NOWA_GRA)) return;
      const TId id = g.id;
      // Starting again books the time played, then opens the same board fresh.
      model_.Ksieguj();
      return model_.Otworz(id, false, 0, {}, {});
    }
    case R::zakoncz:
      Klawisz('N', true, U'\x0e');
      if (d_.Odmowa(PYTANIE_NOWA_GRA)) return;
      return model_.Opusc();
    default: return;
  }
}

// The helpers: the model counts a help wherever the program visibly gave one.
void TSwiat::Pomoc(const TKrok& k) {
  if (model_.ekran != ekran_gry) return;
  // Both are read before the help key. A game that was already over counts no help, and its digits
  // are not taken.
  const bool koniec = model_.gra->koniec;
  const TCyfry przed = CyfryPlanszy(S().plansza);
  switch (k.rodzaj) {
    case R::nastepny_krok: Klawisz('W', false, U'w'); break;
    case R::sprawdz_bledy: Klawisz(kl_f9); break;
    case R::wroc_do_poprawnej: Klawisz(kl_f9, false, 0, true); break;
    case R::podpowiedz_losowa: Kliknij("gra.losowe"); break;
    default:
      KliknijPole(k.pole);
      Kliknij("gra.zaznaczone");
      break;
  }
  if (koniec) return;
  auto pokazano = [&](auto warunek) {
    for (const auto& m : d_.komunikaty)
      if (warunek(m)) return true;
    return false;
  };
  // The counting rule: being told of a wrong digit is the help (the check it offers is
  // not counted again); F9 and Shift+F9 count whatever they find once a digit is typed;
  // a hint counts when it changed a cell.
  const bool sa_cyfry = std::any_of(przed.begin(), przed.end(), [](int c) { return c != 0; });
  // False once the program says "Ta pomoc działa tylko".
  const bool jedno = !pokazano([](const auto& m) { return Zaczyna(m.tresc, "Ta pomoc działa tylko"); });
  bool pomoc = false;
  switch (k.rodzaj) {
    case R::nastepny_krok:
      // The second W on a shown step places its digit, which is no help more.
      if (d_.Odpowiedz(PYTANIE_BLEDY)) pomoc = true;
      else
        pomoc = CyfryPlanszy(S().plansza) == przed && pokazano([](const auto& m) {
                  return m.znaczek != znaczek_blad && m.tresc != TEKST_TYLKO_PROBY;
                });
      break;
    case R::sprawdz_bledy:
    case R::wroc_do_poprawnej: pomoc = sa_cyfry && jedno; break;
    default: pomoc = CyfryPlanszy(S().plansza) != przed; break;
  }
  if (pomoc) model_.Pomoc();
  PrzejmijCyfry();
}

// ---- the creator ----

void TSwiat::WKreatorze(const TKrok& k) {
  if (k.rodzaj == R::kreator) {
    // The creator opens only from the choice screen, through the menu, and starts with an empty
    // model creator.
    if (model_.ekran != ekran_wyboru) return;
    Kliknij("gora.gra");
    Kliknij("menu_wyboru.4");
    model_.ekran = ekran_kreatora;
    model_.kreator = {};
    return;
  }
  if (model_.ekran != ekran_kreatora) return;
  TKreatorModelu& kr = model_.kreator;
  switch (k.rodzaj) {
    case R::rysuj: {
      // Cell by cell: a right click puts the cursor there, Insert opens the sum
      // dialog for a clue, Space makes a play cell.
      const TPlansza p = test::Narysuj(Wzor(k.nr));
      // All nine cells are visited. Cell x 1, y 2 is right-clicked at (148, 154). Each cell that
      // is not a play cell queues its sums for OknoSumKreatora, and a cell with no fixed value
      // queues the sums of 0.
      for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
          DXDrawMouseUp(S(), mysz_prawy, 58 + 60 * x + 30, 34 + 60 * y + 30);
          if (CzyPoleGry(p, x, y)) {
            Klawisz(kl_spacja);
            continue;
          }
          const int kod = p.stale[x][y] ? p.wartosci[x][y] : 0;
          d_.kolejka_sum.push_back({SumaPoziom(kod), SumaPion(kod)});
          Klawisz(kl_insert);
        }
      kr.wzor = k.nr;
      kr.sprawdzona = false;
      return;
    }
    case R::sprawdz_kreator:
      Kliknij("kreator.sprawdz");
      // A check only counts when a shape was drawn: wzor is -1 after clearing.
      kr.sprawdzona = kr.wzor >= 0;
      return;
    case R::wyczysc_kreator:
      Kliknij("kreator.wyczysc");
      if (d_.Odmowa(PYTANIE_WYCZYSC_KREATOR)) return;
      kr.wzor = -1;
      kr.sprawdzona = false;
      kr.wyczyszczona = true;
      return;
    default: {
      Kliknij("kreator.wyjdz");
      const bool pytano = d_.Odpowiedz(PYTANIE_KREATOR).has_value();
      // The program must ask before leaving exactly when the model says the grid is unsaved.
      if (pytano != kr.Niezapisana())
        return Blad("creator", pytano ? "leaving asked about a grid that was saved or empty"
                                      : "leaving threw a drawn grid away without asking");
      if (d_.Odmowa(PYTANIE_KREATOR)) return;
      model_.ekran = ekran_wyboru;
      model_.kreator = {};
      return;
    }
  }
}

void TSwiat::ZapiszKreator(const TKrok& k) {
  if (model_.ekran != ekran_kreatora) return;
  TKreatorModelu& kr = model_.kreator;
  // The player boards file is read before saving so that a new board can be found afterwards by
  // the number that was not there before.
  const std::vector<TPlanszaZPliku> przed = PlanszeGraczy(foldery_.uzytkownik);
  Klawisz('S', true, U'\x13');
  // An unchecked grid changes nothing in the model.
  if (!kr.sprawdzona) return;
  // Asked: the answer decides; not asked: a board being edited is replaced, any
  // other becomes a new one.
  bool zastap = kr.edytowana && !kr.wyczyszczona;
  if (d_.PytanoZastap()) {
    // Cancelling the replace question saves nothing in the model.
    if (k.zastap == TUslugiDialogow::zastap_anuluj) return;
    zastap = k.zastap == TUslugiDialogow::zastap_zastap;
  }
  kr.wyczyszczona = false;
  kr.zapisany = kr.wzor;
  if (zastap) {
    auto p = std::find_if(model_.plansze.begin(), model_.plansze.end(), [&](const TPlanszaModelu& b) {
      return kr.edytowana && b.id == TId{RODZAJ_GRACZY, *kr.edytowana};
    });
    if (p == model_.plansze.end()) return Blad("creator", "asked to replace a board while none is being edited");
    // Replacing a board with a different shape drops every player's records and saves on it.
    if (p->wzor != kr.wzor) {
      const TId id = p->id;
      std::erase_if(model_.rekordy, [&](const auto& r) { return r.first.second == id; });
      std::erase_if(model_.zapisy, [&](const auto& z) { return z.first.second == id; });
    }
    p->opis = k.tekst;
    p->wzor = kr.wzor;
    return;
  }
  // The new board is the one the file did not hold before.
  for (const TPlanszaZPliku& b : PlanszeGraczy(foldery_.uzytkownik)) {
    const bool byla = std::any_of(przed.begin(), przed.end(), [&](const TPlanszaZPliku& a) { return a.nr == b.nr; });
    if (byla) continue;
    // A new board that takes a number an earlier board once used is a difference. emplace keeps
    // the first name recorded for that number.
    if (const auto n = model_.numery_graczy.find(b.nr); n != model_.numery_graczy.end())
      Blad("board number", "the new board \"" + b.opis + "\" took number " + std::to_string(b.nr) +
                               ", which board \"" + n->second + "\" had before");
    model_.numery_graczy.emplace(b.nr, k.tekst);
    model_.plansze.push_back({{RODZAJ_GRACZY, b.nr}, 0, kr.wzor, k.tekst, model_.NazwaGracza(model_.gracz)});
    // Later saves of this grid replace the board just made.
    kr.edytowana = b.nr;
    return;
  }
  // Reached only when the file gained no new number.
  Blad("boards", "saving \"" + k.tekst + "\" as a new board added none to plansza12.xml");
}

// ---- players and the end of the program ----

void TSwiat::Koniec(const TKrok& k) {
  const int gracz = model_.gracz;
  auto kopia = [](const TGraModelu& g) {
    return TKopia{g.id, g.cyfry, g.zapisana, g.Zegar(), g.sekundy - g.zaksiegowane, g.pomoce};
  };
  switch (k.rodzaj) {
    case R::gracz: {
      // The game in play ends only when another player is chosen.
      const bool inny = model_.NumerGracza(k.tekst) != gracz;
      d_.gracz = k.tekst;
      Klawisz(kl_f3);
      if (model_.ekran == ekran_gry) {
        if (!inny) return;
        if (d_.Odmowa(PYTANIE_LISTA_GRACZY)) return;
        model_.Opusc();
      }
      model_.gracz = model_.NumerGracza(k.tekst);
      // The newly chosen player's copy is checked as it is after a start, but an absent offer is
      // not a difference here.
      return Odzysk(false);
    }
    case R::zamknij:
      if (!FormCloseQuery(S())) {
        // A refused close must have asked one of the two exit questions. Otherwise it is a
        // difference.
        if (!d_.Odmowa(PYTANIE_WYJSCIE) && !d_.Odmowa(PYTANIE_KREATOR_WYJSCIE))
          Blad("close", "the program would not close and asked nothing");
        return;
      }
      // A clean close books the time, and the player's copy is gone.
      if (model_.gra) {
        model_.Ksieguj();
        model_.kopie.erase(gracz);
      }
      return Uruchom(k.tekst);
    case R::sigterm:
      ZakonczBezPytania(S());
      if (model_.gra) {
        // Time is booked on this ending, so the copy keeps no unbooked seconds. Only a game still
        // running leaves a copy.
        TKopia c = kopia(*model_.gra);
        c.nierozliczone = 0;
        model_.Ksieguj();
        if (!model_.gra->koniec) model_.kopie[gracz] = c;
      }
      return Uruchom(k.tekst);
    case R::zabij:
      // The frame after half a minute writes the copy of a running game.
      zegar_.teraz += 30;
      Klatka();
      if (model_.gra && !model_.gra->koniec) {
        model_.gra->sekundy += 30;
        // Here the copy keeps the seconds played but not yet booked.
        model_.kopie[gracz] = kopia(*model_.gra);
      }
      return Uruchom(k.tekst);
    default: {
      if (model_.gra && !model_.gra->koniec) {
        const TGraModelu& g = *model_.gra;
        TOdzysk o;
        // An immediate kill is checked against the recovery file actually on disk. No readable
        // file means no copy in the model.
        if (!CzytajOdzysk(PlikOdzysku(foldery_.uzytkownik, gracz), o).ok()) {
          model_.kopie.erase(gracz);
        } else {
          if (o.rodzaj != g.id.rodzaj || o.nr_planszy != g.id.nr)
            Blad("recovery", "the recovery copy names " + Nazwa({o.rodzaj, o.nr_planszy}) + "; the game is on " +
                                 Nazwa(g.id));
          // The file's clock must lie between the game's base and its current clock: base 100 and
          // clock 130 allow 100 to 130.
          if (o.czas < g.bazowy || o.czas > g.Zegar() || o.nierozliczone > g.sekundy - g.zaksiegowane)
            Blad("recovery", "the recovery copy's clock " + std::to_string(o.czas) + " (" +
                                 std::to_string(o.nierozliczone) + " unbooked) is not a clock of the game in play (" +
                                 std::to_string(g.Zegar()) + ")");
          // The copy's digits are read from the file's rows. Its helps span from the count at
          // opening to the game's current upper bound.
          TKopia c{g.id, {}, o.zapisana, o.czas, o.nierozliczone, {g.pomoce_przy_otwarciu, g.pomoce.doo}};
          for (int i = 0; i < 4; ++i)
            c.cyfry[i] = CzytajPoleLiczby(RozbijWiersz(o.plansza[POLA[i].x])[POLA[i].y]).value_or(0);
          model_.kopie[gracz] = c;
        }
      }
      return Uruchom(k.tekst);
    }
  }
}

// ---- damage ----

void TSwiat::Uszkodz(const TKrok& k) {
  const TId id{k.rodz, k.nr};
  const int gracz = model_.NumerGracza(k.tekst);
  switch (k.rodzaj) {
    // Damaging the difficulty changes only the file. The model expects the program to cope with
    // it.
    case R::uszkodz_trudnosc: UszkodzTrudnosc(foldery_.uzytkownik, id); return;
    case R::uszkodz_licznik:
      // The model's counter is zeroed only when the file had that counter to damage.
      if (UszkodzLicznik(foldery_.uzytkownik, id, gracz, k.licznik)) Licznik(model_.rekordy[{gracz, id}], k.licznik) = 0;
      return;
    default:
      // Only an existing save is damaged. The mark makes OtworzZapisana expect "Nie można" and an
      // empty damaged row.
      if (model_.zapisy.count({gracz, id}) && UszkodzWiersz(foldery_.uzytkownik, id, gracz))
        model_.zapisy[{gracz, id}].uszkodzony = true;
      return;
  }
}

// ---- the comparison after each step ----

std::optional<TBlad> TSwiat::Porownaj() {
  // A difference found during the step wins over every check here.
  if (blad_) return blad_;
  const TStanGry& st = S().stan;
  if (S().koniec_programu) Blad("end", "the program ended by itself");
  if (st.tryb_ekranu != model_.ekran)
    Blad("screen", std::string("the program shows ") + NazwaEkranu(st.tryb_ekranu) + ", expected " + NazwaEkranu(model_.ekran));
  // Digits, clock and game state are compared only when the screen matched.
  if (!blad_ && model_.ekran == ekran_gry) {
    const TGraModelu& g = *model_.gra;
    const TCyfry c = CyfryPlanszy(S().plansza);
    if (c != g.cyfry) Blad("digits", "the board shows " + Tekst(c) + ", expected " + Tekst(g.cyfry) + " on " + Nazwa(g.id));
    if (st.czas_bazowy + st.sekundy_sesji != g.Zegar())
      Blad("clock", "the game's clock shows " + std::to_string(st.czas_bazowy + st.sekundy_sesji) + " s, expected " +
                        std::to_string(g.Zegar()) + " s on " + Nazwa(g.id));
    if ((st.stan_gry >= GRA_ZAKONCZONA) != g.koniec)
      Blad("game over", std::string("the game on ") + Nazwa(g.id) + (g.koniec ? " goes on" : " is over"));
  }
  // Only families 1 and 2 are compared, and in order, so rows shown in a different order are a
  // difference.
  if (!blad_ && model_.ekran == ekran_wyboru && (st.rodz_sud == 1 || st.rodz_sud == 2)) {
    std::vector<int> widac;
    for (int i = 0; i <= st.ost_poz_listy; ++i) widac.push_back(S().magazyn.wiersze_listy[i].nr_planszy);
    const std::vector<int> oczekiwane = model_.Poziom(st.rodz_sud, S().Poziom());
    if (widac != oczekiwane) {
      std::string t, o;
      for (int n : widac) t += " " + std::to_string(n);
      for (int n : oczekiwane) o += " " + std::to_string(n);
      Blad("list", "family " + std::to_string(st.rodz_sud) + " level " + std::to_string(S().Poziom()) + " lists" + t +
                       "; expected" + o);
    }
  }
  // BRAWO! exactly when the model solved the game, with its clock and helps.
  int brawa = 0;
  for (const auto& m : d_.komunikaty) {
    if (Zaczyna(m.tresc, "BRAWO!")) {
      ++brawa;
      if (!brawo_) {
        Blad("BRAWO", "an unexpected \"" + m.tresc + "\"");
        continue;
      }
      const TGraModelu& g = *brawo_gra_;
      const std::string czas = TekstBrawo(g.Zegar());
      const std::string znak = "\r\nUżyte podpowiedzi: ";
      const std::size_t p = m.tresc.find(znak);
      // The help count is the number after the marker, or 0 when the marker is absent. The text
      // before the marker must equal the clock's BRAWO! text.
      const int pomoce = p == std::string::npos ? 0 : std::stoi(m.tresc.substr(p + znak.size()));
      if (m.tresc.substr(0, p) != czas || pomoce < g.pomoce.od || pomoce > g.pomoce.doo)
        Blad("BRAWO", "\"" + m.tresc + "\"; expected \"" + czas + "\" with " +
                          (g.pomoce.od == g.pomoce.doo ? std::to_string(g.pomoce.od)
                                                       : std::to_string(g.pomoce.od) + ".." + std::to_string(g.pomoce.doo)) +
                          " helps");
      continue;
    }
    // Only error-sign messages starting "Nie można" or "Nie udało się" are differences, unless
    // Pozwol allowed that prefix this step.
    const bool blad = m.znaczek == znaczek_blad && (Zaczyna(m.tresc, "Nie można") || Zaczyna(m.tresc, "Nie udało się"));
    const bool wolno = std::any_of(dozwolone_.begin(), dozwolone_.end(), [&](const std::string& d) { return Zaczyna(m.tresc, d); });
    if (blad && !wolno) Blad("message", "the program says: " + m.tresc);
  }
  if (brawo_ && brawa == 0) Blad("BRAWO", "the game on " + Nazwa(brawo_gra_->id) + " was solved without BRAWO!");
  // Files are compared only when everything on screen agreed.
  if (!blad_) blad_ = PorownajPliki(model_, foldery_.uzytkownik);
  return blad_;
}

}  // namespace sumora::przeplywy
