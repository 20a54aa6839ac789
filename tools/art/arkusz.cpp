// Contact sheets for review: every item of a collection with its index and name.
#include "malarz.h"
#include "rysowanie.h"

namespace sumora::art {

namespace {

constexpr int SZER_ARKUSZA = 1600;
constexpr int MAKS_MINIATURY = 300;
constexpr int PODPIS = 30;
constexpr int ODSTEP = 12;
// A page is closed only when the next tile would end below this height and the page already holds
// a tile, so no page is left empty.
constexpr int MAKS_STRONY = 1500;

// Eight-pixel squares are drawn behind each picture so that its transparent parts are visible.
QImage Szachownica(int w, int h) {
  QImage o(w, h, QImage::Format_RGB32);
  QPainter p(&o);
  for (int y = 0; y < h; y += 8)
    for (int x = 0; x < w; x += 8) p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(0x8A8A8A) : QColor(0xA4A4A4));
  return o;
}

}  // namespace

std::vector<QImage> Arkusz(const TKolekcjaObrazow& k, const QString& tytul) {
  // Lay out first, then paint: items in rows, large pictures scaled down.
  struct TKafel { int i; QRect r; QImage obraz; };
  std::vector<std::vector<TKafel>> strony(1);
  std::vector<int> wysokosci;
  // Rows start at y 50, below the title, which is drawn from y 8.
  int x = ODSTEP, y = 50, wys_wiersza = 0;
  for (int i = 0; i < k.Ilosc(); ++i) {
    QImage o = k.Obraz(i);
    if (o.width() > MAKS_MINIATURY || o.height() > MAKS_MINIATURY)
      o = o.scaled(MAKS_MINIATURY, MAKS_MINIATURY, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else if (o.width() <= 64 && o.height() <= 64 && o.width() > 1)  // small pixels shown doubled
      o = o.scaled(o.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A tile is at least 110 wide to fit its caption, and PODPIS taller than its picture.
    const int w = std::max(o.width(), 110), h = o.height() + PODPIS;
    if (x + w > SZER_ARKUSZA - ODSTEP) {
      x = ODSTEP;
      y += wys_wiersza + ODSTEP;
      wys_wiersza = 0;
    }
    // The recorded page height is the y the tile would have taken.
    if (y + h > MAKS_STRONY && !strony.back().empty()) {
      wysokosci.push_back(y);
      strony.emplace_back();
      x = ODSTEP, y = 50;
    }
    strony.back().push_back({i, QRect(x, y, w, h), o});
    x += w + ODSTEP;
    wys_wiersza = std::max(wys_wiersza, h);
  }
  // The last page ends one gap below its tallest row. With no items, the single empty page is 62
  // high and shows only the title.
  wysokosci.push_back(y + wys_wiersza + ODSTEP);
  std::vector<QImage> wynik;
  for (size_t s = 0; s < strony.size(); ++s) {
    QImage arkusz(SZER_ARKUSZA, wysokosci[s], QImage::Format_RGB32);
    arkusz.fill(QColor(0x606060));
    QPainter p(&arkusz);
    const QString strona = strony.size() > 1 ? QString(", strona %1/%2").arg(s + 1).arg(strony.size()) : QString();
    Napis(p, QRectF(ODSTEP, 8, SZER_ARKUSZA, 32), QString("%1 (%2%3)").arg(tytul).arg(k.Ilosc()).arg(strona),
          Qt::white, 22, Qt::AlignLeft | Qt::AlignVCenter);
    for (const TKafel& t : strony[s]) {
      const QImage& o = t.obraz;
      p.drawImage(t.r.x(), t.r.y(), Szachownica(o.width(), o.height()));
      // Premultiplied ARGB lets transparent pixels show the checkerboard beneath them.
      p.drawImage(t.r.x(), t.r.y(), o.convertToFormat(QImage::Format_ARGB32_Premultiplied));
      const QImage& oryg = k.Obraz(t.i);
      // The caption gives the original size: a 500x200 picture shown at 300x120 is marked (pomn.),
      // and a 40x40 picture shown at 80x80 is marked (x2).
      const QString opis = QString("%1 %2\n%3x%4%5").arg(t.i).arg(k.Element(t.i).nazwa)
                               .arg(oryg.width()).arg(oryg.height())
                               .arg(o.width() > oryg.width() ? " (x2)" : o.size() != oryg.size() ? " (pomn.)" : "");
      Napis(p, QRectF(t.r.x(), t.r.y() + o.height() + 1, t.r.width() + ODSTEP, PODPIS), opis, Qt::white, 11,
            Qt::AlignLeft | Qt::AlignTop, false);
    }
    wynik.push_back(arkusz);
  }
  return wynik;
}

}  // namespace sumora::art
