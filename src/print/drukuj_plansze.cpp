/*
 * Builds and prints a one-page board sheet. The A4 template XML is read from the program's
 * resources into a TRaport, and its header memos are filled. It is then copied through XML into
 * FPrepRaport, and each board cell is added as objects into the band "cBoard", within the area of
 * the memo "mBoard". NaglowekWydruku derives the header values from the game state. Drukuj paints
 * FPrepRaport with RysujStrone, either after the system print dialog or onto a printer the caller
 * has prepared.
 */
#include "drukuj_plansze.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>

// Resources of a static library are registered by hand.
static void ZarejestrujSzablon() { Q_INIT_RESOURCE(sumora); }

namespace sumora {

TNaglowekWydruku NaglowekWydruku(const TStanGry& st, const TMagazyn& m, const TZapisNaLiscie& wlasna) {
  TNaglowekWydruku n;
  if (st.gra_wlasna) {
    n.wlasna = true;
    // An own board takes its level from its record, kept within 0..2.
    n.poziom = std::clamp(wlasna.trudnosc, 0, 2);
    n.nr_planszy = wlasna.nr_planszy;
    return n;
  }
  n.rodz_sud = st.rodz_sud;
  if (const auto g = m.gracze.find(st.nr_gracza); g != m.gracze.end()) {
    // The player's last family indexes the per-family levels; a value outside 1..RODZIN falls back
    // to family 1. A player not found leaves the level at 0.
    const int f = g->second.ost_rodz_sud >= 1 && g->second.ost_rodz_sud <= RODZIN ? g->second.ost_rodz_sud : 1;
    n.poziom = std::clamp(g->second.sud_trudnosc[f], 0, 2);
  }
  // The board in play by its number; on the choice screen the selected row's.
  if (st.tryb_ekranu == ekran_gry && st.nr_planszy_gry > 0)
    n.nr_planszy = st.nr_planszy_gry;
  else if (st.poz_listy >= 0 && st.poz_listy < static_cast<int>(m.wiersze_listy.size()))
    n.nr_planszy = m.wiersze_listy[st.poz_listy].nr_planszy;
  return n;
}

QByteArray SzablonSumora() {
  // The resources are registered before every read, through a wrapper at global scope, because
  // Q_INIT_RESOURCE cannot be used inside a namespace.
  ZarejestrujSzablon();
  QFile f(":/XML/SUMORA");
  // A missing resource gives an empty array; WczytajRaport then fails and the template stays an
  // empty report.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString TytulRodzaju(int rodz_sud) {
  const char* nazwa = NazwaRodzaju(rodz_sud);
  // An unknown family or an empty name gives an empty title, which makes WypelnijNaglowek leave
  // the whole header as in the template.
  if (rodz_sud < 1 || rodz_sud > 10 || !*nazwa) return {};
  return "SUMORA " + QString::fromUtf8(nazwa);
}

void UstawArkuszA4(QPrinter& drukarka) {
  // Zero margins with a full page put the origin at the paper corner, so only the template's own
  // margin applies.
  drukarka.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  drukarka.setFullPage(true);
}

TDrukujPlansze::TDrukujPlansze(TDostawcaObrazow obrazy) : obrazy_(std::move(obrazy)) {}

void TDrukujPlansze::PrzygotujSumora(const TPlansza& plansza, const TNaglowekWydruku& naglowek, bool czysta,
                                     bool notatki) {
  TRaport szablon;
  WczytajRaport(SzablonSumora(), szablon);
  WypelnijNaglowek(szablon, naglowek);
  // The target is reset first because WczytajRaport assigns only on success. A failed read
  // therefore leaves an empty report, not the previous page, and the object numbering starts
  // afresh.
  FPrepRaport = TRaport();
  // Writing the filled template out and reading it back makes FPrepRaport a fresh copy of it.
  WczytajRaport(ZapiszRaport(szablon), FPrepRaport);
  RysujPlansze(plansza, czysta, notatki);
}

void TDrukujPlansze::WypelnijNaglowek(TRaport& raport, const TNaglowekWydruku& n) {
  auto ustaw = [&](const char* nazwa, const QString& tekst) {
    if (TObiektRaportu* o = raport.ZnajdzObiekt(nazwa)) o->tekst = tekst;
  };
  const QString tytul = n.wlasna ? QString::fromUtf8("SUMORA WŁASNA") : TytulRodzaju(n.rodz_sud);
  // Without a title, the level and number fields are left as in the template too.
  if (tytul.isEmpty()) return;
  ustaw("typ", tytul);
  ustaw("poziom", QString::fromUtf8(NazwaPoziomu(n.poziom)));
  ustaw("nrPlanszy", QString::number(n.nr_planszy));
}

void TDrukujPlansze::RysujPlansze(const TPlansza& plansza, bool czysta, bool notatki) {
  plansza_ = FPrepRaport.ZnajdzPasmo("cBoard");
  const TObiektRaportu* obszar = FPrepRaport.ZnajdzObiekt("mBoard");
  if (!plansza_ || !obszar) return;
  // The bounding box of all non-zero `kwadrat` cells. A board with none keeps max_x at -1 and
  // returns at once, leaving the sheet without cells.
  int min_x = ROZMIAR, min_y = ROZMIAR, max_x = -1, max_y = -1;
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (plansza.kwadrat[x][y] != 0) {
        min_x = std::min(min_x, x), max_x = std::max(max_x, x);
        min_y = std::min(min_y, y), max_y = std::max(max_y, y);
      }
  if (max_x < 0) return;
  const int kolumny = max_x - min_x + 1, wiersze = max_y - min_y + 1;
  // The height that square cells at the area's full width would need, minus the area's height. For
  // example, an area 500 wide and 300 high with 10 columns and 8 rows needs 8*500/10 = 400, so
  // `brak` is 100.
  const double brak = wiersze * obszar->ramka.width() / kolumny - obszar->ramka.height();
  // The stretch is at most the page's free room. The area's own bottom equals `dol`, so the area
  // itself grows, and `b` below is read after the stretch.
  if (brak > 0) TRaport::Rozciagnij(*plansza_, obszar->ramka.bottom(), std::min(brak, FPrepRaport.WolneMiejsce()));
  const QRectF b = obszar->ramka;
  // The cell side is the smaller fit. Continuing the example, a full stretch to 400 gives F =
  // min(50, 50) = 50. Only 40 of free room gives a height of 340, F = min(50, 42.5) = 42.5, and a
  // board 425 wide centred with 37.5 on each side.
  const double F = std::min(b.width() / kolumny, b.height() / wiersze);
  const QPointF rog(b.left() + (b.width() - F * kolumny) / 2, b.top());
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      const QRectF pole(rog.x() + F * (x - min_x), rog.y() + F * (y - min_y), F, F);
      const int w = plansza.wartosci[x][y];
      switch (RodzajPola(plansza, x, y)) {
        case TRodzajPola::suma: {
          const int poziom = SumaPoziom(w), pion = SumaPion(w);
          // A clue cell whose value is 0 prints nothing at all, not even a frame.
          if (w == 0) break;
          // Both sums show the background split for right and down; otherwise the background for
          // whichever sum exists.
          const char* obraz = poziom && pion ? "imgPoleTloPrawoDol" : poziom ? "imgPoleTloPrawo" : "imgPoleTloDol";
          DodajPoleSumy(pole, obraz, pion, poziom);
          break;
        }
        case TRodzajPola::zablokowane: DodajPoleSumy(pole, "imgPoleTlo", 0, 0); break;
        case TRodzajPola::gra:
          if (w > 0)
            DodajPoleGry(pole, czysta ? QString() : QString::number(w));
          else
            DodajPoleNotatek(pole, czysta || !notatki ? std::string() : plansza.notatki[x][y]);
          break;
        case TRodzajPola::poza: break;
      }
    }
}

namespace {

// Arial's digits in parts of the font size: a digit's height and advance, the room from
// the line's top down to a digit and the line's descent under it.
constexpr double CYFRA_WYS = 0.716, CYFRA_SZER = 0.556, NAD_CYFRA = 0.905 - CYFRA_WYS, POD_CYFRA = 0.212;
// Points per report unit, turning a size measured in units into a font size in points.
constexpr double PUNKTOW_NA_JEDNOSTKE = 72.0 / JEDNOSTEK_NA_CAL;

TObiektRaportu Ramka(const QRectF& pole) {
  TObiektRaportu o;
  o.ramka = pole;
  o.obramowanie = true;
  return o;
}

}  // namespace

void TDrukujPlansze::DodajPoleSumy(const QRectF& pole, const QString& obraz, int pion, int poziom) {
  const double F = pole.width();
  TObiektRaportu tlo;
  tlo.rodzaj = TRodzajObiektu::obrazek;
  tlo.ramka = pole;
  tlo.obraz = obraz;
  // Objects are painted in the order they are added, so the background goes first and the frame
  // and sums lie over it.
  FPrepRaport.DodajObiekt(*plansza_, tlo);
  TObiektRaportu ramka = Ramka(pole);
  ramka.pogrubiona = true;
  ramka.wyrownanie = Qt::AlignCenter;
  FPrepRaport.DodajObiekt(*plansza_, ramka);
  // Sums of 0.3 F in the cell's units. A two-digit sum keeps the same room a to the two
  // cell edges of its corner and to the diagonal.
  const double S = std::floor(0.3 * F);
  // Three equal gaps `a` lie along the cell's side, plus a diagonal gap that counts √2·a. For F =
  // 100: S = 30, and the digits take (2·0.556 + 0.716)·30 = 54.84, so a = 45.16 / 3.414 ≈ 13.23.
  const double a = (F - (2 * CYFRA_SZER + CYFRA_WYS) * S) / (2 + std::sqrt(2.0));
  TObiektRaportu liczba;
  // S is measured in report units; the font size is in points.
  liczba.rozmiar = S * PUNKTOW_NA_JEDNOSTKE;
  if (pion > 0) {
    // Low and left: the digits' baseline and left edge a from the cell's corner.
    liczba.ramka = QRectF(QPointF(pole.left() + a - ODSTEP_TEKSTU_X, pole.top()),
                          QPointF(pole.right(), pole.bottom() - a + ODSTEP_TEKSTU_Y + POD_CYFRA * S));
    liczba.wyrownanie = Qt::AlignLeft | Qt::AlignBottom;
    liczba.tekst = QString::number(pion);
    FPrepRaport.DodajObiekt(*plansza_, liczba);
  }
  if (poziom > 0) {
    // High and right: the digits' top and right edge a from the cell's corner.
    liczba.ramka = QRectF(QPointF(pole.left(), pole.top() + a - ODSTEP_TEKSTU_Y - NAD_CYFRA * S),
                          QPointF(pole.right() - a + ODSTEP_TEKSTU_X, pole.bottom()));
    liczba.wyrownanie = Qt::AlignRight | Qt::AlignTop;
    liczba.tekst = QString::number(poziom);
    FPrepRaport.DodajObiekt(*plansza_, liczba);
  }
}

void TDrukujPlansze::DodajPoleGry(const QRectF& pole, const QString& cyfra) {
  TObiektRaportu o = Ramka(pole);
  // Half the cell's width is used as the point size.
  o.rozmiar = std::floor(pole.width() / 2);
  o.pogrubiona = true;
  o.wyrownanie = Qt::AlignCenter;
  // Both "0" and an empty string leave the cell with a frame only.
  if (cyfra != "0") o.tekst = cyfra;
  FPrepRaport.DodajObiekt(*plansza_, o);
}

void TDrukujPlansze::DodajPoleNotatek(const QRectF& pole, const std::string& notatki) {
  FPrepRaport.DodajObiekt(*plansza_, Ramka(pole));
  // The keypad keeps a twentieth of the cell from its frame.
  const double F = pole.width(), t = 0.3 * F;
  TObiektRaportu o;
  // A fifth of the cell's width is used as the point size.
  o.rozmiar = F / 5;
  o.wyrownanie = Qt::AlignCenter;
  for (int d = 1; d <= 9; ++d) {
    // Each digit is looked for in the string, so the order and repeats of the notes do not matter.
    if (notatki.find(char('0' + d)) == std::string::npos) continue;
    o.ramka = QRectF(pole.left() + F / 20 + (d - 1) % 3 * t, pole.top() + F / 20 + (d - 1) / 3 * t, t, t);
    o.tekst = QString::number(d);
    FPrepRaport.DodajObiekt(*plansza_, o);
  }
}

bool TDrukujPlansze::Drukuj(QWidget* rodzic) {
  QPrinter drukarka(QPrinter::HighResolution);
  UstawArkuszA4(drukarka);
  QPrintDialog okno(&drukarka, rodzic);
  okno.setWindowTitle(QString::fromUtf8("Drukowanie planszy"));
  // A cancelled dialog paints nothing and returns false.
  if (okno.exec() != QDialog::Accepted) return false;
  Drukuj(drukarka);
  return true;
}

void TDrukujPlansze::Drukuj(QPrinter& drukarka) const {
  QPainter p(&drukarka);
  // A painter that fails to start on the printer leaves the page unpainted, with no report.
  if (p.isActive()) RysujStrone(p, FPrepRaport, obrazy_);
}

}  // namespace sumora
