/*
 * Runs the sumora-boards commands from a word list and returns the text for standard output, the
 * text for standard error and an exit code. Uruchom looks up the first word in a table, Rozbierz
 * splits the rest into positional words and the options that command accepts, and the handler
 * appends to wyj and bledy. Handlers return 2 for usage errors, 1 when a file, board or write
 * failed, and 0 otherwise. Most handlers iterate boards through KazdaPlansza, which reports form
 * errors and passes only readable boards on. WyjasnijPlansze drives the next-step helper until it
 * stops.
 */
#include "polecenia.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "czytnik_plansz.h"
#include "dokladny.h"
#include "generator.h"
#include "kod_planszy.h"
#include "nastepny_krok.h"
#include "oceniacz.h"
#include "plik_plansz.h"
#include "rozwiazywanie.h"
#include "siec.h"
#include "sprawdzanie.h"
#include "wiersz.h"

#ifndef SUMORA_VERSION
// This is the version printed when the build defines none.
#define SUMORA_VERSION "0"
#endif

namespace sumora::plansze {

namespace {

const char* POMOC =
    "Usage: sumora-boards COMMAND [OPTIONS]\n"
    "Makes, checks, solves and grades the board library (plansza<N>.xml files).\n"
    "\n"
    "  generate --family N --seed S [--count K] --out FILE\n"
    "        write a complete board file of family N (1..11) with K boards of each\n"
    "        level (default 100; 8 for family 11); the same seed gives the same file\n"
    "  verify FILE...\n"
    "        check every board; exits 1 naming file, board and reason on any failure\n"
    "  solve FILE [--nr N]\n"
    "        per board: 'nr N solutions K' (K 0, 1 or 2+) and the solved grid as 21\n"
    "        row texts\n"
    "  trail FILE [--nr N]\n"
    "        per board: the game's own solver from empty, 'nr N solvable' or\n"
    "        'nr N not-solvable', its trail one entry a line, an empty line\n"
    "  explain FILE [--nr N]\n"
    "        per board: 'nr N', then one line per step of the next-step helper from\n"
    "        empty: technique, TAB, cells involved 'x,y', TAB, effects 'x,y-d' (candidate\n"
    "        removed) and 'x,y=d' (digit placed); then 'solved' or 'stuck'\n"
    "  stats FILE...\n"
    "        a table per family and level: boards, sizes, grader scores, rungs, solve times\n"
    "  code FILE [--nr N]\n"
    "        per board one line 'nr N CODE': the board's code as players share it\n"
    "  decode CODE --out FILE\n"
    "        write the board of a code as a one-board file (number 1, level from the\n"
    "        grader); exits 1 with the reason when the code is damaged or foreign\n"
    "\n"
    "  --help     show this help\n"
    "  --version  show the version\n";

// pliki holds every positional word, a file name or a code. opcje maps each option to its last
// value, and blad holds the first parse error.
struct TArgumenty {
  std::vector<std::string> pliki;
  std::map<std::string, std::string> opcje;
  std::string blad;
};

TArgumenty Rozbierz(const std::vector<std::string>& a, std::size_t od, const std::set<std::string>& znane) {
  TArgumenty w;
  for (std::size_t i = od; i < a.size(); ++i) {
    // Every option takes the next word as its value, even one that starts with "--", and a
    // repeated option overwrites the earlier value. For example, "--nr 5 a.xml" gives opcje {--nr:
    // 5} and pliki {a.xml}.
    if (a[i].rfind("--", 0) == 0) {
      if (!znane.count(a[i])) {
        w.blad = "unknown option " + a[i];
        return w;
      }
      if (i + 1 >= a.size()) {
        w.blad = a[i] + " needs a value";
        return w;
      }
      w.opcje[a[i]] = a[i + 1];
      ++i;
    } else {
      w.pliki.push_back(a[i]);
    }
  }
  return w;
}

std::optional<long long> Liczba(const std::string& t) {
  try {
    std::size_t n = 0;
    // stoll throws on no digits or overflow, and both end in nullopt. A trailing part such as
    // "12x" fails the length check.
    const long long v = std::stoll(t, &n);
    if (n != t.size()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// Every board of a file, or the boards numbered `nr`, with their form errors.
template <class F>
bool KazdaPlansza(const std::string& plik, std::optional<long long> nr, std::string& bledy, F&& f) {
  TPlikPlansz pp;
  if (const std::string b = pp.Otworz(plik); !b.empty()) {
    bledy += plik + ": " + b + "\n";
    return false;
  }
  TPlanszaPliku b;
  bool ok = true;
  // One record is reused for every board. The --nr filter uses the number Wczytaj read even when
  // the board failed, so only faulty boards with that number are reported.
  for (const pugi::xml_node s : pp.Plansze()) {
    const auto blad = pp.Wczytaj(s, b);
    if (nr && b.nr != *nr) continue;
    if (blad) {
      bledy += plik + ": board " + std::to_string(b.nr) + ": " + *blad + "\n";
      ok = false;
      continue;
    }
    f(b);
  }
  // The result is false when any selected board had a form error. The file failing to open also
  // gives false.
  return ok;
}

void DopiszSiatke(std::string& w, const Siatka<std::int32_t>& g) {
  for (int x = 0; x < ROZMIAR; ++x) {
    DopiszWierszLiczb(w, g[x]);
    w += '\n';
  }
}

int Solve(const TArgumenty& a, std::string& wyj, std::string& bledy) {
  if (a.pliki.size() != 1) return bledy += "solve: one FILE\n", 2;
  std::optional<long long> nr;
  if (a.opcje.count("--nr") && !(nr = Liczba(a.opcje.at("--nr")))) return bledy += "solve: --nr needs a number\n", 2;
  // One exact solver serves every board. Counting stops at 2 solutions, which is enough to tell
  // none, one and several apart.
  auto r = std::make_unique<TRozwiazywaczDokladny>();
  const auto rozwiaz = [&](TPlanszaPliku& b) {
    // The filter is repeated here because the fast reader applies no --nr of its own.
    if (nr && b.nr != *nr) return;
    KopiujDoRoboczych(b.plansza);
    const TWynikDokladny w = r->Policz(b.plansza, 2);
    wyj += "nr ";
    wyj += std::to_string(b.nr);
    wyj += w.liczba_rozwiazan >= 2 ? " solutions 2+\n" : w.liczba_rozwiazan == 1 ? " solutions 1\n" : " solutions 0\n";
    if (w.liczba_rozwiazan > 0) DopiszSiatke(wyj, w.rozwiazanie);
  };
  // Files in the library's own layout skip the document; anything else, or a board
  // with a fault, is read again the general way, which names the fault.
  const std::size_t poczatek = wyj.size();
  std::error_code ec;
  // Half the file size is only a capacity guess, and a failed size query just skips the
  // reservation.
  if (const auto rozmiar = std::filesystem::file_size(a.pliki[0], ec); !ec) wyj.reserve(poczatek + rozmiar / 2);
  if (CzytajPlanszeSzybko(a.pliki[0], rozwiaz)) return 0;
  // Output written before the fast reader gave up is cut off, so the general pass does not print
  // boards twice.
  wyj.resize(poczatek);
  return KazdaPlansza(a.pliki[0], nr, bledy, rozwiaz) ? 0 : 1;
}

int Trail(const TArgumenty& a, std::string& wyj, std::string& bledy) {
  if (a.pliki.size() != 1) return bledy += "trail: one FILE\n", 2;
  std::optional<long long> nr;
  if (a.opcje.count("--nr") && !(nr = Liczba(a.opcje.at("--nr")))) return bledy += "trail: --nr needs a number\n", 2;
  TStanRozwiazania st;
  const bool ok = KazdaPlansza(a.pliki[0], nr, bledy, [&](TPlanszaPliku& b) {
    // The same state is reused for every board, and CzyRozwiazywalna refills przerwano and the
    // trail each time.
    CzyRozwiazywalna(b.plansza, st);
    wyj += "nr " + std::to_string(b.nr) + (st.przerwano ? " not-solvable\n" : " solvable\n");
    for (const TWpisStosu& e : st.stos_prob) wyj += e.Tekst() + "\n";
    wyj += "\n";
  });
  return ok ? 0 : 1;
}

std::string Pole(TPunkt p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// The clue cell of the run that cannot be completed (its first cell when it has
// none), or the cell a trial left empty.
TPunkt MiejsceSprzecznosci(const TSiec& s, const TNastepnyKrok& n) {
  // A run whose header x is negative has no clue cell, so its first cell is named instead. An
  // out-of-range cell gives a default TPunkt.
  if (n.przebieg >= 0) {
    const TPrzebieg& r = s.przebiegi[n.przebieg];
    return r.naglowek.x >= 0 ? r.naglowek : s.pola[r.pola.front()];
  }
  return n.pole >= 0 && n.pole < static_cast<int>(s.pola.size()) ? s.pola[n.pole] : TPunkt{};
}

int Explain(const TArgumenty& a, std::string& wyj, std::string& bledy) {
  if (a.pliki.size() != 1) return bledy += "explain: one FILE\n", 2;
  std::optional<long long> nr;
  if (a.opcje.count("--nr") && !(nr = Liczba(a.opcje.at("--nr")))) return bledy += "explain: --nr needs a number\n", 2;
  const bool ok = KazdaPlansza(a.pliki[0], nr, bledy, [&](TPlanszaPliku& b) {
    wyj += "nr " + std::to_string(b.nr) + "\n";
    wyj += WyjasnijPlansze(b.plansza);
  });
  return ok ? 0 : 1;
}

int Verify(const TArgumenty& a, std::string& wyj, std::string& bledy) {
  if (a.pliki.empty()) return bledy += "verify: no FILE\n", 2;
  auto dokladny = std::make_unique<TRozwiazywaczDokladny>();
  bool ok = true;
  for (const std::string& plik : a.pliki) {
    // Names that are not plansza<N>.xml give family 0, which is passed on to SprawdzPlansze.
    const int rodzaj = RodzajPliku(plik);
    TPlikPlansz pp;
    if (const std::string b = pp.Otworz(plik); !b.empty()) {
      bledy += plik + ": " + b + "\n";
      ok = false;
      continue;
    }
    for (const std::string& e : pp.Obce()) bledy += plik + ": element " + e + " is not a board\n", ok = false;
    // Foreign elements and a file with no boards count as failures without stopping the per-board
    // checks.
    if (pp.Plansze().empty()) bledy += plik + ": no boards\n", ok = false;
    std::set<int> numery;
    int dobre = 0;
    TPlanszaPliku b;
    for (const pugi::xml_node s : pp.Plansze()) {
      std::vector<std::string> powody;
      if (const auto blad = pp.Wczytaj(s, b))
        powody.push_back(*blad);
      else
        powody = SprawdzPlansze(b, rodzaj, *dokladny);
      // The number is read first even for faulty boards, so duplicates are found among all boards.
      if (!numery.insert(b.nr).second) powody.push_back("board number used twice");
      for (const std::string& p : powody) bledy += plik + ": board " + std::to_string(b.nr) + ": " + p + "\n";
      if (powody.empty()) ++dobre;
      ok &= powody.empty();
    }
    wyj += plik + ": " + std::to_string(dobre) + " of " + std::to_string(pp.Plansze().size()) + " boards good\n";
  }
  return ok ? 0 : 1;
}

// The minimum fields start above and the maximum fields below any real value, so the first board
// sets them. stopnie is indexed by rung, from 1 to STOPNIE.
struct TStatystyka {
  int plansze = 0;
  int min_rozm = 99, maks_rozm = 0, min_wynik = 1 << 30, maks_wynik = 0;
  std::array<int, STOPNIE + 1> stopnie{};
  std::vector<double> czasy_gry, czasy_dokladne;  // microseconds
};

// This gives "12" or "12-17".
std::string Zakres(int a, int b) { return a == b ? std::to_string(a) : std::to_string(a) + "-" + std::to_string(b); }

std::string Mikro(double us) {
  char t[32];
  std::snprintf(t, sizeof t, "%.0f", us);
  return t;
}

int Stats(const TArgumenty& a, std::string& wyj, std::string& bledy) {
  if (a.pliki.empty()) return bledy += "stats: no FILE\n", 2;
  std::map<std::pair<int, int>, TStatystyka> tabela;
  auto dokladny = std::make_unique<TRozwiazywaczDokladny>();
  TStanRozwiazania st;
  bool ok = true;
  for (const std::string& plik : a.pliki) {
    const int rodzaj = RodzajPliku(plik);
    ok &= KazdaPlansza(plik, std::nullopt, bledy, [&](TPlanszaPliku& b) {
      // Rows are keyed by family and level, and a row exists only after it gets a board, so the
      // time vectors below are never empty.
      TStatystyka& s = tabela[{rodzaj, b.trudnosc}];
      // The geometry is set before rozm_planszy is read.
      UstawGeometrie(b.plansza);
      const int rozm = b.plansza.uklad.rozm_planszy;
      const TOcena o = Ocen(ZbudujSiec(b.plansza));
      using zegar = std::chrono::steady_clock;
      // Each board is timed twice: t0 to t1 for the game's solver and t1 to t2 for the exact
      // count.
      const auto t0 = zegar::now();
      CzyRozwiazywalna(b.plansza, st);
      const auto t1 = zegar::now();
      KopiujDoRoboczych(b.plansza);
      dokladny->Policz(b.plansza, 2);
      const auto t2 = zegar::now();
      ++s.plansze;
      s.min_rozm = std::min(s.min_rozm, rozm);
      s.maks_rozm = std::max(s.maks_rozm, rozm);
      s.min_wynik = std::min(s.min_wynik, o.wynik);
      s.maks_wynik = std::max(s.maks_wynik, o.wynik);
      ++s.stopnie[o.najwyzszy_stopien];
      s.czasy_gry.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      s.czasy_dokladne.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    });
  }
  char linia[256];
  std::snprintf(linia, sizeof linia, "%-9s %-6s %6s %6s %9s  %-24s %14s %14s\n", "family", "level", "boards", "size",
                "score", "top rung 1/2/3/4/5", "game us med/max", "exact us med");
  wyj += linia;
  for (auto& [klucz, s] : tabela) {
    std::sort(s.czasy_gry.begin(), s.czasy_gry.end());
    std::sort(s.czasy_dokladne.begin(), s.czasy_dokladne.end());
    std::string stopnie;
    for (int i = 1; i <= STOPNIE; ++i) stopnie += (i > 1 ? "/" : "") + std::to_string(s.stopnie[i]);
    // Family 0, from a name that is not plansza<N>.xml, shows as "?".
    const char* nazwa = klucz.first == RODZAJ_WLASNY ? "OWN" : klucz.first == 0 ? "?" : NazwaRodzaju(klucz.first);
    std::snprintf(linia, sizeof linia, "%-9s %-6s %6d %6s %9s  %-24s %14s %14s\n", nazwa,
                  klucz.second == 0 ? "easy" : klucz.second == 1 ? "medium" : "hard", s.plansze,
                  Zakres(s.min_rozm, s.maks_rozm).c_str(), Zakres(s.min_wynik, s.maks_wynik).c_str(), stopnie.c_str(),
                  (Mikro(s.czasy_gry[s.czasy_gry.size() / 2]) + "/" + Mikro(s.czasy_gry.back())).c_str(),
                  Mikro(s.czasy_dokladne[s.czasy_dokladne.size() / 2]).c_str());
    wyj += linia;
  }
  return ok ? 0 : 1;
}

int Generate(const TArgumenty& a, std::string& wyj, std::string& bledy) {
  for (const char* o : {"--family", "--seed", "--out"})
    if (!a.opcje.count(o)) return bledy += std::string("generate: ") + o + " is required\n", 2;
  if (!a.pliki.empty()) return bledy += "generate: unexpected " + a.pliki[0] + "\n", 2;
  const auto rodzaj = Liczba(a.opcje.at("--family"));
  const auto ziarno = Liczba(a.opcje.at("--seed"));
  if (!rodzaj || *rodzaj < 1 || *rodzaj > RODZAJ_WLASNY) return bledy += "generate: --family must be 1..11\n", 2;
  if (!ziarno || *ziarno < 0) return bledy += "generate: --seed must be a number from 0\n", 2;
  // When --count is absent, family 11 defaults to 8 boards per level and the others to 100.
  std::optional<long long> ile = *rodzaj == RODZAJ_WLASNY ? 8 : 100;
  if (a.opcje.count("--count") && (!(ile = Liczba(a.opcje.at("--count"))) || *ile < 1 || *ile > 1000))
    return bledy += "generate: --count must be 1..1000\n", 2;
  const auto plansze = GenerujRodzine(static_cast<int>(*rodzaj), static_cast<std::uint64_t>(*ziarno),
                                      static_cast<int>(*ile), [](int poziom, int nr) {
                                        // Progress goes to standard error every tenth board, and
                                        // '\r' overwrites the line.
                                        if (nr % 10 == 0) std::fprintf(stderr, "level %d: board %d\r", poziom, nr);
                                      });
  std::fprintf(stderr, "\n");
  const std::string& out = a.opcje.at("--out");
  if (const TStatus s = ZapiszPlikAtomowo(out, TekstPlikuPlansz(plansze)); !s.ok())
    return bledy += "generate: " + out + ": " + s.opis + "\n", 1;
  int poziomy[3] = {};
  for (const auto& b : plansze) ++poziomy[b.trudnosc];
  wyj += out + ": " + std::to_string(plansze.size()) + " boards (" + std::to_string(poziomy[0]) + " easy, " +
         std::to_string(poziomy[1]) + " medium, " + std::to_string(poziomy[2]) + " hard)\n";
  // Any level holding fewer than the asked count gives 1. For example, a count of 100 with 97 hard
  // boards still writes the file but exits 1.
  return poziomy[0] == *ile && poziomy[1] == *ile && poziomy[2] == *ile ? 0 : 1;
}

int Code(const TArgumenty& a, std::string& wyj, std::string& bledy) {
  if (a.pliki.size() != 1) return bledy += "code: one FILE\n", 2;
  std::optional<long long> nr;
  if (a.opcje.count("--nr") && !(nr = Liczba(a.opcje.at("--nr")))) return bledy += "code: --nr needs a number\n", 2;
  bool kody = true;
  const bool ok = KazdaPlansza(a.pliki[0], nr, bledy, [&](TPlanszaPliku& b) {
    const TWynikKodu k = KodPlanszy(b.plansza);
    // An empty code means KodPlanszy failed. The board is reported and the remaining boards still
    // get their codes.
    if (k.kod.empty()) {
      bledy += a.pliki[0] + ": board " + std::to_string(b.nr) + ": " + k.blad + "\n";
      kody = false;
      return;
    }
    wyj += "nr " + std::to_string(b.nr) + " " + k.kod + "\n";
  });
  return ok && kody ? 0 : 1;
}

int Decode(const TArgumenty& a, std::string& wyj, std::string& bledy) {
  if (a.pliki.size() != 1) return bledy += "decode: one CODE\n", 2;
  if (!a.opcje.count("--out")) return bledy += "decode: --out is required\n", 2;
  // The single positional word is the code itself, not a file.
  TOdczytKodu o = CzytajKod(a.pliki[0]);
  if (!o.ok) return bledy += "decode: " + o.blad + "\n", 1;
  TPlanszaPliku b;
  b.nr = 1;
  b.plansza = o.plansza;
  const TOcena ocena = Ocen(ZbudujSiec(b.plansza));
  // An unsolved grade is filed as hard (2).
  b.trudnosc = ocena.rozwiazana ? ocena.Poziom() : 2;
  b.autor = "sumora-boards decode";
  b.opis = a.pliki[0];
  const std::string& out = a.opcje.at("--out");
  if (const TStatus s = ZapiszPlikAtomowo(out, TekstPlikuPlansz({b})); !s.ok())
    return bledy += "decode: " + out + ": " + s.opis + "\n", 1;
  wyj += out + ": board 1, " + std::to_string(o.szer) + " x " + std::to_string(o.wys) + "\n";
  return 0;
}

}  // namespace

std::string WyjasnijPlansze(const TPlansza& p) {
  const TSiec s = ZbudujSiec(p);
  // Every cell starts with all candidates.
  std::vector<MaskaCyfr> k(s.pola.size(), WSZYSTKIE_CYFRY);
  std::string w;
  for (;;) {
    const TNastepnyKrok n = NastepnyKrok(s, k);
    // A contradiction or a stop ends the text with its final line, so the loop returns only
    // through these two checks.
    if (n.wynik == TNastepnyKrok::sprzecznosc) return w + "contradiction " + Pole(MiejsceSprzecznosci(s, n)) + "\n";
    if (n.wynik != TNastepnyKrok::krok) return w + (n.wynik == TNastepnyKrok::rozwiazana ? "solved\n" : "stuck\n");
    std::vector<int> pola;
    auto dodaj = [&](int c) {
      if (std::find(pola.begin(), pola.end(), c) == pola.end()) pola.push_back(c);
    };
    std::string skutki;
    for (const TWniosek& d : n.lancuch) {
      // A deduction on a run lists every cell of the run, while one on a cell lists only that
      // cell. dodaj keeps the first-seen order and drops repeats.
      if (d.przebieg < 0) dodaj(d.pole);
      else
        for (int c : s.przebiegi[d.przebieg].pola) dodaj(c);
      // Each removed digit is written as "x,y-d", followed at the end by the placement "x,y=d".
      for (auto [c, m] : d.usuniete)
        for (int cyfra = 1; cyfra <= 9; ++cyfra)
          if (m & Bit(cyfra)) skutki += Pole(s.pola[c]) + "-" + std::to_string(cyfra) + " ";
    }
    dodaj(n.pole);
    w += NazwaStopnia(n.najtrudniejszy);
    w += '\t';
    for (std::size_t i = 0; i < pola.size(); ++i) w += (i ? " " : "") + Pole(s.pola[pola[i]]);
    w += '\t' + skutki + Pole(s.pola[n.pole]) + "=" + std::to_string(n.cyfra) + "\n";
    // Only the placed cell's mask changes here, narrowed to its digit.
    k[n.pole] = Bit(n.cyfra);
  }
}

int Uruchom(const std::vector<std::string>& a, std::string& wyj, std::string& bledy) {
  // No arguments print the help to standard error and exit 2. --help and --version are recognised
  // only as the first word.
  if (a.empty()) return bledy += POMOC, 2;
  if (a[0] == "--help" || a[0] == "-h") return wyj += POMOC, 0;
  if (a[0] == "--version") return wyj += std::string("sumora-boards ") + SUMORA_VERSION + "\n", 0;
  // Each command lists the options it accepts, and Rozbierz rejects any other.
  static const std::map<std::string, std::pair<std::set<std::string>, int (*)(const TArgumenty&, std::string&, std::string&)>>
      polecenia = {{"generate", {{"--family", "--seed", "--count", "--out"}, Generate}},
                   {"verify", {{}, Verify}},
                   {"solve", {{"--nr"}, Solve}},
                   {"trail", {{"--nr"}, Trail}},
                   {"explain", {{"--nr"}, Explain}},
                   {"stats", {{}, Stats}},
                   {"code", {{"--nr"}, Code}},
                   {"decode", {{"--out"}, Decode}}};
  const auto p = polecenia.find(a[0]);
  if (p == polecenia.end()) return bledy += "unknown command " + a[0] + "\n" + POMOC, 2;
  const TArgumenty arg = Rozbierz(a, 1, p->second.first);
  if (!arg.blad.empty()) return bledy += a[0] + ": " + arg.blad + "\n", 2;
  return p->second.second(arg, wyj, bledy);
}

}  // namespace sumora::plansze
