// A save killed at any instant leaves every player-data file whole: a child process
// saves the players file, a games file, a saved board and settings.ini in a loop with
// contents that follow a counter, and is killed with SIGKILL after a random delay.
// Each file must then hold either its last completed content or the one being
// written, its .bak the version before, and the game's readers must take all of them
// without a repair. The child logs "B <file> <n>" before and "E <file> <n>" after each
// save, so the test knows which contents are allowed.
//
// A second child works on the files that change together and on the repairs: a player's
// board added or removed with its games files, a saved game with its counters, the
// players file damaged and restored from its copy, the players' saved boards lost and
// brought back with the join. After each kill the game opens everything as at start
// (finishing or repairing what it must) and every file must be sound, the games and
// saved-boards files must follow their board file, and a saved game and its counters
// must be of one save.
//
// SUMORA_ZABICIE_RUNDY sets the number of rounds (300), SUMORA_ZABICIE_ZIARNO the seed
// of the delays (printed, so a failing run can be replayed).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "magazyn.h"
#include "plansze_testowe.h"
#include "ustawienia.h"

namespace sumora {
namespace {

namespace fs = std::filesystem;

const char* const PLIKI[] = {"gracze", "zapisane", "gry", "ustawienia"};  // in the order saved
constexpr std::int32_t CYFR_LICZNIKA = 10;

fs::path Ustawienia(const fs::path& uzytkownik) { return uzytkownik / "settings.ini"; }
QString Adres(std::int64_t n) { return QString("http://127.0.0.1/%1").arg(n); }

// The saved board of counter n: its decimal digits in line 0, the rest follows n.
std::int32_t Komorka(std::int64_t n, int x, int y) {
  if (x == 0 && y < CYFR_LICZNIKA) {
    std::int64_t c = n;
    for (int k = CYFR_LICZNIKA - 1; k > y; --k) c /= 10;
    return static_cast<std::int32_t>(c % 10);
  }
  return static_cast<std::int32_t>((n + x + y) % 10);
}

void UstawGracza(TGracz& g, std::int64_t n) {
  g.nazwa = "Gracz " + std::to_string(n);
  g.skorka = static_cast<int>(n % 3);
  g.wyswietl_czas = static_cast<int>(n / 3 % 3);
  for (int f = 1; f <= RODZIN; ++f)
    for (int k = 0; k < 3; ++k) g.sud_plansza[f][k] = static_cast<std::int32_t>(n % 100000 * 31 + f * 3 + k);
}

template <class TWiersz>
void UstawWiersz(TWiersz& w, std::int64_t n) {
  w.czas = static_cast<std::int32_t>(n);
  w.czas_ost_zapis = static_cast<std::int32_t>(2 * n);
  w.il_prob = static_cast<std::int32_t>(n);
  w.il_podpowiedzi = static_cast<std::int32_t>(n % 7);
  w.il_zapisow = 1;
}

// The game's own operations, as the child runs them.
class TZapisy {
 public:
  TZapisy(const fs::path& program, const fs::path& uzytkownik)
      : m_(program, uzytkownik), u_(QString::fromStdString(Ustawienia(uzytkownik).string())) {}
  // Opens the files as the game does at start; false when any needed a repair.
  bool Otworz() {
    if (!m_.NaprawPlikGraczy(m_.OtworzPlikGraczy()).ok() || !m_.WczytajGraczy(stan_).ok()) return false;
    if (!m_.NaprawPlikGier(1, m_.OtworzPlikGier(1)).ok()) return false;
    if (!m_.NaprawPlikZapisanych(1, m_.OtworzPlikZapisanych(1)).ok()) return false;
    m_.WybierzGryPoziomu(true, false, false);
    m_.WybierzZapisanePoziomu(true, false, false);
    m_.WyczyscWierszeListy(1000);
    return m_.WczytajWierszeListy(1, 0).ok() && m_.naprawy.empty();
  }
  TStatus Zapisz(int plik, std::int64_t n) {
    switch (plik) {
      case 0:
        if (!m_.gracze.count(1) && !m_.DodajGracza("Gracz", stan_).ok()) return {TKodStatusu::blad_zapisu, "dodanie"};
        UstawGracza(m_.gracze[1], n);
        return m_.ZapiszGracza(1, stan_);
      case 1: {
        TPlansza p;
        for (int x = 0; x < ROZMIAR; ++x)
          for (int y = 0; y < ROZMIAR; ++y) p.wartosci[x][y] = Komorka(n, x, y);
        return m_.ZapiszPlanszeGracza(1, PierwszaPlansza(), 1, p);
      }
      case 2:
        return m_.ZmienLiczniki(1, PierwszaPlansza(), 1, [n](TLiczniki& l) { UstawWiersz(l, n); });
      default:
        if (!u_.ZapiszAdres(TSerwer::komunikaty, Adres(n)))
          return {TKodStatusu::blad_zapisu, u_.BladZapisu().toStdString()};
        return TStatus::Ok();
    }
  }
  TMagazyn& Magazyn() { return m_; }
  // The number of the first board of the easy list.
  std::int32_t PierwszaPlansza() const { return CzytajLiczbe(m_.gry_poziomu.at(0), "NR_PLANSZY").value_or(0); }

 private:
  TMagazyn m_;
  TStanGry stan_;
  TUstawienia u_;
};

// The counter a file's content follows, when all of the content is that counter's.
std::optional<std::int64_t> LicznikGraczy(const fs::path& plik) {
  TDokument d;
  if (d.Otworz(plik) != plik_otwarty) return std::nullopt;
  const pugi::xml_node g = Element(d.Korzen(), "GRACZ");
  const std::string nazwa = CzytajTekst(g, "NAZWA");
  if (nazwa.rfind("Gracz ", 0) != 0) return std::nullopt;
  const std::int64_t n = std::stoll(nazwa.substr(6));
  TGracz oczekiwany;
  UstawGracza(oczekiwany, n);
  if (CzytajLiczbe(g, "SKORKA") != oczekiwany.skorka || CzytajLiczbe(g, "WYSWIETL_CZAS") != oczekiwany.wyswietl_czas)
    return std::nullopt;
  for (int f = 1; f <= RODZIN; ++f) {
    const pugi::xml_node r = Element(g, ("SUD_PLANSZA" + std::to_string(f)).c_str());
    for (int k = 0; k < 3; ++k)
      if (CzytajLiczbe(r, ("PLANSZA_TRUDNOSC" + std::to_string(k)).c_str()) != oczekiwany.sud_plansza[f][k])
        return std::nullopt;
  }
  return n;
}

std::optional<std::int64_t> LicznikZapisanych(const fs::path& plik) {
  TDokument d;
  if (d.Otworz(plik) != plik_otwarty) return std::nullopt;
  const pugi::xml_node plansza = Element(Element(Dzieci(d.Korzen()).at(0), "GRACZ"), "PLANSZA");
  TPlansza p;
  if (WczytajWierszeZapisu(p, CzytajWiersze(plansza), TWiersze{})) return std::nullopt;
  std::int64_t n = 0;
  for (int y = 0; y < CYFR_LICZNIKA; ++y) n = n * 10 + p.wartosci[0][y];
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (p.wartosci[x][y] != Komorka(n, x, y)) return std::nullopt;
  return n;
}

std::optional<std::int64_t> LicznikGier(const fs::path& plik) {
  TDokument d;
  if (d.Otworz(plik) != plik_otwarty) return std::nullopt;
  const pugi::xml_node g = Element(Dzieci(d.Korzen()).at(0), "GRACZ");
  const auto n = CzytajLiczbe(g, "CZAS");
  if (!n) return std::nullopt;
  TWierszListy oczekiwany;
  UstawWiersz(oczekiwany, *n);
  if (CzytajLiczbe(g, "CZAS_OST_ZAPIS") != oczekiwany.czas_ost_zapis || CzytajLiczbe(g, "IL_PROB") != oczekiwany.il_prob ||
      CzytajLiczbe(g, "IL_PODPOWIEDZI") != oczekiwany.il_podpowiedzi || CzytajLiczbe(g, "IL_ZAPISOW") != 1)
    return std::nullopt;
  return *n;
}

std::optional<std::int64_t> LicznikUstawien(const fs::path& plik) {
  const TUstawienia u(QString::fromStdString(plik.string()));
  const QString adres = u.Adres(TSerwer::komunikaty);
  bool ok = false;
  const std::int64_t n = adres.mid(Adres(0).size() - 1).toLongLong(&ok);
  if (!ok || adres != Adres(n) || u.Adres(TSerwer::aktualizacje) != Adres(-1)) return std::nullopt;
  return n;
}

fs::path Sciezka(const fs::path& uzytkownik, int plik) {
  switch (plik) {
    case 0: return uzytkownik / "Dane" / "dane.xml";
    case 1: return uzytkownik / "Gra" / "gra_tl1.xml";
    case 2: return uzytkownik / "Gra" / "gra1.xml";
    default: return Ustawienia(uzytkownik);
  }
}

std::optional<std::int64_t> Licznik(int plik, const fs::path& p) {
  switch (plik) {
    case 0: return LicznikGraczy(p);
    case 1: return LicznikZapisanych(p);
    case 2: return LicznikGier(p);
    default: return LicznikUstawien(p);
  }
}

// The child: saves the four files in a loop from the counters on disk on; `przebiegi`
// passes (0 for no end). Tells the parent through `potok` when the loop starts.
int Dziecko(const fs::path& program, const fs::path& uzytkownik, int potok, long przebiegi) {
  TZapisy z(program, uzytkownik);
  if (!z.Otworz()) return 2;
  std::int64_t n = 0;
  for (int plik = 0; plik < 4; ++plik) n = std::max(n, Licznik(plik, Sciezka(uzytkownik, plik)).value_or(0));
  std::ofstream dziennik(uzytkownik / "dziennik", std::ios::app);
  if (::write(potok, "x", 1) != 1) return 3;
  ::close(potok);
  for (long przebieg = 0; przebiegi == 0 || przebieg < przebiegi; ++przebieg) {
    ++n;
    for (int plik = 0; plik < 4; ++plik) {
      dziennik << "B " << plik << ' ' << n << std::endl;
      if (!z.Zapisz(plik, n).ok()) return 4;
      dziennik << "E " << plik << ' ' << n << std::endl;
    }
  }
  return 0;
}

// What the log allows for each file: its last completed counter and those begun since
// (a killed save may have replaced the file before it could log its end).
struct TDozwolone {
  std::int64_t ostatni = 0;
  std::set<std::int64_t> w_toku;
};

// True when the log ends inside a save.
bool CzytajDziennik(const fs::path& plik, std::array<TDozwolone, 4>& d) {
  for (auto& x : d) x = TDozwolone{};
  std::ifstream in(plik);
  char co = 'E';
  int nr;
  std::int64_t n;
  while (in >> co >> nr >> n) {
    if (co == 'B') d[nr].w_toku.insert(n);
    else d[nr] = TDozwolone{n, {}};
  }
  return co == 'B';
}

// The operations on files that change together, and the repairs, as the game runs them.
class TPary {
 public:
  static constexpr int KROKOW = 4;
  TPary(const fs::path& program, const fs::path& uzytkownik) : m_(program, uzytkownik) {}
  // Everything opened as at start, repairs allowed; false on an error.
  bool Otworz() {
    TStanGry stan;
    if (!m_.NaprawPlikGraczy(m_.OtworzPlikGraczy()).ok() || !m_.WczytajGraczy(stan).ok()) return false;
    if (m_.gracze.empty()) {
      if (!m_.DodajGracza("Ala", stan).ok() || !m_.ZapiszPlikGraczy().ok()) return false;
    }
    for (const int r : {1, RODZAJ_GRACZY})
      if (!m_.NaprawPlikGier(r, m_.OtworzPlikGier(r)).ok() ||
          !m_.NaprawPlikZapisanych(r, m_.OtworzPlikZapisanych(r)).ok())
        return false;
    m_.naprawy.clear();
    return true;
  }
  TStatus Krok(int krok, std::int64_t n) {
    switch (krok) {
      case 0: {  // a board of the players added, or the oldest removed
        TDokument d;
        d.Otworz(m_.PlikPlansz(RODZAJ_GRACZY));
        const TWezly plansze = Dzieci(d.Korzen());
        if (plansze.size() < 3)
          return m_.DodajPlanszeGraczy(test::Narysuj({"#  4\\ 3\\", "\\3 . .", "\\4 . ."}), static_cast<int>(n % 3),
                                       "Ala", "plansza " + std::to_string(n));
        return m_.UsunPlanszeGraczy(CzytajLiczbe(plansze.front(), "NR_PLANSZY").value_or(0));
      }
      case 1: {  // a saved game and its counters
        TPlansza p;
        for (int x = 0; x < ROZMIAR; ++x)
          for (int y = 0; y < ROZMIAR; ++y) p.wartosci[x][y] = Komorka(n, x, y);
        return m_.ZapiszPlanszeGracza(1, PierwszaPlansza(), 1, p, 0, [n](TLiczniki& l) {
          l.czas = static_cast<std::int32_t>(n);
          l.il_zapisow = 1;
        });
      }
      case 2: {  // the players file damaged by hand, restored from its copy
        { std::ofstream(m_.PlikGraczy(), std::ios::binary) << "<ROOT><DA"; }
        return m_.NaprawPlikGraczy(m_.OtworzPlikGraczy());
      }
      default: {  // the players' saved boards lost, brought back and joined
        fs::remove(m_.PlikZapisanych(RODZAJ_GRACZY));
        return m_.NaprawPlikZapisanych(RODZAJ_GRACZY, m_.OtworzPlikZapisanych(RODZAJ_GRACZY));
      }
    }
  }
  std::int32_t PierwszaPlansza() {
    TDokument d;
    d.Otworz(m_.PlikGier(1));
    return CzytajLiczbe(Dzieci(d.Korzen()).at(0), "NR_PLANSZY").value_or(0);
  }
  TMagazyn& Magazyn() { return m_; }

 private:
  TMagazyn m_;
};

// The child of the pairs: `przebiegi` passes of the four steps (0 for no end).
int DzieckoPar(const fs::path& program, const fs::path& uzytkownik, int potok, long przebiegi) {
  TPary z(program, uzytkownik);
  if (!z.Otworz()) return 2;
  std::int64_t n = LicznikZapisanych(z.Magazyn().PlikZapisanych(1)).value_or(0);
  std::ofstream dziennik(uzytkownik / "dziennik", std::ios::app);
  if (::write(potok, "x", 1) != 1) return 3;
  ::close(potok);
  for (long przebieg = 0; przebiegi == 0 || przebieg < przebiegi; ++przebieg) {
    ++n;
    for (int krok = 0; krok < TPary::KROKOW; ++krok) {
      dziennik << "B " << krok << ' ' << n << std::endl;
      if (!z.Krok(krok, n).ok()) return 4;
      dziennik << "E " << krok << ' ' << n << std::endl;
    }
  }
  return 0;
}

// The board numbers of a board, games or saved-boards file, in its order.
std::vector<std::int32_t> Numery(const fs::path& plik) {
  TDokument d;
  std::vector<std::int32_t> n;
  if (d.Otworz(plik) != plik_otwarty) return {-1};
  for (pugi::xml_node s : Dzieci(d.Korzen())) n.push_back(CzytajLiczbe(s, "NR_PLANSZY").value_or(-2));
  return n;
}

class ZapisPodZabiciem : public ::testing::Test {
 protected:
  // The program and user folders, with the board file of family 1.
  void Foldery(const char* nazwa) {
    // In memory where it can be: a kill does to a file what it does on any disk, and no
    // test waits for the disk's syncs.
    const fs::path tmp = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string wzor = (tmp / (std::string(nazwa) + "-XXXXXX")).string();
    ASSERT_NE(mkdtemp(wzor.data()), nullptr);
    korzen = wzor;
    program = korzen / "program";
    uzytkownik = korzen / "uzytkownik";
    fs::create_directories(program / "Plansza");
    fs::copy_file(fs::path(SUMORA_TEST_DATA) / "store" / "plansza1.xml", program / "Plansza" / "plansza1.xml");
  }
  // The longest delay before a kill: two passes of the child, timed over `probne` passes.
  long NajdluzszeOpoznienie(const char* tryb, long probne) {
    const auto od = std::chrono::steady_clock::now();
    const pid_t probny = Uruchom(probne, tryb);
    EXPECT_GT(probny, 0);
    int st = 0;
    ::waitpid(probny, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
    const auto przebieg = (std::chrono::steady_clock::now() - od) / probne;
    const long us = std::max<long>(200, 2 * std::chrono::duration_cast<std::chrono::microseconds>(przebieg).count());
    std::cout << "delays 0.." << us << " us" << std::endl;
    return us;
  }
  void SetUp() override {
    Foldery("sumora-zabicie");
    ASSERT_FALSE(HasFatalFailure());
    // Counter 0 saved twice: every file and its .bak exist from the start.
    TZapisy z(program, uzytkownik);
    ASSERT_TRUE(z.Otworz());
    TUstawienia(QString::fromStdString(Ustawienia(uzytkownik).string())).ZapiszAdres(TSerwer::aktualizacje, Adres(-1));
    for (int raz = 0; raz < 2; ++raz)
      for (int plik = 0; plik < 4; ++plik) ASSERT_TRUE(z.Zapisz(plik, 0).ok()) << plik;
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(korzen);
  }

  // Starts a child; waits until its loop starts. Returns its pid.
  pid_t Uruchom(long przebiegi, const char* tryb = "--dziecko") {
    int potok[2];
    if (::pipe(potok) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(potok[0]);
      const std::string fd = std::to_string(potok[1]), ile = std::to_string(przebiegi);
      ::execl("/proc/self/exe", "zapis_pod_zabiciem", tryb, program.c_str(), uzytkownik.c_str(), fd.c_str(),
              ile.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(potok[1]);
    char c;
    const bool gotowe = ::read(potok[0], &c, 1) == 1;
    ::close(potok[0]);
    if (!gotowe) {
      int st;
      ::waitpid(pid, &st, 0);
      ADD_FAILURE() << "the child ended before its loop, status " << st;
      return -1;
    }
    return pid;
  }

  // Every file whole and allowed, its .bak the version before, the readers content.
  void Sprawdz(int runda, std::array<int, 4>& nowe) {
    std::array<TDozwolone, 4> d;
    CzytajDziennik(uzytkownik / "dziennik", d);
    for (int plik = 0; plik < 4; ++plik) {
      const fs::path p = Sciezka(uzytkownik, plik);
      const auto n = Licznik(plik, p);
      ASSERT_TRUE(n) << "round " << runda << ": " << p << " is not whole";
      ASSERT_TRUE(*n == d[plik].ostatni || d[plik].w_toku.count(*n))
          << "round " << runda << ": " << p << " holds " << *n << ", last completed " << d[plik].ostatni;
      if (d[plik].w_toku.count(*n)) ++nowe[plik];
      fs::path bak = p;
      bak += ".bak";
      const auto b = Licznik(plik, bak);
      ASSERT_TRUE(b) << "round " << runda << ": " << bak << " is not whole";
      // A version the file held: not older than the copy the round began with, not newer
      // than the file.
      ASSERT_TRUE(*b >= kopia_na_poczatku[plik] && *b <= *n)
          << "round " << runda << ": " << bak << " holds " << *b << " beside " << *n;
      kopia_na_poczatku[plik] = *b;
    }
    // The game's own start-up readers: nothing to repair, nothing set aside.
    TZapisy z(program, uzytkownik);
    ASSERT_TRUE(z.Otworz()) << "round " << runda << ": a reader needed a repair";
    ASSERT_TRUE(z.Magazyn().bledy_graczy.empty()) << "round " << runda;
    ASSERT_TRUE(z.Magazyn().UszkodzoneRekordy(1).empty()) << "round " << runda;
    TPlansza p;
    ASSERT_TRUE(z.Magazyn().WczytajZapisanaPlansze(z.PierwszaPlansza(), 1, p).ok()) << "round " << runda;
    TUstawienia u(QString::fromStdString(Ustawienia(uzytkownik).string()));
    ASSERT_TRUE(u.Przywroc().isEmpty()) << "round " << runda;
    // Only the files, their copies and at most one temporary file of each.
    for (const fs::path& folder : {uzytkownik, uzytkownik / "Dane", uzytkownik / "Gra"})
      for (const auto& e : fs::directory_iterator(folder)) {
        const std::string nazwa = e.path().filename().string();
        static const std::set<std::string> znane = {
            "Dane", "Gra", "dziennik", "settings.ini", "dane.xml", "gra1.xml", "gra_tl1.xml"};
        const bool tymczasowy = nazwa.front() == '.' && nazwa.size() > 4 && nazwa.substr(nazwa.size() - 4) == ".tmp";
        const bool kopia = nazwa.size() > 4 && nazwa.substr(nazwa.size() - 4) == ".bak";
        ASSERT_TRUE(znane.count(nazwa) || tymczasowy || kopia) << "round " << runda << ": " << e.path();
      }
  }

  fs::path korzen, program, uzytkownik;
  std::array<std::int64_t, 4> kopia_na_poczatku{};  // each .bak's counter when the round began
};

long ZeZmiennej(const char* nazwa, long domyslna) {
  const char* w = std::getenv(nazwa);
  return w && *w ? std::strtol(w, nullptr, 10) : domyslna;
}

TEST_F(ZapisPodZabiciem, EveryFileIsWholeAfterAKillAtAnyInstant) {
  const long rundy = ZeZmiennej("SUMORA_ZABICIE_RUNDY", 300);
  const std::uint64_t ziarno = static_cast<std::uint64_t>(ZeZmiennej("SUMORA_ZABICIE_ZIARNO", std::random_device{}() & 0x7FFFFFFF));
  std::cout << "SUMORA_ZABICIE_ZIARNO=" << ziarno << " SUMORA_ZABICIE_RUNDY=" << rundy << std::endl;

  // How long one pass of four saves takes: the delays span two of them.
  const long najwiecej_us = NajdluzszeOpoznienie("--dziecko", 20);
  ASSERT_FALSE(HasFailure());
  int st = 0;
  std::array<int, 4> nowe{};
  Sprawdz(-1, nowe);
  ASSERT_FALSE(HasFatalFailure());

  std::mt19937_64 los(ziarno);
  std::uniform_int_distribution<long> opoznienie(0, najwiecej_us);
  int w_trakcie = 0;
  for (long runda = 0; runda < rundy; ++runda) {
    const long us = opoznienie(los);
    const pid_t pid = Uruchom(0);
    ASSERT_GT(pid, 0) << "round " << runda;
    std::this_thread::sleep_for(std::chrono::microseconds(us));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st)) << "round " << runda << ": the child ended by itself, status " << st;
    std::array<TDozwolone, 4> d;
    w_trakcie += CzytajDziennik(uzytkownik / "dziennik", d);
    Sprawdz(static_cast<int>(runda), nowe);
    if (HasFatalFailure()) {
      std::cout << "failed in round " << runda << " of seed " << ziarno << "; the log ends:\n";
      std::ifstream in(uzytkownik / "dziennik");
      std::vector<std::string> linie;
      for (std::string l; std::getline(in, l);) linie.push_back(l);
      for (std::size_t k = linie.size() > 8 ? linie.size() - 8 : 0; k < linie.size(); ++k) std::cout << linie[k] << "\n";
      return;
    }
  }
  std::cout << rundy << " rounds: killed inside a save " << w_trakcie << " times; the save in progress had "
            << "already replaced the file (before it could log so) " << nowe[0] << " (players), " << nowe[1] << " (saved boards), " << nowe[2]
            << " (games), " << nowe[3] << " (settings) times" << std::endl;
  EXPECT_GT(w_trakcie, rundy / 2);  // the kills land inside saves, not between them
}

class ParyPodZabiciem : public ZapisPodZabiciem {
 protected:
  void SetUp() override {
    Foldery("sumora-pary");
    ASSERT_FALSE(HasFatalFailure());
    // Two passes: every file and its .bak exist from the start.
    TPary z(program, uzytkownik);
    ASSERT_TRUE(z.Otworz());
    for (int n = 0; n < 2; ++n)
      for (int krok = 0; krok < TPary::KROKOW; ++krok) ASSERT_TRUE(z.Krok(krok, n).ok()) << krok;
  }

  // Opened as at start; then every file sound, each family's files following its board
  // file, the saved game and its counters of one save that the log allows, nothing left
  // of an unfinished set. The copies set aside by the repairs are cleared for the next round.
  void SprawdzPary(long runda, int& dokonczone) {
    TPary z(program, uzytkownik);
    TMagazyn& m = z.Magazyn();
    const fs::path tl = m.PlikZapisanych(1), gry = m.PlikGier(1);
    bool dziennik_pary = false;
    for (const fs::path& p : {tl, gry, m.PlikPlansz(RODZAJ_GRACZY)})
      dziennik_pary = dziennik_pary || fs::exists(p.parent_path() / ("." + p.filename().string() + ".razem"));
    ASSERT_TRUE(z.Otworz()) << "round " << runda << ": the files could not be opened";
    dokonczone += dziennik_pary;
    ASSERT_TRUE(CzyZdrowyPlikGraczy(CzytajCalyPlik(m.PlikGraczy()).value_or(""))) << "round " << runda;
    ASSERT_FALSE(m.gracze.empty()) << "round " << runda << ": the player is gone";
    for (const fs::path& p : {tl, gry, m.PlikPlansz(RODZAJ_GRACZY), m.PlikGier(RODZAJ_GRACZY),
                              m.PlikZapisanych(RODZAJ_GRACZY)})
      ASSERT_TRUE(CzyZdrowyPlikGier(CzytajCalyPlik(p).value_or(""))) << "round " << runda << ": " << p;
    for (const int r : {1, RODZAJ_GRACZY}) {
      const auto plansze = Numery(r == 1 ? program / "Plansza" / "plansza1.xml" : m.PlikPlansz(r));
      ASSERT_EQ(Numery(m.PlikGier(r)), plansze) << "round " << runda << ": family " << r;
      ASSERT_EQ(Numery(m.PlikZapisanych(r)), plansze) << "round " << runda << ": family " << r;
    }
    std::array<TDozwolone, 4> d;
    CzytajDziennik(uzytkownik / "dziennik", d);
    const auto zapis = LicznikZapisanych(tl);
    ASSERT_TRUE(zapis) << "round " << runda;
    ASSERT_TRUE(*zapis == d[1].ostatni || d[1].w_toku.count(*zapis))
        << "round " << runda << ": the saved game is of save " << *zapis << ", last completed " << d[1].ostatni;
    TLiczniki l;
    ASSERT_TRUE(m.CzytajLicznikiPlanszy(1, z.PierwszaPlansza(), 1, l).ok());
    ASSERT_EQ(l.czas, *zapis) << "round " << runda << ": the counters are of another save than the saved game";
    for (const fs::path& folder : {uzytkownik / "Dane", uzytkownik / "Gra", uzytkownik / "Plansza"})
      for (const auto& e : fs::directory_iterator(folder)) {
        const std::string nazwa = e.path().filename().string();
        ASSERT_EQ(nazwa.find(".razem"), std::string::npos) << "round " << runda << ": " << e.path();
        if (nazwa.find(".damaged") != std::string::npos) fs::remove_all(e.path());
      }
  }
};

TEST_F(ParyPodZabiciem, FilesWrittenTogetherAndRepairsStayWholeAfterAKillAtAnyInstant) {
  const long rundy = ZeZmiennej("SUMORA_ZABICIE_RUNDY", 300);
  const std::uint64_t ziarno = static_cast<std::uint64_t>(ZeZmiennej("SUMORA_ZABICIE_ZIARNO", std::random_device{}() & 0x7FFFFFFF));
  std::cout << "SUMORA_ZABICIE_ZIARNO=" << ziarno << " SUMORA_ZABICIE_RUNDY=" << rundy << std::endl;
  const long najwiecej_us = NajdluzszeOpoznienie("--pary", 10);
  ASSERT_FALSE(HasFailure());
  int st = 0;
  int dokonczone = 0;
  SprawdzPary(-1, dokonczone);
  ASSERT_FALSE(HasFatalFailure());

  std::mt19937_64 los(ziarno);
  std::uniform_int_distribution<long> opoznienie(0, najwiecej_us);
  std::array<int, TPary::KROKOW> w_kroku{};
  for (long runda = 0; runda < rundy; ++runda) {
    const pid_t pid = Uruchom(0, "--pary");
    ASSERT_GT(pid, 0) << "round " << runda;
    std::this_thread::sleep_for(std::chrono::microseconds(opoznienie(los)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st)) << "round " << runda << ": the child ended by itself, status " << st;
    // The step the kill landed in.
    std::ifstream in(uzytkownik / "dziennik");
    char co = 'E', ostatni_co = 'E';
    int krok = 0, ostatni_krok = 0;
    std::int64_t n;
    while (in >> co >> krok >> n) ostatni_co = co, ostatni_krok = krok;
    if (ostatni_co == 'B') ++w_kroku[ostatni_krok];
    SprawdzPary(runda, dokonczone);
    if (HasFatalFailure()) {
      std::cout << "failed in round " << runda << " of seed " << ziarno << std::endl;
      return;
    }
  }
  std::cout << rundy << " rounds: killed while adding or removing a board " << w_kroku[0] << ", saving a game "
            << w_kroku[1] << ", restoring the players file " << w_kroku[2] << ", restoring and joining the saved boards "
            << w_kroku[3] << " times; an unfinished set of renames finished at the next opening " << dokonczone
            << " times" << std::endl;
  for (int k = 0; k < TPary::KROKOW; ++k) EXPECT_GT(w_kroku[k], 0) << "no kill landed in step " << k;
}

}  // namespace
}  // namespace sumora

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "--dziecko")
    return sumora::Dziecko(argv[2], argv[3], std::atoi(argv[4]), std::atol(argv[5]));
  if (argc == 6 && std::string(argv[1]) == "--pary")
    return sumora::DzieckoPar(argv[2], argv[3], std::atoi(argv[4]), std::atol(argv[5]));
  QCoreApplication aplikacja(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
