#pragma once
// A picture collection (.dxg): an ordered list of named pictures, each with a
// transparency flag and a transparent colour. Loaded whole, addressed by index
// or by name, drawn at a point, saved.

#include <QImage>
#include <QString>
#include <QtGlobal>
#include <vector>

class QPainter;

namespace sumora {

enum class TWynikKolekcji {
  ok = 0,
  brak_pliku,   // the file does not exist or cannot be opened
  obcy_plik,    // not a picture collection
  uszkodzony,   // truncated or inconsistent
  blad_zapisu,  // the file could not be written
};
const char* OpisWyniku(TWynikKolekcji w);

struct TObraz {
  QString nazwa;
  bool przezroczysty = false;
  QRgb kolor_przezroczysty = 0;  // 0xRRGGBB
  QImage obraz;                  // as stored, alpha allowed
};

class TKolekcjaObrazow {
 public:
  // Loads the whole file; on any failure the items are left as they were. Without
  // `odkoduj` every picture is checked but kept compressed: Odkoduj gives it when
  // needed (a store of pictures that are seldom shown).
  TWynikKolekcji Wczytaj(const QString& plik, bool odkoduj = true);
  // Keeps one picture an item, the drawable one (the transparent colour made clear,
  // alpha premultiplied): half the memory of a collection that is only drawn.
  void TylkoDoRysowania();
  // Item i decoded, also from a collection kept compressed; null when out of range.
  QImage Odkoduj(int i) const;
  // Writes atomically: pictures as PNG, or as raw 32-bit pixels for a file
  // that is rewritten often and must be quick to write and read.
  enum class TKodowanie { png, surowy };
  TWynikKolekcji Zapisz(const QString& plik, TKodowanie kodowanie = TKodowanie::png) const;

  int Ilosc() const { return static_cast<int>(elementy_.size()); }
  const TObraz& Element(int i) const { return elementy_.at(static_cast<size_t>(i)); }
  const QImage& Obraz(int i) const { return Element(i).obraz; }
  int Indeks(const QString& nazwa) const;  // -1 when absent

  void Dodaj(TObraz e);
  void Ustaw(int i, TObraz e);
  void Wyczysc();

  // Draws item i with its top-left corner at (x, y), leaving out the pixels of
  // its transparent colour when it is transparent.
  void Rysuj(QPainter& p, int i, int x, int y) const;

 private:
  std::vector<TObraz> elementy_;
  std::vector<QImage> rysunki_;  // drawable copies: the transparent colour made clear
  QByteArray plik_;               // a collection kept compressed: the file's bytes
  struct TDane {
    qsizetype od = 0, dl = 0;
    bool surowy = false;
  };
  std::vector<TDane> dane_;       // and where each picture lies in them
};

}  // namespace sumora
