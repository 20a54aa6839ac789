#pragma once
// One run of the game on temporary folders: the real session and store, a
// hand-stepped clock, a player who answers the dialogs as the step chose, and the
// model beside it. Each step acts through the game's own key, pointer and dialog
// entry points, then the model follows and everything is compared.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kroki.h"
#include "pliki.h"
#include "sesja.h"
#include "srodowisko_gry.h"

namespace sumora::przeplywy {

// Answers the program's questions as the step chose and plays the players and the
// saved-games dialogs through the functions the real ones call.
class TOdpowiadajacy : public test::TDialogiSkryptowe {
 public:
  // A new step: its answers, the logs emptied.
  void Zacznij(const TKrok& k);
  int PytanieTakAnuluj(const std::string& tresc) override;
  int PytanieZastapNowaAnuluj(const std::string& tresc) override;
  int PytanieBrawo(const std::string& tresc) override;
  void OknoGraczy(TMagazyn& m, TStanGry& s) override;
  void OknoZapisow() override;
  bool OknoSumKreatora(int& poziom, int& pion) override;
  bool PodajTekst(const std::string& pytanie, std::string& tekst, int maks) override;

  // The answer given to the first question of this step that starts so.
  std::optional<int> Odpowiedz(std::string_view poczatek) const;
  bool Odmowa(std::string_view poczatek) const { return Odpowiedz(poczatek) == 0; }
  bool PytanoZastap() const { return zastap_pytano_; }

  std::string gracz;                           // the player the players dialog picks
  std::function<void()> okno_zapisow;          // what the player does in the saved-games dialog
  std::deque<std::pair<int, int>> kolejka_sum;  // the sum dialog's answers

 private:
  struct TPytanie {
    std::string tresc;
    int odpowiedz;
  };
  std::vector<TPytanie> zadane_;
  bool tak_ = true;
  int zastap_ = 0;
  int brawo_ = 0;
  bool zastap_pytano_ = false;
  std::string opis_;
};

class TSwiat {
 public:
  TSwiat();
  ~TSwiat();
  TSwiat(const TSwiat&) = delete;

  // One step and the comparison after it; the first difference.
  std::optional<TBlad> Wykonaj(const TKrok& k);
  const TModel& Model() const { return model_; }

 private:
  TSesja& S() { return *sesja_; }
  void Blad(const std::string& rodzaj, const std::string& opis);
  void Pozwol(const std::string& poczatek) { dozwolone_.push_back(poczatek); }

  // Frames and input as the window delivers them.
  void Klatka();
  void Kliknij(std::string_view obszar, int przycisk = 0);
  void KliknijPole(int pole);
  void Klawisz(int klawisz, bool ctrl = false, char32_t znak = 0, bool shift = false);
  void WpiszCyfre(int cyfra);

  // The program started (again) as that player, the recovery question answered.
  void Uruchom(const std::string& gracz);
  void Zakonczony(const std::string& gracz);
  void Odzysk(bool na_starcie);

  // The step kinds.
  void ZListy(const TKrok& k);
  void Losuj(const TKrok& k);
  void OknoZapisow(const TKrok& k);
  void WGrze(const TKrok& k);
  void Pomoc(const TKrok& k);
  void WKreatorze(const TKrok& k);
  void ZapiszKreator(const TKrok& k);
  void Koniec(const TKrok& k);
  void Uszkodz(const TKrok& k);

  // The model after the digits on screen changed by the program's hand.
  void PrzejmijCyfry();
  void OtworzZapisana(TId id);
  void Rozwiazana();
  void PoBrawie(int odpowiedz);
  std::vector<std::string> WierszeProducenta() const;
  std::vector<std::string> WierszeWlasne() const;

  std::optional<TBlad> Porownaj();

  // Saves skip the syncs to disk: this test is about which record is written, and
  // nothing here outlives the process.
  struct TPisarzBezSynchronizacji : TPisarzPlikow {
    int NaDysk(int) override { return 0; }
    int FolderNaDysk(const char*) override { return 0; }
  } pisarz_;
  test::TFolderyGry foldery_;
  test::TZegarTestowy zegar_;
  TOdpowiadajacy d_;
  std::unique_ptr<TSesja> sesja_;
  TModel model_;
  std::optional<TBlad> blad_;
  std::vector<std::string> dozwolone_;  // error messages this step may show
  bool brawo_ = false;                 // the model solved the game in this step
  std::optional<TGraModelu> brawo_gra_;  // that game as it was solved
};

}  // namespace sumora::przeplywy
