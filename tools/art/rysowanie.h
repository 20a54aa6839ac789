#pragma once
// A skin is a palette plus a few drawing routines shared by every collection.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <vector>

#include "kolekcja_obrazow.h"
#include "uklad_ekranow.h"

namespace sumora::art {

using namespace uklad;

inline constexpr int SZER = 1024, WYS = 768;

struct TPaleta {
  int skorka;
  QColor tlo_jasne, tlo_ciemne;     // window backdrop gradient
  QColor pasek, pasek_tekst;        // top bar
  QColor tekst;                     // the skin's text colour
  QColor akcent, akcent_tekst;      // lit buttons and marks
  QColor przycisk_gora, przycisk_dol, przycisk_ramka, przycisk_tekst;
  QColor wylaczony, wylaczony_tekst;
  QColor plyta, plyta_ramka;        // panels behind groups of controls
  QColor pole, pole_zazn, pole_ramka, pole_ramka_zazn;
  QColor cyfra, cyfra_zazn, konflikt;
  QColor suma, suma_linia, suma_tekst, suma_pusta;
  QColor zablokowane, zablokowane_wzor;
  QColor notatka, kandydat;
  QColor zegar_tlo, zegar_cyfra, zegar_zgaszona;
  QColor lista_tlo;
};

const TPaleta& Paleta(int skorka);

// Chooses the font family: Liberation Sans (Arial metrics), else DejaVu Sans.
// Returns false when neither is installed.
bool WybierzCzcionke();
// The chosen family at a pixel size.
QFont Czcionka(int piksele, bool pogrubiona = true);

QImage NowyObraz(int w, int h, QColor wypelnienie = Qt::transparent);
QImage NowyObraz(const TMiejsce& m, QColor wypelnienie = Qt::transparent);
TObraz Element(const QString& nazwa, const QImage& obraz);
TObraz Nieuzywany();  // a 1 x 1 clear stand-in for an item no screen draws

// A text written into a picture: where, in which colour, and that part of the picture
// just before and just after it was written.
struct TZapisanyNapis {
  QString tekst;
  QRect miejsce;
  QColor kolor;
  QImage przed, po;
};
// While set, Napis notes here every text it writes into a picture.
extern std::vector<TZapisanyNapis>* zapis_napisow;

void Napis(QPainter& p, const QRectF& r, const QString& tekst, QColor kolor, int piksele,
           int wyrownanie = Qt::AlignCenter, bool pogrubiona = true);
// Largest size up to `piksele` at which `tekst` fits into the width.
int Dopasuj(const QString& tekst, int szerokosc, int piksele, bool pogrubiona = true);

// The skin's window backdrop over `r` (paper, felt or wood).
void Podloze(QPainter& p, const QRect& r, const TPaleta& pl);
// A panel plate.
void Plyta(QPainter& p, const QRectF& r, const TPaleta& pl, qreal promien = 8);

enum class TStan { zwykly, podswietlony, wylaczony, wcisniety };
// A button face filling `r`, label centred (second line smaller when given).
void Przycisk(QPainter& p, const QRectF& r, const TPaleta& pl, TStan stan, const QString& napis,
              const QString& podpis = {}, int piksele = 19);
QColor KolorNapisu(const TPaleta& pl, TStan stan);
// A button picture the size of a layout place.
QImage ObrazPrzycisku(const TPaleta& pl, std::string_view miejsce, TStan stan, const QString& napis,
                      const QString& podpis = {}, int piksele = 19);
// A full-window backdrop with the top bar.
QImage TloEkranu(const TPaleta& pl, bool kreator);

// A top-bar title: plain text, or a lit / open tab.
QImage Tytul(const TMiejsce& m, const TPaleta& pl, const QString& tekst, TStan stan);

// The top bar strip across the window with its plain titles.
void PasekGorny(QPainter& p, const TPaleta& pl, bool kreator);

}  // namespace sumora::art
