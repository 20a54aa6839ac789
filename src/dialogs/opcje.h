#pragma once
// The options dialog: the player's skin, clock, list action and draw conditions,
// and the program-wide update switch of settings.ini.

#include <QDialog>
#include <array>
#include <functional>

#include "sesja.h"

class QLabel;

namespace sumora {

class TFRys;
class TPrzyciskObrazkowy;
class TUstawienia;

// What the dialog's switches show.
struct TPrzelacznikiOpcji {
  int skorka = 0;          // 0..2
  int wyswietl_czas = 0;   // 0..2
  int dwuklik_listy_gier = 0;  // 0 continue the saved game, 1 new game
  bool los_proby = false, los_sukcesy = false, los_poddania = false, los_zapisy = false;
  bool czy_pobieraj = true;
  bool operator==(const TPrzelacznikiOpcji&) const = default;
};

// The switches as the dialog opens on these stored values.
TPrzelacznikiOpcji PrzelacznikiGracza(const TGracz& g, bool czy_pobieraj);
// Whether the switches differ from the stored values.
bool zmieniono_opcje(const TPrzelacznikiOpcji& p, const TGracz& g, bool czy_pobieraj);
// Stores the switches: the player's fields, CzyPobieraj, the skin's pictures
// reloaded and, when the skin changed during a game, its shadow background.
// False after #328 (the program ends) and when settings.ini could not be written
// (the player is told what and why; everything else is stored).
bool zapisz_zmiany(TSesja& s, TUstawienia& u, const TPrzelacznikiOpcji& p);

class TFOpcje : public QDialog {
 public:
  // sprawdz_teraz: the check-now button's update check; without it (a program that never
  // updates itself) the updates group is left out.
  TFOpcje(TSesja& s, TUstawienia& u, const TFRys& rysunki, std::function<void()> sprawdz_teraz,
          QWidget* rodzic = nullptr);

  // Creates, shows modally and frees the dialog.
  static void okienko_Ustawien(TSesja& s, TUstawienia& u, const TFRys& rysunki,
                               std::function<void()> sprawdz_teraz, QWidget* rodzic);

  const TPrzelacznikiOpcji& Przelaczniki() const { return p_; }
  // A click on a switch's picture by its name ("prz_cyfry", ..., "prz_aktu0"):
  // the "a" when the switch is off, its visible "b" otherwise.
  void Kliknij(const QString& przelacznik);
  QWidget* Przycisk(const QString& nazwa) const;
  void prz_zapiszClick();

 protected:
  void done(int wynik) override;

 private:
  struct TPrzelacznik {
    QString nazwa;
    TPrzyciskObrazkowy* a = nullptr;
    TPrzyciskObrazkowy* b = nullptr;
  };
  void Pokaz();
  bool Wybrany(const QString& nazwa) const;

  TSesja& s_;
  TUstawienia& u_;
  TPrzelacznikiOpcji p_;
  std::vector<TPrzelacznik> przelaczniki_;
  std::vector<QWidget*> przyciski_;
  bool zamykanie_ = false;
};

}  // namespace sumora
