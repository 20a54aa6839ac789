// The saved-games dialog on a real session: both tabs, details, opening by key,
// double click and button, and what opening does to a game in progress.
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <cstdlib>
#include <fstream>

#include "aplikacja.h"
#include "gra_okna.h"
#include "lista_zapisow.h"
#include "plansze_testowe.h"
#include "przebieg_gry.h"
#include "rysunki.h"
#include "srodowisko_gry.h"

namespace sumora::test {
namespace {

class ListaZapisow : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    ZapewnijAplikacje();
    TSrodowiskoGry::SetUp();
    ASSERT_TRUE(rysunki.Wczytaj(program));
    // Two own boards, described.
    std::string t = TekstPlikuPlansz(Kopie(1, 2, 0));
    for (const char* opis : {"<OPIS>Moja pierwsza</OPIS>", "<OPIS>Moja druga</OPIS>"}) t.replace(t.find("<OPIS/>"), 7, opis);
    std::ofstream(program / "Plansza" / "plansza11.xml") << t;
    Gracze({"Ala", "Ola"});
    Sesja();
  }
  // Saves a game of family `rodz` with one digit typed, for the active player.
  void Zapisz(int rodz) {
    TSesja& s = *sesja;
    WybierzRodzine(s, rodz);
    ASSERT_TRUE(OtworzNowaGre(s, 0));
    WpiszCyfreOkna(s, 1);
    s.stan.sekundy_sesji = 5;
    ZapiszGre(s);
    ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
  }
  std::unique_ptr<TfrmListaZapisow> Otworz() {
    auto d = std::make_unique<TfrmListaZapisow>(*sesja, rysunki);
    d->show();
    return d;
  }
  QStringList Wiersze(TfrmListaZapisow& d) {
    QStringList w;
    for (int i = 0; i < d.ListBoxZapisow()->count(); ++i) w << d.ListBoxZapisow()->item(i)->text();
    return w;
  }
  void Enter(TfrmListaZapisow& d) { QTest::keyClick(d.ListBoxZapisow(), Qt::Key_Return); }
  void Dwuklik(TfrmListaZapisow& d, int wiersz) {
    QListWidget* l = d.ListBoxZapisow();
    const QPoint p = l->visualItemRect(l->item(wiersz)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
  }

  TFRys rysunki;
};

TEST_F(ListaZapisow, EachPlayerSeesHisOwnSavesInFamilyOrder) {
  Zapisz(9);
  Zapisz(2);
  const int ala = sesja->stan.nr_gracza;
  sesja->stan.nr_gracza = sesja->magazyn.lista_graczy.back().id_gracza == ala
                              ? sesja->magazyn.lista_graczy.front().id_gracza
                              : sesja->magazyn.lista_graczy.back().id_gracza;
  Zapisz(1);
  auto d = Otworz();
  EXPECT_EQ(d->size(), QSize(716, 402));
  EXPECT_EQ(Wiersze(*d), QStringList{"rodzaj STANDARD - poziom ŁATWY - nr 101"});
  sesja->stan.nr_gracza = ala;
  d = Otworz();
  EXPECT_EQ(Wiersze(*d), (QStringList{"rodzaj HOLEY - poziom ŁATWY - nr 1101", "rodzaj SAMURAI - poziom ŁATWY - nr 9101"}));
  EXPECT_EQ(d->Szczegoly(), (QStringList{"test", "1", "0", "0", "0:05", "0"}));
  EXPECT_TRUE(d->pnlWybierz()->isVisible());

  // Enter opens the selected save where the choice screen will stand afterwards.
  QTest::keyClick(d->ListBoxZapisow(), Qt::Key_Down);
  Enter(*d);
  EXPECT_FALSE(d->isVisible());
  const TStanGry& st = sesja->stan;
  EXPECT_EQ(st.tryb_ekranu, ekran_gry);
  EXPECT_EQ(st.rodz_sud, 9);
  EXPECT_EQ(sesja->Gracz().ost_rodz_sud, 9);
  EXPECT_TRUE(st.gra_zapisana);
  EXPECT_FALSE(st.gra_wlasna);
  EXPECT_EQ(sesja->plansza.wartosci[1][1], 1);  // the saved digit
  EXPECT_EQ(sesja->WybranyWiersz().nr_planszy, 9101);
}

TEST_F(ListaZapisow, OpeningLeavesTheGameOnScreenAsLeavingDoes) {
  Zapisz(2);
  WybierzRodzine(*sesja, 1);
  ASSERT_TRUE(OtworzNowaGre(*sesja, 3));
  WpiszCyfreOkna(*sesja, 2);
  sesja->stan.sekundy_sesji = 40;
  auto d = Otworz();
  dialogi.odpowiedzi = {0};  // stay in the game: nothing changes
  Enter(*d);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(dialogi.pytania, std::vector<std::string>{PYTANIE_NOWA_GRA});
  EXPECT_EQ(sesja->stan.rodz_sud, 1);
  EXPECT_EQ(sesja->stan.sekundy_sesji, 40);
  EXPECT_EQ(sesja->plansza.wartosci[1][1], 2);
  EXPECT_EQ(Licznik(1, 104, "CZAS"), 0);
  dialogi.odpowiedzi = {1};  // leave it: its time is booked, the save opens
  Enter(*d);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Licznik(1, 104, "CZAS"), 40);
  EXPECT_EQ(sesja->stan.rodz_sud, 2);
  EXPECT_EQ(sesja->stan.tryb_ekranu, ekran_gry);
}

TEST_F(ListaZapisow, OwnTabListsUnsavedBoardsAndOpensOneByDoubleClick) {
  auto d = Otworz();
  EXPECT_TRUE(Wiersze(*d).isEmpty());  // an empty maker's tab: nothing to show or open
  EXPECT_EQ(d->Szczegoly(), QStringList(6, ""));
  EXPECT_FALSE(d->pnlWybierz()->isVisible());
  Enter(*d);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(sesja->stan.tryb_ekranu, ekran_wyboru);

  QTest::mouseClick(d->Zakladka(true), Qt::LeftButton);
  EXPECT_TRUE(d->Wlasne());
  EXPECT_EQ(Wiersze(*d), (QStringList{"Moja pierwsza", "Moja druga"}));
  EXPECT_EQ(d->Szczegoly()[0], "test");
  EXPECT_FALSE(d->pnlWybierz()->isVisible());
  Dwuklik(*d, 1);
  EXPECT_FALSE(d->isVisible());
  const TStanGry& st = sesja->stan;
  EXPECT_TRUE(st.gra_wlasna);
  EXPECT_EQ(st.tryb_ekranu, ekran_gry);
  EXPECT_EQ(st.nr_planszy_gry, 2);
  EXPECT_EQ(st.rodz_sud, 1);  // the family shown before stays
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 2, "IL_PROB"), 1);

  // Restarting from the menu opens the own board again; leaving returns to family 1.
  WpiszCyfreOkna(*sesja, 1);
  dialogi.odpowiedzi = {1};
  ZacznijOdNowa(*sesja);
  EXPECT_TRUE(st.gra_wlasna);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 2, "IL_PROB"), 2);
  EXPECT_EQ(sesja->plansza.wartosci[1][1], 0);
  ASSERT_TRUE(ZakonczGre(*sesja, PYTANIE_NOWA_GRA));
  EXPECT_FALSE(st.gra_wlasna);
  EXPECT_EQ(st.tryb_ekranu, ekran_wyboru);
  EXPECT_EQ(sesja->WybranyWiersz().nr_planszy, 101);
}

TEST_F(ListaZapisow, TheDialogDuringAnOwnGameLeavesItsCountersAlone) {
  Zapisz(2);
  auto d = Otworz();
  QTest::mouseClick(d->Zakladka(true), Qt::LeftButton);
  Dwuklik(*d, 0);
  ASSERT_TRUE(sesja->stan.gra_wlasna);
  sesja->stan.sekundy_sesji = 30;
  // The dialog opened and closed during the game refills its rows with the maker's saves.
  d = Otworz();
  EXPECT_EQ(Wiersze(*d).size(), 1);
  d->reject();
  ASSERT_TRUE(ZakonczGre(*sesja, PYTANIE_NOWA_GRA));
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 1, "CZAS"), 30);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 1, "IL_PROB"), 1);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 1, "IL_ZAPISOW"), 0);
  EXPECT_EQ(Licznik(2, 1101, "CZAS"), 5);
}

TEST_F(ListaZapisow, WinsAndSurrendersOnOwnBoardsAreCountedUnderTheOwnFamily) {
  auto d = Otworz();
  QTest::mouseClick(d->Zakladka(true), Qt::LeftButton);
  Dwuklik(*d, 1);
  ASSERT_TRUE(sesja->stan.gra_wlasna);
  WpiszRozwiazanie(*sesja);
  EXPECT_EQ(sesja->stan.stan_gry, GRA_ZAKONCZONA);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 2, "IL_SUKCESOW"), 1);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 2, "IL_PODDAN"), 0);
  ZacznijOdNowa(*sesja);
  ASSERT_TRUE(sesja->stan.gra_wlasna);
  dialogi.odpowiedzi = {1};
  PoddajeSie(*sesja);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 2, "IL_PODDAN"), 1);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 2, "IL_SUKCESOW"), 1);
  EXPECT_EQ(Licznik(RODZAJ_WLASNY, 2, "IL_PROB"), 2);
  // The maker's board selected in the list keeps its counters.
  EXPECT_EQ(Licznik(1, 101, "IL_SUKCESOW"), 0);
  EXPECT_EQ(Licznik(1, 101, "IL_PODDAN"), 0);
  EXPECT_EQ(sesja->WybranyWiersz().il_sukcesow, 0);
}

// The own boards the program ships open from the own tab and can be played.
TEST_F(ListaZapisow, ShippedOwnBoardsOpen) {
  fs::copy_file(fs::path(SUMORA_TEST_DATA) / ".." / ".." / "data" / "Plansza" / "plansza11.xml",
                program / "Plansza" / "plansza11.xml", fs::copy_options::overwrite_existing);
  auto d = Otworz();
  QTest::mouseClick(d->Zakladka(true), Qt::LeftButton);
  const int ile = d->ListBoxZapisow()->count();
  ASSERT_GT(ile, 0);
  EXPECT_FALSE(Wiersze(*d).front().isEmpty());
  d->ListBoxZapisow()->setCurrentRow(ile - 1);
  // The author's name stays inside the dialog, whole or cut with its tooltip.
  const QLabel* autor = d->Autor();
  const QString pelny = QString::fromStdString(sesja->magazyn.lista_zapisow_okna[ile - 1].autor);
  ASSERT_FALSE(pelny.isEmpty());
  EXPECT_LE(autor->geometry().right(), d->width());
  const QRect zajety = QFontMetrics(autor->font())
                           .boundingRect(QRect(0, 0, autor->width(), 1000),
                                         autor->wordWrap() ? Qt::TextWordWrap : 0, autor->text());
  EXPECT_LE(zajety.width(), autor->width());
  EXPECT_LE(zajety.height(), autor->height());
  EXPECT_TRUE(autor->text() == pelny || autor->toolTip() == pelny) << autor->text().toStdString();
  Enter(*d);
  EXPECT_TRUE(sesja->stan.gra_wlasna);
  EXPECT_EQ(sesja->stan.tryb_ekranu, ekran_gry);
  EXPECT_TRUE(CzyPoleGry(sesja->plansza, sesja->stan.kursor_x, sesja->stan.kursor_y));
  CzyRozwiazywalna(sesja->plansza, sesja->rozwiazanie);
  EXPECT_FALSE(sesja->rozwiazanie.przerwano);
}

// On the own tab Edytuj takes the place of Nowa gra; Usuń removes a board the players
// made after a question, never a shipped one, and Edytuj opens one in the creator.
TEST_F(ListaZapisow, OwnTabRemovesAndEditsOnlyTheBoardsThePlayersMade) {
  for (const char* opis : {"Gracza 1", "Gracza 2"})
    ASSERT_TRUE(sesja->magazyn.DodajPlanszeGraczy(Narysuj(MALA), 0, "Ala", opis).ok());
  auto d = Otworz();
  EXPECT_FALSE(d->pnlEdytuj()->isVisible());
  QTest::mouseClick(d->Zakladka(true), Qt::LeftButton);
  EXPECT_TRUE(d->pnlEdytuj()->isVisible());
  EXPECT_EQ(Wiersze(*d), (QStringList{"Moja pierwsza", "Moja druga", "Gracza 1", "Gracza 2"}));
  // The second player's board played once: its record survives the first one's removal.
  d->ListBoxZapisow()->setCurrentRow(3);
  Enter(*d);
  ASSERT_TRUE(sesja->stan.gra_wlasna);
  ASSERT_TRUE(ZakonczGre(*sesja, PYTANIE_NOWA_GRA));
  d = Otworz();
  QTest::mouseClick(d->Zakladka(true), Qt::LeftButton);

  d->ListBoxZapisow()->setCurrentRow(1);
  QTest::mouseClick(d->pnlUsun(), Qt::LeftButton);
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc.rfind("Plansze dostarczone z grą można tylko rozgrywać.", 0), 0u);
  EXPECT_TRUE(dialogi.pytania.empty());
  d->ListBoxZapisow()->setCurrentRow(2);
  dialogi.odpowiedzi = {0};
  QTest::mouseClick(d->pnlUsun(), Qt::LeftButton);
  EXPECT_EQ(Wiersze(*d).size(), 4);
  dialogi.odpowiedzi = {1};
  QTest::mouseClick(d->pnlUsun(), Qt::LeftButton);
  EXPECT_EQ(dialogi.pytania.back(), "Czy na pewno usunąć planszę „Gracza 1”\r\nrazem z jej wynikami i zapisanymi grami?");
  EXPECT_EQ(Wiersze(*d), (QStringList{"Moja pierwsza", "Moja druga", "Gracza 2"}));
  EXPECT_EQ(d->ListBoxZapisow()->currentRow(), 2);
  EXPECT_EQ(d->Szczegoly()[1], "1");
  EXPECT_EQ(Licznik(RODZAJ_GRACZY, 2, "IL_PROB"), 1);

  QTest::mouseClick(d->pnlEdytuj(), Qt::LeftButton);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(sesja->stan.tryb_ekranu, ekran_kreatora);
  EXPECT_EQ(sesja->stan.edytowana_plansza, 2);  // its number
  EXPECT_EQ(sesja->stan.opis_kreatora, "Gracza 2");
  EXPECT_EQ(sesja->plansza.wartosci[2][0], Narysuj(MALA).wartosci[2][0]);
}

// The dialog in every skin; with SUMORA_ZRZUTY set the pictures are written there.
TEST_F(ListaZapisow, LooksInEverySkin) {
  Zapisz(2);
  Zapisz(9);
  ASSERT_TRUE(sesja->magazyn.DodajPlanszeGraczy(Narysuj(MALA), 1, "Ala", "Plansza ułożona przez Alę").ok());
  const char* folder = std::getenv("SUMORA_ZRZUTY");
  for (int skorka = 0; skorka < 3; ++skorka) {
    sesja->Gracz().skorka = skorka;
    auto d = Otworz();
    const QImage o = d->grab().toImage();
    if (folder) o.save(QString("%1/zapisy_%2.png").arg(folder).arg(skorka));
    QTest::mouseClick(d->Zakladka(true), Qt::LeftButton);
    if (folder) d->grab().toImage().save(QString("%1/zapisy_wlasne_%2.png").arg(folder).arg(skorka));
    EXPECT_EQ(o.size(), QSize(716, 402));
  }
}

}  // namespace
}  // namespace sumora::test

namespace sumora::test {
namespace {

// The dialog stands centred on the main window it belongs to, wherever that window is.
TEST_F(ListaZapisow, OpensCentredOnTheMainWindow) {
  QWidget glowne;
  glowne.setGeometry(300, 150, 1024, 768);
  glowne.show();
  TfrmListaZapisow d(*sesja, rysunki, &glowne);
  d.show();
  EXPECT_LE((d.geometry().center() - glowne.geometry().center()).manhattanLength(), 2)
      << d.geometry().center().x() << "," << d.geometry().center().y();
}

// Hints given in a saved game show among the details; a damaged record of one family
// hides neither that family's rows nor the others', and is named once.
TEST_F(ListaZapisow, DetailsShowHintsAndADamagedRecordKeepsItsFamilyListed) {
  TSesja& s = *sesja;
  WybierzRodzine(s, 8);
  ASSERT_TRUE(OtworzNowaGre(s, 0));
  PokazWLosowymPolu(s);
  PokazWLosowymPolu(s);
  ZapiszGre(s);
  ASSERT_TRUE(ZakonczGre(s, PYTANIE_NOWA_GRA));
  Zapisz(2);
  auto d = Otworz();
  ASSERT_EQ(Wiersze(*d), (QStringList{"rodzaj HOLEY - poziom ŁATWY - nr 1101", "rodzaj TRIO - poziom ŁATWY - nr 8101"}));
  d->ListBoxZapisow()->setCurrentRow(1);
  EXPECT_EQ(d->Szczegoly()[5], "2");
  d->ListBoxZapisow()->setCurrentRow(0);
  EXPECT_EQ(d->Szczegoly()[5], "0");
  d.reset();

  const fs::path gra2 = uzytkownik / "Gra" / "gra2.xml";
  std::ifstream f(gra2, std::ios::binary);
  std::string t((std::istreambuf_iterator<char>(f)), {});
  f.close();
  const auto i = t.find("<IL_PODDAN>0</IL_PODDAN>");
  ASSERT_NE(i, std::string::npos);
  t.replace(i, 24, "<IL_PODDAN>-2</IL_PODDAN>");
  std::ofstream(gra2, std::ios::binary) << t;
  dialogi.komunikaty.clear();
  d = Otworz();
  EXPECT_EQ(Wiersze(*d), (QStringList{"rodzaj HOLEY - poziom ŁATWY - nr 1101", "rodzaj TRIO - poziom ŁATWY - nr 8101"}));
  EXPECT_EQ(d->Szczegoly(), (QStringList{"test", "1", "0", "0", "0:05", "0"}));
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_NE(dialogi.komunikaty[0].tresc.find(gra2.string()), std::string::npos) << dialogi.komunikaty[0].tresc;
  EXPECT_NE(dialogi.komunikaty[0].tresc.find("nr 1101."), std::string::npos) << dialogi.komunikaty[0].tresc;
  d = Otworz();
  EXPECT_EQ(dialogi.komunikaty.size(), 1u);
}

}  // namespace
}  // namespace sumora::test
