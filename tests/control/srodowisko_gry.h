#pragma once
// A program folder with small board files, a user folder, a hand-stepped clock
// and dialogs answering from a script: the world of the control and window tests.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sesja.h"

namespace sumora::test {

namespace fs = std::filesystem;

// 2 x 2 cells, one solution: 1 3 / 2 1.
extern const std::vector<std::string> MALA;
inline constexpr int MALA_ROZW[2][2] = {{1, 3}, {2, 1}};  // [row][column]

struct TPlanszaTestowa {
  int nr = 0;
  int trudnosc = 0;
  TPlansza plansza;
};
std::string TekstPlikuPlansz(const std::vector<TPlanszaTestowa>& plansze);
// n copies of MALA numbered from `od` at this level.
std::vector<TPlanszaTestowa> Kopie(int od, int n, int trudnosc);

// A new temporary root holding a program folder, whose Dane/ is the staged picture
// collections, and a user folder; throws when it cannot be made.
struct TFolderyGry {
  fs::path korzen, program, uzytkownik;
};
TFolderyGry NoweFolderyGry(const std::string& nazwa);
// Writes a file, making its folder.
void PiszPlik(const fs::path& p, const std::string& t);

class TZegarTestowy : public TZegar {
 public:
  double Teraz() const override { return teraz; }
  TCzasDnia CzasDnia() const override { return dzien; }
  double teraz = 1000.0;
  TCzasDnia dzien{};
};

class TDialogiSkryptowe : public TUslugiDialogow {
 public:
  void PokazKomunikat(const std::string& tresc, int znaczek) override {
    komunikaty.push_back({tresc, znaczek});
  }
  int PytanieTakAnuluj(const std::string& tresc) override {
    pytania.push_back(tresc);
    if (odpowiedzi.empty()) {
      ADD_FAILURE() << "unexpected question: " << tresc;
      return 0;
    }
    const int o = odpowiedzi.front();
    odpowiedzi.pop_front();
    return o;
  }
  int PytanieZastapNowaAnuluj(const std::string& tresc) override {
    pytania.push_back(tresc);
    if (odpowiedzi_zastap.empty()) {
      ADD_FAILURE() << "unexpected question: " << tresc;
      return zastap_anuluj;
    }
    const int o = odpowiedzi_zastap.front();
    odpowiedzi_zastap.pop_front();
    return o;
  }
  void OknoGraczy(TMagazyn& m, TStanGry& s) override {
    okna.push_back("gracze");
    if (gracze) gracze(m, s);
  }
  void OknoZapisow() override { okna.push_back("zapisy"); }
  void OknoOpcji() override {
    okna.push_back("opcje");
    if (opcje) opcje();
  }
  void OknoPomocy() override { okna.push_back("pomoc"); }
  void OknoTajemnic() override { okna.push_back("tajemnice"); }
  void OknoWiadomosci() override { okna.push_back("wiadomosci"); }
  void OknoDrukowania(int) override { okna.push_back("drukuj"); }
  bool OknoSumKreatora(int& poziom, int& pion) override {
    okna.push_back("sumy");
    okna_sum.push_back({poziom, pion});
    if (!sumy) return false;
    poziom = sumy->first;
    pion = sumy->second;
    return true;
  }
  bool PodajTekst(const std::string& pytanie, std::string& tekst, int maks) override {
    okna.push_back("tekst");
    pytania_o_tekst.push_back({pytanie, tekst, maks});
    if (teksty.empty() || !teksty.front()) {
      if (!teksty.empty()) teksty.pop_front();
      return false;
    }
    tekst = *teksty.front();
    teksty.pop_front();
    return true;
  }
  int OknoKoduPlanszy() override {
    okna.push_back("kod");
    if (wybory_kodu.empty()) return 0;
    const int w = wybory_kodu.front();
    wybory_kodu.pop_front();
    return w;
  }
  std::string Schowek() override { return schowek; }
  void DoSchowka(const std::string& tekst) override { schowek = tekst; }

  std::deque<int> odpowiedzi;
  std::deque<int> odpowiedzi_zastap;  // answers to the replace / new / cancel question
  std::vector<std::string> pytania;
  struct TKomunikat {
    std::string tresc;
    int znaczek;
  };
  std::vector<TKomunikat> komunikaty;
  std::vector<std::string> okna;
  std::function<void(TMagazyn&, TStanGry&)> gracze;
  std::function<void()> opcje;
  std::vector<std::pair<int, int>> okna_sum;  // the sums the sum dialog opened with
  std::optional<std::pair<int, int>> sumy;    // its OK with these, or cancel
  struct TPytanieOTekst {
    std::string pytanie, tekst;  // the text offered
    int maks;
  };
  std::vector<TPytanieOTekst> pytania_o_tekst;
  std::deque<std::optional<std::string>> teksty;  // typed texts; nothing = cancel
  std::deque<int> wybory_kodu;                    // the board-code choices
  std::string schowek;                            // the clipboard
};

// Temporary program and user folders. The program folder holds the staged
// picture collections and board files of family 1 (20 easy, 1 medium, 10 hard
// boards), family 2 (3 easy) and families 8, 9 (1 easy each).
class TSrodowiskoGry : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A players file holding these players, the first active.
  void Gracze(const std::vector<std::string>& nazwy);
  // A session with the players loaded, the skin loaded and UruchomGre done.
  TSesja& Sesja();
  fs::path PlikGier(int rodzaj) const { return uzytkownik / "Gra" / ("gra" + std::to_string(rodzaj) + ".xml"); }
  // The counter of a board for the player in the games file on disk.
  // A counter of the record of player `gracz` (0: the active one).
  int Licznik(int rodzaj, int nr_planszy, const std::string& element, int gracz = 0) const;

  fs::path korzen, program, uzytkownik;
  TZegarTestowy zegar;
  TDialogiSkryptowe dialogi;
  std::unique_ptr<TSesja> sesja;
  TSesja* aktywna = nullptr;  // the session Licznik reads the player of, when not `sesja`
};

// Types the solution of MALA into the board shown (values through the rules of play).
void WpiszRozwiazanie(TSesja& s, bool bez_ostatniej = false);

}  // namespace sumora::test
