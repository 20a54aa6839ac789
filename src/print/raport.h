#pragma once
// A small report: bands of text boxes and pictures on an A4 page, read from our XML
// report description. Units are 1/96 inch; fonts are in points.

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace sumora {

// Inches to report units.
inline constexpr double JEDNOSTEK_NA_CAL = 96.0;
inline constexpr double JEDNOSTEK_NA_MM = JEDNOSTEK_NA_CAL / 25.4;
// The gap a memo keeps between its edges and its text, left and right / top and bottom.
inline constexpr double ODSTEP_TEKSTU_X = 2, ODSTEP_TEKSTU_Y = 1;

enum class TRodzajObiektu { notatka, obrazek };

struct TObiektRaportu {
  TRodzajObiektu rodzaj = TRodzajObiektu::notatka;
  QString nazwa;
  QRectF ramka;          // inside its band
  QString tekst;         // notatka
  QString czcionka = "Arial";
  double rozmiar = 10;   // points
  bool pogrubiona = false;
  int wyrownanie = 0;    // Qt::Alignment flags
  bool obramowanie = false;
  QString obraz;         // obrazek: the picture's name
};

enum class TRodzajPasma { tytul, potomne, stopka };

struct TPasmo {
  QString nazwa;
  TRodzajPasma rodzaj = TRodzajPasma::potomne;
  double wysokosc = 0;
  std::vector<TObiektRaportu> obiekty;
};

struct TRaport {
  double szer_mm = 210, wys_mm = 297;
  double margines_mm = 10;
  std::vector<TPasmo> pasma;  // title and child bands top to bottom, the footer anywhere

  TObiektRaportu* ZnajdzObiekt(const QString& nazwa);
  const TObiektRaportu* ZnajdzObiekt(const QString& nazwa) const;
  TPasmo* ZnajdzPasmo(const QString& nazwa);
  const TPasmo* ZnajdzPasmo(const QString& nazwa) const;
  // Appends an object to the band under a name no other object has.
  TObiektRaportu& DodajObiekt(TPasmo& pasmo, TObiektRaportu obiekt);
  // Where the band's top lies on the page, in units from the page's top-left corner.
  double GoraPasma(const TPasmo& pasmo) const;
  double Margines() const { return margines_mm * JEDNOSTEK_NA_MM; }
  // The empty height between the last band stacked from the top and the footer (or the
  // bottom margin when there is none).
  double WolneMiejsce() const;
  // Makes the band taller by o from the height dol of it down: objects that start there
  // move down, objects that reach over it grow.
  static void Rozciagnij(TPasmo& pasmo, double dol, double o);

 private:
  int nastepny_numer_ = 1;
};

// Reads a report description; false when the text is not one.
bool WczytajRaport(const QByteArray& xml, TRaport& raport, QString* blad = nullptr);
QByteArray ZapiszRaport(const TRaport& raport);

// One object at its place on the page, in units from the page's top-left corner.
struct TUlozonyObiekt {
  const TObiektRaportu* obiekt;
  QRectF miejsce;
};
std::vector<TUlozonyObiekt> UlozStrone(const TRaport& raport);

using TDostawcaObrazow = std::function<QImage(const QString& nazwa)>;
// Paints the page onto a painter whose device is the whole sheet (the printer's full
// page, or an image of it).
void RysujStrone(QPainter& p, const TRaport& raport, const TDostawcaObrazow& obrazy);

}  // namespace sumora
