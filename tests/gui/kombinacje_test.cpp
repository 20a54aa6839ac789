// The combinations panel and the board preview in the real main window: keys,
// the players file across a restart, what the panel shows and where, and the
// preview following the list.
#include <QPainter>
#include <QTest>
#include <fstream>
#include <regex>

#include "gra_okna.h"
#include "klatka.h"
#include "kombinacje_okna.h"
#include "okno_gry.h"
#include "plansze_testowe.h"
#include "przebieg_gry.h"
#include "rysuj_klatke.h"
#include "uklad_ekranow.h"

namespace sumora::test {
namespace {

const fs::path BIBLIOTEKA = fs::path(SUMORA_TEST_DATA) / ".." / ".." / "data" / "Plansza";

class Kombinacje : public TOknoGry {
 protected:
  bool Start() { return TOknoGry::Start(&dialogi); }
  void KliknijPole(int x, int y) {
    const TPozycjaPola& p = S().plansza.pola[x][y];
    Klik(p.x + p.bok / 2, p.y + p.bok / 2);
  }
  QImage Fragment(const TProstokat& r) { return O().Bufor().copy(r.x, r.y, r.w, r.h); }
  int Plyta() { return S().grafika.il_do_gry.Indeks("kombinacje"); }
  // The plate of the panel's shape where the frame shows it: a spot on its right edge
  // no text reaches.
  bool PlytaWidac() {
    const TPanelKombinacji k = PanelKombinacji(S());
    if (!k.widoczny) return false;
    const std::string_view n = uklad::KSZTALTY_KOMBINACJI[k.ksztalt].obrazek;
    const TKolekcjaObrazow& d = S().grafika.il_do_gry;
    const int dx = k.miejsce.w - 6, dy = k.miejsce.h / 2;
    return Piksel(k.miejsce.x + dx, k.miejsce.y + dy) ==
           (d.Obraz(d.Indeks(QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size())))).pixel(dx, dy) | 0xFF000000);
  }
  static std::string CzytajPlik(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  void PiszPlik(const fs::path& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; }
};

// An older players file has no KOMBINACJE: the panel starts off. K and F7 switch it
// for the active player alone, and the setting outlives a restart.
TEST_F(Kombinacje, KAndF7SwitchThePanelOfTheActivePlayerAndARestartKeepsIt) {
  Gracze({"Ala", "Ola"});
  const fs::path plik = uzytkownik / "Dane" / "dane.xml";
  const std::string stary = std::regex_replace(CzytajPlik(plik), std::regex("\\s*<(KOMBINACJE(_X|_Y)?)>-?\\d+</\\1>"), "");
  ASSERT_EQ(stary.find("KOMBINACJE"), std::string::npos);
  PiszPlik(plik, stary);
  ASSERT_TRUE(Start());
  const int ala = S().stan.nr_gracza;
  Klawisz(Qt::Key_K);  // nothing on the choice screen
  EXPECT_FALSE(S().Gracz().kombinacje);
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  EXPECT_FALSE(PanelKombinacji(S()).widoczny);
  const QImage bez = O().Bufor().copy();

  Klawisz(Qt::Key_K);
  EXPECT_TRUE(S().Gracz().kombinacje);
  EXPECT_TRUE(PlytaWidac());
  const TProstokat miejsce = PanelKombinacji(S()).miejsce;
  Klawisz(Qt::Key_F7);
  EXPECT_FALSE(S().Gracz().kombinacje);
  EXPECT_FALSE(PanelKombinacji(S()).widoczny);
  const QRect r(miejsce.x, miejsce.y, miejsce.w, miejsce.h);
  EXPECT_TRUE(O().Bufor().copy(r) == bez.copy(r));  // the board under it is back
  Klawisz(Qt::Key_F7);
  EXPECT_TRUE(PlytaWidac());
  Klik(900, 620);  // the pause cover hides it with the board
  EXPECT_FALSE(PanelKombinacji(S()).widoczny);
  Klik(900, 620);
  EXPECT_TRUE(PlytaWidac());

  EXPECT_TRUE(O().close());
  prog.reset();
  const std::string zapisany = CzytajPlik(plik);
  EXPECT_NE(zapisany.find("</SUD_PLANSZA10>\n\t\t<KOMBINACJE>1</KOMBINACJE>\n\t\t<KOMBINACJE_X>-1</KOMBINACJE_X>\n\t\t"
                          "<KOMBINACJE_Y>-1</KOMBINACJE_Y>\n\t</GRACZ>"),
            std::string::npos)
      << zapisany;

  ASSERT_TRUE(Start());
  ASSERT_EQ(S().stan.nr_gracza, ala);
  EXPECT_TRUE(S().Gracz().kombinacje);
  Klawisz(Qt::Key_Return);
  EXPECT_TRUE(PlytaWidac());
  // Another player has his own switch.
  for (const auto& [nr, g] : S().magazyn.gracze)
    if (nr != ala) S().stan.nr_gracza = nr;
  Klatka();
  EXPECT_FALSE(S().Gracz().kombinacje);
  EXPECT_FALSE(PanelKombinacji(S()).widoczny);
}

// A board of family 3 whose runs the panel lists:
//        x=0    1     2     3
//   y=0  ##    10\   11\   6\
//   y=1  \15   .     .     .
//   y=2  \10   .     .     .
TEST_F(Kombinacje, ThePanelListsTheSetsOfTheSelectedCellsRunsStruckEmphasisedAndDimmed) {
  std::ofstream(program / "Plansza" / "plansza3.xml")
      << TekstPlikuPlansz({{301, 0, Narysuj({"# 10\\ 11\\ 6\\", "\\15 . . .", "\\10 . . ."})}});
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  QTest::keyClicks(&O(), "3");  // family 3
  Klatka();
  ASSERT_EQ(S().stan.rodz_sud, 3);
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  Klawisz(Qt::Key_F7);
  KliknijPole(1, 1);
  Klawisz(Qt::Key_5);
  KliknijPole(2, 1);
  Klawisz(Qt::Key_9);

  const TPanelKombinacji k = PanelKombinacji(S());
  ASSERT_TRUE(k.widoczny);
  auto zestawy = [](const TKombinacjeOdcinka& o) {
    std::string t;
    for (std::size_t i = 0; i < o.zestawy.size(); ++i)
      t += (t.empty() ? "" : " ") + std::string(o.skreslone[i] ? "-" : "") + TekstCyfr(o.zestawy[i]);
    return t;
  };
  EXPECT_EQ(k.odcinki[0].suma, 15);
  EXPECT_EQ(k.odcinki[0].dlugosc, 3);
  EXPECT_EQ(zestawy(k.odcinki[0]), "159 -168 -249 -258 -267 -348 -357 -456");
  EXPECT_EQ(TekstCyfr(k.odcinki[0].we_wszystkich), "159");
  EXPECT_EQ(TekstCyfr(k.odcinki[0].w_zadnym), "234678");
  EXPECT_EQ(k.odcinki[1].suma, 11);
  EXPECT_EQ(k.odcinki[1].dlugosc, 2);
  EXPECT_EQ(zestawy(k.odcinki[1]), "29 -38 -47 -56");
  EXPECT_EQ(TekstCyfr(k.odcinki[1].we_wszystkich), "29");

  // Where the frame puts them: digit i of set z of part o, in its style, on the plate.
  const TKolekcjaObrazow& d = S().grafika.il_do_gry;
  const int plyta = Plyta(), bok = uklad::Miejsce("gra.kombinacje_cyfra").w;
  const uklad::TKsztaltKombinacji& ks = uklad::KSZTALTY_KOMBINACJI[k.ksztalt];
  const int obrazek = d.Indeks(QString::fromUtf8(ks.obrazek.data(), static_cast<qsizetype>(ks.obrazek.size())));
  auto cyfra = [&](int o, int z, int i, int nr, bool skreslony) {
    const int n = k.odcinki[o].dlugosc, kol = KolumnyZestawow(n, ks.szer);
    const int dx = ks.x[o] + z % kol * (n * bok + uklad::ODSTEP_ZESTAWOW) + i * bok;
    const int dy = ks.y[o] + uklad::Y_ZESTAWOW + z / kol * uklad::WIERSZ_ZESTAWOW;
    QImage oczekiwany(bok, 18, QImage::Format_RGB32);
    QPainter p(&oczekiwany);
    d.Rysuj(p, obrazek, -dx, -dy);
    d.Rysuj(p, nr, 0, 0);
    if (skreslony) d.Rysuj(p, plyta + 26 + n, -i * bok, 0);
    p.end();
    return Fragment({k.miejsce.x + dx, k.miejsce.y + dy, bok, 18}).convertToFormat(QImage::Format_RGB32) == oczekiwany;
  };
  const int zwykla = plyta, wazna = plyta + 9, blada = plyta + 18;
  EXPECT_TRUE(cyfra(0, 0, 0, wazna + 1, false));   // 1 of 159
  EXPECT_TRUE(cyfra(0, 1, 1, blada + 6, true));    // 6 of the struck 168
  EXPECT_TRUE(cyfra(0, 2, 2, zwykla + 9, true));   // 9 of the struck 249: in the set left, plain
  EXPECT_TRUE(cyfra(1, 0, 0, wazna + 2, false));   // 2 of 29
  EXPECT_TRUE(cyfra(1, 3, 1, blada + 6, true));    // 6 of the struck 56
  EXPECT_FALSE(cyfra(1, 3, 1, zwykla + 6, true));

  // It follows the cursor: the empty run below lists all its sets, none struck.
  Klawisz(Qt::Key_Down);
  const TPanelKombinacji dol = PanelKombinacji(S());
  EXPECT_EQ(zestawy(dol.odcinki[0]), "127 136 145 235");
  EXPECT_EQ(TekstCyfr(dol.odcinki[0].w_zadnym), "89");
  EXPECT_EQ(dol.odcinki[0].we_wszystkich, 0);
  EXPECT_TRUE(cyfra(0, 0, 0, zwykla + 1, false));
}

// The cells a run covers, walked here apart from the game: the cell, both runs
// and the clue cells heading them.
std::vector<QRect> Odkryte(const TPlansza& p, int x, int y) {
  std::vector<QRect> r;
  auto dodaj = [&](int a, int b) { r.emplace_back(p.pola[a][b].x, p.pola[a][b].y, p.pola[a][b].bok, p.pola[a][b].bok); };
  auto gra = [&](int a, int b) { return a >= 0 && b >= 0 && a < ROZMIAR && b < ROZMIAR && CzyPoleGry(p, a, b); };
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    int a = x, b = y;
    while (gra(a, b)) {
      dodaj(a, b);
      a += dx, b += dy;
    }
    if (a >= 0 && b >= 0 && a < ROZMIAR && b < ROZMIAR && CzyPoleSumy(p, a, b) && (dx < 0 || dy < 0)) dodaj(a, b);
  }
  return r;
}

// Every play cell of boards of each size class: the panel leaves the cell, its runs
// and their clues in sight, and stays on the window beside the side buttons.
TEST_F(Kombinacje, NeverCoversTheSelectedCellOrItsRunsOnAnyBoardSize) {
  fs::copy_file(BIBLIOTEKA / "plansza1.xml", program / "Plansza" / "plansza1.xml", fs::copy_options::overwrite_existing);
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  S().Gracz().kombinacje = true;
  std::set<int> boki;
  int pozycji = 0;
  for (int poziom : {0, 1, 2}) {
    UstawPoziom(S(), poziom);
    for (int nr = 0; nr < 6; ++nr) {
      ASSERT_TRUE(OtworzNowaGre(S(), nr));
      const TPlansza& p = S().plansza;
      boki.insert(p.pola[0][0].bok);
      for (int x = 0; x < ROZMIAR; ++x)
        for (int y = 0; y < ROZMIAR; ++y) {
          if (!CzyPoleGry(p, x, y)) continue;
          S().stan.kursor_x = x;
          S().stan.kursor_y = y;
          const TPanelKombinacji k = PanelKombinacji(S());
          ASSERT_TRUE(k.widoczny);
          const QRect panel(k.miejsce.x, k.miejsce.y, k.miejsce.w, k.miejsce.h);
          EXPECT_TRUE(QRect(0, 22, uklad::Miejsce("gra.panel").x, 768 - 22).contains(panel));
          for (const QRect& c : Odkryte(p, x, y))
            ASSERT_FALSE(panel.intersects(c)) << "level " << poziom << " board " << nr << " cell " << x << "," << y;
          ++pozycji;
        }
      O().Odswiez();
      Klatka();
      EXPECT_TRUE(PlytaWidac());
      S().stan.mozna_cofnac = false;
      ASSERT_TRUE(ZakonczGre(S(), PYTANIE_NOWA_GRA));
    }
  }
  EXPECT_EQ(boki, (std::set<int>{34, 45, 60}));
  EXPECT_GT(pozycji, 1000);
}

// Showing, hiding and moving the panel repaints the panel's own place alone.
TEST_F(Kombinacje, ThePanelRepaintsOnlyItsOwnPlace) {
  fs::copy_file(BIBLIOTEKA / "plansza1.xml", program / "Plansza" / "plansza1.xml", fs::copy_options::overwrite_existing);
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  Klawisz(Qt::Key_Return);
  TKlatki klatki;
  QImage bufor(1024, 768, QImage::Format_RGB32);
  klatki.Rysuj(bufor, S(), false);
  auto zmiana = [&](auto&& krok) {
    krok();
    KrokKlatki(S());
    return klatki.Rysuj(bufor, S(), false).boundingRect();
  };
  const QRect wlaczony = zmiana([&] { PrzelaczKombinacje(S()); });
  const TProstokat m = PanelKombinacji(S()).miejsce;
  const QRect panel(m.x, m.y, m.w, m.h);
  EXPECT_EQ(wlaczony, panel);
  const QRect wylaczony = zmiana([&] { PrzelaczKombinacje(S()); });
  EXPECT_EQ(wylaczony, panel);
  PrzelaczKombinacje(S());
  KrokKlatki(S());
  klatki.Rysuj(bufor, S(), false);
  // The cursor one cell on along its run: the two cells and the panel's parts.
  const int x = S().stan.kursor_x, y = S().stan.kursor_y;
  const TPunkt n = NastepnePoleGry(S().plansza, x, y);
  ASSERT_EQ(n.y, y);
  const QRect ruch = zmiana([&] { S().stan.kursor_x = n.x; });
  const TProstokat m2 = PanelKombinacji(S()).miejsce;
  const TPozycjaPola& a = S().plansza.pola[x][y];
  EXPECT_TRUE(panel.united(QRect(m2.x, m2.y, m2.w, m2.h)).united(QRect(a.x, a.y, 2 * a.bok, a.bok)).contains(ruch));
  EXPECT_FALSE(ruch.contains(QRect(0, 22, 812, 746)));
  // In the picture the window shows, frame by frame, as a whole frame would paint it.
  QImage cala(bufor.size(), bufor.format());
  RysujKlatke(cala, S(), false);
  EXPECT_TRUE(cala == bufor);
}

// The library's file of family 1 with two boards: a 9 x 9 one on the easy list and a
// 21 x 21 one on the hard list.
std::string DwiePlansze() {
  std::ifstream f(BIBLIOTEKA / "plansza1.xml", std::ios::binary);
  const std::string t(std::istreambuf_iterator<char>(f), {});
  std::string r = t.substr(0, t.find("<SUDOKU>"));
  for (std::size_t od = t.find("<SUDOKU>"); od != std::string::npos; od = t.find("<SUDOKU>", od + 1)) {
    const std::string b = t.substr(od, t.find("</SUDOKU>", od) + 9 - od);
    for (const char* nr : {"<NR_PLANSZY>1</NR_PLANSZY>", "<NR_PLANSZY>210</NR_PLANSZY>"})
      if (b.find(nr) != std::string::npos) r += b + "\n";
  }
  return r + "</PLANSZE>\n";
}

class MiejsceKombinacji : public Kombinacje {
 protected:
  void SetUp() override {
    Kombinacje::SetUp();
    PiszPlik(program / "Plansza" / "plansza1.xml", DwiePlansze());
  }
  // The first board of a level's list opened with keys: '.' steps the level.
  void OtworzKlawiszami(int poziom) {
    for (int i = 0; i < poziom; ++i) Klawisz(Qt::Key_Period);
    Klawisz(Qt::Key_Return);
    ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  }
  std::vector<TPunkt> PolaGry() {
    std::vector<TPunkt> r;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y)
        if (CzyPoleGry(S().plansza, x, y)) r.push_back({x, y});
    return r;
  }
  // Play cells under a rectangle of the scene.
  int ZakrytePola(const QRect& r) {
    int n = 0;
    for (TPunkt c : PolaGry()) {
      const TPozycjaPola& q = S().plansza.pola[c.x][c.y];
      n += r.intersects(QRect(q.x, q.y, q.bok, q.bok));
    }
    return n;
  }
  static QRect Prostokat(const TProstokat& m) { return {m.x, m.y, m.w, m.h}; }
  // The fewest play cells any place of any shape inside the panel's area covers while
  // it leaves the cell (x, y), its runs and their clues in sight: every corner tried.
  int NajmniejZakrytych(int x, int y) {
    const TPlansza& p = S().plansza;
    const int bok = p.pola[0][0].bok, x0 = p.pola[0][0].x, y0 = p.pola[0][0].y;
    std::vector<int> gra(ROZMIAR * ROZMIAR), odkryte(ROZMIAR * ROZMIAR);
    for (TPunkt c : PolaGry()) gra[c.x * ROZMIAR + c.y] = 1;
    for (const QRect& r : Odkryte(p, x, y)) odkryte[(r.x() - x0) / bok * ROZMIAR + (r.y() - y0) / bok] = 1;
    // Cells a span of pixels touches along one axis, as a first and last index.
    auto zakres = [&](int od, int dl, int poczatek) {
      const int a = od - poczatek, b = od + dl - 1 - poczatek;
      return std::pair{a < 0 ? -1 - (-a - 1) / bok : a / bok, b < 0 ? -1 - (-b - 1) / bok : b / bok};
    };
    const uklad::TMiejsce& o = uklad::Miejsce("gra.obszar_kombinacji");
    int najmniej = ROZMIAR * ROZMIAR;
    for (const uklad::TKsztaltKombinacji& k : uklad::KSZTALTY_KOMBINACJI) {
      const uklad::TMiejsce& m = uklad::Miejsce(k.miejsce);
      for (int px = o.x; px + m.w <= o.x + o.w; ++px) {
        const auto [a0, a1] = zakres(px, m.w, x0);
        for (int py = o.y; py + m.h <= o.y + o.h; ++py) {
          const auto [b0, b1] = zakres(py, m.h, y0);
          int n = 0;
          bool zle = false;
          for (int a = std::max(a0, 0); a <= std::min(a1, ROZMIAR - 1); ++a)
            for (int b = std::max(b0, 0); b <= std::min(b1, ROZMIAR - 1); ++b) {
              n += gra[a * ROZMIAR + b];
              zle = zle || odkryte[a * ROZMIAR + b];
            }
          if (!zle) najmniej = std::min(najmniej, n);
        }
      }
    }
    return najmniej;
  }
  // Where the panel lies after a click on the cell: its rule kept, its plate painted.
  // A cell under the panel is clicked with the panel off (K).
  QRect PanelPoKliku(TPunkt c) {
    const TPozycjaPola& q = S().plansza.pola[c.x][c.y];
    const bool pod = Prostokat(PanelKombinacji(S()).miejsce).contains(q.x + q.bok / 2, q.y + q.bok / 2);
    if (pod) Klawisz(Qt::Key_K);
    KliknijPole(c.x, c.y);
    if (pod) Klawisz(Qt::Key_K);
    EXPECT_EQ(S().stan.kursor_x, c.x);
    EXPECT_EQ(S().stan.kursor_y, c.y);
    const TPanelKombinacji k = PanelKombinacji(S());
    EXPECT_TRUE(PlytaWidac()) << c.x << "," << c.y;
    const QRect r = Prostokat(k.miejsce);
    for (const QRect& o : Odkryte(S().plansza, c.x, c.y)) EXPECT_FALSE(r.intersects(o)) << c.x << "," << c.y;
    EXPECT_TRUE(QRect(0, 22, uklad::Miejsce("gra.panel").x, 746).contains(r));
    return r;
  }
};

// On a 9 x 9 board the panel fits beside or below the board and hides no play cell
// whichever cell is selected; on a 21 x 21 board it hides no more play cells than the
// best place of any shape would, and never the cell, its runs or their clues.
TEST_F(MiejsceKombinacji, HidesNoPlayCellOnASmallBoardAndTheFewestOnTheLargest) {
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  OtworzKlawiszami(0);
  ASSERT_EQ(S().plansza.uklad.rozm_planszy, 9);
  Klawisz(Qt::Key_K);
  for (TPunkt c : PolaGry()) EXPECT_EQ(ZakrytePola(PanelPoKliku(c)), 0) << c.x << "," << c.y;

  S().stan.mozna_cofnac = false;
  ASSERT_TRUE(ZakonczGre(S(), PYTANIE_NOWA_GRA));
  Klatka();
  OtworzKlawiszami(2);
  ASSERT_EQ(S().plansza.uklad.szer_planszy, 21);
  ASSERT_EQ(S().plansza.uklad.wys_planszy, 21);
  const std::vector<TPunkt> pola = PolaGry();
  std::vector<int> zakryte;
  for (std::size_t i = 0; i < pola.size(); i += 9) {
    zakryte.push_back(ZakrytePola(PanelPoKliku(pola[i])));
    EXPECT_EQ(zakryte.back(), NajmniejZakrytych(pola[i].x, pola[i].y)) << pola[i].x << "," << pola[i].y;
  }
  EXPECT_GT(zakryte.size(), 30u);
}

// The player drags the panel with the mouse: it follows the pointer inside the scene
// beside the side buttons, the release selects no cell under it, and the place is his
// across a restart; where it would hide the selected cell's runs it steps aside.
TEST_F(MiejsceKombinacji, ADraggedPlaceIsThePlayersAcrossARestartAndStaysInTheScene) {
  Gracze({"Ala", "Ola"});
  ASSERT_TRUE(Start());
  const int ala = S().stan.nr_gracza;
  OtworzKlawiszami(0);
  Klawisz(Qt::Key_K);
  const TPunkt kursor{S().stan.kursor_x, S().stan.kursor_y};
  const QRect przed = Prostokat(PanelKombinacji(S()).miejsce);
  const TProstokat wzor = PrzesunietyPanel(0, 0);
  const uklad::TMiejsce& obszar = uklad::Miejsce("gra.obszar_kombinacji");
  const QPoint chwyt = przed.topLeft() + QPoint(40, 60);  // inside every shape

  // Pressed and released without a move: nothing moves and no cell under it is selected.
  QTest::mousePress(&O(), Qt::LeftButton, {}, chwyt);
  QTest::mouseRelease(&O(), Qt::LeftButton, {}, chwyt);
  Klatka();
  EXPECT_EQ(Prostokat(PanelKombinacji(S()).miejsce), przed);
  EXPECT_EQ(TPunkt(S().stan.kursor_x, S().stan.kursor_y), kursor);
  EXPECT_EQ(S().Gracz().kombinacje_x, -1);

  struct {
    QPoint do_;
    QPoint rog;  // the panel's corner after the drag
  } const przypadki[] = {
      {{400, 300}, {360, 240}},
      {{1010, 760}, {obszar.x + obszar.w - wzor.w, 768 - wzor.h}},  // past the side buttons and the bottom
      {{3, 5}, {0, 22}},                              // over the top bar
      {{330, 400}, {290, 340}},
  };
  QPoint gdzie = chwyt;
  for (const auto& c : przypadki) {
    QTest::mousePress(&O(), Qt::LeftButton, {}, gdzie);
    for (int i = 1; i <= 4; ++i) {
      QTest::mouseMove(&O(), gdzie + (c.do_ - gdzie) * i / 4);
      Klatka();
    }
    QTest::mouseRelease(&O(), Qt::LeftButton, {}, c.do_);
    Klatka();
    const TPanelKombinacji k = PanelKombinacji(S());
    EXPECT_EQ(QPoint(k.miejsce.x, k.miejsce.y), c.rog) << c.do_.x() << "," << c.do_.y();
    EXPECT_EQ(QPoint(S().Gracz().kombinacje_x, S().Gracz().kombinacje_y), c.rog);
    EXPECT_EQ(TPunkt(S().stan.kursor_x, S().stan.kursor_y), kursor);
    gdzie = QPoint(k.miejsce.x, k.miejsce.y) + QPoint(40, 60);
  }
  const QRect wlasne(QPoint(290, 340), QSize(wzor.w, wzor.h));
  EXPECT_TRUE(PlytaWidac());

  EXPECT_TRUE(O().close());
  prog.reset();
  ASSERT_TRUE(Start());
  ASSERT_EQ(S().stan.nr_gracza, ala);
  EXPECT_EQ(QPoint(S().Gracz().kombinacje_x, S().Gracz().kombinacje_y), QPoint(290, 340));
  Klawisz(Qt::Key_Return);
  bool wolne = false, zajete = false;
  for (TPunkt c : PolaGry()) {
    const std::vector<QRect> odkryte = Odkryte(S().plansza, c.x, c.y);
    const bool zakrywa = std::any_of(odkryte.begin(), odkryte.end(), [&](const QRect& o) { return wlasne.intersects(o); });
    const QRect r = PanelPoKliku(c);
    if (zakrywa) EXPECT_NE(r, wlasne) << c.x << "," << c.y;
    else EXPECT_EQ(r, wlasne) << c.x << "," << c.y;
    (zakrywa ? zajete : wolne) = true;
  }
  EXPECT_TRUE(wolne);
  EXPECT_TRUE(zajete);
  // The other player has no place of his own: the panel takes its free margin.
  for (const auto& [nr, g] : S().magazyn.gracze)
    if (nr != ala) S().stan.nr_gracza = nr;
  S().Gracz().kombinacje = true;
  Klatka();
  EXPECT_EQ(ZakrytePola(Prostokat(PanelKombinacji(S()).miejsce)), 0);
}

class Podglad : public Kombinacje {
 protected:
  // What the choice screen should show for a board: its plate with the cells.
  QImage Oczekiwany(const TPlansza& p) {
    const TKolekcjaObrazow& w = S().grafika.il_wybor_gry;
    const uklad::TMiejsce& m = uklad::Miejsce("wybor.podglad");
    QImage o(m.w, m.h, QImage::Format_RGB32);
    QPainter q(&o);
    w.Rysuj(q, w.Indeks(QString("podglad_rodzaj%1").arg(S().stan.rodz_sud)), 39 - m.x, 50 - m.y);
    int szer = 0, wys = 0;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y)
        if (p.kwadrat[x][y] != 0) szer = std::max(szer, x + 1), wys = std::max(wys, y + 1);
    const int bok = std::max(szer, wys) <= 9 ? 34 : std::max(szer, wys) <= 12 ? 25 : std::max(szer, wys) <= 16 ? 19 : 14;
    const QString n = QString("podglad%1_").arg(bok);
    const int x0 = (m.w - szer * bok) / 2, y0 = (m.h - wys * bok) / 2;
    for (int x = 0; x < szer; ++x)
      for (int y = 0; y < wys; ++y) {
        const int d = p.wartosci[x][y];
        QString e;
        if (p.kwadrat[x][y] < 0) e = "blok";
        else if (CzyPoleSumy(p, x, y)) e = "suma";
        else if (p.kwadrat[x][y] > 0) e = d > 0 ? QString("cyfra%1").arg(d) : "pole";
        if (!e.isEmpty()) w.Rysuj(q, w.Indeks(n + e), x0 + x * bok, y0 + y * bok);
      }
    return o;
  }
  QImage Widoczny() {
    const uklad::TMiejsce& m = uklad::Miejsce("wybor.podglad");
    return O().Bufor().copy(m.x, m.y, m.w, m.h).convertToFormat(QImage::Format_RGB32);
  }
  TPlansza Plansza(int rodzaj, int poziom, int nr) {
    TMagazyn m(program, uzytkownik);
    EXPECT_EQ(m.OtworzPlikPlansz(rodzaj), plik_otwarty);
    m.WybierzPlanszePoziomu(poziom == 0, poziom == 1, poziom == 2);
    TPlansza p;
    WyczyscPlansze(p);
    EXPECT_TRUE(m.WczytajPlansze(nr, p).ok());
    return p;
  }
};

// The choice screen draws the selected board in place of the family picture, follows
// the list as the arrow keys move it, and shows the digits of a saved game.
TEST_F(Podglad, FollowsTheListAndShowsTheDigitsOfASavedGame) {
  fs::copy_file(BIBLIOTEKA / "plansza6.xml", program / "Plansza" / "plansza6.xml");
  Gracze({"Ala"});
  ASSERT_TRUE(Start());
  QTest::keyClicks(&O(), "6");  // HEART
  Klatka();
  ASSERT_EQ(S().stan.rodz_sud, 6);
  for (int poziom : {0, 2}) {
    UstawPoziom(S(), poziom);
    O().Odswiez();
    Klatka();
    for (int nr = 0; nr < 3; ++nr) {
      ASSERT_EQ(S().stan.poz_listy, nr);
      EXPECT_TRUE(Widoczny() == Oczekiwany(Plansza(6, poziom, nr))) << "level " << poziom << " row " << nr;
      Klawisz(Qt::Key_Down);
    }
  }
  // A saved game: its digit shows once the list is back.
  Klawisz(Qt::Key_Up);
  const int nr = S().stan.poz_listy;
  Klawisz(Qt::Key_Return);
  ASSERT_EQ(S().stan.tryb_ekranu, ekran_gry);
  const int x = S().stan.kursor_x, y = S().stan.kursor_y;
  Klawisz(Qt::Key_7);
  Klawisz(Qt::Key_S, Qt::ControlModifier);
  dialogi.odpowiedzi.push_back(1);
  ASSERT_TRUE(ZakonczGre(S(), PYTANIE_NOWA_GRA));
  O().Odswiez();
  Klatka();
  ASSERT_EQ(S().stan.poz_listy, nr);
  ASSERT_GT(S().WybranyWiersz().il_zapisow, 0);
  TPlansza zapisana = Plansza(6, 2, nr);
  zapisana.wartosci[x][y] = 7;
  EXPECT_TRUE(Widoczny() == Oczekiwany(zapisana));
}

}  // namespace
}  // namespace sumora::test
