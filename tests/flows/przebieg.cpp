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
  // Chunks of halving size, from the end backwards; a removal stays when the rest
  // still fails the same way (cut after its failing step).
  for (std::size_t n = std::max<std::size_t>(s.kroki.size() / 2, 1); n >= 1; n /= 2) {
    for (bool zmiana = true; zmiana;) {
      zmiana = false;
      for (std::size_t i = s.kroki.size(); i-- > 0;) {
        if (std::chrono::steady_clock::now() > koniec) return s;
        if (i + n > s.kroki.size()) continue;
        std::vector<TKrok> proba = s.kroki;
        proba.erase(proba.begin() + i, proba.begin() + i + n);
        ++s.proby;
        const TWynik r = Odtworz(proba);
        if (!r.blad || r.blad->rodzaj != w.blad->rodzaj) continue;
        s.kroki = r.kroki;
        s.blad = r.blad;
        zmiana = true;
        i = std::min(i, s.kroki.size());
      }
    }
    if (n == 1) break;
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
    ++s.proby;
    const TWynik r = Odtworz(proba);
    if (!r.blad || r.blad->rodzaj != w.blad->rodzaj) continue;
    s.kroki = r.kroki;
    s.blad = r.blad;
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
