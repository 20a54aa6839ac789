// The play background with the board's soft shadow.
#include <QDir>
#include <algorithm>
#include <vector>

#include "plansza.h"
#include "skorki.h"

namespace sumora {

namespace {

constexpr int PROMIEN = 8;
// Three box passes of these radii, together reaching PROMIEN: a soft, nearly
// Gaussian blur at a cost that does not grow with the radius.
constexpr int PROMIENIE[3] = {3, 3, 2};
constexpr int PRZESUNIECIE_X = 8;
constexpr int PRZESUNIECIE_Y = 12;

int KolorPiora(int skorka) { return skorka == skZielone ? 0x33 : 0x77; }

struct TObszar {
  int x0, y0, x1, y1;  // both ends included
};

// One box pass along a row of n values; zero beyond the ends.
void PoziomoPudelko(int* wiersz, int n, int r, int* pomoc) {
  const int szer = 2 * r + 1, odwrotnosc = 65536 / szer;
  int suma = 0;
  for (int i = 0; i < std::min(r, n); ++i) suma += wiersz[i];
  for (int i = 0; i < n; ++i) {
    if (i + r < n) suma += wiersz[i + r];
    if (i - r - 1 >= 0) suma -= wiersz[i - r - 1];
    pomoc[i] = (suma * odwrotnosc + 32768) >> 16;
  }
  std::copy(pomoc, pomoc + n, wiersz);
}

// The same down the columns of a w x h block, a whole row at a time.
void PionowoPudelko(std::vector<int>& b, int w, int h, int r, std::vector<int>& wynik,
                    std::vector<int>& sumy) {
  const int szer = 2 * r + 1, odwrotnosc = 65536 / szer;
  wynik.resize(b.size());
  sumy.assign(static_cast<size_t>(w), 0);
  auto wiersz = [&](int y) { return &b[static_cast<size_t>(y) * w]; };
  for (int y = 0; y < std::min(r, h); ++y)
    for (int x = 0; x < w; ++x) sumy[x] += wiersz(y)[x];
  for (int y = 0; y < h; ++y) {
    if (y + r < h)
      for (int x = 0; x < w; ++x) sumy[x] += wiersz(y + r)[x];
    if (y - r - 1 >= 0)
      for (int x = 0; x < w; ++x) sumy[x] -= wiersz(y - r - 1)[x];
    int* cel = &wynik[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x) cel[x] = (sumy[x] * odwrotnosc + 32768) >> 16;
  }
  b.swap(wynik);
}

// Grey levels of the shadow canvas; the canvas is black outside the rectangles,
// so reading past its edges reads 0.
class TCien {
 public:
  TCien(int w, int h) : w_(w), h_(h), p_(static_cast<size_t>(w) * h, 0) {}
  void Prostokat(int x0, int y0, int x1, int y1, uint8_t v) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w_ - 1), y1 = std::min(y1, h_ - 1);
    for (int y = y0; y <= y1; ++y) std::fill(&At(x0, y), &At(x0, y) + std::max(0, x1 - x0 + 1), v);
  }
  // Blurs so that the pixels of `o` take their final values. Everything drawn
  // lies inside `o`, so a margin of PROMIEN around it holds all that matters.
  void Rozmyj(const TObszar& o) {
    const int x0 = std::max(0, o.x0 - PROMIEN), y0 = std::max(0, o.y0 - PROMIEN);
    const int x1 = std::min(w_ - 1, o.x1 + PROMIEN), y1 = std::min(h_ - 1, o.y1 + PROMIEN);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<int> b(static_cast<size_t>(w) * h), pomoc(static_cast<size_t>(w)), wynik, sumy;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) b[static_cast<size_t>(y) * w + x] = At(x0 + x, y0 + y);
    for (int r : PROMIENIE) {
      for (int y = 0; y < h; ++y) PoziomoPudelko(&b[static_cast<size_t>(y) * w], w, r, pomoc.data());
      PionowoPudelko(b, w, h, r, wynik, sumy);
    }
    for (int y = o.y0; y <= o.y1; ++y)
      for (int x = o.x0; x <= o.x1; ++x)
        At(x, y) = static_cast<uint8_t>(b[static_cast<size_t>(y - y0) * w + (x - x0)]);
  }
  uint8_t& At(int x, int y) { return p_[Ind(x, y)]; }

 private:
  size_t Ind(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
  int w_, h_;
  std::vector<uint8_t> p_;
};

}  // namespace

int ZrobCien(TGrafika& g, const TPlansza& p, int skorka,
             const std::filesystem::path& folder_programu,
             const std::filesystem::path& folder_uzytkownika) {
  const TUkladPlanszy& u = p.uklad;
  const int klasa = KlasaCyferek(u.rozm_planszy);
  if (ZaladujCyferki(g, folder_programu, skorka, klasa) != GRAFIKA_OK ||
      g.il_do_gry.Ilosc() == 0)
    return GRAFIKA_BRAK_PLIKOW;

  const QImage& tlo = g.il_do_gry.Obraz(0);
  const int w = tlo.width(), h = tlo.height();
  if (g.aaa.Ilosc() < 2) return GRAFIKA_BRAK_PLIKOW;

  // Mask over x 0..w, y 0..h: set where the shadow may darken.
  std::vector<uint8_t> maska(static_cast<size_t>(w + 1) * (h + 1), 1);
  TCien cien(g.aaa.Obraz(1).width(), g.aaa.Obraz(1).height());
  const auto pioro = static_cast<uint8_t>(KolorPiora(skorka));
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (p.kwadrat[x][y] != 0) {
        const TPozycjaPola& q = p.pola[x][y];
        cien.Prostokat(q.x + PRZESUNIECIE_X, q.y + PRZESUNIECIE_Y,
                       q.x + q.bok + PRZESUNIECIE_X - 1, q.y + q.bok + PRZESUNIECIE_Y - 1, pioro);
      }

  const TObszar ramka{std::max(u.ramka_lewo, 0), std::max(u.ramka_gora, 0),
                      std::min(u.ramka_prawo, w - 1), std::min(u.ramka_dol, h - 1)};
  const bool pusta = ramka.x0 > ramka.x1 || ramka.y0 > ramka.y1;
  if (!pusta) cien.Rozmyj(ramka);

  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y)
      if (p.kwadrat[x][y] != 0) {
        const TPozycjaPola& q = p.pola[x][y];
        for (int yy = std::max(q.y, 0); yy <= std::min(q.y + q.bok, h); ++yy)
          for (int xx = std::max(q.x, 0); xx <= std::min(q.x + q.bok, w); ++xx)
            maska[static_cast<size_t>(yy) * (w + 1) + xx] = 0;
      }

  QImage wynik = tlo.convertToFormat(QImage::Format_RGB32);
  if (!pusta)
    for (int py = ramka.y0; py <= ramka.y1; ++py) {
      auto* wiersz = reinterpret_cast<QRgb*>(wynik.scanLine(py));
      for (int px = ramka.x0; px <= ramka.x1; ++px) {
        const int v = cien.At(px, py);
        if (v == 0 || !maska[static_cast<size_t>(py) * (w + 1) + px]) continue;
        const QRgb c = wiersz[px];
        const int r = std::max(qRed(c) - v, 0), gz = std::max(qGreen(c) - v, 0),
                  b = std::max(qBlue(c) - v, 0);
        wiersz[px] = qRgb(r, gz, b);
      }
    }
  g.aaa.Ustaw(0, {"tlo", false, 0, wynik});

  const std::filesystem::path dane = folder_uzytkownika / "Dane";
  const QString plik = QString::fromStdString((dane / "temp.dxg").string());
  if (!QDir().mkpath(QString::fromStdString(dane.string())) ||
      g.aaa.Zapisz(plik, TKolekcjaObrazow::TKodowanie::surowy) != TWynikKolekcji::ok || g.aaa.Wczytaj(plik) != TWynikKolekcji::ok ||
      g.aaa.Ilosc() < 2)
    return GRAFIKA_BLAD_TEMP;
  g.aaa.TylkoDoRysowania();
  return GRAFIKA_OK;
}

}  // namespace sumora
