// The message box and the players dialog, driven by keys and clicks.
#include <QApplication>
#include <QTest>

#include "aplikacja.h"
#include "komunikat.h"
#include "lista_graczy.h"
#include "srodowisko_gry.h"

namespace sumora::test {
namespace {

class Dialogi : public TSrodowiskoGry {
 protected:
  void SetUp() override {
    ZapewnijAplikacje();
    TSrodowiskoGry::SetUp();
    ASSERT_TRUE(rysunki.Wczytaj(program));
  }
  TFRys rysunki;
};

TEST_F(Dialogi, MessageTextPlaceBySign) {
  const std::string krotki = "Ta plansza sumora\r\njest do rozwiązania.";
  TKomunikat bez(rysunki, 0, krotki, 0);
  // 20 px from either side of the box; beside the sign, 6 px past it.
  EXPECT_EQ(bez.lbl1()->x(), 20);
  EXPECT_EQ(bez.lbl1()->width(), 376);
  EXPECT_EQ(bez.lbl1()->text(), "Ta plansza sumora\njest do rozwiązania.");
  // The text is written once: no second label behind it as a shadow.
  int napisy = 0;
  for (const QLabel* l : bez.findChildren<QLabel*>()) napisy += l->text() == bez.lbl1()->text();
  EXPECT_EQ(napisy, 1);
  const int wys = bez.lbl1()->height();
  EXPECT_EQ(bez.lbl1()->y(), (101 - wys) / 2 + 26);
  TKomunikat znak(rysunki, 2, krotki, 2);
  EXPECT_EQ(znak.lbl1()->x(), 103);
  EXPECT_EQ(znak.lbl1()->width(), 293);
  std::string dlugi;
  for (int i = 0; i < 12; ++i) dlugi += "bardzo długi komunikat ";
  TKomunikat dl(rysunki, 0, dlugi, 2);
  // A long text is set smaller and the box grows downward: it stays 12 px under the
  // caption bar and 10 px above the button.
  EXPECT_GE(dl.lbl1()->y(), 25 + 12);
  EXPECT_LE(dl.lbl1()->y() + dl.lbl1()->height() + 10, dl.prz_ok()->y());
  EXPECT_GT(dl.height(), 178);
  EXPECT_EQ(dl.prz_ok()->geometry().bottom(), dl.height() - 18);
  for (int k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_O}) {
    TKomunikat m(rysunki, 0, krotki, 1);
    m.show();
    QTest::keyClick(&m, static_cast<Qt::Key>(k));
    EXPECT_FALSE(m.isVisible()) << k;
  }
}

// The height of a label's wrapped text.
int Wysokosc(const QLabel* l) {
  return QFontMetrics(l->font()).boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text()).height();
}

// Texts of one to seven lines, with and without a sign, in each skin: the text keeps
// 12 px from the caption bar (25 px) and 10 px from the button or buttons below it,
// whether the box grew or not.
TEST_F(Dialogi, EveryBoxKeepsItsTextClearOfTheCaptionBarAndTheButtons) {
  const std::string linia = "Plik /home/gracz/.local/share/Sprytne SUMORA/Gra/gra_tl1.xml";
  for (int skorka = 0; skorka < 3; ++skorka)
    for (int linie = 1; linie <= 7; ++linie) {
      std::string tresc = linia;
      for (int i = 1; i < linie; ++i) tresc += "\r\n" + linia;
      SCOPED_TRACE("skin " + std::to_string(skorka) + ", " + std::to_string(linie) + " lines");
      for (const int znaczek : {0, 2}) {
        TKomunikat k(rysunki, skorka, tresc, znaczek);
        const int tekst = Wysokosc(k.lbl1());
        const int gora = k.lbl1()->y() + (k.lbl1()->height() - tekst) / 2;
        EXPECT_GE(gora, 25 + 12) << znaczek;
        EXPECT_LE(gora + tekst + 10, k.prz_ok()->y()) << znaczek;
      }
      TPytanieTakAnuluj p(rysunki, skorka, tresc);
      const int tekst = Wysokosc(p.lbl1());
      const int gora = p.lbl1()->y() + (p.lbl1()->height() - tekst) / 2;
      EXPECT_GE(gora, 25 + 12);
      EXPECT_LE(gora + tekst + 10, p.prz_tak()->y());
    }
}

TEST_F(Dialogi, PlayersFirstStartAddsAndChooses) {
  TStanGry st;
  TMagazyn m(program, uzytkownik);
  ASSERT_TRUE(m.NaprawPlikGraczy(m.OtworzPlikGraczy()).ok());
  ASSERT_TRUE(m.WczytajGraczy(st).ok());
  st.pierwszy_gracz = true;
  TfrmListaGraczy d(m, st, dialogi, rysunki, 0);
  d.show();
  EXPECT_EQ(d.Strona(), 1);  // straight to the add page
  EXPECT_FALSE(d.CzyWidoczny("pnlWybierz"));
  QTest::keyClick(d.edNazwa(), Qt::Key_Return);  // empty name
  ASSERT_EQ(dialogi.komunikaty.size(), 1u);
  EXPECT_EQ(dialogi.komunikaty[0].tresc, "Nie wpisano imienia gracza.");
  EXPECT_EQ(d.Strona(), 1);
  QTest::keyClicks(d.edNazwa(), "Ola");
  QTest::keyClick(d.edNazwa(), Qt::Key_Return);
  EXPECT_FALSE(d.isVisible());  // the only player is chosen at once
  EXPECT_EQ(st.ilosc_graczy, 1);
  TMagazyn z(program, uzytkownik);
  TStanGry st2;
  z.OtworzPlikGraczy();
  ASSERT_TRUE(z.WczytajGraczy(st2).ok());
  EXPECT_EQ(st2.nr_gracza, st.nr_gracza);
  EXPECT_EQ(z.gracze[st2.nr_gracza].nazwa, "Ola");
}

TEST_F(Dialogi, PlayersDuplicateRemoveAndEscape) {
  Gracze({"Anna", "Bartek", "Celina"});
  TStanGry st;
  TMagazyn m(program, uzytkownik);
  m.OtworzPlikGraczy();
  ASSERT_TRUE(m.WczytajGraczy(st).ok());
  const int anna = st.nr_gracza;
  {
    TfrmListaGraczy d(m, st, dialogi, rysunki, 2);
    d.show();
    EXPECT_TRUE(d.CzyWidoczny("pnlUsun"));
    d.pnlDodajClick();
    QTest::keyClicks(d.edNazwa(), "ANNA");
    d.btnOKClick();
    EXPECT_EQ(dialogi.komunikaty.back().tresc, "Gracz o wpisanym imieniu istnieje już \n\rna liście.");
    d.btnAnulujClick();
    // Remove the first of three: the second becomes active.
    d.ListBoxGraczy()->setCurrentRow(0);
    const std::string usuwany = d.ListBoxGraczy()->item(0)->text().toStdString();
    dialogi.odpowiedzi = {1};
    QTest::keyClick(d.ListBoxGraczy(), Qt::Key_Delete);
    EXPECT_EQ(dialogi.pytania.back(), "Czy na pewno chcesz usunąć gracza „" + usuwany +
                                          "”?\r\nZnikną jego ustawienia, a jego wyniki plansz\r\ni zapisane gry nie będą już dostępne.");
    EXPECT_EQ(st.ilosc_graczy, 2);
    EXPECT_EQ(d.ListBoxGraczy()->currentItem()->text(), "Bartek");
    EXPECT_NE(st.nr_gracza, anna);
    // Correcting a name to another player's is accepted.
    d.pnlPoprawClick();
    d.edNazwa()->setText("Celina");
    d.btnOKClick();
    EXPECT_EQ(d.ListBoxGraczy()->count(), 2);
    EXPECT_EQ(d.ListBoxGraczy()->item(0)->text(), "Celina");
    EXPECT_EQ(d.ListBoxGraczy()->item(1)->text(), "Celina");
    d.btnWyjdzClick();
    EXPECT_FALSE(d.isVisible());
  }
  const int aktywny = st.nr_gracza;
  TfrmListaGraczy d(m, st, dialogi, rysunki, 1);
  d.show();
  d.ListBoxGraczy()->setCurrentRow(d.ListBoxGraczy()->currentRow() == 0 ? 1 : 0);
  QTest::keyClick(d.ListBoxGraczy(), Qt::Key_Escape);  // moving the selection chooses nobody
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(st.nr_gracza, aktywny);
}

// The last player cannot be removed: the remove button is hidden with one player.
TEST_F(Dialogi, PlayersRemoveHiddenForTheOnlyPlayer) {
  Gracze({"Anna"});
  TStanGry st;
  TMagazyn m(program, uzytkownik);
  m.OtworzPlikGraczy();
  ASSERT_TRUE(m.WczytajGraczy(st).ok());
  ASSERT_EQ(st.ilosc_graczy, 1);
  TfrmListaGraczy d(m, st, dialogi, rysunki, 0);
  d.show();
  EXPECT_FALSE(d.CzyWidoczny("pnlUsun"));
  EXPECT_TRUE(d.CzyWidoczny("pnlWybierz"));
}

TEST_F(Dialogi, PlayersClosingWithNobodyAsks) {
  TStanGry st;
  TMagazyn m(program, uzytkownik);
  m.NaprawPlikGraczy(m.OtworzPlikGraczy());
  m.WczytajGraczy(st);
  TfrmListaGraczy d(m, st, dialogi, rysunki, 0);
  d.show();
  dialogi.odpowiedzi = {0};
  d.btnWyjdzClick();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(dialogi.pytania.back(), "Nie dodano żadnego gracza.\n\rCzy na pewno chcesz wyjść z gry?");
  EXPECT_FALSE(st.wyjscie_przy_starcie);
  dialogi.odpowiedzi = {1};
  d.btnWyjdzClick();
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(st.wyjscie_przy_starcie);
}

}  // namespace
}  // namespace sumora::test
