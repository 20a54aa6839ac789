// The game's flows under the model: random sequences of player actions on the real
// session and store, every file compared with the model after every step.
//   przeplywy_test                  the fixed seeds and the known sequences (GoogleTest)
//   przeplywy_test --sekundy=N      fresh seeds for N seconds; each difference shrunk and shown
//   przeplywy_test --ziarno=S       one seed again, shrunk
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "przebieg.h"

namespace sumora::przeplywy {
namespace {

constexpr int DLUGOSC = 80;  // steps of a sequence
// Under the sanitizers every step is several times slower: fewer sequences.
#ifdef SUMORA_PRZEPLYWY_SANITIZE
constexpr int SEKWENCJE = 16;
#else
constexpr int SEKWENCJE = 32;
#endif
constexpr double SKRACANIE = 15;  // seconds of shrinking the first difference

// The first difference is shrunk; each later one is named with its seed.
TEST(Przeplywy, RandomSequencesFromFixedSeedsKeepEveryRecordWithItsBoard) {
  bool pierwsza = true;
  for (std::uint64_t ziarno = 1; ziarno <= SEKWENCJE; ++ziarno) {
    const TWynik w = Losowy(ziarno, DLUGOSC);
    if (!w.blad) continue;
    if (pierwsza) ADD_FAILURE() << Raport(ziarno, w, Skroc(w, SKRACANIE));
    else
      ADD_FAILURE() << "seed " << ziarno << ", step " << w.kroki.size() << ": [" << w.blad->rodzaj << "] "
                    << w.blad->opis << "\n(przeplywy_test --ziarno=" << ziarno << " shrinks it)";
    pierwsza = false;
  }
}

// Sequences that once ended in a difference, each named after what went wrong, and
// the paths of the saves on own boards and of removing a save.
struct TSciezka {
  const char* nazwa;
  std::vector<TKrok> kroki;
};

std::vector<TKrok> Plansze(std::initializer_list<const char*> opisy) {
  using namespace kroki;
  std::vector<TKrok> k;
  int wzor = 0;
  for (const char* opis : opisy) {
    for (const TKrok& krok : {Kreator(), Rysuj(wzor++ % WZOROW), SprawdzKreator(), ZapiszKreator(opis), WyjdzZKreatora()})
      k.push_back(krok);
  }
  return k;
}

std::vector<TKrok> Razem(std::vector<TKrok> a, std::initializer_list<TKrok> b) {
  a.insert(a.end(), b);
  return a;
}

TEST(Przeplywy, KnownSequencesKeepEveryRecordWithItsBoard) {
  using namespace kroki;
  const TSciezka sciezki[] = {
      {"the own tab opens the second of three player boards",
       Razem(Plansze({"pierwsza", "druga", "trzecia"}), {ZapisWlasny("pierwsza"), ZapisWlasny("druga")})},
      {"a hint after removing an earlier player board during a game",
       Razem(Plansze({"pierwsza", "druga"}), {ZapisWlasny("druga"), Usun("pierwsza"), PodpowiedzLosowa()})},
      {"a save after one bad TRUDNOSC in the games file",
       {UszkodzTrudnosc(1, 101), NowaZListy(1, 0, 104), Cyfra(1, 1, 1), Zapisz()}},
      {"the creator cleared, another board drawn and saved",
       {Kreator(), Rysuj(0), SprawdzKreator(), ZapiszKreator("pierwsza"), WyczyscKreator(), Rysuj(2),
        SprawdzKreator(), ZapiszKreator("druga")}},
      {"BRAWO! after a game resumed from its recovery copy",
       {NowaZListy(1, 0, 101), PodpowiedzWPolu(1, 1), Sigterm("Ala"), Rozwiaz()}},
      {"BRAWO! after a game resumed from its save",
       {NowaZListy(1, 0, 101), PodpowiedzWPolu(1, 1), Zapisz(), Zakoncz(), ZapisanaZListy(1, 0, 101), Rozwiaz()}},
      {"a new player board after the last one was removed",
       Razem(Plansze({"pierwsza"}), {Usun("pierwsza"), Kreator(), Rysuj(1), SprawdzKreator(), ZapiszKreator("druga")})},
      {"a counter damaged under the game in play",
       {NowaZListy(1, 0, 101), UszkodzLicznik(1, 101, "Ala", "IL_PROB"), Zakoncz()}},
      {"the own board in play opened again from the own tab",
       {ZapisWlasny("Gwiazdka"), Czekaj(7), ZapisWlasny("Gwiazdka")}},
      {"a game on a shipped own board saved and opened again from the own tab",
       {ZapisWlasny("Gwiazdka"), Cyfra(1, 1, 1), Czekaj(7), Zapisz(), Zakoncz(), ZapisWlasny("Gwiazdka"),
        Cyfra(2, 1, 3), Zapisz()}},
      {"a game on a player board saved, opened again and solved",
       Razem(Plansze({"pierwsza"}), {ZapisWlasny("pierwsza"), PodpowiedzLosowa(), Zapisz(), Zakoncz(),
                                     ZapisWlasny("pierwsza"), Czekaj(3), Rozwiaz(), Zakoncz(), ZapisWlasny("pierwsza")})},
      {"a save removed during the game on its board, which is saved again",
       {NowaZListy(1, 0, 101), Cyfra(1, 1, 1), Czekaj(3), Zapisz(), UsunZapis(1, 101), Czekaj(3), Cyfra(2, 1, 3),
        Zapisz(), Zakoncz()}},
      {"removing a save refused, then done, beside another board's save",
       {NowaZListy(1, 0, 101), Cyfra(1, 1, 1), Zapisz(), Zakoncz(), NowaZListy(2, 0, 1102), Cyfra(1, 1, 1), Zapisz(),
        Zakoncz(), UsunZapis(1, 101).Nie(), UsunZapis(1, 101), ZapisProducenta(2, 1102)}},
  };
  for (const TSciezka& s : sciezki) {
    const TWynik w = Odtworz(s.kroki);
    if (w.blad)
      ADD_FAILURE() << s.nazwa << ", step " << w.kroki.size() << ": [" << w.blad->rodzaj << "] " << w.blad->opis << "\n"
                    << Tekst(w.kroki);
  }
}

// Runs fresh seeds until the time is up; the first sequence of each kind of
// difference is shrunk and shown. Exit status 1 when any was found.
int Losowo(double sekundy, std::uint64_t ziarno, bool jedno) {
  const auto koniec = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekundy);
  std::map<std::string, int> rodzaje;  // sequences that ended in each kind
  long sekwencje = 0, kroki = 0;
  do {
    const TWynik w = Losowy(ziarno, DLUGOSC);
    ++sekwencje;
    kroki += static_cast<long>(w.kroki.size());
    if (w.blad && rodzaje[w.blad->rodzaj]++ == 0) {
      // Shrinking takes what is left of the time, at least 10 s and at most a minute.
      const double zostalo = std::chrono::duration<double>(koniec - std::chrono::steady_clock::now()).count();
      std::printf("%s\n", Raport(ziarno, w, Skroc(w, std::clamp(zostalo, 10.0, 60.0))).c_str());
      std::fflush(stdout);
    }
    ++ziarno;
  } while (!jedno && std::chrono::steady_clock::now() < koniec);
  std::printf("%ld sequences, %ld steps", sekwencje, kroki);
  for (const auto& [rodzaj, ile] : rodzaje) std::printf("; %d ended in [%s]", ile, rodzaj.c_str());
  std::printf("\n");
  return rodzaje.empty() ? 0 : 1;
}

}  // namespace
}  // namespace sumora::przeplywy

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--sekundy=", 10) == 0)
      return sumora::przeplywy::Losowo(std::stod(argv[i] + 10), std::random_device{}(), false);
    if (std::strncmp(argv[i], "--ziarno=", 9) == 0)
      return sumora::przeplywy::Losowo(0, std::stoull(argv[i] + 9), true);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
