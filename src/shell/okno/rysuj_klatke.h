#pragma once
// One frame of the current screen painted from the session into the 1024 x 768
// back buffer. Painting only: the frame's logic runs before (KrokKlatki).

#include <QImage>
#include <QRegion>
#include <QString>
#include <vector>

#include "sesja.h"

namespace sumora {

// Where a frame's pictures and texts go.
class TRysownik {
 public:
  virtual ~TRysownik() = default;
  // A whole-window picture under everything else.
  virtual void Tlo(const TKolekcjaObrazow& k, int nr) { Rysuj(k, nr, 0, 0); }
  virtual void Rysuj(const TKolekcjaObrazow& k, int nr, int x, int y) = 0;
  // Text with its top-left corner at (x, y), "Arial" bold.
  virtual void Napis(const QString& t, int x, int y, int punkty, QRgb kolor) = 0;
  // What follows belongs to group g (a cell, a button, the clock, ...), each group
  // once a frame.
  virtual void Grupa(int /*g*/) {}
};

// The whole frame painted afresh.
void RysujKlatke(QImage& bufor, const TSesja& s, bool pelny_ekran);

// Frames painted into one buffer that keeps the last: a frame repaints only the
// groups whose pictures or texts changed, and nothing when none did.
class TKlatki {
 public:
  // The region painted; empty when the frame looks as the last one.
  QRegion Rysuj(QImage& bufor, const TSesja& s, bool pelny_ekran);

  struct TElement {
    const TKolekcjaObrazow* k = nullptr;  // a picture; a text without
    int nr = 0, x = 0, y = 0;
    qint64 obraz = 0;  // the picture's own key: an item replaced counts as changed
    QString tekst;
    int punkty = 0;
    QRgb kolor = 0;
    bool operator==(const TElement&) const = default;
  };
  struct TGrupa {
    int id = 0;
    std::size_t od = 0, doo = 0;  // its elements
    QRect r;                       // what it covers, once measured
    bool zmierzona = false;
  };
  struct TZapisKlatki {
    std::vector<const QImage*> tlo;
    std::vector<TElement> elementy;
    std::vector<TGrupa> grupy;
  };

 private:
  // What a group covers, its texts measured once needed.
  static const QRect& Obszar(const TZapisKlatki& z, TGrupa& g);

  TZapisKlatki stara_, nowa_;
  std::vector<int> gdzie_;  // group id -> its index in stara_, -1 none
  std::vector<qint64> klucz_, klucz_nowy_;  // pictures of the background and collections drawn
  QImage baza_;
  bool wszystko_ = true;
};

}  // namespace sumora
