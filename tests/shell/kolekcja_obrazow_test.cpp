/*
 * Tests a collection of named pictures kept in .dxg files, written with PNG or raw pixel encoding.
 * Each test saves through Zapisz, reads back through Wczytaj, and compares names, transparency
 * flags, key colours and pixels. Damaged inputs are built by cutting or changing bytes of a good
 * file, and every failure status must leave the collection's existing items untouched. The rest
 * covers colour-keyed drawing, replacing an item, and collections loaded without decoding or kept
 * only for drawing.
 */
#include "kolekcja_obrazow.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sumora {
namespace {

// Every pixel whose x + y is a multiple of 3 gets kolor; the rest get a gradient. For example,
// (0,0) is kolor and (1,0) is qRgba(20, 0, 77, …), with alpha 128 + x only when alfa is set, so
// pixels differ in colour and in opacity.
QImage Wzor(int w, int h, QRgb kolor, bool alfa) {
  QImage o(w, h, alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      o.setPixel(x, y, (x + y) % 3 == 0 ? kolor : qRgba(x * 20, y * 30, 77, alfa ? 128 + x : 255));
  return o;
}

// The three items cover an opaque picture, a colour-keyed one whose pattern contains its key, and
// an alpha one. The names contain non-ASCII letters, so the name encoding is tested as well.
TKolekcjaObrazow Trzy() {
  TKolekcjaObrazow k;
  k.Dodaj({"tło", false, 0, Wzor(5, 4, qRgb(1, 2, 3), false)});
  k.Dodaj({QString::fromUtf8("źdźbło"), true, 0xFF00FF, Wzor(7, 3, qRgb(255, 0, 255), false)});
  k.Dodaj({"alfa", true, 0x00FF00, Wzor(2, 9, qRgb(0, 255, 0), true)});
  return k;
}

QByteArray Czytaj(const QString& plik) {
  QFile f(plik);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// Truncate makes a shorter damaged copy fully replace a longer file from an earlier case.
void Pisz(const QString& plik, const QByteArray& d) {
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(d);
}

class KolekcjaObrazow : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Plik(const char* n) const { return dir.filePath(n); }
};

// The collection already holds "stary" before loading, and Indeks returning -1 for it proves that
// loading replaces the items rather than adding to them.
TEST_F(KolekcjaObrazow, ZapisIOdczytZachowujaKolejnoscNazwyFlagiIPiksele) {
  const TKolekcjaObrazow k = Trzy();
  ASSERT_EQ(k.Zapisz(Plik("a.dxg")), TWynikKolekcji::ok);
  TKolekcjaObrazow w;
  w.Dodaj({"stary", false, 0, Wzor(1, 1, 0, false)});
  ASSERT_EQ(w.Wczytaj(Plik("a.dxg")), TWynikKolekcji::ok);
  ASSERT_EQ(w.Ilosc(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w.Element(i).nazwa, k.Element(i).nazwa);
    EXPECT_EQ(w.Element(i).przezroczysty, k.Element(i).przezroczysty);
    EXPECT_EQ(w.Element(i).kolor_przezroczysty, k.Element(i).kolor_przezroczysty);
    EXPECT_EQ(w.Obraz(i).convertToFormat(QImage::Format_ARGB32),
              k.Obraz(i).convertToFormat(QImage::Format_ARGB32));
  }
  EXPECT_EQ(w.Indeks(QString::fromUtf8("źdźbło")), 1);
  EXPECT_EQ(w.Indeks("alfa"), 2);
  EXPECT_EQ(w.Indeks("stary"), -1);
  // Raw pixels give the same pictures back.
  ASSERT_EQ(k.Zapisz(Plik("b.dxg"), TKolekcjaObrazow::TKodowanie::surowy), TWynikKolekcji::ok);
  TKolekcjaObrazow b;
  ASSERT_EQ(b.Wczytaj(Plik("b.dxg")), TWynikKolekcji::ok);
  ASSERT_EQ(b.Ilosc(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.Element(i).nazwa, k.Element(i).nazwa);
    EXPECT_EQ(b.Element(i).przezroczysty, k.Element(i).przezroczysty);
    EXPECT_EQ(b.Obraz(i).convertToFormat(QImage::Format_ARGB32), k.Obraz(i).convertToFormat(QImage::Format_ARGB32));
  }
}

// A collection with no items saves, and loading that file empties a collection that had three.
TEST_F(KolekcjaObrazow, PustaKolekcjaTezSieZapisuje) {
  ASSERT_EQ(TKolekcjaObrazow().Zapisz(Plik("pusta.dxg")), TWynikKolekcji::ok);
  TKolekcjaObrazow w = Trzy();
  ASSERT_EQ(w.Wczytaj(Plik("pusta.dxg")), TWynikKolekcji::ok);
  EXPECT_EQ(w.Ilosc(), 0);
}

// Every case starts from a one-item collection, so any partial load that leaked into it would
// break the count or the name check.
TEST_F(KolekcjaObrazow, UszkodzonePlikiDajaStatusINieZmieniajaElementow) {
  ASSERT_EQ(Trzy().Zapisz(Plik("dobry.dxg")), TWynikKolekcji::ok);
  const QByteArray dobry = Czytaj(Plik("dobry.dxg"));
  QByteArray png;
  {
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    Wzor(3, 3, 0, false).save(&b, "PNG");
  }
  QByteArray zly_png = dobry;
  // Flipping every bit of the byte 20 from the end damages the last PNG picture while leaving the
  // file's layout intact.
  zly_png[zly_png.size() - 20] = char(~zly_png[zly_png.size() - 20]);
  QByteArray za_duzo = dobry;
  // Four bytes right after the eight-byte start are overwritten with large values, the case
  // labelled as a huge item count.
  za_duzo[8] = char(0xFF), za_duzo[9] = char(0xFF), za_duzo[10] = char(0xFF), za_duzo[11] = char(0x7F);
  QByteArray dluga_nazwa = dobry;
  dluga_nazwa[14] = char(0x40);  // the first name length far over the limit
  // Raw pixels whose size does not match the stated width and height.
  TKolekcjaObrazow jeden;
  jeden.Dodaj({"a", false, 0, Wzor(3, 2, 0, false)});
  ASSERT_EQ(jeden.Zapisz(Plik("surowy.dxg"), TKolekcjaObrazow::TKodowanie::surowy), TWynikKolekcji::ok);
  QByteArray zla_szerokosc = Czytaj(Plik("surowy.dxg"));
  const qsizetype szer = 8 + 4 + 4 + 1 + 1 + 4 + 4;  // where the width is stored
  // The assertion checks that the computed offset really lands on the width of the 3 x 2 picture
  // before it is changed.
  ASSERT_EQ(zla_szerokosc[szer], 3);
  zla_szerokosc[szer] = 4;
  QByteArray zerowa = Czytaj(Plik("surowy.dxg"));
  // A width of zero must be refused even though the raw data is unchanged.
  zerowa[szer] = 0;
  const struct { const char* opis; QByteArray dane; TWynikKolekcji wynik; } przypadki[] = {
      {"pusty plik", QByteArray(), TWynikKolekcji::obcy_plik},
      {"obraz PNG", png, TWynikKolekcji::obcy_plik},
      {"tekst", QByteArray("SUMDXG2\nnie ta wersja"), TWynikKolekcji::obcy_plik},
      {"sama sygnatura", dobry.left(8), TWynikKolekcji::uszkodzony},
      {"ucięty w połowie", dobry.left(dobry.size() / 2), TWynikKolekcji::uszkodzony},
      {"brak ostatniego bajtu", dobry.left(dobry.size() - 1), TWynikKolekcji::uszkodzony},
      {"nadmiarowe bajty", dobry + "x", TWynikKolekcji::uszkodzony},
      {"zepsuty PNG", zly_png, TWynikKolekcji::uszkodzony},
      {"ogromna liczba elementów", za_duzo, TWynikKolekcji::uszkodzony},
      {"ogromna nazwa", dluga_nazwa, TWynikKolekcji::uszkodzony},
      {"surowe piksele: zła szerokość", zla_szerokosc, TWynikKolekcji::uszkodzony},
      {"surowe piksele: szerokość 0", zerowa, TWynikKolekcji::uszkodzony},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    Pisz(Plik("zly.dxg"), c.dane);
    TKolekcjaObrazow k;
    k.Dodaj({"zostaje", false, 0, Wzor(2, 2, 0, false)});
    EXPECT_EQ(k.Wczytaj(Plik("zly.dxg")), c.wynik);
    ASSERT_EQ(k.Ilosc(), 1);
    EXPECT_EQ(k.Element(0).nazwa, "zostaje");
  }
  TKolekcjaObrazow k;
  EXPECT_EQ(k.Wczytaj(Plik("nie_ma.dxg")), TWynikKolekcji::brak_pliku);
}

// Every cut from 8 bytes up to one byte short must be reported as damaged, for both encodings, so
// no read may run past the data it was given.
TEST_F(KolekcjaObrazow, KazdyUcietyPrefiksJestBledemNieAwaria) {
  for (auto kodowanie : {TKolekcjaObrazow::TKodowanie::png, TKolekcjaObrazow::TKodowanie::surowy}) {
    ASSERT_EQ(Trzy().Zapisz(Plik("dobry.dxg"), kodowanie), TWynikKolekcji::ok);
    const QByteArray dobry = Czytaj(Plik("dobry.dxg"));
    for (qsizetype n = 8; n < dobry.size(); ++n) {
      Pisz(Plik("ucięty.dxg"), dobry.left(n));
      TKolekcjaObrazow k;
      ASSERT_EQ(k.Wczytaj(Plik("ucięty.dxg")), TWynikKolekcji::uszkodzony) << n;
    }
  }
}

// The missing folders are not created by Zapisz, so the write fails.
TEST_F(KolekcjaObrazow, ZapisDoNiedostepnegoMiejscaToBladZapisu) {
  EXPECT_EQ(Trzy().Zapisz(dir.filePath("brak/folderu/a.dxg")), TWynikKolekcji::blad_zapisu);
}

// The third pixel differs from the key by one in blue, so only an exact match is skipped.
TEST_F(KolekcjaObrazow, RysowaniePomijaKolorPrzezroczystyTylkoGdyElementJestPrzezroczysty) {
  QImage obraz(3, 1, QImage::Format_RGB32);
  obraz.setPixel(0, 0, qRgb(255, 0, 255));
  obraz.setPixel(1, 0, qRgb(10, 20, 30));
  obraz.setPixel(2, 0, qRgb(255, 0, 254));  // one step from the key: drawn
  TKolekcjaObrazow k;
  k.Dodaj({"klucz", true, 0xFF00FF, obraz});
  k.Dodaj({"bez", false, 0xFF00FF, obraz});
  QImage alfa(2, 1, QImage::Format_ARGB32);
  alfa.setPixel(0, 0, qRgba(0, 0, 0, 0));
  alfa.setPixel(1, 0, qRgba(200, 100, 50, 255));
  k.Dodaj({"alfa", true, 0xFF00FF, alfa});

  QImage cel(10, 3, QImage::Format_RGB32);
  cel.fill(qRgb(1, 1, 1));
  {
    QPainter p(&cel);
    k.Rysuj(p, 0, 4, 0);
    k.Rysuj(p, 1, 4, 1);
    k.Rysuj(p, 2, 0, 2);
    k.Rysuj(p, 7, 0, 0);  // no such item: nothing
    k.Rysuj(p, -1, 0, 0);
  }
  // Item 0 is keyed: its first pixel leaves the background showing, and the next two are drawn.
  // Item 1 carries the same key but is not transparent, so the key colour is drawn at (4,1). In
  // the alpha item, the fully transparent pixel leaves (0,2) untouched while the opaque one is
  // drawn. Indexes 7 and -1 draw nothing, so (0,0) and (3,0) keep the fill.
  EXPECT_EQ(cel.pixel(4, 0), qRgb(1, 1, 1));
  EXPECT_EQ(cel.pixel(5, 0), qRgb(10, 20, 30));
  EXPECT_EQ(cel.pixel(6, 0), qRgb(255, 0, 254));
  EXPECT_EQ(cel.pixel(4, 1), qRgb(255, 0, 255));
  EXPECT_EQ(cel.pixel(0, 2), qRgb(1, 1, 1));
  EXPECT_EQ(cel.pixel(1, 2), qRgb(200, 100, 50));
  EXPECT_EQ(cel.pixel(0, 0), qRgb(1, 1, 1));
  EXPECT_EQ(cel.pixel(3, 0), qRgb(1, 1, 1));
}

// After Ustaw, drawing index 0 must use the new picture, not a kept rendering of the old one.
TEST_F(KolekcjaObrazow, UstawZastepujeElementIJegoRysunek) {
  TKolekcjaObrazow k = Trzy();
  QImage czerwony(1, 1, QImage::Format_RGB32);
  czerwony.fill(qRgb(200, 0, 0));
  k.Ustaw(0, {"nowy", false, 0, czerwony});
  QImage cel(1, 1, QImage::Format_RGB32);
  cel.fill(Qt::black);
  {
    QPainter p(&cel);
    k.Rysuj(p, 0, 0, 0);
  }
  EXPECT_EQ(k.Element(0).nazwa, "nowy");
  EXPECT_EQ(cel.pixel(0, 0), qRgb(200, 0, 0));
}

}  // namespace
}  // namespace sumora

namespace sumora {
namespace {

// A collection kept compressed gives every picture as the eager one has it, and
// refuses a damaged file the same way; one kept for drawing draws as before.
TEST_F(KolekcjaObrazow, SkompresowanaIDoRysowaniaDajaTeSameObrazy) {
  // The second argument false loads without keeping decoded pictures: Obraz stays null and Odkoduj
  // decodes on each call. TylkoDoRysowania must still draw the same pixels and report the same
  // sizes, and Odkoduj past the last item gives a null picture.
  for (auto kodowanie : {TKolekcjaObrazow::TKodowanie::png, TKolekcjaObrazow::TKodowanie::surowy}) {
    ASSERT_EQ(Trzy().Zapisz(Plik("k.dxg"), kodowanie), TWynikKolekcji::ok);
    TKolekcjaObrazow pelna, leniwa, do_rysowania;
    ASSERT_EQ(pelna.Wczytaj(Plik("k.dxg")), TWynikKolekcji::ok);
    ASSERT_EQ(leniwa.Wczytaj(Plik("k.dxg"), false), TWynikKolekcji::ok);
    ASSERT_EQ(do_rysowania.Wczytaj(Plik("k.dxg")), TWynikKolekcji::ok);
    do_rysowania.TylkoDoRysowania();
    ASSERT_EQ(leniwa.Ilosc(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(leniwa.Obraz(i).isNull()) << i;  // nothing decoded is kept
      EXPECT_EQ(leniwa.Odkoduj(i), pelna.Obraz(i)) << i;
      EXPECT_EQ(leniwa.Element(i).nazwa, pelna.Element(i).nazwa);
      QImage a(12, 12, QImage::Format_RGB32), b(12, 12, QImage::Format_RGB32);
      a.fill(qRgb(9, 9, 9));
      b.fill(qRgb(9, 9, 9));
      {
        QPainter pa(&a), pb(&b);
        pelna.Rysuj(pa, i, 1, 1);
        do_rysowania.Rysuj(pb, i, 1, 1);
      }
      EXPECT_EQ(a, b) << i;
      EXPECT_EQ(do_rysowania.Obraz(i).size(), pelna.Obraz(i).size());
    }
    EXPECT_TRUE(leniwa.Odkoduj(3).isNull());
    QByteArray d = Czytaj(Plik("k.dxg"));
    // Five bytes from the end lies within the last picture, so a lazy load, which does not decode,
    // must still give the same status as a full one.
    d[d.size() - 5] = static_cast<char>(d[d.size() - 5] ^ 0x5A);  // inside the last picture
    Pisz(Plik("zly.dxg"), d);
    TKolekcjaObrazow zla;
    EXPECT_EQ(zla.Wczytaj(Plik("zly.dxg"), false), pelna.Wczytaj(Plik("zly.dxg")));
  }
}

}  // namespace
}  // namespace sumora
