/*
 * Tests the XML document helpers and the safe file saving built around them. Element reads and
 * writes go by the first descendant of a given name; numbers, booleans and numbered rows are
 * stored as element text. Selection is done by XPath, and opening tells a missing file from a
 * damaged one. ZapiszPlikAtomowo replaces a file whole, keeps the previous sound version as a .bak
 * copy, and can be driven to fail at each step through an injected writer. Damaged files are moved
 * aside under a free .damaged name or restored from a sound copy.
 */
#include "dokument.h"

#include <gtest/gtest.h>

#include "pisarz_awaryjny.h"
#include "srodowisko.h"

namespace sumora {
namespace {

namespace fs = std::filesystem;

using test::CzytajPlik;
using test::PiszPlik;

// The environment fixture supplies korzen, the folder every test works in.
class Dokument : public test::TSrodowisko {};

// Fails the test, but still returns the document, if the text does not parse.
pugi::xml_document Parsuj(const char* tekst) {
  pugi::xml_document d;
  EXPECT_TRUE(d.load_string(tekst));
  return d;
}

// N inside A/B is found before the N that is a direct child of R, so the search goes down into the
// first branch before it moves to later siblings.
TEST(ElementAccess, TheElementOfANameIsTheFirstDescendantDepthFirst) {
  auto d = Parsuj(
      "<R><A><B><N>glebiej</N></B></A><N>blizej</N>"
      "<G><NR_GRACZA>3</NR_GRACZA><IL>-12</IL><P>1</P><Z>0</Z><E></E><X>dużo</X><S> 7 </S></G></R>");
  const pugi::xml_node r = d.document_element();
  EXPECT_EQ(CzytajTekst(r, "N"), "glebiej");
  EXPECT_EQ(CzytajTekst(r, "BRAK"), "");
  EXPECT_EQ(CzytajTekst(pugi::xml_node(), "N"), "");

  // Surrounding spaces are ignored (" 7 " gives 7), and any nonzero number reads as true,
  // including -12. Empty or missing elements give 0 and false, and non-numeric text gives no value
  // for either reader.
  struct { const char* nazwa; std::optional<int> liczba; std::optional<bool> logiczna; } przypadki[] = {
      {"NR_GRACZA", 3, true}, {"IL", -12, true}, {"P", 1, true},   {"Z", 0, false},
      {"E", 0, false},        {"BRAK", 0, false}, {"S", 7, true},  {"X", std::nullopt, std::nullopt},
  };
  for (const auto& c : przypadki) {
    EXPECT_EQ(CzytajLiczbe(r, c.nazwa), c.liczba) << c.nazwa;
    EXPECT_EQ(CzytajLogiczna(r, c.nazwa), c.logiczna) << c.nazwa;
  }
  EXPECT_EQ(CzytajLiczbe(pugi::xml_node(), "IL"), 0);
}

TEST(ElementAccess, WritingSetsTheFirstOrAppendsALastChild) {
  auto d = Parsuj("<R><A><N>stary</N></A><N>drugi</N><B/></R>");
  pugi::xml_node r = d.document_element();
  // The write goes to the nested N, which is the first in depth-first order, and leaves the direct
  // child N unchanged.
  ZapiszTekst(r, "N", "nowy");
  EXPECT_EQ(CzytajTekst(r.child("A"), "N"), "nowy");
  EXPECT_STREQ(r.child("N").child_value(), "drugi");

  // Names not yet present are appended as last children in the order written, with booleans stored
  // as "1" and "0".
  ZapiszLiczbe(r, "IL", -5);
  ZapiszLogiczna(r, "FLAGA", true);
  EXPECT_STREQ(r.last_child().name(), "FLAGA");
  EXPECT_STREQ(r.last_child().previous_sibling().name(), "IL");
  EXPECT_EQ(CzytajLiczbe(r, "IL"), -5);
  EXPECT_STREQ(r.last_child().child_value(), "1");
  ZapiszLogiczna(r, "FLAGA", false);
  EXPECT_STREQ(r.last_child().child_value(), "0");

  ZapiszTekst(r, "A", "tekst zastępuje dzieci");  // writing text replaces the content
  EXPECT_FALSE(r.child("A").child("N"));
  EXPECT_EQ(CzytajTekst(r, "A"), "tekst zastępuje dzieci");

  // A numbered row reads back what was written, and an unwritten number gives an empty string.
  ZapiszWiersz(r.child("B"), 7, "1.2");
  EXPECT_EQ(CzytajWiersz(r.child("B"), 7), "1.2");
  EXPECT_EQ(CzytajWiersz(r.child("B"), 8), "");
}

// Text from nested elements and from CDATA is joined in document order.
TEST(ElementAccess, TextOfAnElementIsItsConcatenatedText) {
  auto d = Parsuj("<R><A>ab<B>cd</B><![CDATA[ef]]></A></R>");
  EXPECT_EQ(CzytajTekst(d.document_element(), "A"), "abcdef");
}

TEST_F(Dokument, SelectionGivesDocumentOrderForUnions) {
  PiszPlik(korzen / "d.xml",
           "<R><S n='1'><G/></S><S n='2'/><S n='3'><G/></S><S n='4'/></R>");
  TDokument d;
  ASSERT_EQ(d.Otworz(korzen / "d.xml"), plik_otwarty);
  // The right side of the union comes first in the text but not in the result.
  const TWezly w = d.Wybierz("//S[not(G)] | //G/parent::S");
  std::string kolejnosc;
  for (auto n : w) kolejnosc += n.attribute("n").value();
  EXPECT_EQ(kolejnosc, "1234");
  EXPECT_TRUE(d.Wybierz("//S[").empty());
}

TEST_F(Dokument, OpeningTellsMissingFromDamaged) {
  PiszPlik(korzen / "dobry.xml", "<?xml version=\"1.0\"?><R/>");
  PiszPlik(korzen / "obciety.xml", "<?xml version=\"1.0\"?><R><S>");
  PiszPlik(korzen / "pusty.xml", "");
  PiszPlik(korzen / "smieci.xml", "to nie jest XML");
  // A file under a missing folder is reported as missing, not damaged, and an empty file counts as
  // damaged.
  struct { fs::path plik; TWynikOtwarcia st; } przypadki[] = {
      {korzen / "dobry.xml", plik_otwarty},      {korzen / "brak.xml", plik_brak},
      {korzen / "brak" / "dobry.xml", plik_brak}, {korzen / "obciety.xml", plik_uszkodzony},
      {korzen / "pusty.xml", plik_uszkodzony},    {korzen / "smieci.xml", plik_uszkodzony},
  };
  for (const auto& c : przypadki) {
    TDokument d;
    EXPECT_EQ(d.Otworz(c.plik), c.st) << c.plik;
    EXPECT_EQ(static_cast<bool>(d.Korzen()), c.st == plik_otwarty) << c.plik;
  }
  // A bare file name is a file of the current folder.
  const fs::path byl = fs::current_path();
  // The working folder is changed only for this part, and EXPECT failures do not leave the test,
  // so it is always restored.
  fs::current_path(korzen);
  TDokument d;
  EXPECT_EQ(d.Otworz("dobry.xml"), plik_otwarty);
  EXPECT_EQ(d.Otworz("brak.xml"), plik_brak);
  fs::current_path(byl);
}

TEST_F(Dokument, SaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  const fs::path plik = korzen / "Gra" / "gra1.xml";
  PiszPlik(plik, "<STARY/>");
  TDokument d;
  d.Dok().append_child("ROOT").append_child("DANE").text().set("zażółć");
  ASSERT_TRUE(d.Zapisz(plik).ok());
  TDokument znow;
  ASSERT_EQ(znow.Otworz(plik), plik_otwarty);
  EXPECT_EQ(CzytajTekst(znow.Korzen(), "DANE"), "zażółć");
  int plikow = 0;
  // The folder must hold only the saved file, with no temporary file and no .bak, since Zapisz
  // here makes no copy.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(plik.parent_path())) ++plikow;
  EXPECT_EQ(plikow, 1);
}

TEST_F(Dokument, FailedSaveIsReportedAndKeepsTheOldFile) {
  TDokument d;
  d.Dok().append_child("ROOT");
  const fs::path folder_zamiast_pliku = korzen / "gra1.xml";
  fs::create_directories(folder_zamiast_pliku / "x");
  TStatus s = d.Zapisz(folder_zamiast_pliku);
  EXPECT_EQ(s.kod, TKodStatusu::blad_zapisu);
  // The error text names the file it failed on.
  EXPECT_NE(s.opis.find("gra1.xml"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(folder_zamiast_pliku / "x"));

  // The parent folder is not created, so the save fails.
  EXPECT_EQ(d.Zapisz(korzen / "brak" / "gra1.xml").kod, TKodStatusu::blad_zapisu);

  const fs::path plik = korzen / "dane.xml";
  PiszPlik(plik, "<ROOT><GRACZ/></ROOT>");
  TDokument pusty;  // a document with no root would wipe the file
  EXPECT_EQ(pusty.Zapisz(plik).kod, TKodStatusu::blad_zapisu);
  EXPECT_EQ(CzytajPlik(plik), "<ROOT><GRACZ/></ROOT>");
}

// A damaged file goes aside under the first free name; earlier copies stay as they were.
TEST_F(Dokument, DamagedFileIsMovedAsideNeverOverAnEarlierCopy) {
  // The existing .damaged file takes the first name, so the moved file goes to .damaged1 and the
  // next one to .damaged2. Moving a file that does not exist is not an error.
  const fs::path plik = korzen / "gra2.xml";
  PiszPlik(korzen / "gra2.xml.damaged", "starszy");
  PiszPlik(plik, "<R><obciety");
  ASSERT_TRUE(OdlozUszkodzony(plik).ok());
  EXPECT_FALSE(fs::exists(plik));
  EXPECT_EQ(CzytajPlik(korzen / "gra2.xml.damaged"), "starszy");
  EXPECT_EQ(CzytajPlik(korzen / "gra2.xml.damaged1"), "<R><obciety");
  PiszPlik(plik, "<R><znowu");
  ASSERT_TRUE(OdlozUszkodzony(plik).ok());
  EXPECT_EQ(CzytajPlik(korzen / "gra2.xml.damaged1"), "<R><obciety");
  EXPECT_EQ(CzytajPlik(korzen / "gra2.xml.damaged2"), "<R><znowu");
  EXPECT_TRUE(OdlozUszkodzony(korzen / "nie_ma.xml").ok());
}

// Each step of a save failing: the error names the file, the step and the cause in
// Polish; the file and its copy stay as they were and no temporary file is left.
TEST_F(Dokument, AFailedStepKeepsTheFileAndItsCopyAndSaysWhat) {
  const fs::path plik = korzen / "dane.xml";
  // Each fault is injected for dane.xml at one step of the save. The error text is the path, a
  // colon, and that step's cause, and no .tmp file may be left behind.
  for (const test::TAwaria a : {test::TAwaria::brak_miejsca, test::TAwaria::zapis, test::TAwaria::zamiana,
                                test::TAwaria::synchronizacja_folderu}) {
    SCOPED_TRACE(test::NazwaAwarii(a));
    PiszPlik(plik, "<ROOT>stary</ROOT>");
    PiszPlik(korzen / "dane.xml.bak", "<ROOT>starszy</ROOT>");
    test::TPisarzAwaryjny pisarz;
    pisarz.Ustaw(a, "dane.xml");
    const TStatus s = ZapiszPlikAtomowo(plik, "<ROOT>nowy</ROOT>", pisarz, CzyZdrowyPlikGraczy);
    EXPECT_EQ(s.kod, TKodStatusu::blad_zapisu);
    EXPECT_EQ(s.opis, plik.string() + ": " + test::PrzyczynaAwarii(a));
    EXPECT_EQ(CzytajPlik(plik), "<ROOT>stary</ROOT>");
    // The copy is the old version either way: written before the file was, or untouched.
    const std::string kopia = CzytajPlik(korzen / "dane.xml.bak");
    EXPECT_TRUE(kopia == "<ROOT>stary</ROOT>" || kopia == "<ROOT>starszy</ROOT>") << kopia;
    for (const auto& e : fs::directory_iterator(korzen))
      EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    // With the fault cleared, the same save succeeds, and the copy now holds the version it
    // replaced.
    pisarz.Ustaw(test::TAwaria::brak, "");
    ASSERT_TRUE(ZapiszPlikAtomowo(plik, "<ROOT>nowy</ROOT>", pisarz, CzyZdrowyPlikGraczy).ok());
    EXPECT_EQ(CzytajPlik(plik), "<ROOT>nowy</ROOT>");
    EXPECT_EQ(CzytajPlik(korzen / "dane.xml.bak"), "<ROOT>stary</ROOT>");
  }
}

// The copy holds the version before the last save, and only a sound one: a damaged file
// written over keeps the last good copy.
TEST_F(Dokument, TheCopyHoldsThePreviousSoundVersion) {
  const fs::path plik = korzen / "Gra" / "gra1.xml";
  const fs::path kopia = korzen / "Gra" / "gra1.xml.bak";
  fs::create_directories(plik.parent_path());
  // The first save finds no earlier file, so no copy is made; the second copies the first version.
  ASSERT_TRUE(ZapiszPlikAtomowo(plik, "<P><SUDOKU>1</SUDOKU></P>", PisarzSystemowy(), CzyZdrowyPlikGier).ok());
  EXPECT_FALSE(fs::exists(kopia));
  ASSERT_TRUE(ZapiszPlikAtomowo(plik, "<P><SUDOKU>2</SUDOKU></P>", PisarzSystemowy(), CzyZdrowyPlikGier).ok());
  EXPECT_EQ(CzytajPlik(kopia), "<P><SUDOKU>1</SUDOKU></P>");
  // A cut file, non-XML text and a file with a root the check rejects are each saved over without
  // being copied, so the last good copy remains.
  for (const char* zly : {"<P><SUDOKU>3</SUD", "nie XML", "<ROOT><DANE/></ROOT>"}) {
    PiszPlik(plik, zly);
    ASSERT_TRUE(ZapiszPlikAtomowo(plik, "<P/>", PisarzSystemowy(), CzyZdrowyPlikGier).ok());
    EXPECT_EQ(CzytajPlik(kopia), "<P><SUDOKU>1</SUDOKU></P>") << zly;
  }
  ASSERT_TRUE(ZapiszPlikAtomowo(plik, "<P/>").ok());  // a save without a copy leaves it alone
  EXPECT_EQ(CzytajPlik(kopia), "<P><SUDOKU>1</SUDOKU></P>");
}

// A damaged file comes back from a sound copy, the damaged text kept; with a damaged or
// missing copy nothing is touched.
TEST_F(Dokument, ADamagedFileComesBackFromASoundCopy) {
  const fs::path plik = korzen / "dane.xml";
  const struct {
    const char* kopia;  // nullptr: none
    bool przywrocony;
  } przypadki[] = {{"<ROOT><GRACZ/></ROOT>", true}, {"<ROOT><GRA", false}, {"<GRY/>", false}, {nullptr, false}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.kopia ? c.kopia : "brak");
    fs::remove(korzen / "dane.xml.bak");
    fs::remove(korzen / "dane.xml.damaged");
    if (c.kopia) PiszPlik(korzen / "dane.xml.bak", c.kopia);
    PiszPlik(plik, "<ROOT><GR");
    // Starts true so the test sees that the call writes the flag even when nothing is restored.
    bool przywrocono = true;
    ASSERT_TRUE(PrzywrocZKopii(plik, CzyZdrowyPlikGraczy, PisarzSystemowy(), przywrocono).ok());
    EXPECT_EQ(przywrocono, c.przywrocony);
    EXPECT_EQ(CzytajPlik(plik), c.przywrocony ? c.kopia : "<ROOT><GR");
    EXPECT_EQ(fs::exists(korzen / "dane.xml.damaged"), c.przywrocony);
    if (c.przywrocony) EXPECT_EQ(CzytajPlik(korzen / "dane.xml.damaged"), "<ROOT><GR");
  }
}

}  // namespace
}  // namespace sumora
