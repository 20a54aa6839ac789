/*
 * Builds mock screens by loading the painted collections back through the game's own loaders and
 * compositing items by index at fixed screen coordinates. PlanszaPokazowa generates a synthetic
 * board, and RysujPole maps each cell's state to an item of the digits collection. EkranGry,
 * EkranWyboru and EkranKreatora only read from a TGrafika. Makiety therefore has to load the skin,
 * make the shadow for each board and load the digits before each of those calls. Makiety saves
 * every screen as PNG and, given wireframes, a copy with their magenta lines laid over by
 * ZRamkami.
 */
#include "makieta.h"

#include <QDir>
#include <QPainter>

#include "plansza.h"
#include "rysowanie.h"
#include "skorki.h"

namespace sumora::art {

namespace {

// A board of extent n for looking at: runs headed by clue cells, some digits,
// a conflict, notes and the cursor.
TPlansza PlanszaPokazowa(int n) {
  TPlansza p;
  WyczyscPlansze(p);
  // A play cell lies strictly inside 1..n-1 on both axes and is not picked out by the formula. For
  // example, (1,5) gives 7+15=22, which is divisible by 11, so that cell is not a play cell.
  auto gra = [n](int x, int y) { return x > 0 && y > 0 && x < n && y < n && (x * 7 + y * 3) % 11 != 0; };
  // A deterministic digit 1..9 per cell, used both for shown digits and for clue sums.
  auto cyfra = [](int x, int y) { return (x * 4 + y * 7) % 9 + 1; };
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      if (gra(x, y)) {
        p.kwadrat[x][y] = 1;
        // About a third of the play cells show a digit and another third show notes ("159" in odd
        // columns, "2468" in even ones). The rest stay empty.
        if ((x + y) % 3 == 0) p.wartosci[x][y] = cyfra(x, y);
        if ((x + y) % 3 == 1) p.notatki[x][y] = (x % 2) ? "159" : "2468";
        continue;
      }
      // For a non-play cell, sums cyfra over the run of play cells to its right and the run below
      // it. Cells that show no digit still count.
      int poziom = 0, pion = 0;
      for (int k = x + 1; gra(k, y); ++k) poziom += cyfra(k, y);
      for (int k = y + 1; gra(x, k); ++k) pion += cyfra(x, k);
      // Folds each sum into 1..45 while keeping 0 for no run. For example, 50 becomes 49%45+1 = 5,
      // and 45 stays 45.
      poziom = poziom ? (poziom - 1) % 45 + 1 : 0;
      pion = pion ? (pion - 1) % 45 + 1 : 0;
      // A cell heading at least one run becomes a fixed clue cell. Otherwise it is marked blank
      // with -1.
      if (poziom || pion) {
        p.kwadrat[x][y] = 1;
        p.stale[x][y] = 1;
        p.wartosci[x][y] = KodSumy(poziom, pion);
      } else {
        p.kwadrat[x][y] = -1;
      }
    }
  // Only the first play cell of row 2 that shows a digit is flagged as a conflict.
  for (int x = 1; x < n; ++x)
    if (gra(x, 2) && p.wartosci[x][2] > 0) { p.konflikty[x][2] = 1; break; }
  // Sets up the cell positions in p.pola that RysujPole reads.
  UstawGeometrie(p);
  return p;
}

// Digits-collection indices: 167 blank; clue background 40 for both runs, 38 for vertical only, 39
// for horizontal only; horizontal sums at 40+s (41–85) and vertical sums at 85+s (86–130). A digit
// a is at a, plus 19 when selected, 9 when in conflict, or 28 for both. Empty cells use 0 or 19
// with notes at 131–139 or 140–148.
void RysujPole(QPainter& q, const TGrafika& g, const TPlansza& p, int x, int y, bool zaznaczone,
               bool konflikty, bool podpowiedzi) {
  const TPozycjaPola& o = p.pola[x][y];
  const TKolekcjaObrazow& c = g.il_cyferki;
  const int a = p.wartosci[x][y];
  if (p.kwadrat[x][y] < 0) {
    c.Rysuj(q, 167, o.x, o.y);
  } else if (p.kwadrat[x][y] > 0 && p.stale[x][y]) {
    const int pion = SumaPion(a), poziom = SumaPoziom(a);
    // For example, a clue with a horizontal 12 and no vertical run draws background 39 and then
    // item 52 at the horizontal offset.
    c.Rysuj(q, poziom && pion ? 40 : pion ? 38 : 39, o.x, o.y);
    const TUkladPlanszy& u = p.uklad;
    if (poziom) c.Rysuj(q, 40 + poziom, o.x + u.suma_poziom_dx, o.y + u.suma_poziom_dy);
    if (pion) c.Rysuj(q, 85 + pion, o.x + u.suma_pion_dx, o.y + u.suma_pion_dy);
  } else if (p.kwadrat[x][y] > 0 && a > 0) {
    const bool k = konflikty && p.konflikty[x][y];
    c.Rysuj(q, a + (k ? (zaznaczone ? 28 : 9) : (zaznaczone ? 19 : 0)), o.x, o.y);
  } else if (p.kwadrat[x][y] > 0) {
    c.Rysuj(q, zaznaczone ? 19 : 0, o.x, o.y);
    if (podpowiedzi) {
      // Hint mode shows the hints for 1, 4 and 7 in place of the notes: items 149, 152 and 155, or
      // 158, 161 and 164 when selected.
      for (int d : {1, 4, 7}) c.Rysuj(q, (zaznaczone ? 157 : 148) + d, o.x, o.y);
    } else {
      for (char d : p.notatki[x][y]) c.Rysuj(q, (zaznaczone ? 139 : 130) + (d - '0'), o.x, o.y);
    }
  }
}

struct TMakieta {
  QString nazwa;
  QImage obraz;
};

// Bold text, left- and top-aligned in a 400x40 box from (x, y).
void Tekst(QPainter& q, int x, int y, const QString& t, QColor kolor, int punkty) {
  QFont f("Liberation Sans");
  f.setPointSize(punkty);
  f.setBold(true);
  q.setFont(f);
  q.setPen(kolor);
  q.drawText(QRect(x, y, 400, 40), Qt::AlignLeft | Qt::AlignTop, t);
}

// wariant 0 opens the number picker. wariant 1 opens the Gra menu with hints shown and panel item
// 6. wariant 2 shows the disabled buttons with items 34 and 51. wariant 3 shows the new-message
// icon. s shifts the panel by one pixel for every skin but 0.
QImage EkranGry(TGrafika& g, int skorka, int n, int wariant) {
  TPlansza p = PlanszaPokazowa(n);
  QImage o(SZER, WYS, QImage::Format_RGB32);
  QPainter q(&o);
  const int s = skorka == 0 ? 0 : 1;
  const TKolekcjaObrazow& d = g.il_do_gry;
  g.aaa.Rysuj(q, 0, 0, 0);
  g.il_menu.Rysuj(q, 23, 946, 1);
  d.Rysuj(q, wariant == 1 ? 6 : 1, 812 + s, 67 + s);
  d.Rysuj(q, 10, 812 + s, 147 + s);
  const bool wylaczone = wariant == 2;
  d.Rysuj(q, wylaczone ? 14 : 15, 812 + s, 227 + s);
  d.Rysuj(q, wylaczone ? 17 : 16, 812 + s, 307 + s);
  d.Rysuj(q, wylaczone ? 20 : 19, 812 + s, 387 + s);
  d.Rysuj(q, wylaczone ? 23 : 22, 812 + s, 467 + s);
  d.Rysuj(q, wylaczone ? 26 : 25, 812 + s, 547 + s);
  d.Rysuj(q, wylaczone ? 29 : 28, 917 + s, 547 + s);
  if (wariant == 2) d.Rysuj(q, 34, 812 + s, 604 + s);
  else if (wariant == 3) { d.Rysuj(q, 35, 812 + s, 604 + s); d.Rysuj(q, 32, 812 + s, 604 + s); }
  else d.Rysuj(q, 31, 812 + s, 604 + s);
  // The cursor cell is (n/2, n/2+1), for example (4,5) on a board of extent 9.
  const TPunkt kursor = {n / 2, n / 2 + 1};
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      RysujPole(q, g, p, x, y, TPunkt{x, y} == kursor, true, wariant == 1);
  if (wariant == 2) d.Rysuj(q, 51, 33, 13);
  if (wariant == 0) {  // the picker with notes, opened right of the cursor cell
    const TPozycjaPola& c = p.pola[kursor.x][kursor.y];
    // The picker sits right of the cell, its top 109 above the cell's centre, capped at 550 and
    // then clamped to 20..657. For example, c.y 300 and bok 40 give wy = 211.
    const int wx = c.x + c.bok, wy = std::clamp(std::min(c.y + c.bok / 2 - 109, 550), 20, 657);
    d.Rysuj(q, 53, wx, wy);
    d.Rysuj(q, 54, wx, wy + 110);
    // X offsets of the nine picker digits: 1–5 in the row at +132, 6–9 in the row at +173. Only 2,
    // 5 and 9 are drawn lit.
    const int ox[9] = {7, 48, 89, 130, 171, 7, 48, 89, 130};
    for (int k : {2, 5, 9}) d.Rysuj(q, 54 + k, wx + ox[k - 1], wy + (k <= 5 ? 132 : 173));
  }
  if (wariant == 1) {  // the Gra menu open
    g.il_menu.Rysuj(q, 1, 109, 2);
    g.il_menu.Rysuj(q, 39, 109, 20);
    g.il_menu.Rysuj(q, 3, 114, 28);
    g.il_menu.Rysuj(q, 6, 114, 58);
    g.il_menu.Rysuj(q, 10, 114, 98);
  }
  // Skin 2 places the message icon further right, at y 0.
  if (wariant == 3) g.il_menu.Rysuj(q, 38, skorka == 2 ? 756 : 710, skorka == 2 ? 0 : 2);
  else g.il_menu.Rysuj(q, 35, skorka == 2 ? 823 : 764, skorka == 2 ? 0 : 2);
  // Clock 1:02:34 in mode 0.
  d.Rysuj(q, 37, skorka == 2 ? 824 : 829, 663);
  // Clock digit d is item 41+d. Item 40 is the separator between the minute and second pairs.
  d.Rysuj(q, 41 + 4, 946, 685);
  d.Rysuj(q, 41 + 3, 921, 685);
  d.Rysuj(q, 41 + 2, 880, 685);
  d.Rysuj(q, 41 + 0, 855, 685);
  d.Rysuj(q, 40, 907, 692);
  Tekst(q, 836, 700, "1", Qt::white, 8);
  return o;
}

// List rows are 18 pixels apart starting at y 124. Items 28, 29 and 30 mark rows 3 and 1, 3, 8,
// and the numbers cycle through four colours.
QImage EkranWyboru(TGrafika& g, int skorka) {
  QImage o(SZER, WYS, QImage::Format_RGB32);
  QPainter q(&o);
  const TKolekcjaObrazow& w = g.il_wybor_gry;
  w.Rysuj(q, 0, 0, 0);
  g.il_menu.Rysuj(q, 24, 946, 1);
  w.Rysuj(q, 4, 703, 9 + 40 * 4);
  w.Rysuj(q, 17 + 6, 39, 50);
  w.Rysuj(q, 36, 39, 476);
  w.Rysuj(q, 12, 405, 128);
  w.Rysuj(q, 28, 551, 124 + 18 * 3);
  w.Rysuj(q, 29, 636, 170);
  for (int k : {1, 3, 8}) w.Rysuj(q, 30, 553, 126 + 18 * k);
  w.Rysuj(q, 33, 735, 667);
  w.Rysuj(q, 31, 549, 402);
  w.Rysuj(q, 35, 694, 715);
  w.Rysuj(q, 46, 418, 352);
  w.Rysuj(q, 46, 418, 392);
  g.il_menu.Rysuj(q, 20, 189, 2);
  g.il_menu.Rysuj(q, 36, skorka == 2 ? 823 : 764, skorka == 2 ? 0 : 2);
  const QColor kolory[4] = {QColor(0xC1D2BF), QColor(0xFFFF00), QColor(0x00FF00), QColor(0xFF0000)};
  for (int k = 0; k < 15; ++k) {
    const QString t = QString::number(101 + k);
    QFont f("Liberation Sans");
    f.setPointSize(11);
    f.setBold(true);
    q.setFont(f);
    q.setPen(kolory[k % 4]);
    // Each number is centred on x 590, with its baseline one ascent below the row top.
    q.drawText(590 - QFontMetrics(f).horizontalAdvance(t) / 2, 124 + 18 * k + QFontMetrics(f).ascent(), t);
  }
  const QColor tekst = Paleta(skorka).tekst;
  const QString wartosci[10] = {"Ania", "HEART", QString::fromUtf8("ŚREDNI"), "104", "3", "1", "1", "12:05", "7:11", "2"};
  const QColor kol[10] = {tekst, tekst, tekst, tekst, QColor(0xFFFF00), QColor(0x00FF00), QColor(0xFF0000), tekst, tekst, tekst};
  // Ten details are drawn at X_NAPISOW and Y_NAPISOW[i]. The fifth to seventh use the yellow,
  // green and red colours of the list numbers.
  for (int i = 0; i < 10; ++i) Tekst(q, X_NAPISOW, Y_NAPISOW[i], wartosci[i], kol[i], 10);
  return o;
}

// Replaces the board geometry with 60-pixel cells from (58,34), so cell (3,4) lands at (238,274),
// and sets the clue offsets by hand. Kreator items 11 (przycisk6_lit), 4 (the selected clue tool)
// and 13 (the cursor over cell 3,4) go on top. Digits of class 12 must be loaded.
QImage EkranKreatora(TGrafika& g, int skorka) {
  TPlansza p = PlanszaPokazowa(9);
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) p.pola[x][y] = {x * 60 + 58, y * 60 + 34, 60};
  p.uklad.suma_poziom_dx = 26, p.uklad.suma_poziom_dy = 5, p.uklad.suma_pion_dx = 3, p.uklad.suma_pion_dy = 30;
  QImage o(SZER, WYS, QImage::Format_RGB32);
  QPainter q(&o);
  const int d = skorka == 0 ? 0 : 1;
  g.il_kreator.Rysuj(q, 0, 0, 0);
  g.il_menu.Rysuj(q, 23, 946, 1);
  g.il_kreator.Rysuj(q, 6 + 5, 812 + d, 467 + d);
  g.il_kreator.Rysuj(q, 4, 876 + d, 571 + d);
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) RysujPole(q, g, p, x, y, false, true, false);
  g.il_kreator.Rysuj(q, 13, p.pola[3][4].x, p.pola[3][4].y);
  g.il_menu.Rysuj(q, 21, 109, 2);
  g.il_menu.Rysuj(q, 35, skorka == 2 ? 823 : 764, skorka == 2 ? 0 : 2);
  return o;
}

// Magenta lines of a wireframe drawn over a mock screen.
QImage ZRamkami(const QImage& ekran, const QImage& ramka) {
  QImage o = ekran.copy();
  if (ramka.size() != o.size()) return o;
  const QImage r = ramka.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < o.height(); ++y) {
    const auto* wr = reinterpret_cast<const QRgb*>(r.constScanLine(y));
    auto* wo = reinterpret_cast<QRgb*>(o.scanLine(y));
    for (int x = 0; x < o.width(); ++x)
      if (qRed(wr[x]) > 180 && qGreen(wr[x]) < 90 && qBlue(wr[x]) > 180) wo[x] = qRgb(255, 0, 255);
  }
  return o;
}

}  // namespace

QString Makiety(const QString& dane, const QString& cel, const QString& ramki) {
  const QDir d(dane);
  // Only a folder named exactly Dane is accepted. Its parent is passed to the loaders as the
  // program folder.
  if (d.dirName() != "Dane") return "the collections folder must be named Dane";
  const std::filesystem::path program = QDir::cleanPath(d.absolutePath() + "/..").toStdString();
  const std::filesystem::path uzytkownik = QDir::cleanPath(cel + "/uzytkownik").toStdString();
  if (!QDir().mkpath(cel)) return "cannot create " + cel;
  std::vector<TMakieta> m;
  for (int s = 0; s < LICZBA_SKOREK; ++s) {
    TGrafika g;
    if (ZaladujGrafikeSkorki(g, program, s) != GRAFIKA_OK) return QString("skin %1 does not load").arg(s);
    const QString pref = PrefiksSkorki(s);
    int wariant = 0;
    // wariant cycles through 0..3 over the four board extents, so each skin shows every
    // play-screen variant once. ZrobCien runs for each board before it is composed.
    for (int n : {9, 12, 16, 21}) {
      TPlansza p = PlanszaPokazowa(n);
      if (ZrobCien(g, p, s, program, uzytkownik) != GRAFIKA_OK) return "ZrobCien failed";
      m.push_back({QString("gra_%1_%2").arg(pref).arg(n), EkranGry(g, s, n, wariant++ % 4)});
    }
    m.push_back({"wybor_" + pref, EkranWyboru(g, s)});
    // The creator mock uses the class 12 digits, so they are loaded after the play screens.
    if (ZaladujCyferki(g, program, s, 12) != GRAFIKA_OK) return "digits do not load";
    m.push_back({"kreator_" + pref, EkranKreatora(g, s)});
  }
  for (const TMakieta& k : m) {
    if (!k.obraz.save(cel + "/" + k.nazwa + ".png")) return "cannot write " + k.nazwa;
    if (ramki.isEmpty()) continue;
    const QString ekran = k.nazwa.startsWith("gra") ? "play" : k.nazwa.startsWith("wybor") ? "choice" : "creator";
    const QImage r(ramki + "/" + ekran + ".png");
    // A missing wireframe is skipped silently, and a failure to save the overlay is not reported.
    if (!r.isNull()) ZRamkami(k.obraz, r).save(cel + "/" + k.nazwa + "_ramki.png");
  }
  return {};
}

}  // namespace sumora::art
