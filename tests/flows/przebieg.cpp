#include "przebieg.h"

#include <chrono>
#include <exception>

#include "swiat.h"

namespace sumora::przeplywy {

namespace {

// One step; what the world throws is a difference too.
std::optional<TBlad> Krok(TSwiat& swiat, const TKrok& k) {
  try {
    return swiat.Wykonaj(k);
  } catch (const std::exception& e) {
    return TBlad{"exception", e.what()};
  }
}

}  // namespace

TWynik Odtworz(const std::vector<TKrok>& kroki) {
  TWynik w;
  TSwiat swiat;
  for (const TKrok& k : kroki) {
    w.kroki.push_back(k);
    if ((w.blad = Krok(swiat, k))) break;
  }
  return w;
}

TWynik Losowy(std::uint64_t ziarno, int dlugosc) {
  TWynik w;
  TSwiat swiat;
  std::mt19937_64 los(ziarno);
  int opisy = 0;
  for (int i = 0; i < dlugosc; ++i) {
    w.kroki.push_back(LosujKrok(swiat.Model(), los, opisy));
    if ((w.blad = Krok(swiat, w.kroki.back()))) break;
  }
  return w;
}

TSkrocenie Skroc(const TWynik& w, double sekundy) {
  TSkrocenie s{w.kroki, w.blad, 0};
  if (!w.blad) return s;
  const auto koniec = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekundy);
  auto zawodzi = [&](std::vector<TKrok> proba) {
    ++s.proby;
    const TWynik r = Odtworz(proba);
    if (!r.blad || r.blad->rodzaj != w.blad->rodzaj) return false;
    s.kroki = r.kroki;  // cut after its failing step
    s.blad = r.blad;
    return true;
  };
  // Chunks of halving size, from the end backwards; a removal stays when the rest
  // still fails the same way, and the same size is tried again after one.
  for (std::size_t n = std::max<std::size_t>(s.kroki.size() / 2, 1); n >= 1;) {
    bool usunieto = false;
    for (std::size_t i = s.kroki.size(); i > 0;) {
      if (std::chrono::steady_clock::now() > koniec) return s;
      const std::size_t od = i > n ? i - n : 0;
      std::vector<TKrok> proba = s.kroki;
      proba.erase(proba.begin() + od, proba.begin() + i);
      if (zawodzi(std::move(proba))) usunieto = true;
      i = std::min(od, s.kroki.size());
    }
    if (!usunieto && n == 1) break;
    if (!usunieto) n /= 2;
    n = std::min(n, std::max<std::size_t>(s.kroki.size() / 2, 1));
  }
  // Answers back to their defaults where the difference stays without them.
  for (std::size_t i = 0; i < s.kroki.size(); ++i) {
    TKrok prosty = s.kroki[i];
    prosty.tak = true;
    prosty.zastap = 0;
    if (prosty.tak == s.kroki[i].tak && prosty.zastap == s.kroki[i].zastap) continue;
    if (std::chrono::steady_clock::now() > koniec) return s;
    std::vector<TKrok> proba = s.kroki;
    proba[i] = prosty;
    zawodzi(std::move(proba));
  }
  return s;
}

std::string Raport(std::uint64_t ziarno, const TWynik& w, const TSkrocenie& s) {
  std::string t = "seed " + std::to_string(ziarno) + ", step " + std::to_string(w.kroki.size()) + ": [" +
                  w.blad->rodzaj + "] " + w.blad->opis + "\n";
  t += "shortest sequence found (" + std::to_string(s.kroki.size()) + " steps, " + std::to_string(s.proby) +
       " replays), ending in: " + s.blad->opis + "\n";
  return t + Tekst(s.kroki);
}

}  // namespace sumora::przeplywy
