#pragma once
// The board printout: the A4 sheet template filled with the board's family, level and
// number, and one group of objects per board cell; printed through the system print
// dialog (which also prints to a PDF file).

#include <QString>

#include "magazyn.h"
#include "plansza.h"
#include "raport.h"

class QPrinter;
class QWidget;

namespace sumora {

// What the sheet's header says.
struct TNaglowekWydruku {
  int rodz_sud = 0;     // 1..10; others leave the family field alone
  int poziom = 0;       // 0..2
  int nr_planszy = 0;
  bool wlasna = false;  // an own board: "SUMORA WŁASNA" with its own level and number
};

// The header of the board in play: its family, the player's level of that family and
// the selected list row's number; for an own board the level and number of its record
// `wlasna` (the game's own, not the saved-games dialog's rows, which it refills).
TNaglowekWydruku NaglowekWydruku(const TStanGry& stan, const TMagazyn& magazyn, const TZapisNaLiscie& wlasna);

// The template text (the program's resource XML/SUMORA).
QByteArray SzablonSumora();
// "SUMORA STANDARD" .. "SUMORA SOHEI" for families 1..10, else "".
QString TytulRodzaju(int rodz_sud);
// Sets the printer to an A4 portrait sheet painted from its paper corner.
void UstawArkuszA4(QPrinter& drukarka);

class TDrukujPlansze {
 public:
  explicit TDrukujPlansze(TDostawcaObrazow obrazy);

  // Builds the page to print; czysta leaves the player's digits and notes out, notatki
  // prints the pencil marks of the empty cells of a filled board.
  void PrzygotujSumora(const TPlansza& plansza, const TNaglowekWydruku& naglowek, bool czysta, bool notatki);
  // The system print dialog, then the page; false when the dialog was cancelled.
  bool Drukuj(QWidget* rodzic);
  // The page onto a printer the caller has set up (for example to a PDF file).
  void Drukuj(QPrinter& drukarka) const;

  const TRaport& Raport() const { return FPrepRaport; }

  // Steps of PrzygotujSumora. Objects the template lacks are skipped.
  static void WypelnijNaglowek(TRaport& raport, const TNaglowekWydruku& naglowek);
  // The board centred across its area; a board taller than wide first stretches the
  // area down into the free page, pushing the lines under it and the summary strip.
  void RysujPlansze(const TPlansza& plansza, bool czysta, bool notatki);
  // A clue or blocked cell: its picture, a frame, the down and across sums (0 = none),
  // each inside its half of the diagonal.
  void DodajPoleSumy(const QRectF& pole, const QString& obraz, int pion, int poziom);
  // A play cell: a frame and a digit (empty: none).
  void DodajPoleGry(const QRectF& pole, const QString& cyfra);
  // A frame and the cell's pencil marks, each in its ninth of the cell as on a keypad
  // (1 top-left .. 9 bottom-right), at a fifth of the cell's size in points.
  void DodajPoleNotatek(const QRectF& pole, const std::string& notatki);

 private:
  TDostawcaObrazow obrazy_;
  TRaport FPrepRaport;
  TPasmo* plansza_ = nullptr;  // the band the cells go into
};

}  // namespace sumora
