/*
 * Reads and writes a file of named images and keeps each TObraz together with a ready-to-draw copy
 * in `rysunki_`, index for index. Wczytaj checks the whole file into temporaries before it
 * replaces any state. When not decoding, it decodes each image once to check it, then drops the
 * pixels and keeps the file bytes plus each image's position, so Odkoduj(i) can decode later.
 * Zapisz encodes each image as PNG or raw pixels and replaces the file atomically.
 */
#include "kolekcja_obrazow.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <cstring>

namespace sumora {

namespace {

// File layout, integers little-endian:
//   "SUMDXG1\n", u32 item count,
//   per item: u32 name length, name (UTF-8), u8 flags (bit 0 transparent,
//             bit 1 raw pixels), u32 transparent colour 0xRRGGBB, u32 data length,
//             data: a PNG file, or u32 width, u32 height and ARGB32 pixels row by row.
constexpr char SYGNATURA[] = "SUMDXG1\n";
constexpr size_t DL_SYGNATURY = 8;
// These limits are checked before sizes are used to allocate or convert to int.
constexpr quint32 MAKS_ELEMENTOW = 100000;
constexpr quint32 MAKS_NAZWY = 1024;
constexpr quint32 MAKS_BOKU = 16384;
constexpr quint8 FLAGA_PRZEZROCZYSTY = 1;
constexpr quint8 FLAGA_SUROWY = 2;

// Starts reading just past the signature. Each read checks the remaining bytes first and fails
// without moving on. It holds a reference, so the array must outlive the reader.
class TCzytnik {
 public:
  explicit TCzytnik(const QByteArray& d) : d_(d) {}
  bool Liczba(quint32& v) {
    if (Zostalo() < 4) return false;
    const auto* b = reinterpret_cast<const uchar*>(d_.constData()) + poz_;
    // Little-endian: bytes 01 02 00 00 give 513.
    v = quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
    poz_ += 4;
    return true;
  }
  bool Bajt(quint8& v) {
    if (Zostalo() < 1) return false;
    v = static_cast<quint8>(d_[static_cast<qsizetype>(poz_)]);
    ++poz_;
    return true;
  }
  // A view into the file's bytes, valid while the file's buffer lives.
  bool Bajty(quint32 n, QByteArray& v) {
    // Compared as size_t, so an oversized length fails here instead of overrunning.
    if (Zostalo() < n) return false;
    v = QByteArray::fromRawData(d_.constData() + poz_, static_cast<qsizetype>(n));
    poz_ += n;
    return true;
  }
  size_t Zostalo() const { return static_cast<size_t>(d_.size()) - poz_; }

 private:
  const QByteArray& d_;
  size_t poz_ = DL_SYGNATURY;
};

// Example: 513 is appended as 01 02 00 00.
void DopiszLiczbe(QByteArray& d, quint32 v) {
  const char b[4] = {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
  d.append(b, 4);
}

quint32 Liczba(const char* p) {
  const auto* b = reinterpret_cast<const uchar*>(p);
  return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

bool Odkoduj(const QByteArray& dane, bool surowy, QImage& obraz) {
  if (!surowy) return obraz.loadFromData(dane, "PNG");
  if (dane.size() < 8) return false;
  const quint32 w = Liczba(dane.constData()), h = Liczba(dane.constData() + 4);
  // A raw image is an 8-byte width and height followed by exactly w*h*4 bytes, for example 2x3
  // means 32 bytes. The product is computed in 64 bits to avoid overflow.
  if (w == 0 || h == 0 || w > MAKS_BOKU || h > MAKS_BOKU || quint64(dane.size()) != 8 + quint64(w) * h * 4)
    return false;
  QImage widok(reinterpret_cast<const uchar*>(dane.constData() + 8), int(w), int(h), int(w) * 4,
               QImage::Format_ARGB32);
  // `widok` wraps the file's bytes in place. copy() gives the result its own pixels, so it stays
  // valid after the buffer goes.
  obraz = widok.copy();
  return true;
}

bool Zakoduj(const QImage& obraz, QByteArray& d, TKolekcjaObrazow::TKodowanie k) {
  using K = TKolekcjaObrazow::TKodowanie;
  if (k == K::surowy) {
    const QImage o = obraz.convertToFormat(QImage::Format_ARGB32);
    // The length prefix equals 8 + w*h*4, which is what Odkoduj checks on reading.
    DopiszLiczbe(d, static_cast<quint32>(8 + qsizetype(o.width()) * o.height() * 4));
    DopiszLiczbe(d, static_cast<quint32>(o.width()));
    DopiszLiczbe(d, static_cast<quint32>(o.height()));
    for (int y = 0; y < o.height(); ++y)
      d.append(reinterpret_cast<const char*>(o.constScanLine(y)), qsizetype(o.width()) * 4);
    return true;
  }
  // The PNG is encoded into memory first, because its length has to be written before its bytes.
  QByteArray png;
  QBuffer bufor(&png);
  bufor.open(QIODevice::WriteOnly);
  if (!obraz.save(&bufor, "PNG")) return false;
  DopiszLiczbe(d, static_cast<quint32>(png.size()));
  d.append(png);
  return true;
}

QImage Rysunek(const TObraz& e) {
  // Opaque images become RGB32. Otherwise, pixels whose RGB equals the key colour (alpha ignored)
  // are made fully transparent, and the result is premultiplied. Example: with key 0xFF00FF, pixel
  // 0xFFFF00FF becomes 0.
  if (!e.przezroczysty && !e.obraz.hasAlphaChannel())
    return e.obraz.convertToFormat(QImage::Format_RGB32);
  QImage r = e.obraz.convertToFormat(QImage::Format_ARGB32);
  if (e.przezroczysty) {
    const QRgb klucz = e.kolor_przezroczysty & 0xFFFFFF;
    for (int y = 0; y < r.height(); ++y) {
      auto* w = reinterpret_cast<QRgb*>(r.scanLine(y));
      for (int x = 0; x < r.width(); ++x)
        if ((w[x] & 0xFFFFFF) == klucz) w[x] = 0;
    }
  }
  return r.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

const char* OpisWyniku(TWynikKolekcji w) {
  switch (w) {
    case TWynikKolekcji::ok: return "ok";
    case TWynikKolekcji::brak_pliku: return "brak pliku";
    case TWynikKolekcji::obcy_plik: return "to nie jest kolekcja obrazów";
    case TWynikKolekcji::uszkodzony: return "plik uszkodzony";
    case TWynikKolekcji::blad_zapisu: return "błąd zapisu";
  }
  // Covers values outside the enum's named cases.
  return "?";
}

TWynikKolekcji TKolekcjaObrazow::Wczytaj(const QString& plik, bool odkoduj) {
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly)) return TWynikKolekcji::brak_pliku;
  const QByteArray d = f.readAll();
  if (static_cast<size_t>(d.size()) < DL_SYGNATURY ||
      std::memcmp(d.constData(), SYGNATURA, DL_SYGNATURY) != 0)
    return TWynikKolekcji::obcy_plik;

  TCzytnik c(d);
  quint32 ilosc = 0;
  // The count is capped before it is used to reserve space.
  if (!c.Liczba(ilosc) || ilosc > MAKS_ELEMENTOW) return TWynikKolekcji::uszkodzony;
  std::vector<TObraz> nowe;
  std::vector<TDane> gdzie;
  nowe.reserve(ilosc);
  for (quint32 i = 0; i < ilosc; ++i) {
    TObraz e;
    quint32 dl_nazwy = 0, kolor = 0, dl_png = 0;
    quint8 flagi = 0;
    QByteArray nazwa, dane;
    if (!c.Liczba(dl_nazwy) || dl_nazwy > MAKS_NAZWY || !c.Bajty(dl_nazwy, nazwa) ||
        !c.Bajt(flagi) || !c.Liczba(kolor) || !c.Liczba(dl_png) || !c.Bajty(dl_png, dane))
      return TWynikKolekcji::uszkodzony;
    e.nazwa = QString::fromUtf8(nazwa);
    e.przezroczysty = (flagi & FLAGA_PRZEZROCZYSTY) != 0;
    e.kolor_przezroczysty = kolor & 0xFFFFFF;
    const bool surowy = (flagi & FLAGA_SUROWY) != 0;
    // Decoded even when the pixels will not be kept, so a damaged image fails the whole load.
    if (!::sumora::Odkoduj(dane, surowy, e.obraz)) return TWynikKolekcji::uszkodzony;
    if (!odkoduj) {
      // The offset of this image's data within the file bytes, since `dane` is a view into `d`.
      gdzie.push_back({dane.constData() - d.constData(), dane.size(), surowy});
      e.obraz = QImage();
    }
    nowe.push_back(std::move(e));
  }
  // Leftover bytes after the last image also make the file count as damaged.
  if (c.Zostalo() != 0) return TWynikKolekcji::uszkodzony;

  // State is replaced only after the entire file has passed. When not decoding, the stored images
  // are null, so their drawing copies are null too.
  elementy_ = std::move(nowe);
  rysunki_.clear();
  for (const TObraz& e : elementy_) rysunki_.push_back(Rysunek(e));
  dane_ = std::move(gdzie);
  plik_ = odkoduj ? QByteArray() : d;
  return TWynikKolekcji::ok;
}

TWynikKolekcji TKolekcjaObrazow::Zapisz(const QString& plik, TKodowanie kodowanie) const {
  QByteArray d(SYGNATURA, DL_SYGNATURY);
  if (kodowanie == TKodowanie::surowy) {
    qsizetype rozmiar = d.size() + 4;
    // This is only a reservation estimate. It allows 64 bytes per image for headers plus up to 3
    // UTF-8 bytes per name character.
    for (const TObraz& e : elementy_) rozmiar += 64 + e.nazwa.size() * 3 + e.obraz.sizeInBytes();
    d.reserve(rozmiar);
  }
  DopiszLiczbe(d, static_cast<quint32>(elementy_.size()));
  for (const TObraz& e : elementy_) {
    const QByteArray nazwa = e.nazwa.toUtf8();
    DopiszLiczbe(d, static_cast<quint32>(nazwa.size()));
    d.append(nazwa);
    d.append(char((e.przezroczysty ? FLAGA_PRZEZROCZYSTY : 0) |
                  (kodowanie == TKodowanie::surowy ? FLAGA_SUROWY : 0)));
    DopiszLiczbe(d, e.kolor_przezroczysty & 0xFFFFFF);
    if (!Zakoduj(e.obraz, d, kodowanie)) return TWynikKolekcji::blad_zapisu;
  }
  QSaveFile f(plik);
  // QSaveFile replaces the target only on commit, so a failed save leaves the old file in place.
  if (!f.open(QIODevice::WriteOnly) || f.write(d) != d.size() || !f.commit())
    return TWynikKolekcji::blad_zapisu;
  return TWynikKolekcji::ok;
}

int TKolekcjaObrazow::Indeks(const QString& nazwa) const {
  for (size_t i = 0; i < elementy_.size(); ++i)
    if (elementy_[i].nazwa == nazwa) return static_cast<int>(i);
  return -1;
}

void TKolekcjaObrazow::Dodaj(TObraz e) {
  // The drawing copy is made before `e` is moved.
  rysunki_.push_back(Rysunek(e));
  elementy_.push_back(std::move(e));
}

void TKolekcjaObrazow::Ustaw(int i, TObraz e) {
  rysunki_.at(static_cast<size_t>(i)) = Rysunek(e);
  elementy_.at(static_cast<size_t>(i)) = std::move(e);
}

void TKolekcjaObrazow::Wyczysc() {
  elementy_.clear();
  rysunki_.clear();
  dane_.clear();
  plik_.clear();
}

void TKolekcjaObrazow::TylkoDoRysowania() {
  // Replaces the stored images with their drawing copies, so a later Zapisz writes the keyed,
  // premultiplied versions.
  for (std::size_t i = 0; i < elementy_.size() && i < rysunki_.size(); ++i) elementy_[i].obraz = rysunki_[i];
}

QImage TKolekcjaObrazow::Odkoduj(int i) const {
  if (i < 0 || i >= Ilosc()) return {};
  // Images with no recorded file position, such as those loaded decoded or added later, come from
  // Obraz.
  if (static_cast<std::size_t>(i) >= dane_.size()) return Obraz(i);
  const TDane& g = dane_[static_cast<std::size_t>(i)];
  QImage obraz;
  // Reads from `plik_`, so the file bytes kept by Wczytaj must still be present.
  if (!::sumora::Odkoduj(QByteArray::fromRawData(plik_.constData() + g.od, g.dl), g.surowy, obraz)) return {};
  return obraz;
}

void TKolekcjaObrazow::Rysuj(QPainter& p, int i, int x, int y) const {
  // Out-of-range indices draw nothing.
  if (i < 0 || i >= Ilosc()) return;
  p.drawImage(x, y, rysunki_[static_cast<size_t>(i)]);
}

}  // namespace sumora
