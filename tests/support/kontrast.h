#pragma once
// Readability of a text on its background: the WCAG contrast ratio of the text's
// colour against each background pixel under the text.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace sumora::test {

// Relative luminance of an sRGB colour.
inline double Luminancja(QRgb c) {
  auto kanal = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
}

// From 1 (the same) to 21 (black on white).
inline double Kontrast(QRgb a, QRgb b) {
  const double la = Luminancja(a), lb = Luminancja(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The level a text must reach against a background pixel, and the share of the pixels
// under it that must reach it.
inline constexpr double KONTRAST_AA = 4.5;
inline constexpr double UDZIAL_CZYTELNYCH = 0.95;

// The share of the pixels of `tlo` inside `r` against which `kolor` reaches 4.5 : 1;
// 0 for an empty rectangle.
inline double UdzialCzytelnych(const QImage& tlo, const QRect& r, QRgb kolor) {
  const QRect w = r & tlo.rect();
  if (w.isEmpty()) return 0;
  long dobre = 0;
  for (int y = w.top(); y <= w.bottom(); ++y)
    for (int x = w.left(); x <= w.right(); ++x) dobre += Kontrast(kolor, tlo.pixel(x, y)) >= KONTRAST_AA;
  return double(dobre) / (double(w.width()) * w.height());
}

// The rectangle inside `r` that a text's letters cover: the pixels that differ between
// the picture with the text (`z`) and without it (`bez`). Empty when none do.
inline QRect Tusz(const QImage& z, const QImage& bez, const QRect& r) {
  QRect tusz;
  const QRect w = r & z.rect() & bez.rect();
  for (int y = w.top(); y <= w.bottom(); ++y)
    for (int x = w.left(); x <= w.right(); ++x)
      if (z.pixel(x, y) != bez.pixel(x, y)) tusz |= QRect(x, y, 1, 1);
  return tusz;
}

// The colour a text is written in, read off the picture with the text (`z`) and without
// it (`bez`): of the pixels inside `r` the text changed, the one that stands out most from
// the background under it, i.e. a pixel wholly inside a stroke. False when the text
// changed no pixel.
inline bool KolorTekstu(const QImage& z, const QImage& bez, const QRect& r, QRgb& kolor) {
  double najlepszy = 0;
  const QRect w = r & z.rect() & bez.rect();
  for (int y = w.top(); y <= w.bottom(); ++y)
    for (int x = w.left(); x <= w.right(); ++x) {
      const QRgb a = z.pixel(x, y), b = bez.pixel(x, y);
      if (a == b) continue;
      const double k = Kontrast(a, b);
      if (k > najlepszy) najlepszy = k, kolor = a;
    }
  return najlepszy > 0;
}

}  // namespace sumora::test
