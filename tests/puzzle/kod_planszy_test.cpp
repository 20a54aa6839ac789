// Board codes: CRC-32 and base64url, the round trip of a board, the length of the
// densest 12 x 12 board, and the refusal of damaged and foreign codes.
#include "kod_planszy.h"

#include <gtest/gtest.h>

#include "plansze_testowe.h"

namespace sumora {
namespace {

// 2 x 2, one solution.
const std::vector<std::string> MALA = {"#  4\\ 3\\", "\\3 . .", "\\4 . ."};

std::vector<std::uint8_t> Ladunek(const std::string& kod) {
  auto d = ZBase64Url(std::string_view(kod).substr(5));
  EXPECT_TRUE(d.has_value());
  d->resize(d->size() - 4);
  return *d;
}

TEST(KodPlanszy, Crc32AndBase64UrlMatchTheirStandards) {
  const std::string t = "123456789";
  EXPECT_EQ(Crc32(reinterpret_cast<const std::uint8_t*>(t.data()), t.size()), 0xCBF43926u);
  const struct { std::vector<std::uint8_t> dane; const char* tekst; } przypadki[] = {
      {{}, ""}, {{'f'}, "Zg"}, {{'f', 'o'}, "Zm8"}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xFB, 0xFF}, "-_8"}};
  for (const auto& p : przypadki) {
    EXPECT_EQ(Base64Url(p.dane), p.tekst);
    EXPECT_EQ(ZBase64Url(p.tekst), p.dane) << p.tekst;
  }
  EXPECT_FALSE(ZBase64Url("Zm9=").has_value());
  EXPECT_FALSE(ZBase64Url("Zm+v").has_value());
}

TEST(KodPlanszy, RandomBoardsUpTo21By21GoThereAndBack) {
  for (unsigned z = 1; z <= 40; ++z) {
    const int szer = 3 + static_cast<int>(z % 19), wys = 3 + static_cast<int>((z * 7) % 19);
    const TPlansza p = test::LosowaPlansza(z, szer, wys);
    const TWynikKodu k = KodPlanszy(p);
    if (k.kod.empty()) continue;  // a run of one cell has no sum a code carries
    const TOdczytKodu o = CzytajKod(k.kod);
    ASSERT_TRUE(o.ok) << k.kod << ": " << o.blad;
    EXPECT_TRUE(test::TaSamaPlansza(p, o.plansza)) << k.kod;
    EXPECT_EQ((TPunkt{o.szer, o.wys}), RozmiarPlanszy(p));
  }
  const TOdczytKodu o = CzytajKod("  " + KodPlanszy(test::Narysuj(MALA)).kod + "\n");
  ASSERT_TRUE(o.ok) << o.blad;
  EXPECT_TRUE(test::TaSamaPlansza(o.plansza, test::Narysuj(MALA)));
}

// A code as a mail or chat program passes it on: wrapped, quoted, with words around it.
TEST(KodPlanszy, AWrappedOrQuotedCodeInAMessageReadsAsTheCodeItself) {
  const TPlansza p = test::LosowaPlansza(7, 12, 10);
  const std::string kod = KodPlanszy(p).kod;
  ASSERT_GT(kod.size(), 40u) << kod;
  const std::string a = kod.substr(0, 17), b = kod.substr(17, 15), c = kod.substr(32);
  const std::string przypadki[] = {
      a + "\n" + b + "\r\n" + c,                            // wrapped by a mail program
      a + " " + b + "\t" + c,                                 // blanks inside
      "> " + a + "\n> " + b + "\n>> " + c + "\n> ",           // quoted once and twice
      "Cześć, oto plansza: " + kod + " Pozdrawiam, Ala",      // words before and after
      kod + "AAAA",                                         // code characters after the end
      "https://example.org/?kod=" + kod + "&x=1",
      "Plansza SUMORA\n" + kod + ".",
  };
  for (const std::string& t : przypadki) {
    const TOdczytKodu o = CzytajKod(t);
    ASSERT_TRUE(o.ok) << t << ": " << o.blad;
    EXPECT_TRUE(test::TaSamaPlansza(p, o.plansza)) << t;
  }
}

// Two-cell runs packed as tightly as a 12 x 12 grid allows, every sum at its longest.
TEST(KodPlanszy, TheDensest12By12BoardStaysWithin160Characters) {
  TPlansza p;
  WyczyscPlansze(p);
  for (int x = 0; x < 12; ++x)
    for (int y = 0; y < 12; ++y) {
      p.kwadrat[x][y] = 1;
      if (x % 3 != 0 && y % 3 != 0) continue;
      p.stale[x][y] = 1;
      const int poziom = x % 3 == 0 && y % 3 != 0 && x < 11 ? 17 : 0;
      const int pion = y % 3 == 0 && x % 3 != 0 && y < 11 ? 16 : 0;
      p.wartosci[x][y] = KodSumy(poziom, pion);
      if (p.wartosci[x][y] == 0) p.kwadrat[x][y] = -1;
    }
  const TWynikKodu k = KodPlanszy(p);
  ASSERT_FALSE(k.kod.empty()) << k.blad;
  EXPECT_LE(k.kod.size(), 160u) << k.kod;
  EXPECT_EQ(k.kod.rfind("SUM1-", 0), 0u);
  EXPECT_TRUE(test::TaSamaPlansza(p, CzytajKod(k.kod).plansza));
}

TEST(KodPlanszy, BoardsWithoutACodeSayWhy) {
  TPlansza pusta;
  WyczyscPlansze(pusta);
  EXPECT_EQ(KodPlanszy(pusta).blad, "Plansza jest pusta.");
  TPlansza bez_sumy = test::Narysuj({"# 4\\ 3\\", "# . .", "\\4 . ."});
  EXPECT_EQ(KodPlanszy(bez_sumy).blad, "Pole gry (2, 2) nie ma sumy w poziomie.");
  TPlansza zla_suma = test::Narysuj({"#  4\\ 3\\", "\\18 . .", "\\4 . ."});
  EXPECT_EQ(KodPlanszy(zla_suma).blad, "Pole (1, 2): nie da się ułożyć 18 na 2 polach (poziom).");
}

TEST(KodPlanszy, DamagedAndForeignCodesAreRefusedWithTheirReason) {
  const std::string kod = KodPlanszy(test::Narysuj(MALA)).kod;
  ASSERT_FALSE(kod.empty());
  std::string zla_suma_kontrolna = kod;
  zla_suma_kontrolna.back() = zla_suma_kontrolna.back() == 'A' ? 'B' : 'A';
  std::string zmieniony_znak = kod;
  zmieniony_znak[13] = zmieniony_znak[13] == 'A' ? 'B' : 'A';  // a bit of the sums
  // A code whose last character carries padding bits, one of them set.
  std::string z_dopelnieniem;
  for (unsigned z = 1; z_dopelnieniem.empty(); ++z) {
    const std::string k = KodPlanszy(test::LosowaPlansza(z, 5, 5)).kod;
    if (!k.empty() && (k.size() - 5) % 4 != 0) z_dopelnieniem = k;
  }
  const char* const ALFABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  z_dopelnieniem.back() = ALFABET[(std::string_view(ALFABET).find(z_dopelnieniem.back()) ^ 1)];
  std::vector<std::uint8_t> inna_wersja = Ladunek(kod);
  inna_wersja[0] = 2;
  // The first sum's four bits (after 9 cells of 2 bits) set to 15: 3 + 15 = 18 on two cells.
  std::vector<std::uint8_t> za_duza = Ladunek(kod);
  za_duza[3 + 2] |= 0x3C;
  std::vector<std::uint8_t> za_szeroka = Ladunek(kod);
  za_szeroka[1] = 22;

  const std::string ZLA_SUMA = "Kod planszy jest uszkodzony: suma kontrolna się nie zgadza.";
  const std::string NIEPELNY = "Kod planszy jest niepełny: brakuje jego końca.";
  const struct { std::string kod, blad; } przypadki[] = {
      {zla_suma_kontrolna, ZLA_SUMA},
      {zmieniony_znak, ZLA_SUMA},
      {z_dopelnieniem, ZLA_SUMA},
      {kod.substr(0, kod.size() - 4), NIEPELNY},
      {kod.substr(0, kod.size() - 1), NIEPELNY},
      {"SUM1-AQ", NIEPELNY},
      {ZlozKod(inna_wersja), "Ten kod planszy pochodzi z innej wersji gry (wersja danych 2); ta wersja czyta wersję 1."},
      {"SUM2-" + kod.substr(5), "Ten kod planszy pochodzi z innej wersji gry (SUM2); ta wersja czyta kody SUM1."},
      {ZlozKod(za_duza), "Kod planszy zawiera sumę spoza zakresu: 18 na 2 polach w polu (1, 2) (poziom)."},
      {ZlozKod(za_szeroka), "Kod planszy opisuje planszę 22 x 3; plansza ma od 1 do 21 pól w każdą stronę."},
      // One column of three cells, none of them part of the board.
      {ZlozKod({1, 1, 3, 1}), "Kod planszy opisuje pustą planszę: żadne pole nie należy do planszy."},
      {"SUM1-AQMD*AAA", "Kod planszy zawiera znaki, których nie ma w żadnym kodzie (dozwolone: litery, cyfry, „-” i „_”)."},
      {"https://example.org/SUM1-abc", NIEPELNY},
      {"https://example.org/SUMORA", "To nie jest kod planszy: kod zaczyna się od „SUM1-”."},
      {"> " + kod.substr(0, 20) + "\n", NIEPELNY},  // a quote cut short
      {"", "To nie jest kod planszy: kod zaczyna się od „SUM1-”."},
  };
  for (const auto& p : przypadki) {
    const TOdczytKodu o = CzytajKod(p.kod);
    EXPECT_FALSE(o.ok) << p.kod;
    EXPECT_EQ(o.blad, p.blad) << p.kod;
  }
}

}  // namespace
}  // namespace sumora
